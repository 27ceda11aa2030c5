#pragma once
// Joining a newly placed element to what flows into its cell from the left on its row, and
// cutting a horizontal line so that a symbol can stand in it.
namespace model {

struct Chart;

// What flows into a cell from the left: whether a joining line is to be drawn, its kind and
// its start column. A branch leaving the row first gets the short Alternative on the row
// that carries the flow on past it.
struct JoinPlan {
  bool found = false;
  int kind = 0;
  int startColumn = 0;
  bool branchStub = false;   // an Alternative from (startColumn - 1, row) to startColumn first
  bool nearDestroy = false;  // a Destroy stands within 3 columns left of the cell
  // Type2 records the join adds.
  int Adds() const { return found ? 1 + (branchStub ? 1 : 0) : 0; }
};

// Finds the join for an element of kind k placed at (column, row), changing nothing.
JoinPlan PlanJoin(const Chart& chart, int k, int column, int row);

// PlanJoin, then message 29 'W' when a Destroy is near and the branch Alternative when the
// plan has one. The caller draws the joining line itself.
JoinPlan JoinLeft(Chart& chart, int k, int column, int row);

// The join: JoinLeft and, when it finds a start left of the column, the joining line from
// there to the column with the attribute given, of the kind found or of lineKind when that
// is not 0. Returns the number of lines added.
int JoinToLeft(Chart& chart, int k, int column, int row, int attr = 15, int lineKind = 0);

// Cuts the horizontal line in lineSlot at column `column` of its row so that a symbol of kind
// k can stand there: mode 1 for an icon, 2 for an Effect, 3 for a bracket (brackets only).
// The left piece runs to the column (after a short Alternative when a branch leaves the
// line's first cell); the right piece runs on from the column, except after a Destroy or a
// Period. The pieces keep the line's colour, and the first piece its text and note. Returns
// 1 when the line was cut, 0 when the mode does not apply or the slot holds no line.
int SplitLineAt(Chart& chart, int mode, int k, int lineKind, int column, int row,
                int lineSlot);

// Type2 records SplitLineAt adds for the line.
int SplitLineAdds(const Chart& chart, int k, int lineSlot, int column);

}  // namespace model
