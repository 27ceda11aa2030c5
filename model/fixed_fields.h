#pragma once
// Numbers in the fixed-width fields of the scratch and path files ("%4d" and the like):
// right-aligned, blanks before the digits counting as zeros.
#include <string_view>

namespace model {

// Reads one field: blanks, an optional minus sign, then digits to its end. False for anything
// else, an empty field included.
bool ParseFixedField(std::string_view field, int& value);

}  // namespace model
