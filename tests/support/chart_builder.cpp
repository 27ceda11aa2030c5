#include "support/chart_builder.h"

#include <algorithm>

#include "model/symbol_tables.h"

namespace testing_support {

ChartBuilder::ChartBuilder() : chart_(own_) { model::ResetChart(chart_); }

int ChartBuilder::Symbol(int kind, int column, int row) {
  return model::AddType1Symbol(chart_, kind, model::kUnmarked, column, row, -1, -1);
}

int ChartBuilder::Line(int kind, int column1, int row1, int column2, int row2) {
  if (model::AddType2Symbol(chart_, kind, model::kUnmarked, column1, row1, column2, row2, -1, -1) !=
      1) {
    return 0;
  }
  // The add reports no slot; it stored Solid and Dotted Lines left to right on one row.
  if (kind == model::kSolidLine || kind == model::kDottedLine) {
    if (column2 < column1) std::swap(column1, column2);
    row2 = row1;
  }
  // The newest of equal records comes first.
  return chart_.Type2Table.FindFirst(column1, [&](const model::Type2Symbol& l) {
    return l.kind == kind && l.column1 == column1 && l.row1 == row1 && l.column2 == column2 &&
           l.row2 == row2;
  });
}

int ChartBuilder::RowElement(int kind, int column, int row) {
  return model::AddType3Symbol(chart_, kind, model::kUnmarked, column, row, row, row, -1, -1);
}

int ChartBuilder::Bracket(int kind, int column, int row, int topRow, int bottomRow) {
  return model::AddType3Symbol(chart_, kind, model::kUnmarked, column, row, topRow, bottomRow, -1,
                               -1);
}

}  // namespace testing_support
