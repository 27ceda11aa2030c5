#include "model/block_copy.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "model/block_cells.h"
#include "model/edit_journal.h"
#include "model/kind_roles.h"
#include "model/record_chain.h"
#include "model/symbol_tables.h"

namespace model {
namespace {

bool Marked(std::uint8_t attr) { return MarkState(attr) == kMarkBlock; }

// The record moved by (dc, dr): every column field by dc, every row field by dr.
template <class Record>
Record Shifted(Record r, int dc, int dr) {
  for (const auto& field : PositionFields<Record>()) {
    const int by = field.name.starts_with("column") ? dc : dr;
    r.*field.member = static_cast<std::int16_t>(r.*field.member + by);
  }
  return r;
}

// Appends the chain that starts at `first` in `from` to `to` as consecutive records, each
// linked to the next and the last ending it. Returns the index of its first record, or -1
// when there is no chain.
template <int Limit, class Record>
int AppendChain(std::vector<Record>& to, const std::vector<Record>& from, int first) {
  const int start = static_cast<int>(to.size());
  WalkChain<Limit>(from, first, [&](int, const Record& r) {
    to.push_back(r);
    to.back().nextRec = static_cast<std::int16_t>(to.size());
  });
  if (static_cast<int>(to.size()) == start) return -1;
  to.back().nextRec = -1;
  return start;
}

template <int Limit, class Record>
int ChainLength(const std::vector<Record>& records, int first) {
  return WalkChain<Limit>(records, first, [](int, const Record&) {});
}

// Appends a chain to the text or note records of the chart's store, after every record it
// holds, and moves the store's next index past it.
template <int Limit, class Record>
int AppendToStore(std::vector<Record>& store, std::int16_t& next, const std::vector<Record>& from,
                  int first) {
  if (static_cast<int>(store.size()) < next) store.resize(static_cast<std::size_t>(next));
  const int ref = AppendChain<Limit>(store, from, first);
  next = static_cast<std::int16_t>(store.size());
  return ref;
}

template <class F>
void ForEachRecord(const PasteBuffer& buffer, F&& f) {
  for (const Type1Symbol& s : buffer.icons) f(s);
  for (const Type2Symbol& s : buffer.lines) f(s);
  for (const Type3Symbol& s : buffer.rowElements) f(s);
}

// Whether the tables and the text store have room for the buffer.
bool HasRoom(const Chart& chart, const PasteBuffer& buffer) {
  if (static_cast<int>(buffer.icons.size()) > chart.Type1Table.FreeSlotCount() ||
      static_cast<int>(buffer.lines.size()) > chart.Type2Table.FreeSlotCount() ||
      static_cast<int>(buffer.rowElements.size()) > chart.Type3Table.FreeSlotCount()) {
    return false;
  }
  int texts = 0, notes = 0;
  ForEachRecord(buffer, [&](const auto& s) {
    texts += ChainLength<kMaxTextChain>(buffer.texts, s.textRef);
    notes += ChainLength<kMaxNoteChain>(buffer.notes, s.noteRef);
  });
  const TextStore& store = chart.text;
  const int textBase = std::max<int>(store.TextStoreNext, static_cast<int>(store.texts.size()));
  const int noteBase = std::max<int>(store.NoteStoreNext, static_cast<int>(store.notes.size()));
  return textBase + texts <= kMaxStoreRecords && noteBase + notes <= kMaxStoreRecords;
}

// Adds one pasted record at its cell shifted by (dc, dr), with new copies of its text and
// note. The add's own result: 0 when it failed.
class Paster {
 public:
  Paster(Chart& chart, const PasteBuffer& buffer, int dc, int dr)
      : chart_(chart), buffer_(buffer), dc_(dc), dr_(dr) {}

  int Add(const Type1Symbol& pasted) {
    const Type1Symbol s = Shifted(pasted, dc_, dr_);
    return AddType1Symbol(chart_, s.kind, s.attr, s.column, s.row, Text(s), Note(s));
  }
  int Add(const Type2Symbol& pasted) {
    const Type2Symbol s = Shifted(pasted, dc_, dr_);
    return AddType2Symbol(chart_, s.kind, s.attr, s.column1, s.row1, s.column2, s.row2, Text(s),
                          Note(s));
  }
  int Add(const Type3Symbol& pasted) {
    const Type3Symbol s = Shifted(pasted, dc_, dr_);
    return AddType3Symbol(chart_, s.kind, s.attr, s.column, s.row, s.topRow, s.bottomRow,
                          Text(s), Note(s));
  }

 private:
  template <class Record>
  int Text(const Record& s) {
    return AppendToStore<kMaxTextChain>(chart_.text.texts, chart_.text.TextStoreNext,
                                        buffer_.texts, s.textRef);
  }
  template <class Record>
  int Note(const Record& s) {
    return AppendToStore<kMaxNoteChain>(chart_.text.notes, chart_.text.NoteStoreNext,
                                        buffer_.notes, s.noteRef);
  }

  Chart& chart_;
  const PasteBuffer& buffer_;
  int dc_;
  int dr_;
};

}  // namespace

int SelectBlockContents(Chart& chart, int c1, int r1, int c2, int r2) {
  if (c2 < c1) std::swap(c1, c2);
  if (r2 < r1) std::swap(r1, r2);
  ClearMarks(chart);
  const auto inColumns = [&](int c) { return c >= c1 && c <= c2; };
  const auto inRows = [&](int r) { return r >= r1 && r <= r2; };
  int count = 0;
  const auto mark = [&count](auto& record) {
    record.attr = WithMark(record.attr, kMarkBlock);
    ++count;
  };
  for (auto [slot, s] : chart.Type1Table) {
    if (s.column > c2) break;
    if (inColumns(s.column) && inRows(s.row)) mark(s);
  }
  for (auto [slot, s] : chart.Type2Table) {
    if (s.column1 > c2) break;
    if (inColumns(s.column1) && inRows(s.row1) && inColumns(s.column2) && inRows(s.row2)) mark(s);
  }
  for (auto [slot, s] : chart.Type3Table) {
    if (s.column > c2) break;
    const bool inside = IsBracket(s.kind)
                            ? inColumns(s.column) && inRows(s.row)
                            : inRows(s.row) && (inColumns(s.column) || inColumns(s.column + 2));
    if (inside) mark(s);
  }
  return count;
}

int ToggleBlockMark(Chart& chart, int kind, int slot) {
  return WithTableOfKind(chart, kind, 0, [slot](auto& table) {
    auto* record = table.Find(slot);
    if (record == nullptr) return 0;
    if (Marked(record->attr)) {
      record->attr = ClearedMark(record->attr);
      return -1;
    }
    record->attr = WithMark(record->attr, kMarkBlock);
    return 1;
  });
}

int CountBlockMarks(const Chart& chart) {
  int count = 0;
  ForEachTable(chart, [&count](const auto& table) {
    for (auto [slot, s] : table) count += Marked(s.attr) ? 1 : 0;
  });
  return count;
}

PasteBuffer CopyBlock(const Chart& chart, int originColumn, int originRow) {
  PasteBuffer buffer;
  CellBox extent{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
  const auto take = [&](auto& out, const auto& s) {
    auto copied = Shifted(s, -originColumn, -originRow);
    copied.attr = ClearedMark(s.attr);
    copied.prev = copied.next = 0;
    copied.textRef = static_cast<std::int16_t>(
        AppendChain<kMaxTextChain>(buffer.texts, chart.text.texts, s.textRef));
    copied.noteRef = static_cast<std::int16_t>(
        AppendChain<kMaxNoteChain>(buffer.notes, chart.text.notes, s.noteRef));
    out.push_back(copied);
    const CellBox cells = CoveredCells(s);
    extent = {std::min(extent.firstColumn, cells.firstColumn),
              std::min(extent.firstRow, cells.firstRow),
              std::max(extent.lastColumn, cells.lastColumn),
              std::max(extent.lastRow, cells.lastRow)};
  };
  for (auto [slot, s] : chart.Type1Table)
    if (Marked(s.attr)) take(buffer.icons, s);
  for (auto [slot, s] : chart.Type2Table)
    if (Marked(s.attr)) take(buffer.lines, s);
  for (auto [slot, s] : chart.Type3Table)
    if (Marked(s.attr)) take(buffer.rowElements, s);
  if (buffer.SymbolCount() == 0) extent = {originColumn, originRow, originColumn, originRow};
  buffer.extent = {originColumn,      originRow,         extent.firstColumn,
                   extent.firstRow,   extent.lastColumn, extent.lastRow};
  return buffer;
}

int RemoveBlock(Chart& chart) {
  // The slots first: removing while walking would follow the links of a freed slot.
  std::vector<int> icons, lines, rowElements;
  const auto marked = [](const auto& table, std::vector<int>& slots) {
    for (auto [slot, s] : table)
      if (Marked(s.attr)) slots.push_back(slot);
  };
  marked(chart.Type1Table, icons);
  marked(chart.Type2Table, lines);
  marked(chart.Type3Table, rowElements);
  // Unmarked before they go, so that an Undo brings them back unmarked.
  ClearMarks(chart);
  const int count = static_cast<int>(icons.size() + lines.size() + rowElements.size());
  if (count == 0) return 0;
  const int start = chart.journal.JournalCount;
  JournalEdit(chart, "BC", 0);
  for (int slot : icons) RemoveType1Symbol(chart, slot);
  for (int slot : lines) RemoveType2Symbol(chart, slot);
  for (int slot : rowElements) RemoveType3Symbol(chart, slot);
  JournalEdit(chart, "BC", 1, start);
  return count;
}

bool LandsInsideGrid(const PasteBuffer& buffer, int column, int row) {
  bool inside = true;
  ForEachRecord(buffer, [&](const auto& s) {
    inside = inside && InsideGrid(CoveredCells(s), column, row);
  });
  return inside;
}

int PasteBlock(Chart& chart, const PasteBuffer& buffer, int column, int row) {
  if (!HasRoom(chart, buffer)) {
    chart.messages->ShowMessage(kMsgPasteTooLarge, platform::Severity::Error);
    return 0;
  }
  if (!LandsInsideGrid(buffer, column, row)) {
    chart.messages->ShowMessage(kMsgPasteOutsideGrid, platform::Severity::Warning);
    return 0;
  }
  // What the chart was, to put back should an add fail after all: the journal may not be able
  // to take the paste back (it can be full, or off).
  const Chart before = chart;
  chart.PendingMove = {};  // a lifted symbol's texts must not go to a pasted one
  const int start = chart.journal.JournalCount;
  JournalEdit(chart, "BP", 0);
  Paster paster(chart, buffer, column, row);
  bool added = true;
  ForEachRecord(buffer, [&](const auto& s) { added = added && paster.Add(s) > 0; });
  if (!added) {
    chart = before;
    chart.messages->ShowMessage(kMsgPasteFailed, platform::Severity::Warning);
    return 0;
  }
  JournalEdit(chart, "BP", 1, start);
  return 1;
}

Chart BlockChart(const PasteBuffer& buffer) {
  Chart block;
  block.JournalOff = true;
  PasteBlock(block, buffer, buffer.extent.originColumn, buffer.extent.originRow);
  return block;
}

}  // namespace model
