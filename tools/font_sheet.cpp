// Draws every glyph of the vector font into a PNG sheet, so that a person can judge the whole
// font at the size of chart texts.
//   font_sheet <directory of vectors1.fnt> <png file> [<glyph height in pixels, default 20>]
// The table has a row per 16 codes (code page 850 order), each glyph over its advance box and
// baseline. Below it, sample lines are set as the chart view sets its texts: at the table's
// height, then at 6 and 9 pixels (the text of the Normal zoom on common screens), each of
// these beside a copy enlarged pixel for pixel.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "platform/qt/qt_surface.h"
#include "render/canvas.h"
#include "render/chart_text.h"
#include "render/vector_font.h"
#include "render/view_geometry.h"

namespace {

using render::VectorFont;

constexpr platform::Rgb kGuide{170, 190, 230};  // the advance, under the baseline
constexpr platform::Rgb kLabel{120, 120, 120};

constexpr double kSmallHeights[] = {6, 9};
constexpr int kEnlargement = 4;

// Glyph width per unit of glyph height in the chart view.
constexpr double kWidthPerHeight = render::kTextWidthFactor * 0.9 / render::kTextHeightFactor;

// The chart view's text style for glyphs `height` pixels tall.
render::TextStyle ChartStyle(double height) {
  const double cell = height / render::kTextHeightFactor;
  return {1, height, render::kTextWidthFactor * cell, render::kTextSpacingFactor * cell};
}

// Strokes glyph g with its box top-left at (x, y), truncating to pixels as the charts do.
void DrawGlyph(const VectorFont& font, platform::Surface& surface, int glyph, double x, double y,
               double height) {
  const double width = height * kWidthPerHeight;
  const render::GlyphRange range = render::GlyphPoints(font, glyph);
  double previousX = 0, previousY = 0;
  for (int i = range.first; i < range.end; ++i) {
    const double px = static_cast<int>(x + font.PointX[i] * width * 0.025);
    const double py = static_cast<int>(y + (100 - font.PointY[i]) * height * 0.01);
    if (font.PointPen[i] == VectorFont::kPenDraw) {
      surface.MoveTo(px, py);
      surface.LineTo(previousX, previousY);
      surface.LineTo(px, py);
    }
    previousX = px;
    previousY = py;
  }
}

// Chart texts as a user types them (Windows-1252, whose letters from 192 up reach the font
// through the code page 850 translation); the texts keep their case (the PREFCASE setting).
const char* const kSamples[] = {
    "THE QUICK BROWN FOX JUMPS OVER THE LAZY",
    "DOG 0123456789 O0O0 100 DOOR MUM UNUSUAL",
    "BY: BUYER  WHERE: PURCHASING  NO. 12;",
    "MIMIC WOW HUM VOW IS IT OK? YES! 1/2",
    "the quick brown fox jumps over the lazy",
    "dog: i j ; ! ? ijij minimum jiffy",
    "!\"#$%&'()*+,-./:;<=>?@[\\]^_`|~",  // without the braces, which turn bold
    "ÀÁÂÃÄÅÆÇ ÈÉÊË ÌÍÎÏ ÐÑ ÒÓÔÕÖ ÙÚÛÜ Ý",
    "àáâãäåæç èéêë ìíîï ðñ òóôõö ùúûü ýÿ",
    "GRÜN ÉTÉ SEÑOR FORÇA ÅRHUS ÆBLE KÖLN",
};
constexpr int kSampleCount = static_cast<int>(std::size(kSamples));

double LineHeight(double height) { return height * 1.8; }

// The sample lines, their tops `LineHeight` apart from (x, y).
void DrawSamples(const VectorFont& font, platform::Surface& surface, double height, double x,
                 double y) {
  render::RenderState state;
  state.prefCase = true;
  render::Canvas canvas(surface, state);
  for (int i = 0; i < kSampleCount; ++i) {
    render::DrawChartText(canvas, font, platform::Utf8ToCp1252(kSamples[i]), x,
                          y + i * LineHeight(height), ChartStyle(height), render::kProportional,
                          false);
  }
}

// The widest sample line at `height`, in pixels.
double SamplesWidth(const VectorFont& font, double height) {
  const render::TextStyle style = ChartStyle(height);
  double widest = 0;
  for (const char* sample : kSamples) {
    const double cells = render::MeasureChartText(font, platform::Utf8ToCp1252(sample), 0,
                                                  style.scale, style.width, style.spacing, 1);
    widest = std::max(widest, cells);
  }
  return widest;
}

// The samples at a small height into an image of their own, for the sheet to show as they
// are and enlarged.
QImage SmallSamples(const VectorFont& font, double height) {
  QImage image(static_cast<int>(SamplesWidth(font, height)) + 8,
               static_cast<int>(kSampleCount * LineHeight(height)) + 4, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  platform::QtSurface surface(painter, false, &image);
  DrawSamples(font, surface, height, 4, height * 0.4);
  return image;
}

void DrawTable(const VectorFont& font, platform::Surface& surface, double height, int cellWidth,
               int cellHeight, int labelHeight) {
  surface.SetFont({"Sans", labelHeight - 2, false});
  for (int code = 1; code <= VectorFont::kGlyphs; ++code) {
    const int left = (code % 16) * cellWidth + 8;
    const int top = (code / 16) * cellHeight + 4;
    surface.SetTextColour(kLabel);
    surface.DrawText(left, top, std::to_string(code));
    const int glyph = code - 1;
    // Room above the box for the marks of accented capitals.
    const double boxTop = top + labelHeight + height * 0.35;
    const int baseline = static_cast<int>(boxTop + height);
    surface.SetPen({kGuide});
    surface.MoveTo(left, baseline + 2);
    surface.LineTo(left + font.Advance[glyph] * height * kWidthPerHeight * 0.025 + 1,
                   baseline + 2);
    surface.SetPen({});
    DrawGlyph(font, surface, glyph, left, boxTop, height);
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
  const int cellHeight = static_cast<int>(labelHeight + height * 2.0);
  const int tableWidth = 16 * cellWidth + 16;
  const int tableHeight = 16 * cellHeight + 8;
  const int samplesHeight = static_cast<int>(kSampleCount * LineHeight(height)) + 8;

  std::vector<QImage> small;
  int width = std::max(tableWidth, static_cast<int>(SamplesWidth(font, height)) + 16);
  int totalHeight = tableHeight + samplesHeight;
  for (double h : kSmallHeights) {
    const QImage& image = small.emplace_back(SmallSamples(font, h));
    width = std::max(width, 8 + image.width() + 16 + kEnlargement * image.width() + 8);
    totalHeight += kEnlargement * image.height() + 24;
  }

  QImage sheet(width, totalHeight, QImage::Format_RGB32);
  sheet.fill(Qt::white);
  QPainter painter(&sheet);
  {
    platform::QtSurface surface(painter, false, &sheet);
    DrawTable(font, surface, height, cellWidth, cellHeight, labelHeight);
    DrawSamples(font, surface, height, 8, tableHeight + height * 0.4);
  }
  int top = tableHeight + samplesHeight;
  for (std::size_t i = 0; i < small.size(); ++i) {
    const QImage& image = small[i];
    painter.setPen(QColor(kLabel.r, kLabel.g, kLabel.b));
    painter.drawText(8, top + 12, QString("%1 pixels, as drawn and enlarged %2 times")
                                      .arg(kSmallHeights[i]).arg(kEnlargement));
    painter.drawImage(8, top + 20, image);
    const QRect enlarged(8 + image.width() + 16, top + 20, kEnlargement * image.width(),
                         kEnlargement * image.height());
    painter.drawImage(enlarged, image);  // without smoothing: each pixel a square
    top += enlarged.height() + 24;
  }
  painter.end();

  if (!sheet.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
    std::fprintf(stderr, "font_sheet: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
