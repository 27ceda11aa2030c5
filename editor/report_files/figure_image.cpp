/*
 * Draws a time report's figures onto an image of the greatest allowed height, then cuts it to the
 * height the drawing reports and saves that as a PNG. The height is known only after drawing, so
 * the cut has to follow it.
 */
#include "editor/report_files/figure_image.h"

#include <QImage>
#include <QPainter>
#include <QSaveFile>

#include "platform/qt/qt_surface.h"
#include "render/time_figures_drawing.h"

namespace editor {
namespace {

constexpr int kWidth = 1200;
constexpr int kMaxHeight = 4000;
constexpr int kMargin = 24;
constexpr int kFontHeight = 18;

}  // namespace

bool WriteFigureImage(const reports::TimeFigures& figures, int hoursPerDay,
                      const render::TimeFigureTexts& texts, const std::string& path) {
  QImage image(kWidth, kMaxHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  render::TimeFigureLayout layout;
  {
    QPainter painter(&image);
    platform::QtSurface surface(painter, false, &image);
    layout = render::DrawTimeFigures(surface, figures, texts,
                                     {kMargin, kMargin, kWidth - kMargin, kMaxHeight - kMargin},
                                     kFontHeight, hoursPerDay);
  }
  // Adds a margin above and below: a layout 500 high gives 548 pixels, and nothing exceeds 4000.
  const QImage drawn = image.copy(0, 0, kWidth, std::min(kMaxHeight, kMargin + layout.height + kMargin));
  QSaveFile file(QString::fromStdString(path));
  return file.open(QIODevice::WriteOnly) && drawn.save(&file, "PNG") && file.commit();
}

}  // namespace editor
