#pragma once
// Numbered messages shown from the message catalogue in a message box, with the caption the
// severity asks for: LangTable record 99 for an error (severity 'E' in the message tables), 98
// for a warning ('W') and 197 for information (any other letter).
#include "platform/lang_table.h"
#include "platform/message_catalog.h"
#include "platform/messages.h"
#include "platform/ui.h"

namespace platform {

class CatalogMessages final : public Messages {
 public:
  // The catalogue, the table and the Ui must outlive this object.
  CatalogMessages(const MessageCatalog& catalog, const LangTable& lang, Ui& ui);

  Answer ShowMessage(int number, Severity severity, Buttons buttons = Buttons::Ok,
                     std::string_view insert = {}) override;

 private:
  const MessageCatalog& catalog_;
  const LangTable& lang_;
  Ui& ui_;
};

}  // namespace platform
