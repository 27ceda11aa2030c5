#include "editor/shell/start_up.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "editor/settings/recent_charts.h"
#include "editor/shell/caption.h"
#include "editor/text_dialogs/verb_list.h"
#include "model/symbol_tables.h"
#include "model/today.h"
#include "model/undo_journal.h"
#include "platform/work_dir.h"
#include "platform/program_dir.h"
#include "reports/printed_steps.h"

namespace editor {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kLongestChartArgument = 253;
// Compared with the argument before the quotes are taken off, so quotes count towards the five
// characters; anything shorter is passed over without a message.
constexpr std::size_t kShortestChartArgument = 5;
constexpr std::size_t kQuoteSearch = 10;
constexpr int kFirstKindNameRecord = 71;
constexpr int kInspectAddAlterRecord = 229;
constexpr int kActorPrefixRecord = 359;
constexpr int kLocationPrefixRecord = 361;
constexpr int kTransportLocationRecord = 160;
constexpr int kNewProjectTypeRecord = 331;
constexpr int kLoadedChartColumns = 30;
constexpr int kFewestColumns = 10;


int SymbolTables(StartUpHost& host) {
  model::ResetChart(host.chart());
  return 1;
}

int Clock(StartUpHost& host) {
  EditorState& s = host.state();
  s.lastAutosave = std::chrono::system_clock::now();
  s.todayDate = model::TodayDate();
  // A steady clock, so that setting the system time cannot lengthen or shorten the splash screen.
  // ShellPointer measures its two seconds from here, not from the later step that shows the
  // splash.
  s.startTicks = std::chrono::steady_clock::now();
  s.autosaveSeconds = 0;
  return 1;
}

int ProgramFolder(StartUpHost& host) {
  // DataFiles, VectorFont and VerbList all read ProgramDir, so this step must stay ahead of them.
  host.state().ProgramDir = host.dataFolder();
  host.state().view.ViewOrigin = {1, 1};
  return 1;
}

// Without its interface texts the editor cannot say anything: the start-up ends here.
int DataFiles(StartUpHost& host) {
  EditorState& s = host.state();
  // getenv gives a null pointer when WST is not set, and that is passed on as it is. The recent
  // list, the history and the verb list use the resolved folder in later steps.
  s.WorkDir = platform::ResolveWorkDir(host.ui(), std::getenv("WST"));
  return platform::OpenDataFiles(host.ui(), s.ProgramDir, platform::ExecutableName(),
                                 host.dataFiles()) < 0
             ? -1
             : 1;
}

// Charts that vanished since the last run leave the recent list before the menus show it.
int RecentChartList(StartUpHost& host) {
  CleanRecentList(host.state().WorkDir);
  return 1;
}

// A fresh, empty history file for this run; the editor goes on without one.
int NavigationHistory(StartUpHost& host) {
  EditorState& s = host.state();
  if (!s.history.Open(s.WorkDir)) {
    host.messages().ShowMessage(kMsgHistoryFile, platform::Severity::Error, platform::Buttons::Ok,
                                s.WorkDir);
  }
  return 1;
}

int Journal(StartUpHost& host) {
  model::ClearJournal(host.chart());
  return 1;
}

int CursorsAndPictures(StartUpHost& host) {
  host.LoadCursors();
  host.state().currentTool = kToolLabel;
  return 1;
}

int PlayscriptProgram(StartUpHost& host) {
  std::error_code error;
  host.state().playscriptProgramPresent =
      fs::is_regular_file(platform::CompanionProgram("playscript"), error);
  // What an earlier run printed belongs to its chart; a reprint never repeats it.
  reports::DiscardPlayscriptOutput(host.state().WorkDir);
  return 1;
}

int SettingDefaults(StartUpHost& host) {
  // These values have to be in place before TextStoreAndSettings calls the read hook; run after
  // it, this step would overwrite the same fields with the defaults again.
  EditorState& s = host.state();
  s.view.ColumnsAcross = kLoadedChartColumns;
  s.zoomCommand = render::kZoomNormal;
  s.userZoomColumns = 40;
  s.pageBreakOverlay = true;
  return 1;
}

int Splash(StartUpHost& host) {
  // Only the flag is set here; ShellPointer clears it at a left press or at the first move after
  // the splash time.
  host.state().splashShown = true;
  return 1;
}

int Menus(StartUpHost& host) {
  host.InstallMenus();
  return 1;
}

int ToolNames(StartUpHost& host) {
  TakeKindNames(host.lang(), host.chart().texts);
  return 1;
}

// Read before any chart loads: the loader gathers the chart's actors and locations by them.
int Prefixes(StartUpHost& host) {
  TakePrefixes(host.lang(), host.chart().texts);
  host.renderState().CopyPrefixes(host.chart().texts);
  return 1;
}

// Without the vector font no chart text can be drawn: the start-up ends here.
int VectorFont(StartUpHost& host) {
  return render::LoadVectorFont(host.vectorFont(), host.state().ProgramDir, host.messages()) < 0 ? -1
                                                                                           : 1;
}

int TextStoreAndSettings(StartUpHost& host) {
  model::ResetChart(host.chart());
  // The read hook may be unset, in which case the values of SettingDefaults stay in force.
  if (host.settings().read) host.settings().read(host);
  return 1;
}

// A chart that does not load leaves a new, unnamed chart, so that no later save can write
// the empty chart over the file that was named.
int CommandLineChart(StartUpHost& host) {
  EditorState& s = host.state();
  ChartDocument& document = host.document();
  const std::string& argument = host.commandLineChart();
  if (argument.size() >= kShortestChartArgument) {
    const std::string path = UnquotedChartPath(argument);
    // Only 1 means loaded. The view set below then replaces whatever zoom the settings brought, so
    // a chart named on the command line opens at 30 columns from its first cell.
    if (document.Open(path) == 1) {
      s.view.ViewOrigin = {1, 1};
      s.zoomCommand = render::kZoomNormal;
      s.view.ColumnsAcross = kLoadedChartColumns;
    } else {
      host.messages().ShowMessage(kMsgCannotOpenChart, platform::Severity::Error,
                                  platform::Buttons::Ok, path);
      document.New();
    }
  }
  return 1;
}

int CaptionAndZoom(StartUpHost& host) {
  EditorState& s = host.state();
  // Runs after the command-line chart, because the history starts from the path the document has
  // now.
  UpdateTitle(host);
  s.history.Reset(host.document().path());
  // Too narrow a view is widened together with its zoom command: 6 columns become 10 with
  // kZoomClose, so that the checked menu item agrees with the view.
  if (s.view.ColumnsAcross < kFewestColumns) {
    s.view.ColumnsAcross = kFewestColumns;
    s.zoomCommand = render::kZoomClose;
  }
  if (s.zoomCommand < render::kZoomClose) s.zoomCommand = render::kZoomClose;
  render::SetZoom(s.view, s.view.ColumnsAcross);
  // The check mark needs the menu bar that the Menus step installed.
  host.CheckZoomItem(s.zoomCommand);
  return 1;
}

// The user's own copy of the verb list lives in WorkDir; the shipped one is its first version.
int VerbList(StartUpHost& host) {
  InstallUserVerbFile(host.state().ProgramDir, host.state().WorkDir);
  return 1;
}

// Ties to keep when adding or moving a step: the program folder before the data files, the data
// files before the menus, tool names and prefixes, the defaults before the settings, and both
// before the chart and its caption.
constexpr StartUpStep kSequence[] = {
    {"symbol tables", SymbolTables},
    {"clock", Clock},
    {"program folder", ProgramFolder},
    {"data files", DataFiles},
    {"recent chart list", RecentChartList},
    {"navigation history", NavigationHistory},
    {"undo journal", Journal},
    {"cursors and pictures", CursorsAndPictures},
    {"playscript program", PlayscriptProgram},
    {"setting defaults", SettingDefaults},
    {"splash", Splash},
    {"menus", Menus},
    {"tool names", ToolNames},
    {"prefixes", Prefixes},
    {"vector font", VectorFont},
    {"text store and settings", TextStoreAndSettings},
    {"command-line chart", CommandLineChart},
    {"caption and zoom", CaptionAndZoom},
    {"verb list", VerbList},
};

}  // namespace

// The span refers to a constant array that lives as long as the program, so callers may keep it.
std::span<const StartUpStep> StartUpSequence() { return kSequence; }

void TakeKindNames(const platform::LangTable& lang, model::ModelTexts& texts) {
  for (std::size_t i = 0; i < texts.kindNames.size(); ++i) {
    texts.kindNames[i] = lang.LangText(kFirstKindNameRecord + static_cast<int>(i));
  }
  texts.inspectAddAlterName = lang.LangText(kInspectAddAlterRecord);
}

void TakePrefixes(const platform::LangTable& lang, model::ModelTexts& texts) {
  const auto take = [&lang](int record, std::string& into) {
    if (std::string text = lang.LangText(record); !text.empty()) into = std::move(text);
  };
  take(kActorPrefixRecord, texts.actorPrefix);
  take(kLocationPrefixRecord, texts.locationPrefix);
  take(kTransportLocationRecord, texts.transportLocationText);
  take(kNewProjectTypeRecord, texts.newProjectType);
}

int RunStartUp(StartUpHost& host, std::vector<std::string_view>* ran) {
  for (const StartUpStep& step : kSequence) {
    // The name is noted before the step runs, so after a failure the last name in the list is the
    // step that failed.
    if (ran != nullptr) ran->push_back(step.name);
    const int result = step.run(host);
    if (result < 0) return result;
  }
  host.state().startUpComplete = true;
  return 1;
}

std::string StartUpChartArgument(int argc, char** argv) {
  std::string argument;
  for (int i = 1; i < argc; ++i) {
    // One blank goes between arguments, so the two arguments my and plan.cht become "my plan.cht";
    // without arguments the result is empty. Too long a result is dropped whole, since a shortened
    // path could name another file.
    if (i > 1) argument += ' ';
    argument += argv[i];
  }
  return argument.size() > kLongestChartArgument ? std::string() : argument;
}

std::string UnquotedChartPath(const std::string& argument) {
  // The opening quote is the first among the first characters: a short quoted path has its
  // closing quote there too.
  const std::size_t opening = argument.substr(0, kQuoteSearch).find('"');
  // For "ab.ch" x with its quotes, the opening quote is at 0, start is 1 and the closing quote is
  // at 6, which leaves the five characters ab.ch. Without any quote the whole argument is
  // returned.
  const std::size_t start = opening == std::string::npos ? 0 : opening + 1;
  const std::size_t closing = argument.find('"', start);
  return argument.substr(start, closing == std::string::npos ? std::string::npos
                                                             : closing - start);
}

}  // namespace editor
