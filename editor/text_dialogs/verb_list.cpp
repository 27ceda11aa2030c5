/*
 * Reads and rewrites a text file in which a line carries a phrase and either names its kind or
 * inherits it from a line above. Reading and editing both start at ReadVerbLines, which settles
 * the kind of each line. The functions that change something then hand a full list of lines to
 * WriteVerbLines, which writes the whole file anew. Nothing is kept in memory between calls, so
 * each call works from what is on disk at that moment.
 */
#include "editor/text_dialogs/verb_list.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <span>

#include "model/file_commit.h"

namespace editor {
namespace {

namespace fs = std::filesystem;

// Characters of a line that are read; the phrase begins at the fourth.
constexpr std::size_t kLineRead = 39;
constexpr std::size_t kPhraseStart = 3;
constexpr int kFirstUnreadKind = 50;
constexpr int kNoKind = -1;

struct VerbLine {
  std::string text;  // the whole line, written back as it is
  int kind = kNoKind;
  // The phrase: what follows the kind within the characters that are read.
  std::string phrase() const {
    // At most 36 characters come back, from columns 4 to 39: "12 Send" gives "Send". The length
    // test is needed because substr throws when it starts past the end.
    const std::string read = text.substr(0, kLineRead);
    return read.size() > kPhraseStart ? read.substr(kPhraseStart) : "";
  }
};

// The kind written in the first two columns ("%2d" as a scan reads it), or kNoKind.
int ReadKind(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  const std::size_t start = i;
  std::string digits;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) digits += text[i++];
  // The width of two includes a sign but not the blanks skipped before it: "123" reads as 12 and
  // "+5" as 5. "50" is read but refused below, so such a line inherits its kind.
  while (i < text.size() && i - start < 2 && std::isdigit(static_cast<unsigned char>(text[i])))
    digits += text[i++];
  if (digits.empty() || !std::isdigit(static_cast<unsigned char>(digits.back()))) return kNoKind;
  const int kind = std::stoi(digits);
  return kind < kFirstUnreadKind ? kind : kNoKind;
}

std::vector<VerbLine> ReadVerbLines(const std::string& path) {
  std::vector<VerbLine> lines;
  std::ifstream in(path, std::ios::binary);
  std::string text;
  int kind = kNoKind;
  while (std::getline(in, text)) {
    if (!text.empty() && text.back() == '\r') text.pop_back();
    const int own = ReadKind(text);
    // A line without its own kind takes the last one seen, so " 3 Send" followed by "   Check"
    // puts both under 3. Lines above the first kind stay at kNoKind.
    if (own != kNoKind) kind = own;
    lines.push_back({text, kind});
  }
  return lines;
}

int WriteVerbLines(const std::string& path, const std::vector<std::string>& lines) {
  model::FileCommit commit;
  // Each failure returns before Commit, so an incomplete list is never committed. Lines end in
  // "\n" alone, even if the file read had "\r\n".
  if (commit.Open(path) != 1) return kVerbFileNotWritten;
  for (const std::string& line : lines) {
    const std::string out = line + "\n";
    if (!commit.Write(std::span(reinterpret_cast<const std::uint8_t*>(out.data()), out.size())))
      return kVerbFileNotWritten;
  }
  return commit.Commit() == 1 ? 1 : kVerbFileNotWritten;
}

std::string EntryLine(int kind, const std::string& phrase) {
  char number[8];
  std::snprintf(number, sizeof number, "%2d", kind);
  return std::string(number) + " " + phrase;
}

std::vector<std::string> Texts(const std::vector<VerbLine>& lines) {
  std::vector<std::string> out;
  for (const VerbLine& line : lines) out.push_back(line.text);
  return out;
}

bool LessIgnoringCase(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) <
           std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

bool HasVerbList(int kind) {
  return std::find(kVerbListKinds.begin(), kVerbListKinds.end(), kind) != kVerbListKinds.end();
}

std::string VerbFilePath(const std::string& folder) {
  std::error_code error;
  // A folder that cannot be opened yields no entries and falls through to the default path, where
  // folder and name are joined without adding a separator.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::string name = it->path().filename().string();
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (name == kVerbFileName && it->is_regular_file(error)) return it->path().string();
  }
  return folder + kVerbFileName;
}

std::vector<std::string> ReadVerbs(const std::string& path, int kind) {
  std::vector<std::string> phrases;
  for (const VerbLine& line : ReadVerbLines(path)) {
    if (line.kind == kind && !line.phrase().empty()) phrases.push_back(line.phrase());
  }
  return phrases;
}

int AddVerb(const std::string& path, int kind, const std::string& phrase) {
  std::vector<std::string> lines = Texts(ReadVerbLines(path));
  lines.push_back(EntryLine(kind, phrase));
  return WriteVerbLines(path, lines);
}

int RemoveVerb(const std::string& path, int kind, const std::string& phrase) {
  std::vector<std::string> kept;
  for (const VerbLine& line : ReadVerbLines(path)) {
    if (line.kind != kind || line.phrase() != phrase) kept.push_back(line.text);
  }
  return WriteVerbLines(path, kept);
}

int TidyVerbFile(const std::string& path) {
  // Lines before the first kind belong to no list; they stay first, as they are.
  std::vector<std::string> unlisted;
  std::vector<std::string> lines;
  for (const VerbLine& line : ReadVerbLines(path)) {
    if (line.kind == kNoKind) {
      unlisted.push_back(line.text);
      continue;
    }
    // Sorting would part an inherited line from the one that gave its kind, so it becomes a full
    // entry: "   Check" under 3 turns into " 3 Check".
    const bool inherited = ReadKind(line.text) == kNoKind;
    lines.push_back(inherited ? EntryLine(line.kind, line.phrase()) : line.text);
  }
  std::stable_sort(lines.begin(), lines.end(), LessIgnoringCase);
  // The comparison here is exact, so "Send" and "send" under one kind both stay.
  lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
  unlisted.insert(unlisted.end(), lines.begin(), lines.end());
  return WriteVerbLines(path, unlisted);
}

int InstallUserVerbFile(const std::string& programDir, const std::string& workDir) {
  std::error_code error;
  const std::string user = VerbFilePath(workDir);
  const std::string shipped = VerbFilePath(programDir);
  // A file the user already has is left alone, which keeps added phrases from one start to the
  // next.
  if (fs::exists(user, error) || !fs::exists(shipped, error)) return 0;
  return WriteVerbLines(user, Texts(ReadVerbLines(shipped)));
}

}  // namespace editor
