/*
 * Saves a report under a name the user picks, in two independent steps: one function only asks for
 * a path, the other only writes. An empty answer from the first means there is nothing to copy.
 * The second tells the user of a failure itself, so its result serves just to report the outcome.
 */
#include "editor/report_files/report_copy.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "model/text_files.h"
#include "platform/ui.h"

namespace editor {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kChartExtensionLength = 4;  // ".dv6"

}  // namespace

std::optional<std::string> SaveReportCopyDialog(platform::Ui& ui, const std::string& chartPath,
                                                std::string_view suffix,
                                                const std::string& caption) {
  const bool delimited = suffix == kDelimitedCopySuffix;
  std::string name = fs::path(chartPath).filename().string();
  // The size check keeps the unsigned subtraction from wrapping: "plan.dv6" has 8 characters and
  // is cut to 4, "plan", while a name of 4 or fewer becomes empty and the suffix alone is
  // proposed.
  name.resize(name.size() > kChartExtensionLength ? name.size() - kChartExtensionLength : 0);
  platform::FileDialogRequest request;
  request.caption = caption;
  request.directory = chartPath.empty() ? std::string() : fs::path(chartPath).parent_path().string();
  request.fileName = name + std::string(suffix);
  request.filters = {delimited ? platform::FileFilter{"Comma Delimited", {"*.csv"}}
                               : platform::FileFilter{"Text Files", {"*.txt"}}};
  request.confirmOverwrite = true;
  const std::optional<platform::FileDialogResult> chosen = ui.SaveFileDialog(request);
  if (!chosen || chosen->path.empty()) return std::nullopt;
  return chosen->path;
}

bool CopyReportFile(platform::Ui& ui, const std::string& source, const std::string& destination,
                    const CopyFailureTexts& texts, const std::string& header) {
  std::ifstream in(source, std::ios::binary);
  if (!in.is_open()) {
    ui.MessageBox("Error", texts.sourceUnreadable, platform::Buttons::Ok, platform::Icon::Error);
    return false;
  }
  std::ostringstream content;
  // The header is joined to the first line as it stands, so it must bring its own line end.
  content << header << in.rdbuf();
  if (!model::ReplaceTextFile(destination, content.str())) {
    ui.MessageBox("Error", texts.destinationUnwritable, platform::Buttons::Ok,
                  platform::Icon::Error);
    return false;
  }
  return true;
}

}  // namespace editor
