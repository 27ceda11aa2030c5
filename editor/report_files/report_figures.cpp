/*
 * Builds the figure view of a time report and ties its long steps to the chart.
 */
#include "editor/report_files/report_figures.h"

#include <algorithm>

#include "editor/report_files/figure_view.h"
#include "editor/shell/shell.h"

namespace editor {
FigureView* MakeFigureView(Shell& shell, const reports::TimeFigures& figures) {
  return new FigureView(figures, shell.chart().header.workingHoursPerDay,
                        render::TimeFigureTextsFrom(shell.lang()),
                        [&shell](const reports::LongStep& step) {
                          // Runs on a later click, so the shell must outlive the view.
                          shell.ShowReportedCell(step.column, step.row);
                        },
                        nullptr);
}

}  // namespace editor
