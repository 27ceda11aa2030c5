/*
 * Turns playscript path lines, data path lines and segment spans into fixed-width text and back,
 * and reads and writes the files that hold them. Reading has two stages: a parser checks length
 * and ranges in the text alone, then CheckedElement compares a playscript or data line with the
 * chart's own record, and ReadLines keeps what passes. Segment lists name no record, so for them
 * parsing is enough. Formatters and parsers agree on positions only by hand, so a width changed in
 * one must be changed in the other.
 */
#include "model/path_files.h"

#include <cstdio>
#include <fstream>

#include "model/chart.h"
#include "model/fixed_fields.h"
#include "model/kinds.h"

namespace model {
namespace {

constexpr int kMaxNumber = 99;  // group and step numbers
// Stands in the b field of an Out line in place of a row; the parser demands exactly this value
// there.
constexpr int kOutFarRow = 999;
// Both tags are four characters long, which the data line parser counts on when it cuts the tag
// off and reads the kind from position 4.
constexpr char kStepTag[] = "abc ";
constexpr char kOtherTag[] = "----";
constexpr std::string_view kOutEnding = " Out";

// The text without its line end.
std::string_view Body(std::string_view text) {
  // The newline must go first: in a "\r\n" ending the '\r' only becomes the last character once
  // the '\n' is gone.
  if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
  if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
  return text;
}

// The fields of a fixed-width line, each read from its place.
class FieldReader {
 public:
  explicit FieldReader(std::string_view text) : text_(text) {}
  // The number in the `width` characters at `at`, which must lie within lo..hi.
  bool Number(std::size_t at, std::size_t width, int lo, int hi, int& value) const {
    // A field that would run past the end is refused before substr is reached, and `value` is
    // written only when the number is in range.
    if (at + width > text_.size()) return false;
    int v = 0;
    if (!ParseFixedField(text_.substr(at, width), v) || v < lo || v > hi) return false;
    value = v;
    return true;
  }
  bool Blank(std::size_t at) const { return at < text_.size() && text_[at] == ' '; }

 private:
  std::string_view text_;
};

// Hands each line to `parse`, keeps the accepted ones and counts the others. When the file cannot
// be opened the function returns before the clear, so the caller's old lines survive; otherwise
// they are replaced even if nothing is accepted.
template <class Line, class Parse>
int ReadLines(const std::string& path, std::vector<Line>& lines, Parse parse) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return -1;
  lines.clear();
  int refused = 0;
  std::string text;
  while (std::getline(in, text)) {
    Line line;
    if (parse(text, line)) {
      lines.push_back(line);
    } else {
      ++refused;
    }
  }
  return refused;
}

bool Write(const std::string& path, const std::vector<std::string>& lines, std::ios::openmode mode) {
  std::ofstream out(path, std::ios::binary | mode);
  for (const std::string& line : lines) out << line;
  // Closing flushes the buffer, so a write that fails only at that point is still reported, as is
  // a failed open.
  out.close();
  return !out.fail();
}

}  // namespace

// A number wider than its field lengthens the line instead of being cut, and the parser then
// refuses it by its length, so values must fit their widths.
std::string FormatPlayscriptPathLine(const PlayscriptPathLine& l) {
  char text[96];
  std::snprintf(text, sizeof text, "%2d%c %2d %1d %4d %4d %4d %4d %4d%s\n", l.group, l.letter,
                l.step, l.element.table, l.element.slot, l.column, l.row, l.a, l.b,
                l.out ? " Out" : "");
  return text;
}

std::string FormatDataPathLine(const DataPathLine& l) {
  char text[96];
  std::snprintf(text, sizeof text, "%s%4d%4d%4d%4d%4d%4d\n",
                l.step ? kStepTag : kOtherTag, l.kind, l.slot, l.column, l.row,
                l.segment, l.path);
  return text;
}

std::string FormatSegmentListLine(const SegmentSpan& s, char letter) {
  char text[64];
  std::snprintf(text, sizeof text, "%4d%3d%4d%c\n", s.start, s.row, s.end, letter);
  return text;
}

int ParsePlayscriptPathLine(std::string_view text, PlayscriptPathLine& line) {
  const std::string_view body = Body(text);
  // The last field starts at 29 and is four wide, which gives 33; with " Out" behind it the body
  // is 37 long, and no other length passes.
  constexpr std::size_t kLength = 33;
  const bool out = body.size() == kLength + kOutEnding.size() && body.substr(kLength) == kOutEnding;
  if (body.size() != kLength && !out) return 0;
  const FieldReader f(body);
  PlayscriptPathLine l;
  l.letter = body[2];
  l.out = out;
  for (std::size_t blank : {3, 6, 8, 13, 18, 23, 28})
    if (!f.Blank(blank)) return 0;
  if (!f.Number(0, 2, 0, kMaxNumber, l.group) || !f.Number(4, 2, 1, kMaxNumber, l.step) ||
      !f.Number(7, 1, 1, 3, l.element.table) || !f.Number(9, 4, 1, kType2Capacity, l.element.slot) ||
      !f.Number(14, 4, 0, kMaxAddColumn, l.column) || !f.Number(19, 4, 0, kMaxAddRow, l.row) ||
      !f.Number(24, 4, 0, kMaxAddColumn, l.a) || !f.Number(29, 4, 0, kMaxAddColumn, l.b)) {
    return 0;
  }
  // The ranges above would let other values through, so the fixed pair 0 and 999 and the table of
  // an Out line are tested separately.
  if (out && (l.element.table != 1 || l.a != 0 || l.b != kOutFarRow)) return 0;
  line = l;
  return 1;
}

int ParseDataPathLine(std::string_view text, DataPathLine& line) {
  const std::string_view body = Body(text);
  // Four characters of tag and six fields of four make 28.
  if (body.size() != 28) return 0;
  const std::string_view tag = body.substr(0, 4);
  if (tag != std::string_view(kStepTag) && tag != std::string_view(kOtherTag)) return 0;
  const FieldReader f(body);
  DataPathLine l;
  l.step = tag == std::string_view(kStepTag);
  // The range test runs first, so KindTableMap sees only a kind below kKindMapSize. A kind it maps
  // to 0 has no table in which a record could be looked up.
  if (!f.Number(4, 4, 0, kKindMapSize - 1, l.kind) || KindTableMap(l.kind) == 0 ||
      !f.Number(8, 4, 1, kType2Capacity, l.slot) || !f.Number(12, 4, 0, kMaxAddColumn, l.column) ||
      !f.Number(16, 4, 0, kMaxAddRow, l.row) || !f.Number(20, 4, 1, kMaxNumber, l.segment) ||
      !f.Number(24, 4, 0, kType2Capacity, l.path)) {
    return 0;
  }
  line = l;
  return 1;
}

int ParseSegmentListLine(std::string_view text, SegmentSpan& span) {
  const std::string_view body = Body(text);
  if (body.size() != 12 || (body[11] != kStartListLetter && body[11] != kEndListLetter)) return 0;
  const FieldReader f(body);
  SegmentSpan s;
  // For example "  12  5  20a" gives start 12, row 5 and end 20. A segment of one column, with
  // start equal to end, passes.
  if (!f.Number(0, 4, 0, kMaxAddColumn, s.start) || !f.Number(4, 3, 0, kMaxAddRow, s.row) ||
      !f.Number(7, 4, 0, kMaxAddColumn, s.end) || s.start > s.end) {
    return 0;
  }
  span = s;
  return 1;
}

ElementRef CheckedElement(const Chart& chart, const PlayscriptPathLine& l) {
  const ElementRef e = l.element;
  bool same = false;
  // For table 1 the a and b fields are not compared, since they hold 0 or the Out values and no
  // place of the record. The other tables need all four numbers to agree.
  switch (e.table) {
    case 1:
      if (const Type1Symbol* s = chart.Type1Table.Find(e.slot))
        same = s->column == l.column && s->row == l.row;
      break;
    case 2:
      if (const Type2Symbol* s = chart.Type2Table.Find(e.slot))
        same = s->column1 == l.column && s->row1 == l.row && s->column2 == l.a && s->row2 == l.b;
      break;
    case 3:
      if (const Type3Symbol* s = chart.Type3Table.Find(e.slot))
        same = s->column == l.column && s->row == l.row && s->topRow == l.a && s->bottomRow == l.b;
      break;
  }
  return same ? e : ElementRef{};
}

ElementRef CheckedElement(const Chart& chart, const DataPathLine& l) {
  const int table = KindTableMap(l.kind);
  // One lambda serves record types that name their columns and rows differently, so the place is
  // compared through OrderColumn and AnchorRow.
  const bool same = WithTable(chart, table, false, [&](const auto& records) {
    const auto* s = records.Find(l.slot);
    return s != nullptr && s->kind == l.kind && OrderColumn(*s) == l.column &&
           AnchorRow(*s) == l.row;
  });
  return same ? ElementRef{table, l.slot} : ElementRef{};
}

int ReadPlayscriptPath(const Chart& chart, const std::string& path,
                       std::vector<PlayscriptPathLine>& lines) {
  return ReadLines(path, lines, [&](std::string_view text, PlayscriptPathLine& line) {
    // Parsing comes first, so the chart is only asked about fields already in range.
    return ParsePlayscriptPathLine(text, line) && !CheckedElement(chart, line).IsNone();
  });
}

int ReadDataPath(const Chart& chart, const std::string& path, std::vector<DataPathLine>& lines) {
  return ReadLines(path, lines, [&](std::string_view text, DataPathLine& line) {
    return ParseDataPathLine(text, line) && !CheckedElement(chart, line).IsNone();
  });
}

int ReadSegmentList(const std::string& path, std::vector<SegmentSpan>& spans) {
  return ReadLines(path, spans, [](std::string_view text, SegmentSpan& span) {
    return ParseSegmentListLine(text, span) != 0;
  });
}

bool CreateEmptyFile(const std::string& path) {
  // The result is ignored because there may be no old file; the write below decides success.
  std::remove(path.c_str());
  return Write(path, {}, std::ios::trunc);
}

bool AppendLines(const std::string& path, const std::vector<std::string>& lines) {
  return Write(path, lines, std::ios::app);
}

bool WriteLines(const std::string& path, const std::vector<std::string>& lines) {
  return Write(path, lines, std::ios::trunc);
}

}  // namespace model
