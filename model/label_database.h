#pragma once
// The label database: a data dictionary kept beside a chart in a text file (".dbl"), one
// record a line: table, field, type and length, each padded so that the columns line up in a
// proportional font, then "         # " and the record number. Labels hold the numbers of the
// records of their document, and process steps the numbers of the records they use, in note
// field 3 as "%d," each. Texts are Windows-1252 bytes.
#include <string>
#include <string_view>
#include <vector>

namespace model {

inline constexpr std::size_t kDatabaseLineLength = 199;  // a line is read up to this length
inline constexpr std::size_t kShortestDatabaseLine = 4;  // shorter lines are skipped
inline constexpr std::size_t kDatabaseTableLength = 79;
inline constexpr std::size_t kMaxRecordRefs = 100;  // references a list holds

struct DatabaseRecord {
  std::string table;
  std::string field;
  std::string type;
  std::string length;
  int number = 0;
};

// Every character below "0" (blanks and punctuation) as "_", then one blank and as many more
// as make up the difference between `width` characters and the text's width (each character
// counts 100, except "1" 77, "I" 40, "J" 74, "M" 120 and "W" 142), 41 a blank.
std::string PadField(std::string_view text, int width);

// The record's line: table ("NONE" for fewer than 2 characters, at most 79), field, type
// ("NONE" when empty) and length ("0" when empty), padded to 15, 15, 10 and 4, then
// "         # " and the number.
std::string DatabaseLine(const DatabaseRecord& record);

// The parts of a line and its record number (the number after the "#" that follows the
// fourth run of blanks; -1 when there is none).
DatabaseRecord ParseDatabaseLine(std::string_view line);

// The highest record number of the lines plus 1.
int NextRecordNumber(const std::vector<std::string>& lines);

// Each distinct table name (the text before a line's first blank), in order.
std::vector<std::string> TableNames(const std::vector<std::string>& lines);

// Reads the database file: each line up to 199 characters; lines shorter than 4 characters
// are skipped. False when the file cannot be read.
bool ReadDatabaseFile(const std::string& path, std::vector<std::string>& lines);

// Results of WriteDatabaseFile are FileCommit's: 1, or kTargetReadOnly, kCannotCreate or
// kWriteFailed, with the old file untouched. The file replaced becomes `backup`.
int WriteDatabaseFile(const std::string& path, const std::string& backup,
                      const std::vector<std::string>& lines);

// The master list as CSV (RFC 4180, UTF-8, CRLF line ends): table, field, type and length of
// each line.
std::string DatabaseCsv(const std::vector<std::string>& lines);

// A reference list: the numbers written "%d," each; at most 100 are read and written.
std::vector<int> ParseRecordRefs(std::string_view refs);
std::string FormatRecordRefs(const std::vector<int>& numbers);

// The path of a chart's database: `setting` when it has 3 characters or more, else the chart's
// path with its extension replaced by "dbl".
std::string DatabasePath(const std::string& setting, const std::string& chartPath);
// The path with its extension replaced by `extension` (added when it has none).
std::string WithExtension(const std::string& path, const std::string& extension);

}  // namespace model
