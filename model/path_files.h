#pragma once
// The path files a selection writes in WorkDir for the reports: the playscript path
// (playsc.dat), the data path (dataxx.dat) and the two segment lists of a segment group
// (MDataS.xxx downstream of the start segment, MDataE.xxx upstream of the end segment). Each
// is text, one record a line, in fixed-width fields. Read back they are outside input: a line
// counts only when its fields are in range and, where it names a record, the chart still holds
// that record in use, of the same kind, at the same place.
#include <string>
#include <string_view>
#include <vector>

#include "model/segments.h"

namespace model {

struct Chart;

inline constexpr std::string_view kPlayscriptPathFile = "playsc.dat";
inline constexpr std::string_view kDataPathFile = "dataxx.dat";
inline constexpr std::string_view kStartListFile = "MDataS.xxx";
inline constexpr std::string_view kEndListFile = "MDataE.xxx";

// One line of playsc.dat: "%2d%c %2d %1d %4d %4d %4d %4d %4d" (group number, group letter,
// step, table, slot, column, row, a, b), ended by "\n", or by " Out\n" for the symbol at the
// far end of an Effect line, whose a and b are then 0 and 999. a and b are the second end of
// a line, the rows of a bracket or row element, and 0 for a symbol.
struct PlayscriptPathLine {
  int group = 0;
  char letter = ' ';
  int step = 0;
  ElementRef element;
  int column = 0;
  int row = 0;
  int a = 0;
  int b = 0;
  bool out = false;
  friend bool operator==(const PlayscriptPathLine&, const PlayscriptPathLine&) = default;
};

// One line of dataxx.dat: the tag "abc " for a symbol on the path's own rows or "----" for any
// other element, then kind, slot, column, row, segment number and path number, "%4d" each.
struct DataPathLine {
  bool step = false;  // tagged "abc "
  int kind = 0;
  int slot = 0;
  int column = 0;
  int row = 0;
  int segment = 0;
  int path = 0;
  friend bool operator==(const DataPathLine&, const DataPathLine&) = default;
};

// A segment by its cells: first column, row and last column. One line of a segment list is
// "%4d%3d%4d" with these, then the list's letter ('a' start list, 'b' end list).
struct SegmentSpan {
  int start = 0;
  int row = 0;
  int end = 0;
  friend auto operator<=>(const SegmentSpan&, const SegmentSpan&) = default;
};
inline constexpr char kStartListLetter = 'a';
inline constexpr char kEndListLetter = 'b';

// Each line with its line end.
std::string FormatPlayscriptPathLine(const PlayscriptPathLine& line);
std::string FormatDataPathLine(const DataPathLine& line);
std::string FormatSegmentListLine(const SegmentSpan& span, char letter);

// Read a line as written (its line end may be missing). 1 with the fields, or 0 when the text
// is not such a line or a field lies outside its range: tables 1 to 3, slots, columns 0 to
// 2000 and rows 0 to 200, step and group numbers up to 99, a segment's first column not past
// its last.
int ParsePlayscriptPathLine(std::string_view text, PlayscriptPathLine& line);
int ParseDataPathLine(std::string_view text, DataPathLine& line);
int ParseSegmentListLine(std::string_view text, SegmentSpan& span);

// The record a line names when the chart still holds it as the line says: in use in that
// table (of that kind, for a data line) at that cell, a line with both its ends, a bracket or
// row element with its rows. None otherwise.
ElementRef CheckedElement(const Chart& chart, const PlayscriptPathLine& line);
ElementRef CheckedElement(const Chart& chart, const DataPathLine& line);

// The lines of a file that parse and check against the chart, in file order. Each returns how
// many lines were left out, or -1 when the file cannot be read.
int ReadPlayscriptPath(const Chart& chart, const std::string& path,
                       std::vector<PlayscriptPathLine>& lines);
int ReadDataPath(const Chart& chart, const std::string& path, std::vector<DataPathLine>& lines);
int ReadSegmentList(const std::string& path, std::vector<SegmentSpan>& spans);

// Writing: a file made anew and empty (an old one removed first), lines added at its end, or a
// file written whole. False when the file cannot be made or written.
bool CreateEmptyFile(const std::string& path);
bool AppendLines(const std::string& path, const std::vector<std::string>& lines);
bool WriteLines(const std::string& path, const std::vector<std::string>& lines);

}  // namespace model
