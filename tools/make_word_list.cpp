// Builds the spell check's main word list and its index from word files of one word a line:
// make_word_list WORDS... FOLDER writes FOLDER/scwords.lst and FOLDER/scindx.lst.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "reports/word_list_files.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: make_word_list WORDS... FOLDER\n");
    return 2;
  }
  std::stringstream all;
  for (int i = 1; i + 1 < argc; ++i) {
    std::ifstream words(argv[i], std::ios::binary);
    if (!words) {
      std::fprintf(stderr, "make_word_list: cannot read %s\n", argv[i]);
      return 1;
    }
    all << words.rdbuf() << '\n';
  }
  const std::vector<std::string> words = reports::MainListWords(all);
  std::string folder = argv[argc - 1];
  if (!folder.empty() && folder.back() != '/') folder += '/';
  if (words.empty() || !reports::WriteMainWordList(words, folder)) {
    std::fprintf(stderr, "make_word_list: no word list written to %s\n", folder.c_str());
    return 1;
  }
  return 0;
}
