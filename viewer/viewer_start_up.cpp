/*
 * Brings the viewer from nothing to its first view. Defaults are set first, then the working
 * folder is found, which the recent list and the settings file both need, then the font is loaded,
 * and at last settings and chart are taken. Only a missing font stops the start-up; without a
 * chart the viewer starts empty. The caller sees from state.chartPath whether a chart was loaded.
 */
#include "viewer/viewer_start_up.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "model/recent_list.h"
#include "model/symbol_tables.h"
#include "platform/work_dir.h"
#include "viewer/chart_opening.h"
#include "viewer/recent_charts.h"
#include "viewer/viewer_settings.h"

namespace viewer {
namespace {

namespace fs = std::filesystem;

// The starting number of columns and also the least that the settings can bring in.
constexpr int kFewestColumns = 10;

std::string WstWarning(const std::string& value, const std::string& fallback) {
  return "2. Set WST is in error - " + value + ".\n Environment Directory will be " + fallback;
}

bool IsChartFileName(const fs::path& file) {
  std::string extension = file.extension().string();
  // The parameter is unsigned because tolower is undefined for negative char values. ".DV6"
  // becomes ".dv6" and matches.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension.starts_with(".dv");
}

// The first chart file beside the program, in name order; empty when there is none.
std::string FirstChartIn(const std::string& folder) {
  std::vector<std::string> charts;
  std::error_code error;
  // With the error code, a folder that cannot be opened gives an empty loop and not an exception.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    if (entry.is_regular_file(error) && IsChartFileName(entry.path())) {
      charts.push_back(entry.path().string());
    }
  }
  // Directory iteration has no set order, so sorting is what makes the choice repeatable.
  std::sort(charts.begin(), charts.end());
  return charts.empty() ? std::string() : charts.front();
}

void TakeSettings(const ViewerSettings& s, ViewerState& state) {
  state.zoomCommand = s.zoomCommand;
  state.view.ColumnsAcross = std::max(s.columnsAcross, kFewestColumns);
  state.highlightColourWidth = s.highlightColourWidth;
  state.highlightBlackHalf = s.highlightBlackHalf;
  state.textDialogChoice = s.textDialogChoice;
}

// The chart the settings remember, at their view. One that is no longer there leaves the
// viewer empty without a word, and stays remembered for the next run.
void ReopenRemembered(const StartUpServices& run, const ViewerSettings& s) {
  // Stored before the checks below, because WriteViewerSettings falls back to it when no chart is
  // shown at closing.
  run.state.rememberedChart = s.chart;
  std::error_code error;
  if (s.chart.empty() || !fs::exists(s.chart, error)) return;
  if (!LoadViewerChart(run.chart, run.state, run.ui, s.chart)) return;
  // Columns and rows count from 1, so a saved origin of {0, 5} becomes {1, 5}.
  run.state.view.ViewOrigin = {std::max(s.origin.column, 1), std::max(s.origin.row, 1)};
}

}  // namespace

std::string ChartArgument(int argc, char** argv) {
  std::string argument;
  // Starts at 1 to skip the program's name: the arguments "my" and "chart.dv" give "my chart.dv".
  for (int i = 1; i < argc; ++i) {
    if (i > 1) argument += ' ';
    argument += argv[i];
  }
  return argument;
}

int RunViewerStartUp(const StartUpServices& run, const std::string& chartArgument) {
  ViewerState& state = run.state;
  state.view.ViewOrigin = {1, 1};
  state.view.ColumnsAcross = kFewestColumns;
  state.zoomCommand = render::kZoomClose;
  state.workDir = platform::ResolveWorkDir(run.ui, std::getenv("WST"), WstWarning);
  model::CleanRecentList(state.workDir + kRecentChartsFile);
  model::ResetChart(run.chart);
  // Leaves before the settings are read, so the caller must not save the state after -1.
  if (render::LoadVectorFont(run.font, state.programDir, run.messages) < 0) return -1;

  const bool chartNamed = !chartArgument.empty();
  if (const auto settings = ReadViewerSettings(state.workDir + kSettingsFile, chartNamed)) {
    TakeSettings(*settings, state);
    if (!chartNamed) ReopenRemembered(run, *settings);
  } else if (!chartNamed) {
    const std::string first = FirstChartIn(state.programDir);
    if (first.empty()) {
      run.ui.MessageBox("Error",
                        "There is no Druvan Chart in the directory with the program.\n"
                        "Use FILE|Open",
                        platform::Buttons::Ok, platform::Icon::Error);
    } else {
      LoadViewerChart(run.chart, state, run.ui, first);
    }
  }
  // A named chart is loaded after the settings, which then supply zoom and widths but neither
  // chart nor origin.
  if (chartNamed) LoadViewerChart(run.chart, state, run.ui, chartArgument);
  // Done once for all the paths above, as they only store the column count.
  render::SetZoom(state.view, state.view.ColumnsAcross);
  return 1;
}

}  // namespace viewer
