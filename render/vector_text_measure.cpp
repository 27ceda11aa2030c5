#include "render/vector_text_measure.h"

#include "render/chart_text.h"

namespace render {

// The factors are fractions of a cell, so a cell of one unit gives the width in cells.
double VectorTextMeasure::WidthInCells(std::string_view text, char lineType, double widthFactor,
                                       double spacingFactor) const {
  return MeasureChartText(font_, text, lineType, 1, widthFactor, spacingFactor, 1);
}

}  // namespace render
