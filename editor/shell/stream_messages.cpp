/*
 * Writes numbered messages to a stream and counts them, so that a command-line form can tell
 * whether a failure has already been reported. Each text comes from the opened catalogue or, when
 * the optional is empty, from a small built-in table. LoadFormChart reads the count after a failed
 * load and adds a sentence of its own only when it is still zero.
 */
#include "editor/shell/stream_messages.h"

#include <map>

#include "model/chart.h"
#include "model/chart_loader.h"

namespace editor {
namespace {

// Short texts of the command-line forms' messages (the loader's, the saver's, printing's) for
// when the catalogue is not there.
const std::map<int, std::string>& BuiltInTexts() {
  static const std::map<int, std::string> texts = {
      {1, "The chart's symbol section is damaged."},
      {2, "The chart's line section is damaged."},
      {3, "The chart's row element section is damaged."},
      {7, "Error writing the symbols (Type 1). The chart was not saved."},
      {8, "Error writing the lines (Type 2). The chart was not saved."},
      {9, "Error writing the row elements and brackets (Type 3). The chart was not saved."},
      {15, "This file is not a chart file."},
      {24, "The chart's text section cannot be read."},
      {25, "The chart's note section cannot be read."},
      {126, "The word lists scwords.lst and scindx.lst were not found."},
      {136, "The file is read-only and cannot be replaced: %s"},
      {137, "The chart file cannot be created; the chart was not saved."},
      {153, "Too many text records: the texts need %s, a chart file holds 32767. Not saved."},
      {154, "Too many note records: the notes need %s, a chart file holds 32767. Not saved."},
      {155, "Repaired while loading: %s symbol records of kinds their section cannot hold were "
            "left out."},
      {160, "Cannot write the print to %s: the printer or the file did not take it."},
  };
  return texts;
}

}  // namespace

platform::Answer StreamMessages::ShowMessage(int number, platform::Severity,
                                             platform::Buttons buttons, std::string_view insert) {
  err_ << number << ": " << Text(number, insert) << '\n';
  ++shown_;
  // Nobody can answer a question on a stream, so any button set but Ok is answered with Cancel,
  // and the caller does not go ahead as if the user had agreed.
  return buttons == platform::Buttons::Ok ? platform::Answer::Ok : platform::Answer::Cancel;
}

std::string StreamMessages::Text(int number, std::string_view insert) const {
  if (!catalog_) {
    const auto found = BuiltInTexts().find(number);
    if (found == BuiltInTexts().end()) return "Message " + std::to_string(number);
    std::string text = found->second;
    // Only the first "%s" is filled; an insert for a text without one is dropped. Message 136 with
    // the insert "a.txt" ends in "cannot be replaced: a.txt".
    if (const std::size_t at = text.find("%s"); at != std::string::npos)
      text.replace(at, 2, insert);
    return text;
  }
  // The composed message is the heading, a line break and the text: keep the text, on one line.
  std::string text = catalog_->Compose(number, insert);
  const std::size_t heading = text.find('\n');
  // The break goes with the heading: in "Error\nDisk full" it stands at 5, so six characters are
  // erased and "Disk full" stays. A text without a break is kept whole.
  if (heading != std::string::npos) text.erase(0, heading + 1);
  for (char& c : text)
    if (c == '\n' || c == '\r') c = ' ';
  return text;
}

std::optional<platform::MessageCatalog> CatalogIn(const std::string& folder) {
  platform::MessageCatalog catalog;
  if (catalog.Open(folder + "derwn6.xxx") != 1) return std::nullopt;
  return catalog;
}

bool LoadFormChart(model::Chart& chart, const StreamMessages& messages, const std::string& path,
                   std::ostream& err) {
  if (model::LoadChart(chart, path) == 1) return true;
  // The count runs over the whole life of `messages` and is not reset here, so a message shown
  // before this load also keeps the sentence back.
  if (messages.shown() == 0) err << "cannot read the chart file " << path << '\n';
  return false;
}

}  // namespace editor
