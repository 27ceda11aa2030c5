/*
 * Checks the palette file's text in both directions: lines to colours, where an unreadable or
 * missing line falls back to that colour's default, and colours to lines, optionally followed by
 * sixteen custom colours. The round trip shows that the parser passes over the lines after the
 * first eight.
 */
#include "editor/settings/palette_file.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using platform::Rgb;

TEST(PaletteFileTest, ColoursAreReadFromTheirFieldsWithDefaultsForWhatIsMissing) {
  const std::vector<std::string> lines = {
      "   0   0   0", " 10 20 30", "9999  -5 128", "red green blue", "  12  34",
  };
  const editor::PaletteColours colours = editor::ParsePalette(lines);
  EXPECT_EQ(colours[0], (Rgb{0, 0, 0}));
  EXPECT_EQ(colours[1], (Rgb{10, 20, 30}));
  EXPECT_EQ(colours[2], (Rgb{255, 0, 128})) << "kept within 0..255";
  EXPECT_EQ(colours[3], render::kDefaultPaletteColours[3]) << "not numbers";
  EXPECT_EQ(colours[4], render::kDefaultPaletteColours[4]) << "two numbers";
  for (std::size_t i = 5; i < colours.size(); ++i) {
    EXPECT_EQ(colours[i], render::kDefaultPaletteColours[i]) << "line " << i + 1 << " missing";
  }
}

TEST(PaletteFileTest, TheWrittenFileReadsBackAndCarriesTheCustomColoursAfterTheBlanks) {
  editor::PaletteColours colours = render::kDefaultPaletteColours;
  colours[5] = {1, 2, 3};
  std::vector<Rgb> custom(16);
  custom[0] = {255, 0, 1};
  custom[15] = {0, 1, 0};
  std::istringstream text(editor::PaletteText(colours, &custom));
  std::vector<std::string> lines;
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 24u);
  EXPECT_EQ(lines[0], "   0   0   0");
  EXPECT_EQ(lines[5], "   1   2   3");
  // Custom colours are single numbers with red in the low byte: 255 + 0 * 256 + 1 * 65536 = 65791.
  // The first follows 56 blanks on its line.
  EXPECT_EQ(lines[8], std::string(56, ' ') + std::to_string(255 + 65536));
  EXPECT_EQ(lines[9], "0");
  EXPECT_EQ(lines[23], "256");
  EXPECT_EQ(editor::ParsePalette(lines), colours);
  // Three fields of four characters and a newline make 13 per colour.
  EXPECT_EQ(editor::PaletteText(colours).size(), 8u * 13u) << "only the colour lines";
}

}  // namespace
