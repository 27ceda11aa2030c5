#pragma once
// The label trace mode (F8) and the text view mode (F9) with their window: a click in the
// chart shows the texts of the element heading the clicked flow, or of the clicked symbol.
// Go To scrolls to that element and flashes it, or opens the symbol's text dialog.
#include <functional>
#include <optional>

#include "editor/text_view/text_view_pages.h"
#include "gui/text_view_window.h"

class QKeyEvent;

namespace editor {

class CommandTable;
class Shell;

class TextViewFeature {
 public:
  using Flash = std::function<void(render::GridCell)>;
  using OpenSymbol = std::function<void(const model::CellHit&)>;

  // The window is a child of `parent`; `flash` marks a cell for the next repaint to flash,
  // `openSymbol` opens a symbol's text dialog, `keys` takes the keys the window does not use.
  TextViewFeature(Shell& shell, QWidget* parent, Flash flash, OpenSymbol openSymbol,
                  std::function<bool(QKeyEvent&)> keys);

  // Commands 153 (F8) and 156 (F9); the keys pass kStepFromKeyboard.
  void RegisterCommands(CommandTable& table);

  gui::TextViewWindow& window() { return window_; }

  // A click in either mode.
  void TraceAt(int column, int row);
  void ViewAt(const std::optional<model::CellHit>& hit, int column, int row);

 private:
  int LabelTraceCommand(int param);
  int TextViewCommand(int param);
  void Start(bool labelTrace);
  void Show(const TextViewPage& page);
  void GoTo();
  bool labelTraceOn() const;
  bool textViewOn() const;

  Shell& shell_;
  gui::TextViewWindow window_;
  Flash flash_;
  OpenSymbol openSymbol_;
  TextViewPage shown_;
};

}  // namespace editor
