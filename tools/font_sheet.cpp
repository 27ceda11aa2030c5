// Draws every glyph of the vector font into a PNG sheet, so that a person can judge the whole
// font at the size of chart texts.
//   font_sheet <directory of vectors1.fnt> <png file> [<glyph height in pixels, default 20>]
// The table has a row per 16 codes (code page 850 order), each glyph over its advance box and
// baseline; sample lines below it are set in proportional pitch as the chart view sets them.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/codepage.h"
#include "platform/qt/qt_surface.h"
#include "render/vector_font.h"

namespace {

using render::VectorFont;

// Glyph box proportions of the chart view: height, width and letter spacing per unit of height.
constexpr double kWidthPerHeight = 0.09 * 0.9 / 0.145;
constexpr double kSpacingPerHeight = 0.055 * 1.1 / 0.145;

constexpr platform::Rgb kGuide{170, 190, 230};  // the advance, under the baseline
constexpr platform::Rgb kLabel{120, 120, 120};

class GlyphPainter {
 public:
  GlyphPainter(const VectorFont& font, platform::Surface& surface, double height)
      : font_(font), surface_(surface), height_(height), width_(height * kWidthPerHeight) {}

  double Width(int glyph) const { return font_.Advance[glyph] * width_ * 0.025; }
  double Spacing() const { return height_ * kSpacingPerHeight; }
  double Height() const { return height_; }

  // Strokes glyph g with its box top-left at (x, y), truncating to pixels as the charts do.
  void Draw(int glyph, double x, double y) {
    const render::GlyphRange range = render::GlyphPoints(font_, glyph);
    double previousX = 0, previousY = 0;
    for (int i = range.first; i < range.end; ++i) {
      const double px = static_cast<int>(x + font_.PointX[i] * width_ * 0.025);
      const double py = static_cast<int>(y + (100 - font_.PointY[i]) * height_ * 0.01);
      if (font_.PointPen[i] == VectorFont::kPenDraw) {
        surface_.MoveTo(px, py);
        surface_.LineTo(previousX, previousY);
        surface_.LineTo(px, py);
      }
      previousX = px;
      previousY = py;
    }
  }

  // Sets a code page 850 text in proportional pitch; returns the pen position after it.
  double DrawLine(const std::string& cp850, double x, double y) {
    for (unsigned char code : cp850) {
      const int glyph = code - 1;
      Draw(glyph, x, y);
      x += Width(glyph) + (code == ' ' ? 0 : Spacing());
    }
    return x;
  }

 private:
  const VectorFont& font_;
  platform::Surface& surface_;
  double height_, width_;
};

const char* const kSamples[] = {
    "THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG 0123456789",
    "the quick brown fox jumps over the lazy dog",
    "!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~",
    "ÀÁÂÃÄÅÆÇ ÈÉÊË ÌÍÎÏ ÐÑ ÒÓÔÕÖØ ÙÚÛÜ ÝÞß",
    "àáâãäåæç èéêë ìíîï ðñ òóôõöø ùúûü ýþÿ",
    "£¥¢¤ƒ ª º ¿¡ ®© ¬ ½ ¼ «» ×µ¦",
    "GRÜN STRAßE ÉTÉ SEÑOR FORÇA ÅRHUS ØRESUND 12:30",
};

void DrawTable(GlyphPainter& glyphs, platform::Surface& surface, int cellWidth, int cellHeight,
               int labelHeight) {
  surface.SetFont({"Sans", labelHeight - 2, false});
  for (int code = 1; code <= VectorFont::kGlyphs; ++code) {
    const int left = (code % 16) * cellWidth + 8;
    const int top = (code / 16) * cellHeight + 4;
    surface.SetTextColour(kLabel);
    surface.DrawText(left, top, std::to_string(code));
    const int glyph = code - 1;
    const double boxTop = top + labelHeight + glyphs.Height() * 0.25;
    const int baseline = static_cast<int>(boxTop + glyphs.Height());
    surface.SetPen({kGuide});
    surface.MoveTo(left, baseline + 2);
    surface.LineTo(left + glyphs.Width(glyph) + 1, baseline + 2);
    surface.SetPen({});
    glyphs.Draw(glyph, left, boxTop);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) {
    std::fprintf(stderr, "usage: font_sheet <directory of vectors1.fnt> <png file> [height]\n");
    return 2;
  }
  const double height = argc == 4 ? std::atof(argv[3]) : 20.0;
  if (height < 4 || height > 400) {
    std::fprintf(stderr, "font_sheet: glyph height must be 4..400 pixels\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);

  VectorFont font;
  platform::SilentMessages messages;
  if (render::LoadVectorFont(font, argv[1], messages) != 0) {
    std::fprintf(stderr, "font_sheet: cannot load a font from %s\n", argv[1]);
    return 1;
  }

  const int labelHeight = 12;
  const int cellWidth = static_cast<int>(height * 3.2);
  const int cellHeight = static_cast<int>(labelHeight + height * 1.9);
  const int lineHeight = static_cast<int>(height * 1.8);
  const int tableHeight = 16 * cellHeight + 8;
  const int samples = static_cast<int>(std::size(kSamples));
  QImage image(16 * cellWidth + 16, tableHeight + samples * lineHeight + 16, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  platform::QtSurface surface(painter, false, &image);
  GlyphPainter glyphs(font, surface, height);

  DrawTable(glyphs, surface, cellWidth, cellHeight, labelHeight);
  for (int i = 0; i < samples; ++i)
    glyphs.DrawLine(platform::Utf8ToCp850(kSamples[i]), 8, tableHeight + i * lineHeight + height * 0.3);
  painter.end();

  if (!image.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
    std::fprintf(stderr, "font_sheet: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
