#include "editor/files/open_commands.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "editor/shell/caption.h"
#include "editor/shell/command_ids.h"
#include "editor/shell/commands.h"
#include "editor/shell/modes.h"
#include "editor/files/save_question.h"
#include "editor/shell/shell.h"
#include "model/chart_paths.h"
#include "model/kind_roles.h"
#include "model/symbol_tables.h"

namespace editor {
namespace {

constexpr int kFirstVersionWithView = 4;  // older chart files keep no zoom or view
constexpr int kWidestOpenedZoom = 60;  // a wider zoom shows the whole new chart
constexpr int kFewestColumns = 10;
constexpr int kLabelRowsAbove = 3;     // a found label is shown this many rows below the top
constexpr std::size_t kCaptionSearchEnd = 40;

const std::vector<FileTypeFilter> kFileTypes[] = {
    {{"Druvan Chart", "*.DV6"}},
    {{"Druvan Charts ", "*.*"},
     {" All Files (*.*)", "*.*"},
     {"Druvan Charts Version 6", "*.DV6"},
     {"Druvan Charts Version 5", "*.DV5"},
     {"Druvan Charts Version 4", "*.DV4"},
     {"Druvan Charts Version 3", "*.DV3"},
     {"Druvan Charts Version 2", "*.DV2"}},
    {{"PlayScript Reports", "*.PLS"}, {" All Files (*.*)", "*.*"}},
    {{"Text Files (*.txt)", "*.txt"}, {" All Files (*.*)", "*.*"}},
    {{"Text Docs", "*.txt"}, {" All Files (*.*)", "*.*"}},
    {{"Programs (*.exe)", "*.exe"}, {" All Files (*.*)", "*.*"}},
    {{"Help Files (*.hlp)", "*.HLP"}, {" All Files (*.*)", "*.*"}},
    {{"Database(.dbl) ", "*.DBL"}, {" All Files (*.*)", "*.*"}},
    {{"Comma Delimited (*.csv) ", "*.csv"}, {" All Files (*.*)", "*.*"}},
    {{"All Files (*.*)", "*.*"},
     {"Text Files (*.txt)", "*.txt"},
     {"Documents (*.doc)", "*.doc"},
     {"Adobe Acrobat Files (*.pdf)", "*.pdf"}},
};

constexpr const char* kInitialNames[] = {"*.DV6", "*.DV*", "*.pls", "*.txt", "",
                                         "*.exe", "*.hlp", "*.dbl", "*.csv", "*.*"};
constexpr int kFileTypeCount = static_cast<int>(std::size(kInitialNames));

std::string Cased(std::string text, int (*convert)(int)) {
  for (char& c : text) c = static_cast<char>(convert(static_cast<unsigned char>(c)));
  return text;
}

// A pattern as the dialog lists it: "*.*" is every file, and an extension in both cases.
std::vector<std::string> DialogPatterns(const std::string& pattern) {
  if (pattern == "*.*") return {"*"};
  std::vector<std::string> out = {pattern};
  for (const std::string& other : {Cased(pattern, ::toupper), Cased(pattern, ::tolower)})
    if (std::find(out.begin(), out.end(), other) == out.end()) out.push_back(other);
  return out;
}

bool IsPattern(const std::string& name) { return name.find('*') != std::string::npos; }

render::GridCell HeaderView(const model::Chart& chart) {
  return {chart.header.ViewOriginColumn, chart.header.ViewOriginRow};
}

// The text a label search compares: the first line without its leading blanks, or for a
// link caption ("C[...]") the text between its brackets.
std::string LabelSearchText(const std::string& line) {
  if (line.size() > 1 && line[1] == '[') {
    const std::size_t end = line.find(']', 2);
    if (end != std::string::npos && end < kCaptionSearchEnd) return line.substr(2, end - 2);
    return line.substr(2, std::min(line.size(), kCaptionSearchEnd) - 2);
  }
  const std::size_t first = line.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : line.substr(first);
}

const model::TextRecord* TextRecordAt(const model::Chart& chart, int index) {
  if (index < 0 || index >= static_cast<int>(chart.text.texts.size())) return nullptr;
  return &chart.text.texts[static_cast<std::size_t>(index)];
}

// Command 109 with parameter 1 or 2: the cell of the Label, or of the connector, whose text
// names `name`; false when there is none.
bool FindLinkedPlace(const model::Chart& chart, int parameter, const std::string& name,
                     render::GridCell& view) {
  bool found = false;
  model::ForEachType3(chart, [&](int, const model::Type3Symbol& s) {
    const model::TextRecord* first = TextRecordAt(chart, s.textRef);
    if (!first) return true;
    if (parameter == kLinkToLabel) {
      found = LabelSearchText(first->text()) == name;
    } else if (s.kind != model::kLabel) {
      const model::TextRecord* second = first->nextRec > 0 ? TextRecordAt(chart, first->nextRec)
                                                            : nullptr;
      found = second != nullptr && second->text() == name;
    }
    if (found) view = {s.column, s.row - kLabelRowsAbove};
    return !found;
  });
  return found;
}

// Half the rows the chart area shows, for putting a connector target halfway down.
int HalfVisibleRows(const EditorState& s) {
  const int width = s.view.clientWidth;
  const int height = s.view.clientHeight - s.view.chartTop;
  if (width <= 0 || height <= 0) return 0;
  return static_cast<int>(std::floor(s.view.ColumnsAcross * 0.5 * height / width));
}

}  // namespace

const std::vector<FileTypeFilter>& FileTypeFilters(int type) {
  return kFileTypes[std::clamp(type, 0, kFileTypeCount - 1)];
}

std::string FileTypeInitialName(int type, const std::string& chartPath) {
  if (type != kFileContents) return kInitialNames[std::clamp(type, 0, kFileTypeCount - 1)];
  const std::string name(model::FileNamePart(chartPath));
  return name.substr(0, name.find('.')) + "(TOC).txt";
}

ChosenFile ChooseFile(Shell& shell, int type, FileDialogMode mode, const std::string& proposed) {
  const std::string& chartPath = shell.document().path();
  platform::FileDialogRequest request;
  request.directory = std::string(model::DirectoryPart(chartPath));
  // A name pattern filters the listing in some dialogs; here the filters do that, so only a
  // real name is proposed.
  const std::string initial = proposed.empty() ? FileTypeInitialName(type, chartPath) : proposed;
  if (!IsPattern(initial)) request.fileName = initial;
  for (const FileTypeFilter& f : FileTypeFilters(type))
    request.filters.push_back({f.description, DialogPatterns(f.pattern)});

  platform::Ui& ui = shell.ui();
  const auto result =
      mode == FileDialogMode::Open ? ui.OpenFileDialog(request) : ui.SaveFileDialog(request);
  if (!result || result->path.empty()) return {};
  return {true, result->path, std::string(model::FileNamePart(result->path))};
}

int OpenChart(Shell& shell, int command, int parameter) {
  EditorState& s = shell.state();
  model::Chart& chart = shell.chart();
  const ToolId rememberedTool = s.currentTool;
  const render::GridCell rememberedView = s.view.ViewOrigin;

  s.pageBreakOverlay = false;
  if (!s.jumpInProgress) CancelModes(shell);
  if (command != kCmdOpenConnectorTarget &&
      !ResolveUnsavedChanges(shell, kMsgSaveBeforeReplacing, SaveQuestionUse::Replacing)) {
    return 0;
  }

  if (command == kCmdOpen) {
    s.jumpTarget = {0, 0};
    const ChosenFile chosen = ChooseFile(shell, kFileChartOpen, FileDialogMode::Open);
    if (!chosen.confirmed) {
      shell.messages().ShowMessage(kMsgOpenCancelled, 'W');
      if (s.summaryShown) shell.ShowStatus(shell.lang().LangText(kSummaryStatusRecord));
      return 0;
    }
    s.OpenPath = chosen.path;
  }
  const NavRecord step = s.history.Current();
  if (command == kCmdHistoryStep) s.OpenPath = step.path;

  const bool jump = command == kCmdOpenConnectorTarget;
  ChartDocument& document = shell.document();
  if (document.Open(s.OpenPath, jump) != 1) {
    shell.messages().ShowMessage(kMsgChartNotOpened, 'E', platform::Buttons::Ok, s.OpenPath);
    s.jumpInProgress = false;
    return 0;
  }

  // Charts without a view of their own (versions 2 and 3) open with the current one.
  render::GridCell view = rememberedView;
  if (!jump && chart.ChartVersion >= kFirstVersionWithView) {
    s.view.ColumnsAcross = chart.header.ColumnsAcross;
    s.zoomCommand = chart.header.zoomCommand;
    view = HeaderView(chart);
  }
  if (command == kCmdOpenConnectorTarget || command == kCmdOpenLink) {
    NavRecord next{rememberedView.column, rememberedView.row, document.path()};
    if (jump) next = {s.jumpTarget.column, s.jumpTarget.row, document.path()};
    if (command == kCmdOpenLink && parameter == kLinkToCell)
      next = {s.linkPosition.column, s.linkPosition.row, document.path()};
    s.history.Advance(rememberedView.column, rememberedView.row, next);
  }
  if (command == kCmdOpen || command == kCmdOpenRecent) s.history.Reset(document.path());
  if (command == kCmdOpenLink) {
    if (parameter == kLinkToCell) view = s.linkPosition;
    else FindLinkedPlace(chart, parameter, s.linkName, view);
  }
  if (command == kCmdHistoryStep) view = {step.column, step.row};

  view.column = std::max(view.column, 1);
  view.row = std::max(view.row, 1);
  s.summaryShown = false;
  UpdateTitle(shell);
  if (command == kCmdOpen || command == kCmdOpenRecent) shell.AddRecentChart(document.path());

  if (jump) {
    view = {std::max(s.jumpTarget.column - 1, 1),
            std::max(s.jumpTarget.row - HalfVisibleRows(s), 1)};
  }
  if (s.view.ColumnsAcross > kWidestOpenedZoom) s.view.ColumnsAcross = chart.ScrollColumns + 1;

  s.view.ViewOrigin = view;
  s.jumpInProgress = false;
  if (command == kCmdHistoryStep || command == kCmdOpenLink) s.currentTool = rememberedTool;
  shell.ShowToolCursor();
  if (s.view.ColumnsAcross < kFewestColumns) {
    s.view.ColumnsAcross = kFewestColumns;
    s.zoomCommand = render::kZoomClose;
  }
  s.zoomCommand = std::max(s.zoomCommand, render::kZoomClose);
  render::SetZoom(s.view, s.view.ColumnsAcross);
  shell.CheckZoomItem(s.zoomCommand);
  shell.RepaintWindow();
  return 1;
}

int StepBack(Shell& shell, int parameter) {
  EditorState& s = shell.state();
  NavHistory& history = s.history;
  if (!history.CanGoBack()) {
    shell.messages().ShowMessage(kMsgFirstInHistory, 'E');
    return 0;
  }
  const int from = history.position();
  const NavRecord left = history.Current();
  if (parameter == kStepFromKeyboard)
    history.SetView(from, s.view.ViewOrigin.column, s.view.ViewOrigin.row);
  history.StepBack();
  // A chart without a name cannot be loaded again: the view goes back within it.
  if (parameter == kStepFromKeyboard && left.path.empty()) {
    const NavRecord here = history.Current();
    s.view.ViewOrigin = {std::max(here.column, 1), std::max(here.row, 1)};
    shell.RepaintChartArea();
    return 1;
  }
  if (ExecuteCommand(shell, kCmdHistoryStep) > 0) return 1;
  history.SetPosition(from);
  return 0;
}

int StepForward(Shell& shell, int parameter) {
  EditorState& s = shell.state();
  NavHistory& history = s.history;
  if (!history.CanGoForward()) {
    shell.messages().ShowMessage(kMsgLastInHistory, 'E');
    return 0;
  }
  const int from = history.position();
  if (parameter == kStepFromKeyboard)
    history.SetView(from, s.view.ViewOrigin.column, s.view.ViewOrigin.row);
  history.StepForward();
  if (ExecuteCommand(shell, kCmdHistoryStep) > 0) return 1;
  history.SetPosition(from);
  return 0;
}

void InstallOpenCommands(CommandTable& table) {
  for (int id : {kCmdReload, kCmdOpenRecent, kCmdOpenConnectorTarget, kCmdOpen, kCmdHistoryStep,
                 kCmdOpenLink}) {
    table.Set(id, OpenChart);
  }
  table.Set(kCmdBack, [](Shell& shell, int, int parameter) { return StepBack(shell, parameter); });
  table.Set(kCmdForward,
            [](Shell& shell, int, int parameter) { return StepForward(shell, parameter); });
}

}  // namespace editor
