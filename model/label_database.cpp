/*
 * Turns label database records into padded text lines and back, and does the file, CSV, reference
 * list and path work around them. DatabaseLine pads each part with PadField, and ParseDatabaseLine
 * splits the line again at its blanks, so the column widths do not matter to the parser but a part
 * must hold no blank. The numbering, table name and CSV functions take plain lines and parse each
 * one afresh, so the caller's list of lines is the only state.
 */
#include "model/label_database.h"

#include <algorithm>
#include <charconv>

#include "model/file_commit.h"
#include "model/text_files.h"
#include "platform/codepage.h"

namespace model {
namespace {

constexpr std::string_view kNumberLead = "         # ";
constexpr int kCharacterWidth = 100;
constexpr int kBlankWidth = 41;
constexpr std::size_t kShortestTableName = 2;

int CharacterWidth(char c) {
  switch (c) {
    case '1': return 77;
    case 'I': return 40;
    case 'J': return 74;
    case 'M': return 120;
    case 'W': return 142;
    default: return kCharacterWidth;
  }
}

// The words of a line between runs of blanks.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t at = line.find_first_not_of(' ');
  while (at != std::string_view::npos) {
    // For the last word find gives npos, which min turns into the end of the line.
    const std::size_t end = std::min(line.find(' ', at), line.size());
    words.push_back(line.substr(at, end - at));
    at = line.find_first_not_of(' ', end);
  }
  return words;
}

std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) {
    // A quote inside a quoted field is doubled: a"b comes out as "a""b".
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

}  // namespace

std::string PadField(std::string_view text, int width) {
  std::string padded;
  int sum = 0;
  for (const char c : text) {
    // Without the cast, bytes above 127 would be negative where char is signed, and accented
    // letters would turn into "_".
    const char shown = static_cast<unsigned char>(c) < '0' ? '_' : c;
    padded += shown;
    sum += CharacterWidth(shown);
  }
  // For "ID" at width 15 the sum is 40 + 100 = 140, so (1500 - 140) / 41 gives 33 blanks, and one
  // more is added below. A text wider than its column makes this negative; the one blank still
  // parts it from the next field.
  const int blanks = (kCharacterWidth * width - sum) / kBlankWidth;
  padded.append(1 + static_cast<std::size_t>(std::max(blanks, 0)), ' ');
  return padded;
}

std::string DatabaseLine(const DatabaseRecord& record) {
  const std::string table = record.table.size() < kShortestTableName
                                ? std::string("NONE")
                                : record.table.substr(0, kDatabaseTableLength);
  return PadField(table, 15) + PadField(record.field, 15) +
         PadField(record.type.empty() ? "NONE" : record.type, 10) +
         PadField(record.length.empty() ? "0" : record.length, 4) + std::string(kNumberLead) +
         std::to_string(record.number);
}

DatabaseRecord ParseDatabaseLine(std::string_view line) {
  DatabaseRecord record;
  record.number = -1;
  const std::vector<std::string_view> words = Words(line);
  std::string* parts[] = {&record.table, &record.field, &record.type, &record.length};
  for (std::size_t i = 0; i < 4 && i < words.size(); ++i) *parts[i] = std::string(words[i]);
  // Four parts, the "#" and the number make six words; a line with fewer keeps the number -1.
  if (words.size() >= 6 && words[4] == "#") {
    int number = 0;
    const auto [end, error] =
        std::from_chars(words[5].data(), words[5].data() + words[5].size(), number);
    // A word that does not start with a number, or a number too large for int, also leaves -1.
    if (error == std::errc() && number >= 0) record.number = number;
  }
  return record;
}

int NextRecordNumber(const std::vector<std::string>& lines) {
  int highest = 0;
  // Lines without a number give -1 and cannot raise the starting 0, so an empty or unnumbered list
  // yields 1.
  for (const std::string& line : lines) highest = std::max(highest, ParseDatabaseLine(line).number);
  return highest + 1;
}

std::vector<std::string> TableNames(const std::vector<std::string>& lines) {
  std::vector<std::string> names;
  for (const std::string& line : lines) {
    const std::string table = ParseDatabaseLine(line).table;
    if (!table.empty() && std::find(names.begin(), names.end(), table) == names.end())
      names.push_back(table);
  }
  return names;
}

bool ReadDatabaseFile(const std::string& path, std::vector<std::string>& lines) {
  // Cleared first, so a failed read leaves the caller an empty list and not the previous lines.
  lines.clear();
  std::optional<std::vector<std::string>> read = ReadTextLines(path);
  if (!read) return false;
  for (std::string& line : *read) {
    if (line.size() > kDatabaseLineLength) line.resize(kDatabaseLineLength);
    if (line.size() >= kShortestDatabaseLine) lines.push_back(std::move(line));
  }
  return true;
}

int WriteDatabaseFile(const std::string& path, const std::string& backup,
                      const std::vector<std::string>& lines) {
  FileCommit commit;
  const int opened = commit.Open(path, backup);
  if (opened != 1) return opened;
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  commit.Write(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
  return commit.Commit();
}

std::string DatabaseCsv(const std::vector<std::string>& lines) {
  std::string csv;
  for (const std::string& line : lines) {
    const DatabaseRecord r = ParseDatabaseLine(line);
    csv += CsvField(platform::Cp1252ToUtf8(r.table)) + "," +
           CsvField(platform::Cp1252ToUtf8(r.field)) + "," +
           CsvField(platform::Cp1252ToUtf8(r.type)) + "," +
           CsvField(platform::Cp1252ToUtf8(r.length)) + "\r\n";
  }
  return csv;
}

std::vector<int> ParseRecordRefs(std::string_view refs) {
  std::vector<int> numbers;
  std::size_t at = 0;
  // The limit counts the numbers kept, so dropped items do not use it up.
  while (at < refs.size() && numbers.size() < kMaxRecordRefs) {
    const std::size_t comma = std::min(refs.find(',', at), refs.size());
    int number = 0;
    const std::string_view item = refs.substr(at, comma - at);
    const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), number);
    // The whole item must be a number: "5x", " 5" and an empty item are dropped without ending the
    // list.
    if (error == std::errc() && end == item.data() + item.size()) numbers.push_back(number);
    at = comma + 1;
  }
  return numbers;
}

std::string FormatRecordRefs(const std::vector<int>& numbers) {
  std::string refs;
  for (std::size_t i = 0; i < numbers.size() && i < kMaxRecordRefs; ++i)
    refs += std::to_string(numbers[i]) + ",";
  return refs;
}

std::string WithExtension(const std::string& path, const std::string& extension) {
  const std::size_t slash = path.find_last_of('/');
  const std::size_t dot = path.find_last_of('.');
  // A dot before the last slash belongs to a folder name: "/a.b/chart" has no extension and
  // becomes "/a.b/chart.dbl" for "dbl".
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  return (hasExtension ? path.substr(0, dot) : path) + "." + extension;
}

std::string DatabasePath(const std::string& setting, const std::string& chartPath) {
  if (setting.size() >= 3) return setting;
  return WithExtension(chartPath, "dbl");
}

}  // namespace model
