#pragma once
// The figures of a time report in its window, drawn as the printed page draws them; a click on
// one of the longest steps picks it.
#include <QWidget>
#include <functional>

#include "render/time_figures_drawing.h"
#include "reports/time_figures.h"

namespace editor {

class FigureView final : public QWidget {
  Q_OBJECT

 public:
  FigureView(reports::TimeFigures figures, int hoursPerDay, render::TimeFigureTexts texts,
             std::function<void(const reports::LongStep&)> picked, QWidget* parent);

  QSize sizeHint() const override { return {560, 420}; }
  // Where the step's row was drawn last; empty before the first paint.
  QRect StepRow(std::size_t i) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  reports::TimeFigures figures_;
  int hoursPerDay_;
  render::TimeFigureTexts texts_;
  std::function<void(const reports::LongStep&)> picked_;
  render::TimeFigureLayout layout_;
};

}  // namespace editor
