/*
 * Loads a symbol's note in report form and keeps only its action text.
 */
#include "reports/action_text.h"

#include "reports/attribute_notes.h"

namespace reports {

std::string ActionText(const model::Chart& chart, int kind, int slot) {
  return LoadNoteIntoDialog(chart, 0, kind, slot, NoteForm::Report, 0).actionText;
}

}  // namespace reports
