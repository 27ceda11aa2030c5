#pragma once
// Text widths for the model's text placement, measured with the vector font.
#include "model/text_placement.h"
#include "render/vector_font.h"

namespace render {

class VectorTextMeasure final : public model::TextWidthMeasure {
 public:
  // The font must outlive the measure.
  explicit VectorTextMeasure(const VectorFont& font) : font_(font) {}

  double WidthInCells(std::string_view text, char lineType, double widthFactor,
                      double spacingFactor) const override;

 private:
  const VectorFont& font_;
};

}  // namespace render
