#pragma once
// The one chart state: the three symbol tables with their counters and flags, the header
// fields, the text store and the undo journal. Code receives it by reference.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/chart_header.h"
#include "model/item_trail.h"
#include "model/kinds.h"
#include "model/model_texts.h"
#include "model/symbol_table.h"
#include "model/symbols.h"
#include "model/text_store.h"
#include "model/undo_journal.h"
#include "platform/messages.h"

namespace model {

class TextWidthMeasure;

// A Type1 (mode 1) or Type3 (mode 3) symbol lifted for moving, and its slot.
struct PendingMoveState {
  int mode = 0;
  int slot = 0;
};

struct Chart {
  // A new chart is empty, as ResetChart leaves it.
  Chart();
  explicit Chart(platform::Messages& messages);
  Chart(const Chart&) = default;
  Chart& operator=(const Chart&) = default;
  Chart(Chart&&) = default;
  Chart& operator=(Chart&&) = default;

  SymbolTable<Type1Symbol> Type1Table{kType1Capacity, 1};
  SymbolTable<Type2Symbol> Type2Table{kType2Capacity, 1};
  // Slot 1 of Type3Table is never given out by an add.
  SymbolTable<Type3Symbol> Type3Table{kType3Capacity, 2};

  std::array<std::int32_t, 24> KindCounts{};
  std::int16_t Type1Count = 0;
  std::int16_t Type2Count = 0;
  std::int16_t Type3Count = 0;
  std::int16_t TextRecordCount = 0;
  std::int16_t NoteRecordCount = 0;
  std::int32_t ModifiedCount = 0;
  std::int32_t ScrollColumns = 100;
  std::int32_t ScrollRows = 100;
  PendingMoveState PendingMove;
  int movedColourIndex = 0;  // colour of the Type3 record last placed by a move

  bool JournalOff = false;
  bool BulkEditOn = false;
  bool Type2JournalOff = false;
  bool LineMergeOff = false;
  bool RefCountOff = false;
  // A version 2 or 3 chart is being converted: an item insertion that finds no room inserts
  // a column instead of refusing.
  bool ConvertingOldChart = false;

  ChartHeader header;
  int ChartVersion = 6;
  std::string path;  // the chart file; empty for a new chart
  std::vector<std::string> ActorNames;
  std::vector<std::string> LocationNames;

  TextStore text;
  UndoJournal journal;
  ModelTexts texts;
  // Measures text lines for centred placement; null: a plain estimate is used.
  const TextWidthMeasure* measure = nullptr;
  // The flow segments recorded by the last trail-mode item-start search.
  ItemTrail itemTrail;

  // Where the model reports failures the user must see; a chart made without one shows
  // nothing.
  platform::MessagesRef messages;
};

// Calls f with the chart's table number `table` (1, 2 or 3), const or not as the chart is,
// and returns what f returns; `none` for any other number.
template <class ChartRef, class R, class F>
R WithTable(ChartRef& chart, int table, R none, F&& f) {
  switch (table) {
    case 1: return f(chart.Type1Table);
    case 2: return f(chart.Type2Table);
    case 3: return f(chart.Type3Table);
    default: return none;
  }
}

// Calls f with each of the chart's three tables in turn, const or not as the chart is.
template <class ChartRef, class F>
void ForEachTable(ChartRef& chart, F&& f) {
  f(chart.Type1Table);
  f(chart.Type2Table);
  f(chart.Type3Table);
}

// WithTable for the table that holds the kind.
template <class ChartRef, class R, class F>
R WithTableOfKind(ChartRef& chart, int kind, R none, F&& f) {
  return WithTable(chart, KindTableMap(kind), none, f);
}

}  // namespace model
