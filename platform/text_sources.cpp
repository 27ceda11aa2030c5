/*
 * Reads UTF-8 source lines into entries and packs the entries into two layouts, each of which
 * finds a text by its number. ParseTextSource refuses malformed and repeated lines. The packers
 * take its entries, sort a copy by number, encode each text in a single-byte code page and place
 * it by that number: at a fixed offset in the one, on the line of that number in the other.
 * Problems are appended to an error list and work goes on, so one run reports them together; a
 * result that came with errors is still a full string.
 */
#include "platform/text_sources.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "platform/codepage.h"
#include "platform/lang_table.h"
#include "platform/message_catalog.h"

namespace platform {
namespace {

constexpr int kHighestNumber = 9999;
constexpr int kLongestMessageLine = 147;

std::string LineError(const TextEntry& entry, const std::string& what) {
  return "line " + std::to_string(entry.line) + ", number " + std::to_string(entry.number) + ": " +
         what;
}

bool HasControlCharacter(std::string_view text) {
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < ' ' || c == 0x7F; });
}

// Parses "number|text|use"; an empty string when the line is sound, else what is wrong.
std::string ParseLine(std::string_view line, TextEntry& entry) {
  // The outer bars delimit, so the text may itself hold bars: "5|a|b|menu" gives the text "a|b"
  // and the use "menu". With a single bar both searches find the same place.
  const std::size_t first = line.find('|');
  const std::size_t last = line.rfind('|');
  if (first == std::string_view::npos || first == last) return "expected number|text|use";
  const std::string_view number = line.substr(0, first);
  const auto [end, error] =
      std::from_chars(number.data(), number.data() + number.size(), entry.number);
  // from_chars stops at the first character that is no digit, so "12x" is caught by the end check
  // and a value too big for an int by the error. "-5" parses and falls to the range check below.
  if (error != std::errc() || end != number.data() + number.size()) return "bad number";
  if (entry.number < 1 || entry.number > kHighestNumber) return "number out of range";
  entry.text = std::string(line.substr(first + 1, last - first - 1));
  entry.use = std::string(line.substr(last + 1));
  if (entry.text.empty()) return "empty text (leave unused numbers out)";
  if (entry.use.empty()) return "missing the use of the text";
  if (HasControlCharacter(entry.text)) return "control character in the text";
  return {};
}

std::vector<TextEntry> ByNumber(std::vector<TextEntry> entries) {
  std::sort(entries.begin(), entries.end(),
            [](const TextEntry& a, const TextEntry& b) { return a.number < b.number; });
  return entries;
}

// The entry's text in a single-byte code page; an error when a character does not fit.
std::string Encode(const TextEntry& entry, std::string (*fromUtf8)(std::string_view),
                   std::string (*toUtf8)(std::string_view), const char* pageName,
                   std::vector<std::string>& errors) {
  std::string bytes = fromUtf8(entry.text);
  // A character lost in the conversion shows as a difference after the way there and back. The
  // bytes are returned even then, so that the packer can go on to its length check.
  if (toUtf8(bytes) != entry.text) {
    errors.push_back(
        LineError(entry, std::string("a character that ") + pageName + " cannot hold"));
  }
  return bytes;
}

}  // namespace

TextSource ParseTextSource(std::string_view contents) {
  TextSource source;
  std::set<int> numbers;
  int lineNumber = 0;
  while (!contents.empty()) {
    const std::size_t end = contents.find('\n');
    std::string_view line = contents.substr(0, end);
    // The newline goes with the line, so a final newline starts no extra empty line.
    contents.remove_prefix(end == std::string_view::npos ? contents.size() : end + 1);
    // Counted before comments and blank lines are skipped, so that errors give the line an editor
    // shows.
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    TextEntry entry;
    entry.line = lineNumber;
    std::string problem = ParseLine(line, entry);
    // Only a line that is otherwise sound claims its number: after a malformed "5||menu",
    // "5|Open|menu" is still accepted. Of two sound lines the first stays.
    if (problem.empty() && !numbers.insert(entry.number).second) problem = "number used twice";
    if (!problem.empty()) {
      source.errors.push_back("line " + std::to_string(lineNumber) + ": " + problem);
      continue;
    }
    source.entries.push_back(std::move(entry));
  }
  return source;
}

std::string PackLangTable(const std::vector<TextEntry>& entries, std::vector<std::string>& errors) {
  std::string packed;
  for (const TextEntry& entry : ByNumber(entries)) {
    const std::string bytes = Encode(entry, Utf8ToCp850, Cp850ToUtf8, "code page 850", errors);
    if (bytes.size() > LangTable::kMaxTextLength) {
      errors.push_back(LineError(entry, std::to_string(bytes.size()) + " characters; at most " +
                                            std::to_string(LangTable::kMaxTextLength) + " fit"));
    }
    const std::size_t length = std::min<std::size_t>(bytes.size(), LangTable::kMaxTextLength);
    // Ascending numbers make this resize only ever grow the string, with zero bytes for the
    // records skipped. Number 3 makes it three records long and its text goes to the start of the
    // third.
    packed.resize(static_cast<std::size_t>(entry.number) * LangTable::kRecordSize, '\0');
    packed.replace(static_cast<std::size_t>(entry.number - 1) * LangTable::kRecordSize, length,
                   bytes, 0, length);
  }
  return packed;
}

std::string PackMessageCatalog(const std::vector<TextEntry>& entries,
                               std::vector<std::string>& errors) {
  std::string packed;
  int written = 0;
  for (const TextEntry& entry : ByNumber(entries)) {
    for (; written < entry.number - 1; ++written) packed += '\n';
    std::string line = "Msg#" + std::to_string(entry.number);
    // A fixed heading width starts the text in the same column whether the number has one digit or
    // four.
    line.resize(MessageCatalog::kHeadingLength, ' ');
    line += ": ";
    line += Encode(entry, Utf8ToCp1252, Cp1252ToUtf8, "Windows-1252", errors);
    // The limit covers heading, separator and encoded text, but not the newline.
    if (line.size() > kLongestMessageLine) {
      errors.push_back(LineError(entry, "the line is " + std::to_string(line.size()) +
                                            " characters; at most " +
                                            std::to_string(kLongestMessageLine) + " fit"));
    }
    const std::size_t mark = entry.text.find("%s");
    if (mark != std::string::npos && entry.text.find("%s", mark + 2) != std::string::npos) {
      errors.push_back(LineError(entry, "more than one %s"));
    }
    packed += line + '\n';
    ++written;
  }
  return packed;
}

}  // namespace platform
