/*
 * Provides two click modes that share one window. A command starts a mode, the mode turns each
 * press into a cell and calls TraceAt or ViewAt, and the page built there goes through Show to the
 * window. Show also keeps the page in shown_, which is all that Go To works from. Which mode is on
 * is read from the shell's state and not kept here, so the window's Close button only has to
 * cancel the mode.
 */
#include "editor/text_view/text_view_feature.h"

#include "editor/shell/command_ids.h"
#include "editor/shell/command_table.h"
#include "editor/shell/help.h"
#include "editor/shell/modes.h"
#include "editor/shell/shell.h"
#include "model/kinds.h"
#include "model/symbol_queries.h"
#include "model/symbol_refs.h"

namespace editor {
namespace {

constexpr int kHelpLabelTrace = 240;
constexpr int kHelpTextView = 245;
constexpr int kCloseRecord = 109;
constexpr int kHelpRecord = 120;
constexpr int kGoToMargin = 4;  // Go To puts the element this many cells from the corner

// Either mode: clicks go to the feature, and the window shows while the mode is on.
class TextWindowMode : public Mode {
 public:
  TextWindowMode(Shell& shell, TextViewFeature& feature) : shell_(shell), feature_(feature) {}
  // The F8 and F9 commands decide themselves whether the mode ends; any other ends it.
  bool keepsThroughCommand(int id) const override {
    return id == kCmdLabelTrace || id == kCmdTextView;
  }
  void Ended() override {
    // Switching to the other mode keeps the window for it.
    if (!shell_.state().mode.As<TextWindowMode>()) feature_.window().hide();
  }

 protected:
  Shell& shell_;
  TextViewFeature& feature_;
};

class LabelTraceMode final : public TextWindowMode {
 public:
  using TextWindowMode::TextWindowMode;
  ToolId tool() const override { return kToolLabelTrace; }
  int helpContext() const override { return kHelpLabelTrace; }
  void Press(const PointerPress& press) override {
    // A press that gives no cell is ignored, and the page of the last click stays up.
    if (const ClickCell* click = PressedCell(shell_, press)) {
      feature_.TraceAt(click->column, click->row);
    }
  }
};

class TextViewMode final : public TextWindowMode {
 public:
  using TextWindowMode::TextWindowMode;
  ToolId tool() const override { return kToolTextView; }
  int helpContext() const override { return kHelpTextView; }
  void Press(const PointerPress& press) override {
    const ClickCell* click = PressedCell(shell_, press);
    if (!click) return;
    model::CellHit hit;
    // Hit testing uses the pointer tool, not this mode's own tool id, so that a click finds what
    // the pointer would find.
    if (SymbolHitAt(shell_.chart(), *click, click->column, click->row, kToolPointer, hit) != 0) {
      feature_.ViewAt(hit, click->column, click->row);
    } else {
      // A miss still shows a page. It has no cell, so Go To does nothing until another click finds
      // a symbol.
      feature_.ViewAt(std::nullopt, click->column, click->row);
    }
  }
};

}  // namespace

// The window is a member and also a Qt child of the parent. This object must therefore be
// destroyed before the parent, which would otherwise delete the member as its child.
TextViewFeature::TextViewFeature(Shell& shell, QWidget* parent, Flash flash,
                                 OpenSymbol openSymbol, std::function<bool(QKeyEvent&)> keys)
    : shell_(shell), window_(parent), flash_(std::move(flash)), openSymbol_(std::move(openSymbol)) {
  window_.SetKeyHandler(std::move(keys));
  QObject::connect(&window_, &gui::TextViewWindow::closeClicked, [this] { CancelModes(shell_); });
  QObject::connect(&window_, &gui::TextViewWindow::helpClicked, [this] {
    ShowHelp(shell_, labelTraceOn() ? kHelpLabelTrace : kHelpTextView);
  });
  QObject::connect(&window_, &gui::TextViewWindow::goToClicked, [this] { GoTo(); });
}

void TextViewFeature::RegisterCommands(CommandTable& table) {
  table.Set(kCmdLabelTrace, [this](Shell&, int, int param) { return LabelTraceCommand(param); });
  table.Set(kCmdTextView, [this](Shell&, int, int param) { return TextViewCommand(param); });
}

bool TextViewFeature::labelTraceOn() const {
  return shell_.state().mode.As<LabelTraceMode>() != nullptr;
}

bool TextViewFeature::textViewOn() const {
  return shell_.state().mode.As<TextViewMode>() != nullptr;
}

// F8 ends the label trace when it is on, else starts it; the menu item always starts it.
int TextViewFeature::LabelTraceCommand(int param) {
  if (param == kStepFromKeyboard && labelTraceOn()) {
    EndMode(shell_);
    return 1;
  }
  // F8 during the text view mode arrives here as well and changes over to the label trace, whereas
  // F9 during the label trace just ends it.
  Start(true);
  return 1;
}

// F9 during either mode ends it; otherwise, like the menu item, it starts the text view.
int TextViewFeature::TextViewCommand(int param) {
  if (param == kStepFromKeyboard && (labelTraceOn() || textViewOn())) {
    EndMode(shell_);
    return 1;
  }
  Start(false);
  return 1;
}

void TextViewFeature::Start(bool labelTrace) {
  CancelModes(shell_);
  const platform::LangTable& lang = shell_.lang();
  window_.SetButtonTexts(lang.LangTextUtf8(kCloseRecord), lang.LangTextUtf8(kHelpRecord));
  // Forgets the page of the earlier mode, so that Go To has no target until the first click in the
  // new one.
  shown_ = {};
  if (labelTrace) {
    StartMode(shell_, std::make_shared<LabelTraceMode>(shell_, *this));
  } else {
    StartMode(shell_, std::make_shared<TextViewMode>(shell_, *this));
  }
  const TextViewSetUp setUp = SetUpTextView(lang, labelTrace);
  // Showing comes last, because a mode that was ended above hides the window as it goes.
  window_.ShowForMode(setUp.title, setUp.goToText);
}

void TextViewFeature::TraceAt(int column, int row) {
  Show(TraceLabelAt(shell_.chart(), shell_.lang(), column, row));
}

void TextViewFeature::ViewAt(const std::optional<model::CellHit>& hit, int column, int row) {
  Show(ViewSymbolText(shell_.chart(), shell_.lang(), hit, column, row));
}

void TextViewFeature::Show(const TextViewPage& page) {
  shown_ = page;
  window_.ShowContent(page.heading, page.lines, page.title);
}

void TextViewFeature::GoTo() {
  if (!shown_.cell) return;
  // The cell and the symbol are copied out of shown_, because ViewAt below replaces that page
  // while both are still needed.
  const render::GridCell cell = *shown_.cell;
  if (labelTraceOn()) {
    // Marks the cell for the next repaint to flash, so it has to come before RepaintWindow.
    flash_(cell);
    render::ViewState& view = shell_.state().view;
    // Leaves four cells of margin above and to the left, but never goes below 1. An element at
    // column 20, row 3 gives the origin column 16, row 1, since 3 - 4 would be -1.
    view.ViewOrigin = {std::max(cell.column - kGoToMargin, 1), std::max(cell.row - kGoToMargin, 1)};
    render::UpdateScrollBars(view, shell_.chart());
    shell_.RepaintWindow();
    return;
  }
  if (!textViewOn() || !shown_.symbol) return;
  const model::CellHit symbol = *shown_.symbol;
  openSymbol_(symbol);
  // The dialog may have changed the texts, or removed the symbol.
  if (textViewOn()) {
    const bool still =
        model::SymbolInUse(shell_.chart(), model::KindTableMap(symbol.kind), symbol.slot);
    // The page is rebuilt for the cell clicked earlier. If the slot is no longer in use, the page
    // for a miss replaces it, which also takes away Go To's target.
    ViewAt(still ? std::optional(symbol) : std::nullopt, cell.column, cell.row);
  }
}

}  // namespace editor
