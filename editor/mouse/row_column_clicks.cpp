/*
 * Carries out inserting and deleting rows or columns, each with two clicks that mark grid
 * boundaries. The first click stores its boundaries in the EditOperation, and the second orders
 * the pair and runs the model operation between them. A deletion must first pass the title-block
 * check, which refuses it with a message, and then a confirmation if symbols would go with it.
 * Boundary b lies after row or column b, so a pair (first, second) means rows or columns first + 1
 * to second.
 */
#include "editor/mouse/row_column_clicks.h"

#include <algorithm>
#include <cstdio>

#include "editor/mouse/edit_operation.h"
#include "editor/shell/shell.h"
#include "model/chart.h"
#include "model/column_contents.h"
#include "model/edit_ops.h"
#include "model/kind_roles.h"

namespace editor {

namespace {

constexpr int kTitleBlockMessage = 28;
constexpr int kRowDeletionText = 198;  // after the count of symbols
constexpr int kRowDeletionCaption = 98;
// The title-block corner of the grid; a row deletion may not move a symbol of its columns
// into its rows, a column deletion none of the rows below into its columns.
constexpr int kTitleBlockColumns = 5;
constexpr int kTitleBlockRows = 6;
constexpr int kTitleBlockIconRows = 4;    // for icons moved left
constexpr int kTitleBlockSymbolRows = 5;  // for lines, row elements and brackets moved left

// These values are compared with EditOperation::number, so the two must stay in step.
enum Operation { kInsertRows = 1, kInsertColumns = 2, kDeleteRows = 3, kDeleteColumns = 4 };

bool IsRowOperation(int operation) { return operation == kInsertRows || operation == kDeleteRows; }

// OK in the box that counts the symbols going with deleted rows or columns.
bool ConfirmSymbolDeletion(Shell& shell, int count) {
  char text[96];
  std::snprintf(text, sizeof text, "%3d %s", count,
                shell.lang().LangTextUtf8(kRowDeletionText).c_str());
  // Any answer but OK leaves the chart's rows and columns as they are.
  return shell.ui().MessageBox(shell.lang().LangTextUtf8(kRowDeletionCaption), text,
                               platform::Buttons::OkCancel,
                               platform::Icon::Warning) == platform::Answer::Ok;
}

void DeleteRowsAsked(Shell& shell, int first, int second) {
  model::Chart& chart = shell.chart();
  // This check comes before the count, so the user isn't asked to confirm a deletion that is then
  // refused.
  if (RowDeletionReachesTitleBlock(chart, first, second)) {
    shell.messages().ShowMessage(kTitleBlockMessage, platform::Severity::Error);
    return;
  }
  const int count = CountSymbolsOnRows(chart, first, second);
  if (count > 0 && !ConfirmSymbolDeletion(shell, count)) return;
  model::DeleteRows(chart, first, second);
}

void DeleteColumnsAsked(Shell& shell, int first, int second) {
  model::Chart& chart = shell.chart();
  if (ColumnDeletionReachesTitleBlock(chart, first, second)) {
    shell.messages().ShowMessage(kTitleBlockMessage, platform::Severity::Error);
    return;
  }
  const int count = model::CountColumnSymbols(chart, first, second);
  if (count > 0 && !ConfirmSymbolDeletion(shell, count)) return;
  model::DeleteColumns(chart, first, second);
}

}  // namespace

// A negative fy picks the boundary above the clicked row: in row 7, fy -0.2 gives 6, while 0 or
// 0.2 gives 7.
int RowBoundary(const ClickCell& click) { return click.fy < 0 ? click.row - 1 : click.row; }
int ColumnBoundary(const ClickCell& click) {
  return click.fx < 0 ? click.column - 1 : click.column;
}

bool RowDeletionReachesTitleBlock(const model::Chart& chart, int first, int second) {
  const int n = second - first;
  auto moved = [&](int column, int row) {
    // Rows below the deleted ones move up by n, so row <= n + 6 means the symbol would land in row
    // 6 or higher up. With first 2 and second 5, n is 3 and symbols on rows 6 to 9 block the
    // deletion, as they would land on rows 3 to 6.
    return column <= kTitleBlockColumns && row > second && row <= n + kTitleBlockRows;
  };
  return chart.Type1Table.FindFirst(
             [&](const model::Type1Symbol& s) { return moved(s.column, s.row); }) ||
         chart.Type2Table.FindFirst([&](const model::Type2Symbol& s) {
           return moved(s.column1, s.row1) || moved(s.column2, s.row2);
         }) ||
         chart.Type3Table.FindFirst([&](const model::Type3Symbol& s) {
           // A bracket is tested by its top row, the part of it nearest the title block.
           return moved(s.column, model::IsBracket(s.kind) ? s.topRow : s.row);
         });
}

bool ColumnDeletionReachesTitleBlock(const model::Chart& chart, int first, int second) {
  const int n = second - first;
  auto moved = [&](int column, int row, int lastRow) {
    // The same test turned sideways; lastRow differs by table because icons are held to fewer rows
    // than the other symbols.
    return row <= lastRow && column > second && column <= n + kTitleBlockColumns;
  };
  return chart.Type1Table.FindFirst([&](const model::Type1Symbol& s) {
           return moved(s.column, s.row, kTitleBlockIconRows);
         }) ||
         chart.Type2Table.FindFirst([&](const model::Type2Symbol& s) {
           return moved(s.column1, s.row1, kTitleBlockSymbolRows) ||
                  moved(s.column2, s.row2, kTitleBlockSymbolRows);
         }) ||
         chart.Type3Table.FindFirst([&](const model::Type3Symbol& s) {
           return moved(s.column, model::IsBracket(s.kind) ? s.topRow : s.row,
                        kTitleBlockSymbolRows);
         });
}

int CountSymbolsOnRows(const model::Chart& chart, int first, int second) {
  auto deleted = [&](int row) { return row > first && row <= second; };
  int count = 0;
  for (auto [slot, s] : chart.Type1Table) count += deleted(s.row);
  for (auto [slot, s] : chart.Type2Table)
    count += !model::IsHorizontalLine(s.kind) && (deleted(s.row1) || deleted(s.row2));
  for (auto [slot, s] : chart.Type3Table) count += deleted(s.row);
  return count;
}

bool RowColumnClick(Shell& shell, EditDisplay& display, EditOperation& op,
                    const ClickCell& click) {
  const EditorState& s = shell.state();
  const bool rows = IsRowOperation(op.number);
  const int boundary = rows ? RowBoundary(click) : ColumnBoundary(click);
  display.ShowPreview(rows ? RowBoundaryGuide(s.view, boundary)
                           : ColumnBoundaryGuide(s.view, boundary));
  if (!op.firstClickDone) {
    op.firstClickDone = true;
    op.column = ColumnBoundary(click);
    // Both boundaries are kept, though the second click reads only the one for its direction.
    op.row = RowBoundary(click);
    return false;
  }
  const int other = rows ? op.row : op.column;
  // The clicks may come in either order: boundaries 8 and then 3 give first 3 and second 8, so a
  // deletion takes rows 4 to 8.
  const int first = std::min(boundary, other), second = std::max(boundary, other);
  model::Chart& chart = shell.chart();
  chart.PendingMove = {};  // a bulk operation moves the slots a lifted symbol refers to
  switch (op.number) {
    case kInsertRows: model::InsertRows(chart, first, second); break;
    case kInsertColumns: model::InsertColumns(chart, first, second); break;
    case kDeleteRows: DeleteRowsAsked(shell, first, second); break;
    case kDeleteColumns: DeleteColumnsAsked(shell, first, second); break;
    default: break;
  }
  // True ends the operation even when the deletion was refused or cancelled; firstClickDone stays
  // set, so another pair of clicks needs it cleared first.
  return true;
}

}  // namespace editor
