#pragma once
// The presses that belong to modes other features own. Each feature sets its own hooks when
// the editor starts; a hook left empty does nothing.
#include <functional>

#include "editor/mouse/click_cell.h"

namespace editor {

struct ModeHooks {
  // Deletes the stored previous playscript output before an edit or block click.
  std::function<void()> discardPlayscriptOutput;
  // Block mode: a click while selecting, and a click while a paste is being placed (the
  // block feature drops the block when its preview already stands at the cell).
  std::function<void(const ClickCell&)> blockSelectionClick;
  std::function<void(const ClickCell&)> pastePlacementClick;
  // Label trace (F8), text view (F9) and the label database pick.
  std::function<void(const ClickCell&)> traceLabelAt;
  std::function<void(const ClickCell&)> viewSymbolTextAt;
  std::function<void(const ClickCell&)> databasePickAt;
  // The pointer tool's click on a symbol: open its texts.
  std::function<void(int kind, int slot)> openTextDialog;
  // The text mover: a press in its step 1, picking up the text of a symbol, and the pointer
  // moving with the button held in its step 2.
  std::function<void(const ClickCell&)> textMoverPress;
  std::function<void(int kind, int slot, const ClickCell&)> pickUpText;
  std::function<void(int x, int y)> moveText;
  // The overview's frame on the chart: starts a drag when the frame is shown (true), moves
  // it and ends the drag at a client point.
  std::function<bool(int x, int y)> beginOverviewFrameDrag;
  std::function<void(int x, int y)> dragOverviewFrame;
  std::function<void(int x, int y)> endOverviewFrameDrag;
  // The attribute view: the attribute dialog class of a kind (0 none), and showing the
  // symbol's attributes in the dialog of its class.
  std::function<int(int kind)> attributeClass;
  std::function<void(int kind, int slot, int attributeClass)> showAttributes;
  // Playscript and data path selection.
  std::function<void(const ClickCell&)> pathSelectionClick;
  // The go-to-connector tool: what the click hit (kind 255 for nothing) and where.
  std::function<void(const model::CellHit&, const ClickCell&)> goToConnectorClick;
  // Symbol colouring.
  std::function<void(const ClickCell&)> colouringClick;
  // Data point picking: the pending start or end pick of a data path.
  std::function<void(const ClickCell&)> dataPointClick;
  // Whether columns after boundary c0 up to c1 may be deleted (asks when they hold symbols).
  std::function<bool(int c0, int c1)> checkColumnsEmpty;
};

}  // namespace editor
