#include "render/vector_font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/codepage.h"
#include "render/view_geometry.h"
#include "support/scripted_ui.h"
#include "support/shipped_files.h"

namespace {

namespace fs = std::filesystem;
using render::GlyphPoints;
using render::GlyphRange;
using render::LoadVectorFont;
using render::VectorFont;

constexpr int kMessageFont = 26;

std::string ShippedFontDir() { return testing_support::ShippedFilesFolder().string(); }

// A font whose glyph g owns points g*2 .. g*2+1, all in range.
VectorFont TwoPointFont() {
  VectorFont font;
  for (int g = 0; g < VectorFont::kGlyphs; ++g)
    font.GlyphStart[g] = static_cast<std::uint16_t>(2 * g + 1);
  return font;
}

class FontFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("vector_font_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  void WriteFontFile(const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(dir_ / "vectors1.fnt", std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  std::string Dir() const { return dir_.string(); }

  testing_support::RecordingMessages messages_;

 private:
  fs::path dir_;
};

TEST(VectorFontLayout, EncodesEveryFieldAtItsOffsetLittleEndian) {
  VectorFont font = TwoPointFont();
  font.GlyphStart[1] = 0x0102;
  font.Advance[0] = -3;
  font.Advance[239] = 40;
  font.PointX[0] = -1;
  font.PointY[1489] = 100;
  font.PointPen[0] = VectorFont::kPenDraw;

  const std::vector<std::uint8_t> bytes = render::EncodeVectorFont(font);
  ASSERT_EQ(bytes.size(), 5190u);
  EXPECT_EQ(bytes[0], 0x01);  // GlyphStart[0] = 1
  EXPECT_EQ(bytes[2], 0x02);
  EXPECT_EQ(bytes[3], 0x01);
  EXPECT_EQ(bytes[480], 0xFD);
  EXPECT_EQ(bytes[719], 40);
  EXPECT_EQ(bytes[720], 0xFF);
  EXPECT_EQ(bytes[2210 + 1489], 100);
  EXPECT_EQ(bytes[3700], VectorFont::kPenDraw);

  VectorFont decoded;
  ASSERT_TRUE(render::DecodeVectorFont(bytes, decoded));
  EXPECT_EQ(decoded.GlyphStart, font.GlyphStart);
  EXPECT_EQ(decoded.Advance, font.Advance);
  EXPECT_EQ(decoded.PointX, font.PointX);
  EXPECT_EQ(decoded.PointY, font.PointY);
  EXPECT_EQ(decoded.PointPen, font.PointPen);
}

TEST(VectorFontLayout, GlyphRangesEndAtTheNextGlyphAndStayInsideThePoints) {
  VectorFont font = TwoPointFont();
  font.GlyphStart[10] = 30;  // glyph 9 grows, glyph 10 now starts after glyph 11's start
  font.GlyphStart[12] = 1491;

  struct Case {
    int glyph;
    int first, end;
  };
  const Case cases[] = {
      {0, 0, 2},      {9, 18, 29},  // ends where glyph 10 starts
      {10, 0, 0},                   // its successor starts before it: no points
      {11, 22, 1490},               // runs to the end of the point arrays
      {12, 0, 0},                   // starts at the end
      {238, 476, 478}, {239, 0, 0},  // the last glyph has no successor
      {-1, 0, 0},     {240, 0, 0},
  };
  for (const Case& c : cases) {
    const GlyphRange range = GlyphPoints(font, c.glyph);
    EXPECT_EQ(range.first, c.first) << "glyph " << c.glyph;
    EXPECT_EQ(range.end, c.end) << "glyph " << c.glyph;
  }
}

TEST_F(FontFileTest, LoadsAWellFormedFileOnceAndIgnoresItAfterwards) {
  VectorFont written = TwoPointFont();
  written.Advance[64] = 36;
  WriteFontFile(render::EncodeVectorFont(written));

  VectorFont font;
  EXPECT_EQ(LoadVectorFont(font, Dir(), messages_), 0);
  EXPECT_TRUE(font.loaded);
  EXPECT_EQ(font.Advance[64], 36);

  // Already loaded: the file is not read again, so a broken file no longer matters.
  WriteFontFile({1, 2, 3});
  EXPECT_EQ(LoadVectorFont(font, Dir(), messages_), 0);
  EXPECT_EQ(font.Advance[64], 36);
  EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(FontFileTest, RefusesMissingShortAndOutOfRangeFilesWithMessage26) {
  const std::vector<std::uint8_t> good = render::EncodeVectorFont(TwoPointFont());
  auto withStart = [&good](int glyph, int start) {
    std::vector<std::uint8_t> bytes = good;
    bytes[2 * glyph] = static_cast<std::uint8_t>(start & 0xFF);
    bytes[2 * glyph + 1] = static_cast<std::uint8_t>(start >> 8);
    return bytes;
  };
  struct Case {
    const char* name;
    std::optional<std::vector<std::uint8_t>> file;  // nullopt: no file at all
    int result;
  };
  const Case cases[] = {
      {"missing", std::nullopt, -1},
      {"empty", std::vector<std::uint8_t>{}, -2},
      {"one byte short", std::vector<std::uint8_t>(good.begin(), good.end() - 1), -2},
      {"start 0 (before the first point)", withStart(5, 0), -2},
      {"start past the end", withStart(236, 1492), -2},
      {"huge start in the last entry", withStart(239, 0xFFFF), -2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(fs::path(Dir()) / "vectors1.fnt");
    if (c.file) WriteFontFile(*c.file);
    messages_.shown.clear();

    VectorFont font;
    EXPECT_EQ(LoadVectorFont(font, Dir(), messages_), c.result);
    EXPECT_FALSE(font.loaded);
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0].number, kMessageFont);
    EXPECT_EQ(messages_.shown[0].severity, platform::Severity::Error);
  }
}

TEST_F(FontFileTest, AcceptsAStartOnePastTheLastPointAndTrailingBytes) {
  std::vector<std::uint8_t> bytes = render::EncodeVectorFont(TwoPointFont());
  bytes[2 * 239] = 1491 & 0xFF;
  bytes[2 * 239 + 1] = 1491 >> 8;
  bytes.push_back(0x55);
  WriteFontFile(bytes);

  VectorFont font;
  EXPECT_EQ(LoadVectorFont(font, Dir(), messages_), 0);
  EXPECT_EQ(font.GlyphStart[239], 1491);
  EXPECT_TRUE(messages_.shown.empty());
}

// The font file the build ships beside the programs.
class ShippedFontTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    platform::SilentMessages messages;
    result_ = LoadVectorFont(font_, ShippedFontDir(), messages);
  }
  static bool HasInk(int code) {
    const GlyphRange range = GlyphPoints(font_, code - 1);
    return range.end > range.first;
  }

  static inline VectorFont font_;
  static inline int result_ = -99;
};

TEST_F(ShippedFontTest, LoadsFromTheProgramDirectory) {
  ASSERT_EQ(result_, 0) << "vectors1.fnt not found in " << ShippedFontDir();
  EXPECT_TRUE(font_.loaded);
}

TEST_F(ShippedFontTest, EveryGlyphStartsWithAMoveAndOwnsAnAscendingRange) {
  ASSERT_EQ(result_, 0);
  // Drawing starts each glyph from the device origin: a first drawing point would draw a line
  // from there. Codes up to 237 are the ones drawing can reach.
  int previousEnd = 0;
  for (int g = 0; g < 237; ++g) {
    const GlyphRange range = GlyphPoints(font_, g);
    if (range.end == range.first) continue;
    EXPECT_EQ(range.first, previousEnd) << "glyph " << g << " does not follow the one before";
    EXPECT_NE(font_.PointPen[range.first], VectorFont::kPenDraw) << "glyph " << g;
    previousEnd = range.end;
  }
}

TEST_F(ShippedFontTest, HasInkForAsciiAndEveryTranslatedLetter) {
  ASSERT_EQ(result_, 0);
  for (int code = 33; code <= 126; ++code) EXPECT_TRUE(HasInk(code)) << "code " << code;
  // Chart texts reach the font through the Windows-1252 to code page 850 translation, which
  // turns these seven into the digit 0.
  const std::string toZero = platform::Utf8ToCp1252("×ØÞß÷øþ");
  for (int byte = 192; byte <= 255; ++byte) {
    if (toZero.find(static_cast<char>(byte)) != std::string::npos) continue;
    const int code = platform::Cp1252ToCp850(static_cast<unsigned char>(byte));
    EXPECT_TRUE(HasInk(code)) << "byte " << byte << " -> code " << code;
  }
}

TEST_F(ShippedFontTest, SpaceAdvancesWithoutInk) {
  ASSERT_EQ(result_, 0);
  EXPECT_FALSE(HasInk(' '));
  EXPECT_GT(font_.Advance[' ' - 1], 0);
}

TEST_F(ShippedFontTest, CapitalsFillTheBoxAndAccentedCapitalsCarryTheirMarksAboveIt) {
  ASSERT_EQ(result_, 0);
  // Plain capitals stay inside the glyph box (only Q's tail reaches below it).
  for (unsigned char code : std::string("ABCDEFGHIJKLMNOPRSTUVWXYZ")) {
    const GlyphRange range = GlyphPoints(font_, code - 1);
    for (int i = range.first; i < range.end; ++i) {
      EXPECT_GE(font_.PointY[i], 0) << "code " << int(code);
      EXPECT_LE(font_.PointY[i], 100) << "code " << int(code);
    }
  }
  // An accented capital is its capital at full height followed by its mark above the box:
  // a shrunken letter reads as lower case at chart sizes. Stacked lines are 138 units apart,
  // so the marks (at most 127, the largest y a point holds) never reach the line above.
  struct Case {
    const char* accented;
    char base;
  };
  const Case cases[] = {{"ÀÁÂÃÄÅ", 'A'}, {"ÈÉÊË", 'E'}, {"ÌÍÎÏ", 'I'}, {"Ñ", 'N'},
                        {"ÒÓÔÕÖ", 'O'}, {"ÙÚÛÜ", 'U'}, {"Ý", 'Y'}};
  for (const Case& c : cases) {
    const GlyphRange base = GlyphPoints(font_, c.base - 1);
    for (unsigned char code : platform::Utf8ToCp850(c.accented)) {
      SCOPED_TRACE("code " + std::to_string(code));
      const GlyphRange range = GlyphPoints(font_, code - 1);
      const int baseCount = base.end - base.first;
      ASSERT_GT(range.end - range.first, baseCount);
      for (int k = 0; k < baseCount; ++k) {
        EXPECT_EQ(font_.PointX[range.first + k], font_.PointX[base.first + k]) << "point " << k;
        EXPECT_EQ(font_.PointY[range.first + k], font_.PointY[base.first + k]) << "point " << k;
      }
      for (int i = range.first + baseCount; i < range.end; ++i)
        EXPECT_GT(font_.PointY[i], 100) << "mark point " << i - range.first;
    }
  }
}

// The polylines of a glyph: each a move followed by the points drawn from it.
std::vector<std::vector<int>> Polylines(const VectorFont& font, int glyph) {
  std::vector<std::vector<int>> lines;
  const GlyphRange range = GlyphPoints(font, glyph);
  for (int i = range.first; i < range.end; ++i) {
    if (font.PointPen[i] != VectorFont::kPenDraw) {
      lines.push_back({i});
    } else if (!lines.empty()) {
      lines.back().push_back(i);
    }
  }
  std::erase_if(lines, [](const std::vector<int>& line) { return line.size() < 2; });
  return lines;
}

// Glyph metrics of the chart view for texts `height` pixels high: pixels per font unit.
struct PixelsPerUnit {
  double x, y;
};
PixelsPerUnit ChartTextPixels(double height) {
  const double cell = height / render::kTextHeightFactor;
  return {render::kTextWidthFactor * cell * 0.9 * 0.025, height * 0.01};
}

TEST_F(ShippedFontTest, NoStrokeVanishesInFivePixelText) {
  ASSERT_EQ(result_, 0);
  // Every point is truncated to a pixel, and a polyline whose points all fall in one pixel
  // draws nothing. One at least a pixel long on either axis keeps its ends in two pixels
  // wherever the text starts: dots, ticks and marks included.
  const PixelsPerUnit pixels = ChartTextPixels(5);
  for (int g = 0; g < 237; ++g) {
    for (const std::vector<int>& line : Polylines(font_, g)) {
      const auto [left, right] = std::minmax_element(line.begin(), line.end(), [](int a, int b) {
        return font_.PointX[a] < font_.PointX[b];
      });
      const auto [low, high] = std::minmax_element(line.begin(), line.end(), [](int a, int b) {
        return font_.PointY[a] < font_.PointY[b];
      });
      const double across = (font_.PointX[*right] - font_.PointX[*left]) * pixels.x;
      const double down = (font_.PointY[*high] - font_.PointY[*low]) * pixels.y;
      EXPECT_TRUE(across >= 1 || down >= 1)
          << "code " << g + 1 << ", polyline from point " << line.front() - GlyphPoints(font_, g).first;
    }
  }
}

TEST_F(ShippedFontTest, DotsStayApartFromTheirStemsInSixPixelText) {
  ASSERT_EQ(result_, 0);
  // Two pixel rows between a dot's end and its stem's leave one row blank wherever the text
  // starts, so ":" never joins into a bar nor "i" into an "l".
  const PixelsPerUnit pixels = ChartTextPixels(6);
  for (unsigned char code : platform::Utf8ToCp850(".:;!?ij¡¿")) {
    SCOPED_TRACE("code " + std::to_string(code));
    std::vector<std::pair<int, int>> spans;  // of each polyline, lowest and highest y
    for (const std::vector<int>& line : Polylines(font_, code - 1)) {
      int low = 127, high = -128;
      for (int i : line) {
        low = std::min<int>(low, font_.PointY[i]);
        high = std::max<int>(high, font_.PointY[i]);
      }
      spans.emplace_back(low, high);
    }
    std::sort(spans.begin(), spans.end());
    for (std::size_t k = 1; k < spans.size(); ++k)
      EXPECT_GE((spans[k].first - spans[k - 1].second) * pixels.y, 2.0) << "gap above part " << k;
  }
}

TEST_F(ShippedFontTest, SetsWordsAndLookalikesApartInSixPixelText) {
  ASSERT_EQ(result_, 0);
  const PixelsPerUnit pixels = ChartTextPixels(6);
  const double letterGap = render::kTextSpacingFactor * (6 / render::kTextHeightFactor) * 1.1;
  // A space adds its advance to the letter gap before it: words stand well apart.
  EXPECT_GE(letterGap + font_.Advance[' ' - 1] * pixels.x, 2.5 * letterGap);
  // The letter O is a pixel wider than the digit 0.
  EXPECT_GE((font_.Advance['O' - 1] - font_.Advance['0' - 1]) * pixels.x, 1.0);
}

}  // namespace
