// Builds the spell check's main word list and its index from a dictionary file of one word a
// line: make_word_list DICTIONARY FOLDER writes FOLDER/scwords.lst and FOLDER/scindx.lst.
#include <cstdio>
#include <fstream>
#include <string>

#include "reports/word_list_files.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_word_list DICTIONARY FOLDER\n");
    return 2;
  }
  std::ifstream dictionary(argv[1], std::ios::binary);
  if (!dictionary) {
    std::fprintf(stderr, "make_word_list: cannot read %s\n", argv[1]);
    return 1;
  }
  const std::vector<std::string> words = reports::MainListWords(dictionary);
  std::string folder = argv[2];
  if (!folder.empty() && folder.back() != '/') folder += '/';
  if (words.empty() || !reports::WriteMainWordList(words, folder)) {
    std::fprintf(stderr, "make_word_list: no word list written to %s\n", folder.c_str());
    return 1;
  }
  return 0;
}
