#pragma once
// The settings file "druvan6.ini": the values read with their defaults and ranges, and the
// text written at shut-down. Keys are found as platform/setting_lines.h finds them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/setting_lines.h"

namespace editor {

inline constexpr const char* kSettingsFileName = "druvan6.ini";

// Everything the file carries, with the value each setting takes when its key is absent.
struct SettingsValues {
  std::string chartPath;  // FILE: the chart to reopen, empty for none
  int gridX = 1;
  int gridY = 1;
  int zoomLevel = 30;  // the start-up raises it to a zoom command
  int zoomGrids = 30;
  int userZoom = 40;
  int birdZoom = 4;
  // The spell check and global replace options are written, never read back.
  int spellOnScreen = 1;
  int spellNotepad = 1;
  int replaceOnScreen = 1;
  int replaceNotepad = 1;
  // The overview window's rectangle; absent keys keep the start-up place.
  std::optional<int> birdX0, birdY0, birdDx, birdDy;
  std::optional<int> prefTxt;  // 1 structured text dialog, 0 free form; absent keeps 1
  int prefCase = 0;
  std::string labelDatabase;  // DBML
  int highlightColourWidth = 1;  // HILCOL
  int highlightBlackHalf = 1;    // HILBLACK
  int actorColour = 0;
  int locationColour = 0;
  int labelTypeColour = 0;
  int printFont = 0;
  int printThickness = 0;
  int screenThickness = 0;
};

// The settings in `lines`. With `chartGiven` (a chart on the command line) FILE, GRIDX and
// GRIDY are not read and keep their defaults.
SettingsValues ParseSettings(const std::vector<std::string>& lines, bool chartGiven);

// The whole file as written at shut-down, its lines in their fixed order.
std::string SettingsText(const SettingsValues& values);

}  // namespace editor
