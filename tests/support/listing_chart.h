#pragma once
// A chart for the listings: rows of steps, Labels, a Connector and a Stop/Start.
#include "support/chart_builder.h"

namespace testing_support {

// Row 10: a Label, then Originate, Transport, Do Operation, Inspect and Destroy, each joined
// to the one before (the Do Operation by a Dotted Line); row 16: a Label, a Handle and a
// Connector at the end of the line through it; row 20: a Label and a Stop/Start; a free text
// at row 14.
void AddSummaryRows(ChartBuilder& b);

}  // namespace testing_support
