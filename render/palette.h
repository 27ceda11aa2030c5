#pragma once
// The eight symbol colours of a chart view, each with its solid one-unit pen and its brush.
#include <array>

#include "platform/surface.h"

namespace render {

inline constexpr int kPaletteSize = 8;

inline constexpr std::array<platform::Rgb, kPaletteSize> kDefaultPaletteColours{{
    {0, 0, 0},
    {0, 0, 255},
    {0, 255, 0},
    {255, 0, 0},
    {255, 128, 0},
    {255, 0, 255},
    {255, 255, 0},
    {0, 255, 255},
}};

struct Palette {
  std::array<platform::Rgb, kPaletteSize> colours = kDefaultPaletteColours;

  // An index outside 0..7 names colour 0, as the colour settings read such values.
  platform::Rgb Colour(int index) const {
    return colours[index >= 0 && index < kPaletteSize ? index : 0];
  }
  platform::Pen PenOf(int index) const { return platform::Pen{Colour(index)}; }
  platform::Brush BrushOf(int index) const { return platform::Brush{Colour(index)}; }
};

}  // namespace render
