#pragma once
// The paste buffer as a chart to print: its symbols at the cells they were copied from, with
// their texts, so that a block print draws them as the chart painter draws any chart.
#include "model/chart.h"
#include "model/paste_buffer.h"

namespace editor {

model::Chart PasteBlockChart(const model::PasteBuffer& buffer);

}  // namespace editor
