#include "editor/mouse/mouse_engine.h"

#include "editor/mouse/context_menu.h"
#include "editor/mouse/place_at.h"
#include "editor/mouse/row_column_clicks.h"
#include "editor/mouse/segment_clicks.h"
#include "editor/shell/shell.h"
#include "model/kind_roles.h"
#include "model/kinds.h"
#include "model/symbol_tables.h"

namespace editor {

using namespace model;

namespace {

constexpr int kOutsideGridStatus = 96;
constexpr int kTextMovingOnConnector = 32;
constexpr int kNoAttributeDialog = 33;
constexpr std::string_view kTargetConnector = "Target Connector";
constexpr int kRowColumnOperations = 4;  // edit operations 1 to 4; 5 to 8 work on segments
constexpr int kTitleBlockColumns = 5;    // the title-block corner takes no symbols
constexpr int kTitleBlockRows = 6;

template <class F>
void Call(const std::function<F>& hook, auto&&... args) {
  if (hook) hook(args...);
}

int TextRefOf(const Chart& chart, const CellHit& hit) {
  switch (KindTableMap(hit.kind)) {
    case 1: return chart.Type1Table[hit.slot].textRef;
    case 2: return chart.Type2Table[hit.slot].textRef;
    case 3: return chart.Type3Table[hit.slot].textRef;
    default: return -1;
  }
}

bool PlacesSymbols(int tool) {
  return tool < kToolPointer || tool == kToolFreeText || tool == kToolInspectAddAlter;
}

}  // namespace

const ClickCell* MouseEngine::CellOf(const PointerPress& press) {
  if (press.cell) return &*press.cell;
  shell_.ShowStatus(shell_.lang().LangText(kOutsideGridStatus));
  return nullptr;
}

void MouseEngine::LeftButtonDown(const PointerPress& press) {
  EditorState& s = shell_.state();
  if (s.editOperation.number != 0) {
    EditOperationClick(press);
    return;
  }
  if (s.blockMode != kBlockModeOff) {
    BlockClick(press);
    return;
  }
  if (s.labelTrace || s.textView || s.databasePick) {
    const ClickCell* click = CellOf(press);
    if (!click) return;
    const auto& hook = s.labelTrace ? hooks_.traceLabelAt
                       : s.textView ? hooks_.viewSymbolTextAt
                                    : hooks_.databasePickAt;
    Call(hook, *click);
    return;
  }
  if (s.currentTool == kToolPointer) {
    if (const ClickCell* click = CellOf(press)) PointerToolClick(*click);
    return;
  }
  if (s.textMoving) {
    TextMovingClick(press);
    return;
  }
  const ClickCell* click = CellOf(press);
  if (!click) return;
  if (s.attributeView) {
    AttributeViewClick(*click);
  } else if (s.playscriptSelectionMode != 0 || s.dataSelectionMode) {
    Call(hooks_.pathSelectionClick, *click);
  } else if (s.currentTool == kToolGoToConnector) {
    GoToConnectorClick(*click);
  } else if (s.colouring) {
    Call(hooks_.colouringClick, *click);
  } else if (s.dataPointPicking) {
    Call(hooks_.dataPointClick, *click);
    s.dataPointPicking = false;
    s.currentTool = s.lastSymbolTool;
    shell_.ShowToolCursor();
  } else {
    DrawingClick(*click);
  }
}

void MouseEngine::EditOperationClick(const PointerPress& press) {
  EditorState& s = shell_.state();
  Call(hooks_.discardPlayscriptOutput);
  const ClickCell* click = CellOf(press);
  if (!click) return;
  ++shell_.chart().ModifiedCount;
  const bool completed = s.editOperation.number <= kRowColumnOperations
                             ? RowColumnClick(shell_, display_, hooks_, *click)
                             : SegmentClick(shell_, display_, *click, pickedSegment_);
  if (completed) shell_.RepaintChartArea();
  if (s.editOperation.number == 0) {
    s.currentTool = s.lastSymbolTool;
    shell_.ShowToolCursor();
  }
}

void MouseEngine::BlockClick(const PointerPress& press) {
  EditorState& s = shell_.state();
  Call(hooks_.discardPlayscriptOutput);
  const ClickCell* click = CellOf(press);
  if (!click) return;
  if (s.blockMode == kBlockModeSelecting) {
    Call(hooks_.blockSelectionClick, *click);
  } else {
    shell_.chart().PendingMove = {};  // a pasted block never takes over a lifted symbol
    Call(hooks_.pastePlacementClick, *click);
  }
}

void MouseEngine::PointerToolClick(const ClickCell& pressed) {
  ClickCell click = pressed;
  click.betweenColumns = false;
  CellHit hit;
  if (HitAt(shell_.chart(), click, click.column, click.row, kToolPointer, hit) == 0) return;
  Call(hooks_.openTextDialog, hit.kind, hit.slot);
}

void MouseEngine::TextMovingClick(const PointerPress& press) {
  EditorState& s = shell_.state();
  if (s.textMoveStep == 1) {
    if (press.cell) Call(hooks_.textMoverPress, *press.cell);
    return;
  }
  if (s.textMoveStep != 0) return;
  const ClickCell* click = CellOf(press);
  if (!click) return;
  Chart& chart = shell_.chart();
  CellHit hit;
  if (HitAt(chart, *click, click->column, click->row, s.currentTool, hit) == 0) {
    draggingOverviewFrame_ =
        hooks_.beginOverviewFrameDrag && hooks_.beginOverviewFrameDrag(press.x, press.y);
    return;
  }
  if (hit.kind == kConnector) {
    shell_.messages().ShowMessage(kTextMovingOnConnector, 'E');
    return;
  }
  ++chart.ModifiedCount;
  if (TextRefOf(chart, hit) >= 0) Call(hooks_.pickUpText, hit.kind, hit.slot, *click);
}

void MouseEngine::AttributeViewClick(const ClickCell& click) {
  const Chart& chart = shell_.chart();
  CellHit hit;
  if (HitAt(chart, click, click.column, click.row, shell_.state().currentTool, hit) == 0) return;
  const int attributeClass = hooks_.attributeClass ? hooks_.attributeClass(hit.kind) : 0;
  if (attributeClass != 0) {
    if (hit.kind == kConnector && FindHorizontalLineCovering(chart, click.column, click.row) == 0) {
      shell_.messages().ShowMessage(kNoAttributeDialog, 'E', platform::Buttons::Ok,
                                    kTargetConnector);
      return;
    }
    Call(hooks_.showAttributes, hit.kind, hit.slot, attributeClass);
    return;
  }
  const std::string name = KindName(chart, hit.kind);
  if (hit.kind < kPointer || IsFreeTextAnchor(hit.kind)) {
    shell_.messages().ShowMessage(kNoAttributeDialog, 'E', platform::Buttons::Ok, name);
  }
}

void MouseEngine::GoToConnectorClick(const ClickCell& pressed) {
  ClickCell click = pressed;
  click.betweenColumns = false;
  CellHit hit;
  HitAt(shell_.chart(), click, click.column, click.row, kToolGoToConnector, hit);
  Call(hooks_.goToConnectorClick, hit, click);
}

void MouseEngine::DrawingClick(const ClickCell& pressed) {
  EditorState& s = shell_.state();
  const int tool = s.placementTool;
  if (s.currentTool == kToolPointer || !PlacesSymbols(tool)) return;
  if (pressed.row < s.view.ViewOrigin.row) return;
  if (pressed.column <= kTitleBlockColumns && pressed.row <= kTitleBlockRows) return;

  ClickCell click = pressed;
  if (IsHorizontalLine(tool)) click.betweenColumns = true;
  Chart& chart = shell_.chart();
  const int modifiedBefore = chart.ModifiedCount;
  const PlaceResult result = PlaceAt(chart, s, display_, tool, click);

  // A bypass is followed by its other half.
  if (result.code == kLeftBypass || result.code == kRightBypass) {
    const ToolId next = result.code == kLeftBypass ? kToolRightBypass : kToolLeftBypass;
    s.currentTool = s.lastSymbolTool = s.placementTool = next;
    shell_.ShowToolCursor();
  }
  if (s.placement.scrolled && s.placement.step == 0) {
    s.placement.scrolled = false;
    shell_.RepaintChartArea();
  }
  if (chart.ModifiedCount != modifiedBefore) display_.RepaintOverview();
  if (result.repaintAll) shell_.RepaintChartArea();
}

void MouseEngine::RightButtonDown(const PointerPress& press) {
  RightButtonPress(shell_, display_, press.cell);
}

void MouseEngine::LeftButtonUp(int x, int y) {
  EditorState& s = shell_.state();
  if (s.textMoving && s.textMoveStep >= 2) s.textMoveStep = 1;
  if (draggingOverviewFrame_) {
    draggingOverviewFrame_ = false;
    Call(hooks_.endOverviewFrameDrag, x, y);
    shell_.RepaintChartArea();
  }
}

void MouseEngine::PointerMoved(int x, int y, bool leftButtonDown) {
  const EditorState& s = shell_.state();
  if (leftButtonDown && s.textMoving && s.textMoveStep == 2) Call(hooks_.moveText, x, y);
  if (draggingOverviewFrame_) Call(hooks_.dragOverviewFrame, x, y);
}

void MouseEngine::ViewScrolled(char axis) {
  EditorState& s = shell_.state();
  if (axis == 'H') {
    s.placement.step = 0;
  } else if (s.placement.step != 0) {
    s.placement.scrolled = true;
  }
  if (s.editOperation.number != 0) {
    s.editOperation = {};
    s.currentTool = s.lastSymbolTool;
    shell_.ShowToolCursor();
  }
}

}  // namespace editor
