/*
 * Converts the palette colours to and from the text of the palette file, leaving the reading and
 * writing of the file to the caller. Parsing goes line by line from the defaults, so a bad line
 * costs only its own colour. The writer's padded columns suit the reader: a channel has at most
 * three digits, so a blank stands before each number.
 */
#include "editor/settings/palette_file.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>

namespace editor {
namespace {

constexpr std::size_t kFieldWidth = 4;
constexpr std::size_t kCustomColoursIndent = 56;

// A decimal field of at most kFieldWidth characters after blanks, as "%4d" reads it.
std::optional<int> ScanField(const std::string& line, std::size_t& at) {
  while (at < line.size() && std::isspace(static_cast<unsigned char>(line[at]))) ++at;
  // The width counts from the first non-blank, sign included: "12345" yields 1234 and leaves "5"
  // for the next field. Four characters also keep std::stoi within int.
  const std::size_t end = std::min(line.size(), at + kFieldWidth);
  std::size_t digits = at;
  if (digits < end && (line[digits] == '-' || line[digits] == '+')) ++digits;
  const std::size_t firstDigit = digits;
  while (digits < end && std::isdigit(static_cast<unsigned char>(line[digits]))) ++digits;
  if (digits == firstDigit) return std::nullopt;
  const int value = std::stoi(line.substr(at, digits - at));
  at = digits;
  return value;
}

std::optional<platform::Rgb> ParseColour(const std::string& line) {
  std::size_t at = 0;
  int rgb[3];
  for (int& channel : rgb) {
    const auto value = ScanField(line, at);
    if (!value) return std::nullopt;
    // Clamped before the narrowing cast, so that 300 becomes 255 and does not wrap to 44.
    channel = std::clamp(*value, 0, 255);
  }
  return platform::Rgb{static_cast<std::uint8_t>(rgb[0]), static_cast<std::uint8_t>(rgb[1]),
                       static_cast<std::uint8_t>(rgb[2])};
}

}  // namespace

PaletteColours ParsePalette(const std::vector<std::string>& lines) {
  PaletteColours colours = render::kDefaultPaletteColours;
  for (std::size_t i = 0; i < colours.size() && i < lines.size(); ++i) {
    if (const auto colour = ParseColour(lines[i])) colours[i] = *colour;
  }
  return colours;
}

std::string PaletteText(const PaletteColours& colours, const std::vector<platform::Rgb>* custom) {
  std::string text;
  char line[32];
  for (const platform::Rgb& c : colours) {
    std::snprintf(line, sizeof line, "%4d%4d%4d\n", c.r, c.g, c.b);
    text += line;
  }
  if (custom != nullptr) {
    text.append(kCustomColoursIndent, ' ');
    for (const platform::Rgb& c : *custom) {
      // The long factors keep the sum in range where int is 16 bits. Red 255, green 128, blue 0
      // gives 255 + 32768 = 33023. Only the first number shares its line with the blanks.
      text += std::to_string(c.r + 256L * c.g + 65536L * c.b) + '\n';
    }
  }
  return text;
}

}  // namespace editor
