#include "model/line_joining.h"

#include <climits>

#include "model/line_edits.h"
#include "model/kind_roles.h"
#include "model/symbol_queries.h"
#include "model/symbol_tables.h"

namespace model {

namespace {

constexpr int kNone = INT_MIN;  // a candidate that was not found
constexpr int kJoinWarning = 29;

struct LineCandidate {
  int column = kNone;
  int arriving = kNoKind;  // kNoKind: a rejoin leaves the row there, nothing arrives
  bool branch = false;     // an Alternative or Correction leaves the row there
};

struct ElementCandidate {
  int column = kNone;
  int kind = kNoKind;
  bool lineThrough = false;  // a Connector with a horizontal line through its cell
  bool tickRow = false;      // a bracket whose tick row is the row
};

struct IconCandidate {
  int column = kNone;
  int kind = kNoKind;
};

// The connection line or Effect nearest left of the column that reaches the row, walking
// down from the highest column. A rejoin leaving the row stops the walk below its column.
LineCandidate FindLineCandidate(const Chart& chart, int column, int row) {
  LineCandidate found;
  int stop = 0;
  for (auto [slot, line] : chart.Type2Table.Backward()) {
    if (line.column1 >= column) continue;
    if (line.column1 < stop) break;
    if (line.kind == kEffect && line.row1 == row) {
      found = {line.column1, kEffect, false};
      break;
    }
    if (IsConnectionLine(line.kind) && line.row2 == row) {
      found = {line.column1 + 1, line.kind, false};
      break;
    }
    if (IsBranchLine(line.kind) && line.row1 == row) {
      const int onRow = FindType2At(chart, line.column1, row, row);
      found = {line.column1 + 1, onRow != 0 ? onRow : line.kind, true};
      break;
    }
    if (IsConnectionLine(line.kind) && line.row1 == row) {  // a Rejoin leaving the row
      found = {line.column1, kNoKind, false};
      stop = line.column1;
    }
  }
  return found;
}

ElementCandidate FindElementCandidate(const Chart& chart, int column, int row) {
  ElementCandidate found;
  for (auto [slot, s] : chart.Type3Table.Backward()) {
    if (s.column >= column) continue;
    if (IsRowElement(s.kind) && s.row == row) {
      found.column = s.column + 2;
      found.kind = s.kind;
      found.lineThrough =
          s.kind == kConnector && FindHorizontalLineCovering(chart, s.column, row) != 0;
      break;
    }
    if (IsBracket(s.kind) && s.topRow <= row && row <= s.bottomRow) {
      found.column = s.column;
      found.kind = s.kind;
      found.tickRow = s.row == row;
      break;
    }
  }
  return found;
}

IconCandidate FindIconCandidate(const Chart& chart, int column, int row) {
  IconCandidate found;
  for (auto [slot, icon] : chart.Type1Table.Backward()) {
    if (icon.column >= column || icon.row != row) continue;
    found = {icon.column, icon.kind};
    break;
  }
  return found;
}

// The kind of a Solid or Dotted Line on the row that ends at the column; Solid when none.
int KindOfLineEndingAt(const Chart& chart, int column, int row) {
  const int line = chart.Type2Table.FindFirst([&](const Type2Symbol& l) {
    return IsHorizontalLine(l.kind) && l.row1 == row && l.column2 == column;
  });
  return line != 0 ? chart.Type2Table[line].kind : static_cast<int>(kSolidLine);
}

// The line kind that continues a flow which arrived by a line of this kind. A Correction
// carries a dotted flow; every other connection a solid one.
int ContinuingKind(int arriving) {
  return arriving == kCorrection || arriving == kDottedLine ? kDottedLine : kSolidLine;
}

// The kind of the flow that reaches an icon: the newest line, from the highest column down,
// that lands on the row at or left of the icon, other than an Effect.
int KindReachingIcon(const Chart& chart, int iconColumn, int row) {
  for (auto [slot, line] : chart.Type2Table.Backward()) {
    if (line.kind != kEffect && line.row2 == row && line.column2 <= iconColumn)
      return ContinuingKind(line.kind);
  }
  return kSolidLine;
}

JoinPlan Plan(int kind, int startColumn) { return {true, kind, startColumn, false, false}; }

// A Left Bypass nearest means the flow left the row there; nothing flows on from the
// terminals and free texts.
JoinPlan FromIcon(const Chart& chart, const IconCandidate& icon, int row) {
  switch (icon.kind) {
    case kPeriod:
    case kDestroy:
    case kLeftBypass:
    case kFreeText:
    case kFreeTextDeletedOnPrint: return {};
    default: return Plan(KindReachingIcon(chart, icon.column, row), icon.column);
  }
}

JoinPlan FromLine(const Chart& chart, const LineCandidate& line, int row) {
  if (line.arriving == kNoKind) return {};
  if (line.branch && IsBranchLineFree(chart, line.column - 1, row, row)) {
    JoinPlan plan = Plan(kSolidLine, line.column);
    plan.branchStub = true;
    return plan;
  }
  if (line.arriving == kEffect)
    return Plan(KindOfLineEndingAt(chart, line.column, row), line.column);
  return Plan(ContinuingKind(line.arriving), line.column);
}

JoinPlan FromElement(const Chart& chart, const ElementCandidate& element, int row) {
  switch (element.kind) {
    case kLabel: return Plan(kSolidLine, element.column);
    case kClosingBracket: return element.tickRow ? Plan(kSolidLine, element.column) : JoinPlan{};
    case kConnector:
    case kStopStart: {
      if (element.lineThrough) return {};
      const int elementColumn = element.column - 2;
      return Plan(KindOfLineEndingAt(chart, elementColumn, row), element.column);
    }
    default: return {};
  }
}

}  // namespace

JoinPlan PlanJoin(const Chart& chart, int k, int column, int row) {
  if (k == kRightBypass || k == kLabel || k == kClosingBracket || k == kFreeText) return {};

  const LineCandidate line = FindLineCandidate(chart, column, row);
  const ElementCandidate element = FindElementCandidate(chart, column, row);
  const IconCandidate icon = FindIconCandidate(chart, column, row);
  const bool iconNearest =
      icon.column != kNone && icon.column > line.column && icon.column > element.column;

  const bool nearDestroy = icon.kind == kDestroy && column - icon.column < 4;
  JoinPlan plan;
  if (iconNearest) {
    plan = FromIcon(chart, icon, row);
  } else if (line.column != kNone && line.column > element.column) {
    plan = FromLine(chart, line, row);
  } else if (element.column != kNone) {
    plan = FromElement(chart, element, row);
  }
  plan.nearDestroy = nearDestroy;
  return plan;
}

JoinPlan JoinLeft(Chart& chart, int k, int column, int row) {
  const JoinPlan plan = PlanJoin(chart, k, column, row);
  if (plan.nearDestroy) chart.messages->ShowMessage(kJoinWarning, platform::Severity::Warning);
  if (plan.found && plan.branchStub) {
    AddType2Symbol(chart, kAlternative, kUnmarked, plan.startColumn - 1, row, plan.startColumn, row,
                   -1, -1);
  }
  return plan;
}

int JoinToLeft(Chart& chart, int k, int column, int row, int attr, int lineKind) {
  const JoinPlan plan = JoinLeft(chart, k, column, row);
  int added = plan.found && plan.branchStub ? 1 : 0;
  if (plan.found && plan.startColumn > 0 && plan.startColumn < column) {
    added += AddType2Symbol(chart, lineKind != 0 ? lineKind : plan.kind, attr, plan.startColumn,
                            row, column, row, -1, -1);
  }
  return added;
}

namespace {

bool DropsRightPiece(int k) { return IsTerminal(k); }

}  // namespace

int SplitLineAdds(const Chart& chart, int k, int lineSlot, int column) {
  const Type2Symbol& line = chart.Type2Table[lineSlot];
  const int c1 = line.column1, row = line.row1;
  int adds = 0;
  if (HasBranchLineAt(chart, c1, row)) {
    adds += (column > c1 && IsBranchLineFree(chart, c1, row, row)) + (column > c1 + 1);
  } else {
    adds += column > c1;
  }
  if (!DropsRightPiece(k)) adds += line.column2 > column;
  return adds;
}

int SplitLineAt(Chart& chart, int mode, int k, int lineKind, int column, int row, int lineSlot) {
  if (!(mode == 1 || mode == 2 || (mode == 3 && IsBracket(k)))) return 0;
  if (!LineCoversCell(chart, lineSlot, column, row)) return 0;
  const Type2Symbol line = chart.Type2Table[lineSlot];
  const int c1 = line.column1, c2 = line.column2;
  RemoveType2Symbol(chart, lineSlot);

  // The first piece added carries the line's text and note.
  int textRef = line.textRef, noteRef = line.noteRef;
  auto addPiece = [&](int kind, int from, int to) {
    if (from >= to) return;
    if (AddType2Symbol(chart, kind, line.attr, from, row, to, row, textRef, noteRef) > 0) {
      textRef = noteRef = -1;
    }
  };

  if (HasBranchLineAt(chart, c1, row)) {
    if (column > c1 && IsBranchLineFree(chart, c1, row, row)) {
      AddType2Symbol(chart, kAlternative, line.attr, c1, row, c1 + 1, row, -1, -1);
    }
    addPiece(kSolidLine, c1 + 1, column);
  } else {
    addPiece(lineKind, c1, column);
  }
  if (!DropsRightPiece(k)) addPiece(lineKind, column, c2);
  return 1;
}

}  // namespace model
