/*
 * Carries the settings between the files in WorkDir and the running editor. At start-up the
 * palette is read first, then the settings are parsed and Apply spreads them over the editor
 * state, its preferences, the print preferences and the render state. At shut-down Collect gathers
 * them from the same places and the file is written anew. A setting that should survive a run
 * therefore has to appear in both Apply and Collect, as well as in the parser and the writer.
 */
#include "editor/settings/settings_store.h"

#include "editor/settings/palette_file.h"
#include "editor/settings/settings_file.h"
#include "model/text_files.h"
#include "editor/shell/start_up.h"

namespace editor {
namespace {

// A command line argument shorter than this counts as no chart, so the last chart is reopened
// instead.
constexpr std::size_t kShortestChartArgument = 5;
constexpr int kFirstVersionWithView = 4;
constexpr int kMsgNoPaletteFile = 22;

// The chart last open, with its own zoom and the origin the settings kept.
void ReopenChart(StartUpHost& host, const SettingsValues& values) {
  EditorState& s = host.state();
  // The tests run left to right: the version is looked at only once Open has returned 1, when it
  // belongs to the new chart. A chart of version 3 opens but keeps the zoom from the settings.
  if (!values.chartPath.empty() && host.document().Open(values.chartPath) == 1 &&
      host.chart().ChartVersion >= kFirstVersionWithView) {
    s.view.ColumnsAcross = host.chart().header.ColumnsAcross;
    s.zoomCommand = host.chart().header.zoomCommand;
  }
  // Set after Open, which is called without keepView and so need not leave the view alone. It is
  // also set when no chart was opened.
  s.view.ViewOrigin = {values.gridX, values.gridY};
}

void Apply(StartUpHost& host, const SettingsValues& v, bool chartGiven) {
  EditorState& s = host.state();
  s.zoomCommand = v.zoomLevel;
  s.view.ColumnsAcross = v.zoomGrids;
  s.userZoomColumns = v.userZoom;

  Preferences& p = s.preferences;
  p.overviewZoom = v.birdZoom;
  // A rectangle with a side missing keeps the default place.
  if (v.birdX0 && v.birdY0 && v.birdDx && v.birdDy) {
    p.overviewPlace = WindowPlace{*v.birdX0, *v.birdY0, *v.birdDx, *v.birdDy};
  }
  p.labelDatabase = v.labelDatabase;
  render::PrintPreferences& print = host.printPreferences();
  print.highlightColourWidth = v.highlightColourWidth;
  print.highlightBlackHalf = v.highlightBlackHalf;
  if (v.prefTxt) p.structuredTextDialog = *v.prefTxt == 1;

  render::RenderState& render = host.renderState();
  render.prefCase = v.prefCase == 1;
  render.actorColour = v.actorColour;
  render.locationColour = v.locationColour;
  render.labelTypeColour = v.labelTypeColour;

  // Must follow the zoom settings above, since the chart's own zoom replaces them: with
  // ZOOMGRIDS=30 and a version 6 chart that stores 50 columns, the view ends at 50. With a chart
  // on the command line the view origin is not touched here either.
  if (!chartGiven) ReopenChart(host, v);
  print.fontChoice = v.printFont;
  print.lineThicknessChoice = v.printThickness;
  p.screenThickness = v.screenThickness;
  // The renderer gets its own copy of the number; Collect reads back only the one in the
  // preferences.
  render.lineThickness = v.screenThickness;
}

SettingsValues Collect(StartUpHost& host) {
  const EditorState& s = host.state();
  const Preferences& p = s.preferences;
  const render::RenderState& render = host.renderState();
  SettingsValues v;
  v.chartPath = host.document().path();
  v.gridX = s.view.ViewOrigin.column;
  v.gridY = s.view.ViewOrigin.row;
  v.zoomLevel = s.zoomCommand;
  v.zoomGrids = s.view.ColumnsAcross;
  v.userZoom = s.userZoomColumns;
  v.birdZoom = p.overviewZoom;
  v.spellOnScreen = p.spellOnScreen;
  v.spellNotepad = p.spellNotepad;
  v.replaceOnScreen = p.replaceOnScreen;
  v.replaceNotepad = p.replaceNotepad;
  if (p.overviewPlace) {
    v.birdX0 = p.overviewPlace->left;
    v.birdY0 = p.overviewPlace->top;
    v.birdDx = p.overviewPlace->width;
    v.birdDy = p.overviewPlace->height;
  }
  v.prefTxt = p.structuredTextDialog ? 1 : 0;
  v.prefCase = render.prefCase ? 1 : 0;
  v.labelDatabase = p.labelDatabase;
  const render::PrintPreferences& print = host.printPreferences();
  v.highlightColourWidth = print.highlightColourWidth;
  v.highlightBlackHalf = print.highlightBlackHalf;
  v.actorColour = render.actorColour;
  v.locationColour = render.locationColour;
  v.labelTypeColour = render.labelTypeColour;
  v.printFont = print.fontChoice;
  v.printThickness = print.lineThicknessChoice;
  v.screenThickness = p.screenThickness;
  return v;
}

}  // namespace

void ReadPalette(StartUpHost& host) {
  const std::string path = host.state().WorkDir + kPaletteFileName;
  render::Palette& palette = host.renderState().palette;
  if (const auto lines = model::ReadTextLines(path)) {
    palette.colours = ParsePalette(*lines);
    return;
  }
  host.messages().ShowMessage(kMsgNoPaletteFile, platform::Severity::Information);
  // The defaults are in use before the file is written from them, so the colours hold even when
  // the write fails.
  palette.colours = render::kDefaultPaletteColours;
  model::ReplaceTextFile(path, PaletteText(palette.colours));
}

bool ReadSettings(StartUpHost& host) {
  // Comes before the settings file is looked for, so the palette is in place even when this
  // returns false.
  ReadPalette(host);
  const auto lines = model::ReadTextLines(host.state().WorkDir + kSettingsFileName);
  if (!lines) return false;
  // The same answer goes to both steps: ParseSettings leaves the chart path and origin at their
  // defaults, and Apply does not reopen a chart.
  const bool chartGiven = host.commandLineChart().size() >= kShortestChartArgument;
  Apply(host, ParseSettings(*lines, chartGiven), chartGiven);
  return true;
}

void WriteSettings(StartUpHost& host) {
  model::ReplaceTextFile(host.state().WorkDir + kSettingsFileName, SettingsText(Collect(host)));
}

SettingsHooks EditorSettingsHooks() {
  // The result is dropped, so a missing settings file does not stop the start-up here; the editor
  // keeps the values it already has.
  return {[](StartUpHost& host) { ReadSettings(host); },
          [](StartUpHost& host) { WriteSettings(host); }};
}

}  // namespace editor
