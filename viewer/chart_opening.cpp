/*
 * Opens a chart file for viewing and sets the viewer's state to match it. The path is checked
 * first, then the loader runs, and the state is written only after the loader has returned 1. The
 * saved view goes in last, with the scroll bars updated after the zoom is settled.
 */
#include "viewer/chart_opening.h"

#include <filesystem>
#include <fstream>

#include "model/chart_loader.h"
#include "viewer/chart_name.h"

namespace viewer {
namespace {

constexpr int kWidestSavedZoom = 60;
constexpr int kLastFontChoice = 5;

void TakeSavedView(const model::Chart& chart, ViewerState& state) {
  const model::ChartHeader& header = chart.header;
  render::ViewState& view = state.view;
  view.ColumnsAcross = header.ColumnsAcross;
  view.ViewOrigin = {header.ViewOriginColumn, header.ViewOriginRow};
  state.zoomCommand = header.zoomCommand;
  // A saved width of 60 columns is kept, while 61 switches to showing the whole chart and replaces
  // the zoom command taken from the header.
  if (view.ColumnsAcross > kWidestSavedZoom) {
    render::ApplyZoomCommand(view, chart, render::kZoomShowAll, 0);
    state.zoomCommand = render::kZoomShowAll;
  }
  render::SetZoom(view, view.ColumnsAcross);
  render::UpdateScrollBars(view, chart);
}

}  // namespace

bool LoadViewerChart(model::Chart& chart, ViewerState& state, platform::Ui& ui,
                     const std::string& path) {
  std::error_code error;
  // The error_code form reports failure without throwing, and a folder also ends here because it
  // is not a regular file.
  if (!std::filesystem::is_regular_file(path, error)) {
    ui.MessageBox("Error File was not found.", path, platform::Buttons::Ok,
                  platform::Icon::Error);
    return false;
  }
  // The temporary stream only tests that the file opens, and closes again before the loader runs.
  if (!std::ifstream(path, std::ios::binary)) {
    ui.MessageBox("Error", path + "\nThe file cannot be read.", platform::Buttons::Ok,
                  platform::Icon::Error);
    return false;
  }
  const int result = model::LoadChart(chart, path, false, model::kViewerLoadRules);
  if (result == model::kVersionNotOpened) {
    ui.MessageBox("Error",
                  "This chart was saved by an early version of the editor (version 2 or 3), "
                  "which the viewer cannot show.\nOpen it in druvan6 and save it there; the "
                  "viewer shows the saved chart.",
                  platform::Buttons::Ok, platform::Icon::Error);
    return false;
  }
  if (result != 1) return false;

  state.chartPath = chart.path;
  state.shownName = ShownChartName(chart.path);
  const int font = chart.header.printFontPreselection;
  // A saved choice of 5 is kept; 6 falls back to font 0.
  state.printFontChoice = font <= kLastFontChoice ? font : 0;
  state.pageOverlayOn = false;
  state.zoomPending.reset();
  state.foundCell.reset();
  TakeSavedView(chart, state);
  return true;
}

}  // namespace viewer
