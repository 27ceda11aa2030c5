/*
 * Loads the main word list as one block of bytes and finds a word by going to the lines of its
 * index entry and halving that range. Open must come first, since lookups read the line starts and
 * offsets it builds and StartRun uses the folder it stores. Words the user adds go into memory and
 * then to the end of their file, so they count even when the write fails. They are added and
 * looked up under the same key, lower case without the "'s".
 */
#include "reports/word_lists.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "reports/word_list_files.h"

namespace reports {
namespace {

bool ReadFile(const std::string& path, std::string& bytes) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  std::ostringstream content;
  content << file.rdbuf();
  bytes = content.str();
  return !file.bad();
}

// The lines of a file, whole, without their line ends; none when it cannot be read.
std::vector<std::string> ReadLines(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream file(path, std::ios::binary);
  std::string line;
  while (std::getline(file, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
  }
  return lines;
}

// Digits, hyphens and apostrophes also sort below '[', so "X-RAY" counts as all capitals. The cast
// keeps accented bytes from comparing as negative numbers.
bool BelowCapitalsEnd(char c) { return static_cast<unsigned char>(c) < '['; }

char UpperCase(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The length of a trailing "'s" (in either case): 2, or 0 when there is none.
std::size_t PossessiveLength(std::string_view word) {
  const bool has = word.size() >= 2 && word[word.size() - 2] == '\'' &&
                   (word.back() == 's' || word.back() == 'S');
  return has ? 2 : 0;
}

// What a word is looked up as: lower case, without its "'s".
std::string LookupKey(std::string_view word) {
  return LowerCaseWord(word.substr(0, word.size() - PossessiveLength(word)));
}

std::uint32_t Uint32At(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 0; i < 4; ++i)
    value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  return value;
}

}  // namespace

std::string CapitalisedLike(std::string word, std::string_view model) {
  // all_of is true for an empty range, so without this an empty model would put the whole word in
  // upper case.
  if (model.empty()) return word;
  if (std::all_of(model.begin(), model.end(), BelowCapitalsEnd)) {
    std::transform(word.begin(), word.end(), word.begin(), UpperCase);
  } else if (BelowCapitalsEnd(model.front()) && !word.empty()) {
    word[0] = UpperCase(word[0]);
  }
  return word;
}

std::string LowerCaseWord(std::string_view word) {
  std::string lower(word);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  });
  return lower;
}

int WordLists::Open(const std::string& programDir, const std::string& workDir) {
  workDir_ = workDir;
  std::string index;
  if (!ReadFile(programDir + kWordListFileName, mainList_) ||
      !ReadFile(programDir + kWordIndexFileName, index)) {
    return 0;
  }
  lineStarts_.clear();
  // A last line without a newline still gets its start, and the scan then ends at the list's size.
  for (std::size_t at = 0; at < mainList_.size();) {
    lineStarts_.push_back(at);
    const std::size_t end = mainList_.find('\n', at);
    at = end == std::string::npos ? mainList_.size() : end + 1;
  }
  // Entries beyond a short index, and offsets beyond the list, stand for the list's end.
  index_.assign(kWordIndexEntries, mainList_.size());
  for (int entry = 0; entry < kWordIndexEntries; ++entry) {
    const std::size_t at = static_cast<std::size_t>(entry) * 4;
    if (at + 4 > index.size()) break;
    index_[entry] = std::min<std::size_t>(Uint32At(index, at), mainList_.size());
  }

  own_.clear();
  for (const std::string& line : ReadLines(workDir_ + kOwnWordsFileName)) {
    if (!line.empty()) own_.insert(LowerCaseWord(line));
  }
  ignored_.clear();
  replaceAll_.clear();
  return 1;
}

void WordLists::StartRun() {
  for (const char* name : {kIgnoredWordsFileName, kReplaceAllFileName}) {
    std::ofstream(workDir_ + name, std::ios::binary | std::ios::trunc);
  }
  Append(kOwnWordsFileName, {});
}

// Turns the bytes between this entry's offset and the next into line numbers. The last entry, 676,
// has no successor and runs to the end of the list. Equal offsets mean that no word begins so. An
// offset inside a line maps to the line after it, and the list's size to the number of lines.
std::pair<std::size_t, std::size_t> WordLists::EntryLines(int entry) const {
  const std::size_t start = index_[entry];
  const std::size_t end = entry + 1 < kWordIndexEntries ? index_[entry + 1] : mainList_.size();
  if (end <= start) return {0, 0};
  const auto lineAt = [this](std::size_t offset) {
    return static_cast<std::size_t>(
        std::lower_bound(lineStarts_.begin(), lineStarts_.end(), offset) - lineStarts_.begin());
  };
  return {lineAt(start), lineAt(end)};
}

// The view points into mainList_, so it holds only until Open reads the list again.
std::string_view WordLists::MainLine(std::size_t line) const {
  const std::size_t start = lineStarts_[line];
  const std::size_t next = line + 1 < lineStarts_.size() ? lineStarts_[line + 1] : mainList_.size();
  std::string_view text(mainList_.data() + start, next - start);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

std::size_t WordLists::FirstLineNotBefore(std::size_t first, std::size_t last,
                                          std::string_view word) const {
  // The lines of an entry are in byte order: halve the range.
  while (first < last) {
    const std::size_t middle = first + (last - first) / 2;
    if (MainLine(middle) < word) {
      first = middle + 1;
    } else {
      last = middle;
    }
  }
  return first;
}

bool WordLists::InMainList(const std::string& lowerWord) const {
  const std::optional<int> entry = WordIndexEntry(lowerWord);
  if (!entry) return false;
  const auto [first, last] = EntryLines(*entry);
  const std::size_t line = FirstLineNotBefore(first, last, lowerWord);
  // The search returns last when every line sorts before the word, so the bound is tested before
  // the line is read.
  return line < last && MainLine(line) == lowerWord;
}

int WordLists::IsKnownWord(std::string& word, int mode) const {
  if (word.size() < 2 || static_cast<unsigned char>(word[0]) <= '9') return kWordKnown;
  const std::size_t possessive = PossessiveLength(word);
  const std::string_view stem = std::string_view(word).substr(0, word.size() - possessive);
  if (stem.size() < 2) return kWordKnown;
  const std::string key = LowerCaseWord(stem);
  // These lists come before the replace-all pairs, so a pair never overwrites a word that is
  // already known.
  if (InMainList(key) || own_.contains(key) || ignored_.contains(key)) return kWordKnown;
  if (mode == kCheckText) {
    const auto pair = replaceAll_.find(key);
    if (pair != replaceAll_.end()) {
      // With a pair from "teh" to "the", "Teh's" has the stem "Teh" and becomes "The" plus "'s".
      // The new text is complete before word changes, which matters because stem is a view into
      // word.
      word = CapitalisedLike(pair->second, stem) + word.substr(stem.size());
      return kWordReplaced;
    }
  }
  return kWordUnknown;
}

std::vector<std::string> WordLists::MainWordsBeginning(std::string_view prefix, int limit) const {
  std::vector<std::string> words;
  const std::optional<int> entry = WordIndexEntry(prefix);
  if (!entry) return words;
  const auto [first, last] = EntryLines(*entry);
  for (std::size_t line = FirstLineNotBefore(first, last, prefix); line < last && static_cast<int>(words.size()) < limit; ++line) {
    const std::string_view text = MainLine(line);
    // Words with a common prefix are neighbours in the sorted list, so the first one without it
    // ends the search.
    if (!text.starts_with(prefix)) break;
    words.emplace_back(text);
  }
  return words;
}

bool WordLists::AddOwnWord(std::string_view word) {
  const std::string key = LookupKey(word);
  own_.insert(key);
  return Append(kOwnWordsFileName, key + '\n');
}

bool WordLists::IgnoreAll(std::string_view word) {
  const std::string key = LookupKey(word);
  ignored_.insert(key);
  return Append(kIgnoredWordsFileName, key + '\n');
}

bool WordLists::AddReplaceAll(std::string_view word, std::string_view replacement) {
  const std::string key = LookupKey(word);
  // The "'s" of the word stays in the text and goes after the replacement.
  std::string value = LowerCaseWord(replacement);
  // When both the word and its replacement end in "'s", the replacement's is cut, or IsKnownWord
  // would put a second one after it.
  if (PossessiveLength(word) > 0) value.resize(value.size() - PossessiveLength(value));
  replaceAll_.emplace(key, value);
  return Append(kReplaceAllFileName, key + '\n' + value + '\n');
}

bool WordLists::Append(const char* fileName, std::string_view lines) {
  const std::string path = workDir_ + fileName;
  // Append mode creates a missing file and leaves an existing one as it is, which is how StartRun
  // makes the user's list by appending nothing.
  std::ofstream file(path, std::ios::binary | std::ios::app);
  file << lines;
  file.close();
  if (!file.fail()) return true;
  failedFile_ = path;
  return false;
}

}  // namespace reports
