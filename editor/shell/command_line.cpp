#include "editor/shell/command_line.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>

#include "model/chart.h"
#include "model/chart_json.h"
#include "model/chart_loader.h"
#include "model/chart_paths.h"
#include "model/chart_saver.h"
#include "model/file_commit.h"
#include "platform/message_catalog.h"
#include "platform/program_dir.h"
#include "platform/work_dir.h"
#include "reports/spelling_listing.h"
#include "reports/word_lists.h"

namespace editor {
namespace {

constexpr int kMsgNoWordLists = 126;

// Short texts of the command-line forms' messages for when the catalogue is not there.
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
      {kMsgNoWordLists, "The word lists scwords.lst and scindx.lst were not found."},
      {136, "The file is read-only and cannot be replaced: %s"},
      {137, "The chart file cannot be created; the chart was not saved."},
      {153, "Too many text records: the texts need %s, a chart file holds 32767. Not saved."},
      {154, "Too many note records: the notes need %s, a chart file holds 32767. Not saved."},
      {155, "Repaired while loading: %s symbol records of kinds their section cannot hold were "
            "left out."},
  };
  return texts;
}

// Numbered messages as one line each on a stream: "number: text".
class StreamMessages final : public platform::Messages {
 public:
  StreamMessages(std::ostream& err, std::optional<platform::MessageCatalog> catalog)
      : err_(err), catalog_(std::move(catalog)) {}

  platform::Answer ShowMessage(int number, char, platform::Buttons buttons,
                               std::string_view insert) override {
    err_ << number << ": " << Text(number, insert) << '\n';
    ++shown_;
    return buttons == platform::Buttons::Ok ? platform::Answer::Ok : platform::Answer::Cancel;
  }

  int shown() const { return shown_; }

 private:
  std::string Text(int number, std::string_view insert) const {
    if (!catalog_) {
      const auto found = BuiltInTexts().find(number);
      if (found == BuiltInTexts().end()) return "Message " + std::to_string(number);
      std::string text = found->second;
      if (const std::size_t at = text.find("%s"); at != std::string::npos)
        text.replace(at, 2, insert);
      return text;
    }
    // The composed message is the heading, a line break and the text: keep the text, on one line.
    std::string text = catalog_->Compose(number, insert);
    const std::size_t heading = text.find('\n');
    if (heading != std::string::npos) text.erase(0, heading + 1);
    for (char& c : text)
      if (c == '\n' || c == '\r') c = ' ';
    return text;
  }

  std::ostream& err_;
  std::optional<platform::MessageCatalog> catalog_;
  int shown_ = 0;
};

std::optional<platform::MessageCatalog> CatalogIn(const std::string& folder) {
  platform::MessageCatalog catalog;
  if (catalog.Open(folder + "derwn6.xxx") != 1) return std::nullopt;
  return catalog;
}

}  // namespace

int DumpChart(const std::string& chartPath, const std::string& dataFolder, std::ostream& out,
              std::ostream& err) {
  StreamMessages messages(err, CatalogIn(dataFolder));
  model::Chart chart(messages);
  if (model::LoadChart(chart, chartPath) != 1) {
    // A file that is missing or cannot be read has no message of its own.
    if (messages.shown() == 0) err << "cannot read the chart file " << chartPath << '\n';
    return 1;
  }
  out << model::ChartJson(chart);
  out.flush();
  return out ? 0 : 1;
}

int ConvertChart(const std::string& inPath, const std::string& outPath,
                 const std::string& dataFolder, std::ostream& err) {
  StreamMessages messages(err, CatalogIn(dataFolder));
  model::Chart chart(messages);
  if (model::LoadChart(chart, inPath) != 1) {
    if (messages.shown() == 0) err << "cannot read the chart file " << inPath << '\n';
    return 1;
  }
  const std::string target = model::ChartSavePath(outPath);
  if (model::IsReadOnlyFile(target)) {
    messages.ShowMessage(136, 'E', platform::Buttons::Ok, target);
    return 1;
  }
  const int saved = model::SaveChart(chart, outPath);
  if (saved == 0) messages.ShowMessage(137, 'W', platform::Buttons::Ok, {});
  return saved == 1 ? 0 : 1;
}

int SpellChart(const std::string& chartPath, const std::string& dataFolder,
               const std::string& workDir, std::ostream& out, std::ostream& err) {
  StreamMessages messages(err, CatalogIn(dataFolder));
  model::Chart chart(messages);
  if (model::LoadChart(chart, chartPath) != 1) {
    if (messages.shown() == 0) err << "cannot read the chart file " << chartPath << '\n';
    return 1;
  }
  reports::WordLists lists;
  if (lists.Open(dataFolder, workDir) != 1) {
    messages.ShowMessage(kMsgNoWordLists, 'W', platform::Buttons::Ok, {});
    return 1;
  }
  for (const std::string& line : reports::SpellingListing(chart, lists)) out << line << '\n';
  out.flush();
  return out ? 0 : 1;
}

namespace {

// WorkDir as the editor takes it from WST, without the editor's box: a WST that names no
// usable folder is told on standard error.
std::string CommandLineWorkDir() {
  const char* wst = std::getenv("WST");
  if (wst == nullptr) return platform::DefaultWorkDir();
  std::error_code error;
  if (std::filesystem::is_directory(wst, error)) return std::string(wst) + "/";
  const std::string fallback = platform::DefaultWorkDir();
  std::cerr << "WST names no folder (" << wst << "); " << fallback << " is used\n";
  return fallback;
}

int RunSpell(std::span<const std::string> arguments) {
  return SpellChart(arguments[0], platform::ProgramDir(), CommandLineWorkDir(), std::cout,
                    std::cerr);
}

int RunDump(std::span<const std::string> arguments) {
  return DumpChart(arguments[0], platform::ProgramDir(), std::cout, std::cerr);
}

int RunConvert(std::span<const std::string> arguments) {
  return ConvertChart(arguments[0], arguments[1], platform::ProgramDir(), std::cerr);
}

constexpr platform::CommandForm kForms[] = {
    {"", "[CHART]", "open the chart, or a new one, in the editor window"},
    {"--dump", "CHART", "write the chart as JSON to standard output", RunDump},
    {"--convert", "IN OUT", "save the chart IN as a version 6 chart at OUT", RunConvert},
    {"--spell", "CHART", "list the unknown words of the chart's texts and notes", RunSpell},
};

}  // namespace

const platform::ProgramForms& EditorForms() {
  static const platform::ProgramForms forms = {
      .program = "druvan6",
      .summary = "process chart editor",
      .description =
          "druvan6 creates, edits, checks, saves, prints and reports on process charts: the "
          "steps of a work procedure drawn as symbols on a grid of cells, joined by lines, each "
          "with its texts and notes. It reads chart files of versions 2 to 6 (.dv2 to .dv6) and "
          "saves version 6.",
      .forms = kForms,
  };
  return forms;
}

}  // namespace editor
