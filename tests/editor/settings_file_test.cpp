/*
 * Checks how settings lines are matched to keys, looked up, turned into values and written back as
 * text. Matching a key cuts it off the line and leaves the value; looking up a key gives the value
 * of the first line that fits; parsing fills a SettingsValues and keeps its numbers in range. The
 * last test closes the circle by parsing the text made from a filled SettingsValues. Everything
 * runs on lines in memory, without a settings file.
 */
#include "editor/settings/settings_file.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using platform::FindSettingValue;
using platform::MatchSettingKey;
using editor::ParseSettings;
using editor::SettingsValues;

std::vector<std::string> Lines(std::initializer_list<const char*> lines) {
  return {lines.begin(), lines.end()};
}

TEST(SettingsKeyTest, KeysMatchWithoutRegardToCaseAndBlanks) {
  struct Case {
    const char* line;
    const char* key;
    bool matches;
    const char* rest;
  } cases[] = {
      {"GridX=12", "GRIDX", true, "12"},
      {"   GridX=12", "GRIDX", true, "12"},
      {"\tgridx = 12", "GRIDX", true, "12"},
      {"gridx  =  7", "GRIDX", true, "7"},
      {"GRIDXY=3", "GRIDX", true, "Y=3"},
      {"GridY=12", "GRIDX", false, ""},
      {"File=/home/Ann/Plans/Big Plan.DV6", "FILE", true, "/home/Ann/Plans/Big Plan.DV6"},
      {"[Charts]", "FILE", false, ""},
      {"Grid", "GRIDX", false, ""},
  };
  for (const Case& c : cases) {
    // Matching changes the line it is given, so it works on a copy. A match leaves the value,
    // "gridx  =  7" giving "7", and a mismatch leaves an empty string. The key need only begin the
    // line: "GRIDXY=3" fits GRIDX and leaves "Y=3".
    std::string line = c.line;
    EXPECT_EQ(MatchSettingKey(line, c.key), c.matches) << c.line;
    EXPECT_EQ(line, c.rest) << c.line;
  }
}

TEST(SettingsKeyTest, TheFirstLineWinsAndOnlyPathsAreSearchedPastLineHundred) {
  // Of 120 lines, those at index 110 and above lie past line hundred. PRFONT is therefore not
  // found there, while the two paths are, because their lookups pass true.
  std::vector<std::string> lines(120, "Filler=1");
  lines[3] = "HILCOL=5";
  lines[7] = "hilcol=9";
  lines[110] = "PRFONT=3";
  lines[111] = "DBML=/data/labels.dbl";
  lines[112] = "File=/charts/a.dv6\r";
  EXPECT_EQ(FindSettingValue(lines, "HILCOL"), "5");
  EXPECT_EQ(FindSettingValue(lines, "PRFONT"), "");
  EXPECT_EQ(FindSettingValue(lines, "DBML", true), "/data/labels.dbl");
  // The carriage return at the end of the line must not become part of the path.
  EXPECT_EQ(FindSettingValue(lines, "FILE", true), "/charts/a.dv6");

  const SettingsValues v = ParseSettings(lines, false);
  EXPECT_EQ(v.highlightColourWidth, 5);
  EXPECT_EQ(v.printFont, 0);
  EXPECT_EQ(v.labelDatabase, "/data/labels.dbl");
  EXPECT_EQ(v.chartPath, "/charts/a.dv6");
}

TEST(SettingsValuesTest, ValuesAreKeptInTheirRangesAndNonNumbersGiveTheDefault) {
  struct Case {
    const char* line;
    // A member pointer lets one table cover many fields. The rows show two treatments of numbers
    // out of range: HILCOL=99 is cut to 40, but ACTORCLR=9 becomes 0 and not the nearest colour.
    // An empty or missing value gives the default, 4 for BirdZoom and 30 for ZoomGrids.
    int SettingsValues::*field;
    int expected;
  } cases[] = {
      {"HILCOL=0", &SettingsValues::highlightColourWidth, 1},
      {"HILCOL=99", &SettingsValues::highlightColourWidth, 40},
      {"HILCOL=abc", &SettingsValues::highlightColourWidth, 1},
      {"Other=2", &SettingsValues::highlightColourWidth, 1},
      {"HILBLACK=25", &SettingsValues::highlightBlackHalf, 20},
      {"ACTORCLR=9", &SettingsValues::actorColour, 0},
      {"ACTORCLR=6", &SettingsValues::actorColour, 6},
      {"LOCATIONCLR=-1", &SettingsValues::locationColour, 0},
      {"PRFONT=9", &SettingsValues::printFont, 5},
      {"PRTHICKFLAG=-4", &SettingsValues::printThickness, 0},
      {"THICKFLAG=7", &SettingsValues::screenThickness, 2},
      {"BIRDZOOM=12", &SettingsValues::birdZoom, 5},
      {"BirdZoom=", &SettingsValues::birdZoom, 4},
      {"ZOOMLEVEL=5", &SettingsValues::zoomLevel, 111},
      {"ZoomLevel=999", &SettingsValues::zoomLevel, 118},
      {"ZoomLevel=114", &SettingsValues::zoomLevel, 114},
      {"Other=1", &SettingsValues::zoomLevel, 111},
      {"ZoomGrids=-3", &SettingsValues::zoomGrids, 1},
      {"Other=1", &SettingsValues::zoomGrids, 30},
      {"UserZoom=300", &SettingsValues::userZoom, 40},
      {"UserZoom=  25", &SettingsValues::userZoom, 25},
      {"GridX=0", &SettingsValues::gridX, 1},
      {"GridY=-8", &SettingsValues::gridY, 1},
      {"GridY=9999", &SettingsValues::gridY, 200},
      {"PREFCASE=1", &SettingsValues::prefCase, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseSettings(Lines({c.line}), false).*c.field, c.expected) << c.line;
  }
  // Text that is no number leaves prefTxt testing false, while "0" sets it to 0.
  EXPECT_FALSE(ParseSettings(Lines({"PREFTXT=x"}), false).prefTxt) << "the start-up value stays";
  EXPECT_EQ(ParseSettings(Lines({"PREFTXT=0"}), false).prefTxt, 0);
}

TEST(SettingsValuesTest, AChartOnTheCommandLineKeepsItsOwnPlaceButTakesThePrintSettings) {
  const auto lines = Lines({"File=/charts/a.dv6", "GridX=40", "GridY=20", "PRFONT=2",
                            "PRTHICKFLAG=1", "THICKFLAG=2"});
  // With true for a chart on the command line, the stored path is ignored and GridX=40 stays at 1,
  // but the print and thickness settings are still read.
  const SettingsValues given = ParseSettings(lines, true);
  EXPECT_EQ(given.chartPath, "");
  EXPECT_EQ(given.gridX, 1);
  EXPECT_EQ(given.gridY, 1);
  EXPECT_EQ(given.printFont, 2);
  EXPECT_EQ(given.printThickness, 1);
  EXPECT_EQ(given.screenThickness, 2);
  const SettingsValues none = ParseSettings(lines, false);
  EXPECT_EQ(none.chartPath, "/charts/a.dv6");
  EXPECT_EQ(none.gridX, 40);
  EXPECT_EQ(none.gridY, 20);
}

TEST(SettingsTextTest, WrittenSettingsReadBackAsTheyWere) {
  SettingsValues v;
  // Blanks and "^" in the paths would show up any quoting or replacing of characters on the way
  // out and back.
  v.chartPath = "/home/ann/My Charts/plan^2 final.DV6";
  v.gridX = 40;
  v.gridY = 12;
  // The numbers must lie within their ranges, or parsing would change them and the comparison
  // would fail: 115 is between 111 and 118.
  v.zoomLevel = 115;
  v.zoomGrids = 80;
  v.userZoom = 55;
  v.birdZoom = 2;
  v.birdX0 = 10;
  v.birdY0 = 20;
  v.birdDx = 300;
  v.birdDy = 200;
  v.prefTxt = 0;
  v.prefCase = 1;
  v.labelDatabase = "/home/ann/labels^x.dbl";
  v.highlightColourWidth = 7;
  v.highlightBlackHalf = 3;
  v.actorColour = 4;
  v.locationColour = 5;
  v.labelTypeColour = 6;
  v.printFont = 3;
  v.printThickness = 2;
  v.screenThickness = 1;

  std::istringstream text(editor::SettingsText(v));
  std::vector<std::string> lines;
  // Reading by line drops the line ends, which gives the parser the same form of input as the
  // other tests.
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  const SettingsValues back = ParseSettings(lines, false);
  EXPECT_EQ(back.chartPath, v.chartPath) << "paths are kept exactly";
  EXPECT_EQ(back.labelDatabase, v.labelDatabase);
  for (int SettingsValues::*field :
       {&SettingsValues::gridX, &SettingsValues::gridY, &SettingsValues::zoomLevel,
        &SettingsValues::zoomGrids, &SettingsValues::userZoom, &SettingsValues::birdZoom,
        &SettingsValues::prefCase, &SettingsValues::highlightColourWidth,
        &SettingsValues::highlightBlackHalf, &SettingsValues::actorColour,
        &SettingsValues::locationColour, &SettingsValues::labelTypeColour,
        &SettingsValues::printFont, &SettingsValues::printThickness,
        &SettingsValues::screenThickness}) {
    EXPECT_EQ(back.*field, v.*field);
  }
  EXPECT_EQ(back.prefTxt, 0);
  EXPECT_EQ(back.birdX0, 10);
  EXPECT_EQ(back.birdDy, 200);
}

}  // namespace
