#pragma once
// The palette file "dcolors.xxx" in WorkDir: the eight palette colours a line each, red, green
// and blue right-aligned in four columns; after the palette dialog's OK also the colour
// chooser's sixteen custom colours.
#include <array>
#include <string>
#include <vector>

#include "render/palette.h"

namespace editor {

inline constexpr const char* kPaletteFileName = "dcolors.xxx";
inline constexpr int kCustomColours = 16;

using PaletteColours = std::array<platform::Rgb, render::kPaletteSize>;

// The colours of the file's first eight lines. A line that is missing or does not hold three
// numbers gives that colour's default; numbers are kept within 0..255.
PaletteColours ParsePalette(const std::vector<std::string>& lines);

// The eight colour lines; with custom colours, 56 blanks and then each as
// red + 256 green + 65536 blue on a line of its own.
std::string PaletteText(const PaletteColours& colours,
                        const std::vector<platform::Rgb>* custom = nullptr);

}  // namespace editor
