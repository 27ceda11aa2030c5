/*
 * Builds two fixed charts whose routes part and meet again, one through alternatives with
 * percentages and one through brackets. Step and Item place a symbol and its text together, and
 * the lines are laid so that their ends share cells.
 */
#include "support/route_charts.h"

#include "model/text_placement.h"
#include "model/text_store.h"
#include "support/timed_chart.h"

namespace testing_support {
namespace {

// Places a symbol with its text and, unless time is null, its time. The time goes into note field
// 3 for a Transport and field 2 for other kinds.
int Step(ChartBuilder& b, int kind, int column, int row, const char* text, const char* time) {
  const int slot = b.Symbol(kind, column, row);
  model::SetSymbolText(b.chart(), kind, slot, {{text, 0}}, model::kPlaceLeftBelow);
  if (time != nullptr) SetNote(b.chart(), 1, slot, kind == model::kTransport ? 3 : 2, time);
  return slot;
}

void Item(ChartBuilder& b, int column, int row, const char* name) {
  const int slot = b.RowElement(model::kLabel, column, row);
  model::SetSymbolText(b.chart(), model::kLabel, slot, {{name, 0}}, model::kPlaceLeftBelow);
}

}  // namespace

void BuildBranchRoutes(ChartBuilder& b) {
  Item(b, 1, 10, "Order");
  b.Line(model::kSolidLine, 4, 10, 8, 10);
  Step(b, model::kHandle, 5, 10, "Receive", "5M");
  // The note goes to the slot Line returns, so each share stays with its own branch; 70 and 30
  // make 100.
  SetNote(b.chart(), 2, b.Line(model::kAlternative, 8, 10, 9, 12), 1, "70");
  SetNote(b.chart(), 2, b.Line(model::kAlternative, 8, 10, 9, 14), 1, "30");
  b.Line(model::kSolidLine, 9, 12, 13, 12);
  Step(b, model::kHandle, 11, 12, "Pack", "10M");
  b.Line(model::kSolidLine, 9, 14, 13, 14);
  Step(b, model::kTransport, 11, 14, "Send back", "20M");
  b.Line(model::kRejoin, 13, 12, 14, 12);
  // Both rejoins end at column 14 of row 12, exactly where the common line begins.
  b.Line(model::kRejoin, 13, 14, 14, 12);
  b.Line(model::kSolidLine, 14, 12, 18, 12);
  Step(b, model::kHandle, 16, 12, "File", "2M");
  Step(b, model::kDestroy, 18, 12, "Shred", nullptr);
  // Building must not leave the chart counted as modified.
  b.chart().ModifiedCount = 0;
}

void BuildParallelRoutes(ChartBuilder& b) {
  Item(b, 1, 5, "Part");
  b.Line(model::kSolidLine, 4, 5, 8, 5);
  Step(b, model::kHandle, 5, 5, "Take", "5M");
  b.Bracket(model::kOpeningBracket, 8, 5, 5, 7);
  Item(b, 9, 5, "Paint");
  b.Line(model::kSolidLine, 12, 5, 15, 5);
  Step(b, model::kHandle, 13, 5, "Paint it", "10M");
  Item(b, 9, 7, "Dry");
  b.Line(model::kSolidLine, 12, 7, 15, 7);
  Step(b, model::kHandle, 13, 7, "Let it dry", "30M");
  b.Bracket(model::kClosingBracket, 15, 5, 5, 7);
  b.Line(model::kSolidLine, 15, 5, 18, 5);
  Step(b, model::kHandle, 17, 5, "Check", nullptr);
  Step(b, model::kDestroy, 18, 5, "Done", nullptr);
  b.chart().ModifiedCount = 0;
}

}  // namespace testing_support
