#pragma once
// The main word list as shipped: "scwords.lst", one lower-case word a line in byte order, and
// its index "scindx.lst", 677 little-endian 4-byte offsets into the list. Entry
// (c1 - 'a') * 26 + (c2 - 'a') + 1 is where the words beginning with the letters c1 c2 start;
// a word whose second character sorts before 'a' (an apostrophe) counts as c1 'a'. Entry 0
// is not used.
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reports {

inline constexpr const char* kWordListFileName = "scwords.lst";
inline constexpr const char* kWordIndexFileName = "scindx.lst";
inline constexpr int kWordIndexEntries = 677;

// The index entry of a word's first two characters (lower case); none when the first is not a
// letter a-z or the second sorts after 'z', as no listed word begins so.
std::optional<int> WordIndexEntry(std::string_view word);

// The words of a dictionary file (one a line) as the main list holds them: lower case, ASCII
// only, without the "'s" forms and the one-letter words, sorted and without repeats.
std::vector<std::string> MainListWords(std::istream& dictionary);

// The list file for sorted words: each followed by "\n".
std::string WordListBytes(const std::vector<std::string>& words);
// The index of that file.
std::string WordIndexBytes(const std::vector<std::string>& words);

// Writes both files into `folder` (ending in "/"). False when either cannot be written.
bool WriteMainWordList(const std::vector<std::string>& words, const std::string& folder);

}  // namespace reports
