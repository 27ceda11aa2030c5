#pragma once
// The text form of a grid cell: the row as one or two letters, the column in decimal after
// it, with no separator ("G42" is row 7, column 42).
#include <string>
#include <string_view>

namespace model {

// The row letters: rows up to 26 are one letter (code 64 + row), higher rows two letters.
// Meaningful for rows 0 to 702 ("ZZ").
std::string FormatGridPos(int row);

// Row letters followed by the column: FormatCell(42, 7) is "G42".
std::string FormatCell(int column, int row);

// Reads a cell written as above. Leading blanks and control characters are skipped, lower
// case is accepted, blanks may separate the letters from the digits. Returns 1 with the cell,
// or 0 with column 1 and row 1 when the text is not one or two letters A-Z followed by
// digits only, or when the column does not fit in 16 bits.
int ParseGridPos(std::string_view text, int& column, int& row);

}  // namespace model
