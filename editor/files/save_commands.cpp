#include "editor/files/save_commands.h"

#include <filesystem>

#include "editor/shell/caption.h"
#include "editor/files/chart_view_header.h"
#include "editor/shell/command_ids.h"
#include "editor/shell/commands.h"
#include "editor/shell/modes.h"
#include "editor/files/choose_file.h"
#include "editor/files/open_commands.h"
#include "editor/shell/shell.h"
#include "model/chart_paths.h"
#include "model/chart_saver.h"
#include "model/file_commit.h"
#include "model/library_info.h"

namespace editor {
namespace fs = std::filesystem;
namespace {

constexpr const char* kReadOnlyCaption = "Warning";
constexpr const char* kReadOnlyText =
    "\nis a read-only file and cannot be overwritten.\n Use SaveAs to save.";
constexpr const char* kSummarySuffix = "(overview).dv6";
// Save As repaints the whole window when the title block corner is in view.
constexpr int kTitleBlockColumns = 4;
constexpr int kTitleBlockRows = 2;

bool Confirmed(platform::Answer answer) { return answer == platform::Answer::Ok; }

// The chart's path as the loader makes it.
std::string Absolute(const std::string& path) {
  std::error_code error;
  const fs::path absolute = fs::absolute(path, error);
  return error ? path : absolute.string();
}

bool SameFile(const std::string& a, const std::string& b) {
  if (a.empty() || b.empty()) return false;
  std::error_code error;
  const fs::path left = fs::weakly_canonical(a, error);
  if (error) return Absolute(a) == Absolute(b);
  const fs::path right = fs::weakly_canonical(b, error);
  return !error && left == right;
}

// What a refused or failed save shows in the status field afterwards.
void RestoreStatus(Shell& shell) {
  shell.ShowStatus(shell.state().summaryShown ? shell.lang().LangText(kSummaryStatusRecord)
                                              : std::string());
}

// Writes the chart; on failure the user is told and the header is put back.
bool WriteChart(Shell& shell, const std::string& path, const std::string& backup,
                const model::ChartHeader& before) {
  model::Chart& chart = shell.chart();
  const int result = model::SaveChart(chart, path, backup);
  if (result == 1) return true;
  if (result == 0) shell.messages().ShowMessage(kMsgChartNotSaved, platform::Severity::Warning);
  chart.header = before;
  RestoreStatus(shell);
  return false;
}

// The path a confirmed save dialog or the summary chart gives, with its own guards; empty
// when the save stops. `renamed` tells whether the chart gets a new name.
std::string ChooseSavePath(Shell& shell, bool& renamed) {
  EditorState& s = shell.state();
  const ChartDocument& document = shell.document();
  platform::Messages& m = shell.messages();
  renamed = false;
  if (s.summaryShown) {
    const std::string path = SummaryChartPath(s.summarySourcePath);
    std::error_code error;
    if (fs::exists(model::ChartSavePath(path), error) &&
        !Confirmed(m.ShowMessage(kMsgReplaceSummaryFile, platform::Severity::Error,
                                 platform::Buttons::OkCancel, path))) {
      return {};
    }
    renamed = true;
    return path;
  }
  if (document.approved()) {
    if (!Confirmed(m.ShowMessage(kMsgSavingApprovedChart, platform::Severity::Error,
                                 platform::Buttons::OkCancel)))
      return {};
    const SaveDialogResult chosen = RunSaveDialog(shell);
    if (!chosen.confirmed) return {};
    if (SameFile(chosen.path, document.path())) {
      m.ShowMessage(kMsgApprovedNeedsNewName, platform::Severity::Error);
      return {};
    }
    renamed = true;
    return chosen.path;
  }
  if (model::HasExtension(document.path(), "bak")) {
    if (!Confirmed(m.ShowMessage(kMsgSavingBackupFile, platform::Severity::Error,
                                 platform::Buttons::OkCancel)))
      return {};
    const SaveDialogResult chosen = RunSaveDialog(shell);
    renamed = chosen.confirmed;
    return chosen.path;
  }
  if (document.unnamed()) {
    const SaveDialogResult chosen = RunSaveDialog(shell);
    renamed = chosen.confirmed;
    return chosen.path;
  }
  return document.path();
}

}  // namespace

std::string SummaryChartPath(const std::string& sourcePath) {
  const std::size_t extension = model::FileExtension(sourcePath).size();
  std::string base = sourcePath;
  if (extension > 0) base.erase(base.size() - extension - 1);
  return base + kSummarySuffix;
}

SaveDialogResult RunSaveDialog(Shell& shell) {
  std::string name(model::FileNamePart(shell.document().path()));
  name = name.substr(0, name.find('.'));
  // The dialog does not ask about an existing file itself: the name gets its extension after
  // it, and message 23 asks about the name the chart is saved under, once.
  const ChosenFile chosen = ChooseFile(shell, kFileChartSave, FileDialogMode::SaveCallerAsks,
                                       name.empty() ? std::string() : name + ".dv6");
  if (!chosen.confirmed) return {};
  // The name the chart is saved under, which the question names.
  const std::string path = model::ChartSavePath(model::HasExtension(chosen.path, "dv6")
                                                    ? chosen.path
                                                    : model::WithExtension(chosen.path, "dv6"));
  // A read-only file is not asked about: the save refuses it.
  std::error_code error;
  if (fs::exists(path, error) && !model::IsReadOnlyFile(path) &&
      !Confirmed(shell.messages().ShowMessage(kMsgReplaceFile, platform::Severity::Warning,
                                              platform::Buttons::OkCancel, path))) {
    return {};
  }
  return {true, path};
}

int SaveCommand(Shell& shell, bool closing) {
  EditorState& s = shell.state();
  ChartDocument& document = shell.document();
  model::Chart& chart = document.chart();

  bool renamed = false;
  const std::string path = ChooseSavePath(shell, renamed);
  if (path.empty()) return 0;
  const std::string target = model::ChartSavePath(path);
  if (model::IsReadOnlyFile(target)) {
    shell.ui().MessageBox(kReadOnlyCaption, target + kReadOnlyText, platform::Buttons::Ok,
                          platform::Icon::Warning);
    return 0;
  }
  // Only a chart saved again under its own ".dv6" name keeps its previous file as backup; a
  // chart read from an older version is written beside its old file.
  const bool keepsBackup = !renamed && model::HasExtension(path, "dv6");

  shell.ShowStatus(shell.lang().LangText(kSavingStatusRecord));
  const model::ChartHeader before = chart.header;
  StoreViewInHeader(s, chart);
  chart.header.ApprovedFlag = 0;
  if (!WriteChart(shell, path, keepsBackup ? document.backupPath() : std::string(), before))
    return 0;

  document.Saved(Absolute(target));
  UpdateTitle(shell);
  // The file just saved is loaded back, so that the chart's references are the file's.
  if (!closing) document.Reload();
  RestoreStatus(shell);
  shell.RepaintChartArea();
  if (renamed) shell.AddRecentChart(document.path());
  return 1;
}

int SaveAsCommand(Shell& shell) {
  EditorState& s = shell.state();
  ChartDocument& document = shell.document();
  model::Chart& chart = document.chart();
  platform::Messages& m = shell.messages();
  CancelModes(shell);

  const SaveDialogResult chosen = RunSaveDialog(shell);
  if (!chosen.confirmed) {
    m.ShowMessage(kMsgSaveAsCancelled, platform::Severity::Warning);
    RestoreStatus(shell);
    return 0;
  }
  if (document.approved() && SameFile(chosen.path, document.path())) {
    m.ShowMessage(kMsgApprovedSameName, platform::Severity::Error);
    return 0;
  }
  if (s.summaryShown && SameFile(model::ChartSavePath(chosen.path), s.summarySourcePath)) {
    m.ShowMessage(kMsgSummaryOverSource, platform::Severity::Error);
    return 0;
  }
  if (model::IsReadOnlyFile(chosen.path)) {
    m.ShowMessage(kMsgReadOnlyTarget, platform::Severity::Error, platform::Buttons::Ok,
                  chosen.path);
    return 0;
  }

  shell.ShowStatus(shell.lang().LangText(kSavingStatusRecord));
  const model::ChartHeader before = chart.header;
  StoreViewInHeader(s, chart);
  chart.header.ApprovedFlag = 0;
  chart.header.ProjectType = shell.lang().LangText(kRevisionNoteRecord);
  chart.header.ChartDate = s.todayDate;
  if (!WriteChart(shell, chosen.path, {}, before)) return 0;

  document.Saved(Absolute(model::ChartSavePath(chosen.path)));
  document.Reload();
  shell.AddRecentChart(document.path());
  s.summaryShown = false;
  // The library information is the user's own record, kept with the settings and the recent
  // list: the program's folder is the build's or one the user cannot write.
  model::WriteLibraryInfo(chart, false, document.path(), s.todayDate, s.WorkDir);
  shell.ShowStatus({});
  UpdateTitle(shell);
  if (s.view.ViewOrigin.column <= kTitleBlockColumns && s.view.ViewOrigin.row <= kTitleBlockRows)
    shell.RepaintWindow();
  return 1;
}

void RegisterSaveCommands(CommandTable& table) {
  table.Set(kCmdSave, [](Shell& shell, int, int param) {
    return SaveCommand(shell, param == kSaveBeforeClosing);
  });
  table.Set(kCmdSaveAs, [](Shell& shell, int, int) { return SaveAsCommand(shell); });
}

}  // namespace editor
