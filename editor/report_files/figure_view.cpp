/*
 * Shows a time report's figures in a widget and reports clicks on the longest steps. Each paint
 * draws the figures to the current size and stores the resulting layout; a mouse press is tested
 * against the rows of that stored layout, so clicks match what was last drawn.
 */
#include "editor/report_files/figure_view.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/qt/qt_surface.h"

namespace editor {
namespace {

constexpr int kMargin = 8;

}  // namespace

FigureView::FigureView(reports::TimeFigures figures, int hoursPerDay,
                       render::TimeFigureTexts texts,
                       std::function<void(const reports::LongStep&)> picked, QWidget* parent)
    : QWidget(parent),
      figures_(std::move(figures)),
      hoursPerDay_(hoursPerDay),
      texts_(std::move(texts)),
      picked_(std::move(picked)) {
  setObjectName(QStringLiteral("figures"));
  setMinimumWidth(360);
  setCursor(Qt::PointingHandCursor);
}

QRect FigureView::StepRow(std::size_t i) const {
  if (i >= layout_.longStepRows.size()) return {};
  const platform::Rect& r = layout_.longStepRows[i];
  // The drawn rectangle's right and bottom lie one past its last pixel, while QRect's corners are
  // inclusive: a right of 100 becomes 99.
  return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
}

void FigureView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  platform::QtSurface surface(painter, false);
  // Four fifths of the widget's font height, but at least 10: 20 gives 16, while 12 gives 9 and is
  // raised to 10.
  const int fontHeight = std::max(10, fontMetrics().height() * 4 / 5);
  layout_ = render::DrawTimeFigures(surface, figures_, texts_,
                                    {kMargin, kMargin, width() - kMargin, height() - kMargin},
                                    fontHeight, hoursPerDay_);
}

void FigureView::mousePressEvent(QMouseEvent* event) {
  for (std::size_t i = 0; i < layout_.longStepRows.size(); ++i) {
    if (StepRow(i).contains(event->position().toPoint())) {
      // Row i of the layout belongs to entry i of longest.
      if (picked_) picked_(figures_.longest[i]);
      return;
    }
  }
}

}  // namespace editor
