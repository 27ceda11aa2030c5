#pragma once
// Edit operations 1 to 4 (insert rows, insert columns, delete rows, delete columns): each
// click chooses the grid boundary nearest the pointer; the second click carries the
// operation out between the two boundaries.
#include "editor/shell/click_cell.h"
#include "editor/mouse/edit_display.h"

namespace model {
struct Chart;
}

namespace editor {

class Shell;
struct EditOperation;

// One click of the row or column operation `op` (1 to 4). Returns true when the operation
// ended (the second click), whether it changed the chart or was refused.
bool RowColumnClick(Shell& shell, EditDisplay& display, EditOperation& op,
                    const ClickCell& click);

// The boundary after which the click lies: the row or column before the clicked one when the
// pointer is in its upper or left half.
int RowBoundary(const ClickCell& click);
int ColumnBoundary(const ClickCell& click);

// Whether deleting the rows or columns after boundary `first` up to `second` would move a
// symbol into the title-block corner.
bool RowDeletionReachesTitleBlock(const model::Chart& chart, int first, int second);
bool ColumnDeletionReachesTitleBlock(const model::Chart& chart, int first, int second);

// The symbols a deletion of the rows after `first` up to `second` removes with them: icons,
// row elements and brackets by their row, lines other than Solid and Dotted Lines by either
// end.
int CountSymbolsOnRows(const model::Chart& chart, int first, int second);

}  // namespace editor
