/*
 * Turns the lines of the settings file into a SettingsValues, and a SettingsValues back into text.
 * Reading starts from the struct's defaults and replaces them key by key through a small reader,
 * which either pulls a bad number to the nearest limit or drops it for the default. Writing puts
 * the keys out in one fixed order under two section headings. The two sides spell some keys
 * differently, as ZOOMLEVEL and ZoomLevel, so a round trip relies on FindSettingValue ignoring
 * case.
 */
#include "editor/settings/settings_file.h"

#include <algorithm>
#include <type_traits>

#include "model/symbols.h"
#include "render/view_geometry.h"

namespace editor {
namespace {

// Keeps only a reference to the lines, so it must not outlive the vector it was made from.
class SettingsReader {
 public:
  explicit SettingsReader(const std::vector<std::string>& lines) : lines_(lines) {}

  std::string Text(std::string_view key, bool toEnd = false) const {
    return platform::FindSettingValue(lines_, key, toEnd);
  }
  // The key's number; `absent` when it is missing or not a number.
  std::optional<int> Number(std::string_view key) const {
    return platform::SettingNumber(Text(key));
  }
  int Number(std::string_view key, int absent) const { return Number(key).value_or(absent); }
  // The number kept within [low, high].
  int Clamped(std::string_view key, int absent, int low, int high) const {
    // The default passes through the clamp too, so it has to lie within the range itself.
    // ZOOMGRIDS=0 gives 1.
    return std::clamp(Number(key, absent), low, high);
  }
  // A value outside [low, high] is not a choice: it gives `absent`.
  int Choice(std::string_view key, int absent, int low, int high) const {
    const int value = Number(key, absent);
    // Unlike Clamped, this does not move to the nearest limit: USERZOOM=300 gives the default 40,
    // not 200.
    return value < low || value > high ? absent : value;
  }

 private:
  const std::vector<std::string>& lines_;
};

}  // namespace

SettingsValues ParseSettings(const std::vector<std::string>& lines, bool chartGiven) {
  const SettingsReader in(lines);
  SettingsValues v;
  v.zoomLevel = in.Clamped("ZOOMLEVEL", v.zoomLevel, render::kZoomClose, render::kZoomUser);
  v.zoomGrids = in.Clamped("ZOOMGRIDS", v.zoomGrids, 1, model::kMaxAddColumn);
  v.userZoom = in.Choice("USERZOOM", v.userZoom, 4, 200);
  v.birdZoom = in.Clamped("BIRDZOOM", v.birdZoom, 0, 5);
  // The four sides stay optional so that a missing key can be told from a stored 0.
  v.birdX0 = in.Number("BIRDX0");
  v.birdY0 = in.Number("BIRDY0");
  v.birdDx = in.Number("BIRDDX");
  v.birdDy = in.Number("BIRDDY");
  v.labelDatabase = in.Text("DBML", true);
  v.highlightColourWidth = in.Clamped("HILCOL", v.highlightColourWidth, 1, 40);
  v.highlightBlackHalf = in.Clamped("HILBLACK", v.highlightBlackHalf, 1, 20);
  // Any number but 0 counts as 1. Without a number the field stays empty, which tells Apply to
  // leave the editor's own choice alone.
  if (const auto prefTxt = in.Number("PREFTXT")) v.prefTxt = *prefTxt != 0 ? 1 : 0;
  v.prefCase = in.Number("PREFCASE", 0) != 0 ? 1 : 0;
  v.actorColour = in.Choice("ACTORCLR", 0, 0, 7);
  v.locationColour = in.Choice("LOCATIONCLR", 0, 0, 7);
  v.labelTypeColour = in.Choice("LABTYPECLR", 0, 0, 7);
  if (!chartGiven) {
    v.chartPath = in.Text("FILE", true);
    v.gridX = in.Clamped("GRIDX", v.gridX, 1, model::kMaxAddColumn);
    v.gridY = in.Clamped("GRIDY", v.gridY, 1, model::kMaxAddRow);
  }
  v.printFont = in.Clamped("PRFONT", 0, 0, 5);
  v.printThickness = in.Clamped("PRTHICKFLAG", 0, 0, 2);
  v.screenThickness = in.Clamped("THICKFLAG", 0, 0, 2);
  return v;
}

std::string SettingsText(const SettingsValues& v) {
  std::string text;
  const auto line = [&text](const char* key, const auto& value) {
    text += key;
    text += '=';
    // The choice must be made at compile time: std::to_string takes no std::string, so a plain
    // `if` would not compile for the text values.
    if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
      text += value;
    } else {
      text += std::to_string(value);
    }
    text += '\n';
  };
  text += "[Charts]\n";
  line("File", v.chartPath);
  text += "[Settings]\n";
  line("GridX", v.gridX);
  line("GridY", v.gridY);
  line("ZoomLevel", v.zoomLevel);
  line("ZoomGrids", v.zoomGrids);
  line("UserZoom", v.userZoom);
  line("BirdZoom", v.birdZoom);
  line("SCOnScrn", v.spellOnScreen);
  line("SCNPad", v.spellNotepad);
  // SCSumKey, GRSumKey, ShowActor and LastLine have no field in SettingsValues; they are written
  // as constants and ParseSettings does not look for them.
  line("SCSumKey", 1);
  line("GROnScrn", v.replaceOnScreen);
  line("GRNPad", v.replaceNotepad);
  line("GRSumKey", 1);
  line("BirdX0", v.birdX0.value_or(0));
  line("BirdY0", v.birdY0.value_or(0));
  line("BirdDx", v.birdDx.value_or(0));
  line("BirdDy", v.birdDy.value_or(0));
  line("ShowActor", 1);
  line("PREFTXT", v.prefTxt.value_or(1));
  line("PREFCASE", v.prefCase);
  line("LastLine", 0);
  line("DBML", v.labelDatabase);
  line("HILCOL", v.highlightColourWidth);
  line("HILBLACK", v.highlightBlackHalf);
  line("ACTORCLR", v.actorColour);
  line("LOCATIONCLR", v.locationColour);
  line("LABTYPECLR", v.labelTypeColour);
  line("PRFONT", v.printFont);
  line("PRTHICKFLAG", v.printThickness);
  line("THICKFLAG", v.screenThickness);
  return text;
}

}  // namespace editor
