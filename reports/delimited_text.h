#pragma once
// Delimited text as RFC 4180 has it: fields separated by commas, a field that holds a comma, a
// double quote or a line break enclosed in double quotes with its quotes doubled, and each row
// ended by CR LF. The reports write their comma-separated files in it, in UTF-8.
#include <string>
#include <string_view>
#include <vector>

namespace reports {

using DelimitedRow = std::vector<std::string>;

// The field as it stands in a row: quoted where it must be.
std::string DelimitedField(std::string_view field);
// The rows, each ended by CR LF.
std::string DelimitedText(const std::vector<DelimitedRow>& rows);

}  // namespace reports
