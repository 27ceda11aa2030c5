#include "editor/report_files/report_figures.h"

#include <algorithm>

#include "editor/report_files/figure_view.h"
#include "editor/shell/shell.h"

namespace editor {
namespace {

// The step comes to stand this many columns and rows inside the view.
constexpr int kViewMargin = 4;

}  // namespace

FigureView* MakeFigureView(Shell& shell, const reports::TimeFigures& figures) {
  return new FigureView(figures, shell.chart().header.workingHoursPerDay,
                        [&shell](const reports::LongStep& step) {
                          shell.state().view.ViewOrigin = {std::max(step.column - kViewMargin, 1),
                                                           std::max(step.row - kViewMargin, 1)};
                          shell.RepaintWindow();
                        },
                        nullptr);
}

}  // namespace editor
