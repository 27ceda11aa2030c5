#include "model/text_store.h"

namespace model {

void TextStore::Clear() { *this = TextStore{}; }

}  // namespace model
