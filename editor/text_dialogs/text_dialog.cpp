/*
 * Runs the text dialogs of a symbol: a loop shows the structured or the free-form form and goes on
 * as long as a form hands over to the other. The symbol's text is loaded into the chart's text
 * store at the start of each pass, before a dialog is built on it. The public functions refuse an
 * unsuitable kind or an empty slot first and return 0; otherwise they run the loop and return 1.
 */
#include "editor/text_dialogs/text_dialog.h"

#include "editor/text_dialogs/free_form_text.h"
#include "editor/text_dialogs/free_form_text_dialog.h"
#include "editor/link_editor/text_link_dialog.h"
#include "editor/shell/shell.h"
#include "editor/text_dialogs/structured_text_dialog.h"
#include "editor/text_dialogs/text_dialog_parts.h"
#include "editor/text_dialogs/text_form.h"
#include "model/chart.h"
#include "model/kinds.h"
#include "model/text_placement.h"
#include "model/undo_journal.h"

namespace editor {
namespace {

// The form to show next, as a finished form reports it to Run; kDone ends the loop.
enum class Form { kStructured, kFreeForm, kDone };

// Only the result of SymbolCell matters here; column and row are there because it needs somewhere
// to write.
bool CanOpen(const TextDialogContext& context, int kind, int slot) {
  int column = 0;
  int row = 0;
  return StructuredLayoutOf(kind) != TextLayout::kNone &&
         SymbolCell(context.chart, kind, slot, column, row);
}

// Loads the text for an edit: the old lines go to the text journal and their positions are
// remembered for placement mode 5.
void BeginEdit(TextDialogContext& context, int kind, int slot) {
  // Has to come first: it loads the symbol's lines into chart.text, which the next call works on.
  model::RecordTextBefore(context.chart, kind, slot);
  model::RememberLinePositions(context.chart.text);
}

// `kind` is a reference so that a changed free text kind reaches the next pass of Run.
Form RunStructured(TextDialogContext& context, int& kind, int slot) {
  BeginEdit(context, kind, slot);
  StructuredTextDialog dialog(context, kind, slot);
  dialog.exec();
  // A free text may have changed between its two kinds.
  if (model::KindTableMap(kind) == 1) kind = context.chart.Type1Table[slot].kind;
  return dialog.outcome() == StructuredTextDialog::Outcome::kToFreeForm ? Form::kFreeForm
                                                                        : Form::kDone;
}

// Shows the free-form form, or says that the structured one must be used instead.
Form RunFreeForm(TextDialogContext& context, int kind, int slot) {
  BeginEdit(context, kind, slot);
  const model::TextStore& store = context.chart.text;
  if (!FreeFormText(kind, context.chart.texts, store.workingLines.data(), store.LoadedLineCount)
           .canShow()) {
    // Run then opens the structured form. The two cannot alternate by themselves, as RunStructured
    // returns kFreeForm only when the dialog's outcome is kToFreeForm.
    return Form::kStructured;
  }
  FreeFormTextDialog dialog(context, kind, slot);
  dialog.exec();
  return dialog.outcome() == FreeFormTextDialog::Outcome::kToStructured ? Form::kStructured
                                                                        : Form::kDone;
}

// Shows the forms, switching between them while the user asks to.
void Run(TextDialogContext& context, int kind, int slot, Form form) {
  while (form != Form::kDone) {
    form = form == Form::kStructured ? RunStructured(context, kind, slot)
                                     : RunFreeForm(context, kind, slot);
  }
}

// Also false for a kind without a layout, so OpenSymbolTextDialog passes such a kind to
// OpenTextDialog, where CanOpen refuses it.
bool HasFreeForm(int kind) {
  const TextLayout layout = StructuredLayoutOf(kind);
  return layout != TextLayout::kNone && layout != TextLayout::kFreeText;
}

}  // namespace

TextDialogContext TextDialogContextFor(Shell& shell, TextDialogSession& session, QWidget* parent) {
  // Filled by position, so the order must match the members of TextDialogContext. Chart, language
  // table, Ui and session are references and must outlive the context.
  return TextDialogContext{shell.chart(), shell.lang(), shell.ui(), session, shell.state().WorkDir,
                           parent, [&shell, parent](int, DialogLineGroup& group) {
                             return EditTextLink(shell, parent, group);
                           }};
}

int OpenTextDialog(TextDialogContext& context, int kind, int slot) {
  if (!CanOpen(context, kind, slot)) return 0;
  Run(context, kind, slot, Form::kStructured);
  return 1;
}

int OpenFreeFormTextDialog(TextDialogContext& context, int kind, int slot) {
  if (!HasFreeForm(kind) || !CanOpen(context, kind, slot)) return 0;
  Run(context, kind, slot, Form::kFreeForm);
  return 1;
}

int OpenSymbolTextDialog(TextDialogContext& context, int kind, int slot, bool structured) {
  return structured || !HasFreeForm(kind) ? OpenTextDialog(context, kind, slot)
                                          : OpenFreeFormTextDialog(context, kind, slot);
}

void OpenPressedSymbolTexts(Shell& shell, TextDialogSession& session, QWidget* parent, int kind,
                            int slot) {
  TextDialogContext context = TextDialogContextFor(shell, session, parent);
  const bool structured = shell.state().preferences.structuredTextDialog;
  // A cancelled dialog repaints too, since 1 only says that a dialog was shown.
  if (OpenSymbolTextDialog(context, kind, slot, structured) == 1) shell.RepaintChartArea();
}

}  // namespace editor
