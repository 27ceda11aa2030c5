/*
 * Lays out the rows from left to right through the builder, each line ending at the column of the
 * element added straight after it.
 */
#include "support/listing_chart.h"

namespace testing_support {

void AddSummaryRows(ChartBuilder& b) {
  b.RowElement(model::kLabel, 6, 10);
  // A line from a Label starts two columns to its right, here at 8 for column 6; lines between
  // symbols start at the symbol's own column.
  b.Line(model::kSolidLine, 8, 10, 10, 10);
  b.Symbol(model::kOriginate, 10, 10);
  b.Line(model::kSolidLine, 10, 10, 14, 10);
  b.Symbol(model::kTransport, 14, 10);
  b.Line(model::kDottedLine, 14, 10, 18, 10);
  b.Symbol(model::kDoOperation, 18, 10);
  b.Line(model::kSolidLine, 18, 10, 22, 10);
  b.Symbol(model::kInspect, 22, 10);
  b.Line(model::kSolidLine, 22, 10, 26, 10);
  b.Symbol(model::kDestroy, 26, 10);
  b.Symbol(model::kFreeText, 20, 14);
  b.RowElement(model::kLabel, 6, 16);
  b.Line(model::kSolidLine, 8, 16, 12, 16);
  b.Symbol(model::kHandle, 12, 16);
  b.Line(model::kSolidLine, 12, 16, 24, 16);
  b.RowElement(model::kConnector, 24, 16);
  b.RowElement(model::kLabel, 6, 20);
  b.Line(model::kSolidLine, 8, 20, 14, 20);
  b.RowElement(model::kStopStart, 14, 20);
}

}  // namespace testing_support
