#pragma once
// Conversions between the single-byte code pages of chart and interface files and UTF-8.
// A character that the target code page cannot hold becomes "?".
#include <string>
#include <string_view>

namespace platform {

std::string Cp1252ToUtf8(std::string_view bytes);
std::string Utf8ToCp1252(std::string_view text);
std::string Cp850ToUtf8(std::string_view bytes);
std::string Utf8ToCp850(std::string_view text);

char32_t Cp1252ToCodePoint(unsigned char byte);
char CodePointToCp1252(char32_t c);

// Byte for byte between the two code pages; "?" where the other page has no such character.
unsigned char Cp1252ToCp850(unsigned char byte);
unsigned char Cp850ToCp1252(unsigned char byte);

}  // namespace platform
