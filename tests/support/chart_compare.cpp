/*
 * Turns a chart into sorted text lines so that two charts can be compared, and checks the order of
 * its symbol tables. ChartContents formats each symbol's fields with Fields and lets RefsOf follow
 * its text and note references, so the lines show the referenced content and not the indexes.
 * TablesOutOfOrder walks each table once through InOrder and reports by name.
 */
#include "support/chart_compare.h"

#include <algorithm>
#include <cstdio>

#include "model/chart.h"
#include "model/note_string.h"

namespace testing_support {
namespace {

// Each line becomes a bracketed group such as " [0.300 -0.750 0 ABC]". The type is printed as a
// number, so '^' shows as 94. The text is added outside the 64-byte buffer and is not cut by it.
std::string TextOf(const model::Chart& chart, int textRef) {
  std::string out;
  for (const model::TextRecord& line : model::SymbolTextLines(chart, textRef)) {
    char head[64];
    std::snprintf(head, sizeof head, " [%.3f %.3f %d ", line.dx, line.dy, line.lineType);
    out += head + line.text() + "]";
  }
  return out;
}

// A negative noteRef prints "-", which keeps a symbol without a note apart from one whose note is
// empty, "note[]".
std::string RefsOf(const model::Chart& chart, int textRef, int noteRef) {
  return " text" + TextOf(chart, textRef) + " note[" +
         (noteRef >= 0 ? model::ReadNoteString(chart, noteRef) : std::string("-")) + "]";
}

template <class... Args>
std::string Fields(const char* format, Args... args) {
  char text[128];
  std::snprintf(text, sizeof text, format, args...);
  return text;
}

// Equal columns pass, since only a step back to a lower column breaks the order. The walked count
// also has to match `count`, so a list that is ordered but too short or too long fails.
template <class Symbol>
bool InOrder(const model::SymbolTable<Symbol>& table, int count) {
  int walked = 0;
  int column = model::kHeadColumn;
  bool ordered = true;
  for (auto [slot, record] : table) {
    ordered = ordered && model::OrderColumn(record) >= column;
    column = model::OrderColumn(record);
    ++walked;
  }
  return ordered && walked == count;
}

}  // namespace

std::vector<std::string> TablesOutOfOrder(const model::Chart& chart) {
  std::vector<std::string> out;
  if (!InOrder(chart.Type1Table, chart.Type1Count)) out.push_back("Type1Table");
  if (!InOrder(chart.Type2Table, chart.Type2Count)) out.push_back("Type2Table");
  if (!InOrder(chart.Type3Table, chart.Type3Count)) out.push_back("Type3Table");
  return out;
}

std::vector<std::string> ChartContents(const model::Chart& chart) {
  std::vector<std::string> lines;
  for (auto [slot, s] : chart.Type1Table) {
    lines.push_back(Fields("1 kind %d attr %d at %d,%d", s.kind, s.attr, s.column, s.row) +
                    RefsOf(chart, s.textRef, s.noteRef));
  }
  for (auto [slot, s] : chart.Type2Table) {
    lines.push_back(Fields("2 kind %d attr %d from %d,%d to %d,%d", s.kind, s.attr, s.column1,
                           s.row1, s.column2, s.row2) +
                    RefsOf(chart, s.textRef, s.noteRef));
  }
  for (auto [slot, s] : chart.Type3Table) {
    lines.push_back(Fields("3 kind %d attr %d at %d,%d rows %d-%d", s.kind, s.attr, s.column,
                           s.row, s.topRow, s.bottomRow) +
                    RefsOf(chart, s.textRef, s.noteRef));
  }
  // Sorting takes slot order out of the result. The counters are added afterwards so that they
  // stay the last line.
  std::sort(lines.begin(), lines.end());

  std::string counts = Fields("counts %d %d %d texts %d notes %d", chart.Type1Count,
                              chart.Type2Count, chart.Type3Count, chart.TextRecordCount,
                              chart.NoteRecordCount);
  counts += " kinds";
  for (int n : chart.KindCounts) counts += " " + std::to_string(n);
  lines.push_back(counts);
  return lines;
}

}  // namespace testing_support
