#pragma once
// The figures of a time report in the editor's report windows: a click on one of the longest
// steps brings it into the chart view behind the window.
#include "reports/time_figures.h"

namespace editor {

class FigureView;
class Shell;

FigureView* MakeFigureView(Shell& shell, const reports::TimeFigures& figures);

}  // namespace editor
