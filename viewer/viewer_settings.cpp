/*
 * Reads the settings file into a ViewerSettings and writes it back from the viewer's state.
 * Reading looks up keys one by one and falls back to defaults, while writing replaces the whole
 * file, so a line not built here is lost.
 */
#include "viewer/viewer_settings.h"

#include <algorithm>

#include "model/text_files.h"
#include "platform/setting_lines.h"

namespace viewer {
namespace {

int Number(const std::vector<std::string>& lines, const char* key, int fallback) {
  return platform::SettingNumber(platform::FindSettingValue(lines, key)).value_or(fallback);
}

}  // namespace

std::optional<ViewerSettings> ReadViewerSettings(const std::string& path, bool chartNamed) {
  const auto lines = model::ReadTextLines(path);
  // No file is kept apart from a file without known keys: start-up looks for a first chart only in
  // the former case.
  if (!lines) return std::nullopt;
  ViewerSettings s;
  s.zoomCommand = Number(*lines, "ZOOMLEVEL", s.zoomCommand);
  s.columnsAcross = Number(*lines, "ZOOMGRIDS", s.columnsAcross);
  // The fallback 0 lies below the range, so a missing width ends up as 1, and a stored 99 becomes
  // 40.
  s.highlightColourWidth = std::clamp(Number(*lines, "HILCOL", 0), 1, 40);
  s.highlightBlackHalf = std::clamp(Number(*lines, "HILBLACK", 0), 1, 20);
  s.textDialogChoice = Number(*lines, "PREFTXT", s.textDialogChoice);
  if (!chartNamed) {
    s.chart = platform::FindSettingValue(*lines, "FILE", true);
    s.origin = {Number(*lines, "GRIDX", 1), Number(*lines, "GRIDY", 1)};
  }
  return s;
}

bool WriteViewerSettings(const std::string& path, const ViewerState& state) {
  const auto line = [](const char* key, int value) { return key + std::to_string(value); };
  // When no chart is shown, the remembered one is written again, so a chart that could not be
  // reopened is not forgotten.
  const std::string& chart = state.chartPath.empty() ? state.rememberedChart : state.chartPath;
  const std::string lines[] = {
      "[Charts]",
      "File=" + chart,
      "[Settings]",
      line("GridX=", state.view.ViewOrigin.column),
      line("GridY=", state.view.ViewOrigin.row),
      line("ZoomLevel=", state.zoomCommand),
      line("ZoomGrids=", state.view.ColumnsAcross),
      line("PREFTXT=", state.textDialogChoice),
      "LastLine=0",
      line("HILCOL=", state.highlightColourWidth),
      line("HILBLACK=", state.highlightBlackHalf),
  };
  std::string text;
  for (const std::string& l : lines) text += l + '\n';
  return model::ReplaceTextFile(path, text);
}

}  // namespace viewer
