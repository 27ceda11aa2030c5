#pragma once
// The pieces of PDF syntax that pages and fonts are written with: numbers as short as their
// precision allows and byte strings.
#include <string>
#include <string_view>

namespace platform {

// A number with at most `decimals` decimals and no trailing zeros: "12", "-0.5", "0.24".
void AppendPdfNumber(std::string& out, double value, int decimals = 3);

// A literal string "(...)": parentheses and backslashes escaped, bytes outside printable
// ASCII as octal escapes.
void AppendPdfString(std::string& out, std::string_view bytes);

}  // namespace platform
