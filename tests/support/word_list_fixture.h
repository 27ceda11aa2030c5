#pragma once
// A small main word list for spell check tests, written in the shipped format into a folder
// of the test's own; the real list is never used by a test.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "reports/word_list_files.h"

namespace testing_support {

// Writes scwords.lst and scindx.lst for `words` (lower case) into `folder`.
inline void WriteFixtureWordList(const std::filesystem::path& folder,
                                 std::vector<std::string> words) {
  std::filesystem::create_directories(folder);
  std::sort(words.begin(), words.end());
  words.erase(std::unique(words.begin(), words.end()), words.end());
  reports::WriteMainWordList(words, folder.string() + "/");
}

}  // namespace testing_support
