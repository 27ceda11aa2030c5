/*
 * Turns a dictionary stream into the sorted main word list and works out the byte offsets that let
 * a reader jump to the words sharing their first two characters. The list and its index must be
 * built from the same sorted words, since the offsets count the bytes WordListBytes lays out.
 * WordIndexEntry is the one formula used both for writing the index and for looking words up.
 */
#include "reports/word_list_files.h"

#include <algorithm>
#include <fstream>

namespace reports {
namespace {

bool IsLowerLetter(char c) { return c >= 'a' && c <= 'z'; }

// A word of the main list: a letter, then letters, apostrophes and hyphens.
bool Listable(std::string_view word) {
  return word.size() >= 2 && IsLowerLetter(word[0]) &&
         std::all_of(word.begin(), word.end(),
                     [](char c) { return IsLowerLetter(c) || c == '\'' || c == '-'; });
}

void PutUint32(std::string& out, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

bool WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << bytes;
  file.close();
  return !file.fail();
}

}  // namespace

std::optional<int> WordIndexEntry(std::string_view word) {
  if (word.size() < 2 || !IsLowerLetter(word[0])) return std::nullopt;
  const unsigned char second = static_cast<unsigned char>(word[1]);
  if (second > 'z') return std::nullopt;
  // An apostrophe or hyphen shares the entry of 'a', so "o'clock" gets 14 * 26 + 0 + 1 = 365.
  const int c2 = second < 'a' ? 0 : second - 'a';
  return (word[0] - 'a') * 26 + c2 + 1;
}

std::vector<std::string> MainListWords(std::istream& dictionary) {
  std::vector<std::string> words;
  std::string line;
  while (std::getline(dictionary, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() >= 2 && line.compare(line.size() - 2, 2, "'s") == 0) continue;
    std::transform(line.begin(), line.end(), line.begin(), [](char c) {
      return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    if (Listable(line)) words.push_back(line);
  }
  // Sorting after the lowering brings "Polish" and "polish" together as equal neighbours, which is
  // all that std::unique removes.
  std::sort(words.begin(), words.end());
  words.erase(std::unique(words.begin(), words.end()), words.end());
  return words;
}

std::string WordListBytes(const std::vector<std::string>& words) {
  std::string bytes;
  for (const std::string& word : words) bytes += word + '\n';
  return bytes;
}

std::string WordIndexBytes(const std::vector<std::string>& words) {
  std::string index;
  PutUint32(index, 0);  // entry 0 is not used
  std::uint32_t offset = 0;
  std::size_t next = 0;
  for (int entry = 1; entry < kWordIndexEntries; ++entry) {
    // Words before this entry's first one lie in earlier entries.
    while (next < words.size() && WordIndexEntry(words[next]).value_or(0) < entry) {
      // The extra 1 is the newline WordListBytes puts after each word.
      offset += static_cast<std::uint32_t>(words[next].size() + 1);
      ++next;
    }
    PutUint32(index, offset);
  }
  return index;
}

bool WriteMainWordList(const std::vector<std::string>& words, const std::string& folder) {
  const bool list = WriteFile(folder + kWordListFileName, WordListBytes(words));
  // Kept apart from the final &&, so the index is written even when the list fails.
  const bool index = WriteFile(folder + kWordIndexFileName, WordIndexBytes(words));
  return list && index;
}

}  // namespace reports
