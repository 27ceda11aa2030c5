#include "model/undo_journal.h"

namespace model {

void UndoJournal::Clear() { *this = UndoJournal{}; }

}  // namespace model
