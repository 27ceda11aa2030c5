#pragma once
// Numbered messages of the command-line forms: one line each on a stream, "number: text",
// from the message catalogue beside the program or, without it, from short built-in texts.
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "platform/message_catalog.h"
#include "platform/messages.h"

namespace model {
struct Chart;
}

namespace editor {

class StreamMessages final : public platform::Messages {
 public:
  StreamMessages(std::ostream& err, std::optional<platform::MessageCatalog> catalog)
      : err_(err), catalog_(std::move(catalog)) {}

  platform::Answer ShowMessage(int number, platform::Severity, platform::Buttons buttons,
                               std::string_view insert) override;

  int shown() const { return shown_; }

 private:
  std::string Text(int number, std::string_view insert) const;

  std::ostream& err_;
  std::optional<platform::MessageCatalog> catalog_;
  int shown_ = 0;
};

// Loads the chart a command-line form works on; false when it does not load. A file that is
// missing or cannot be read has no message of its own: `err` is told so in words.
bool LoadFormChart(model::Chart& chart, const StreamMessages& messages, const std::string& path,
                   std::ostream& err);

// The message catalogue "derwn6.xxx" in `folder` (ending in "/"); none when it cannot be read.
std::optional<platform::MessageCatalog> CatalogIn(const std::string& folder);

}  // namespace editor
