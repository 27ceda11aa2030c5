#pragma once
// The text dialogs of a symbol: the structured form (a field a line, with bold and link
// boxes) and the free-form form (one field for the whole text), both modal. They edit the
// text through the text store and journal the change, so that Undo reverses it.
#include <functional>
#include <string>

class QWidget;

namespace model {
struct Chart;
}
namespace platform {
class LangTable;
class Ui;
}  // namespace platform

namespace editor {

class Shell;
struct DialogLineGroup;

// Where the last text dialog was when it closed; the next one opens there.
struct DialogPos {
  bool known = false;
  int x = 0;
  int y = 0;
};

// What the text dialogs keep until the program ends.
struct TextDialogSession {
  DialogPos TextDialogPos;
  bool NewFreeTextLargePrint = true;  // the boxes offered to a new free text
  bool NewFreeTextDeleteOnPrint = true;
};

// Edits the link of line `line` of the text being edited: its group holds the line (its text
// as the field shows it) and the continuation lines of the link. Returns kLinkStored when the
// link was stored in the group (the line's type "&", its letter in the last text byte),
// kLinkRemoved when the line became a plain line of its caption, else 0.
inline constexpr int kLinkStored = 1;
inline constexpr int kLinkRemoved = 2;
using TextLinkEditor = std::function<int(int line, DialogLineGroup& group)>;

struct TextDialogContext {
  model::Chart& chart;
  const platform::LangTable& lang;
  platform::Ui& ui;
  TextDialogSession& session;
  std::string workDir;  // where the user's verbs file is, ending in "/"
  QWidget* parent = nullptr;
  TextLinkEditor editLink;  // none: the link buttons say the link editor is not there yet
};

// The context for the editor's own chart and texts.
TextDialogContext TextDialogContextFor(Shell& shell, TextDialogSession& session, QWidget* parent);

// The structured form for the symbol of `kind` at `slot`. Returns 1 when a dialog was shown,
// 0 when the kind has no text dialog or the slot holds no symbol.
int OpenTextDialog(TextDialogContext& context, int kind, int slot);

// The free-form form; a text it cannot show opens the structured form instead. Returns 1
// when a dialog was shown, 0 for a Connector, a free text or a kind without a text dialog.
int OpenFreeFormTextDialog(TextDialogContext& context, int kind, int slot);

// Opens the symbol's text dialog in the form the user prefers (PREFTXT: structured or free
// form); free texts always get the structured form.
int OpenSymbolTextDialog(TextDialogContext& context, int kind, int slot, bool structured);

// The pointer tool's press on a symbol: opens its text dialog and repaints the chart once it
// closes.
void OpenPressedSymbolTexts(Shell& shell, TextDialogSession& session, QWidget* parent, int kind,
                            int slot);

}  // namespace editor
