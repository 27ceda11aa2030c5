/*
 * Builds comma-separated text: DelimitedText passes each field through DelimitedField, so the
 * commas it puts between fields are never mistaken for a field's own.
 */
#include "reports/delimited_text.h"

namespace reports {

std::string DelimitedField(std::string_view field) {
  if (field.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(field);
  std::string quoted = "\"";
  for (char c : field) {
    // The field 5" becomes "5""" with the enclosing quotes.
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

std::string DelimitedText(const std::vector<DelimitedRow>& rows) {
  std::string text;
  for (const DelimitedRow& row : rows) {
    for (std::size_t i = 0; i < row.size(); ++i) {
      if (i > 0) text += ',';
      text += DelimitedField(row[i]);
    }
    text += "\r\n";
  }
  return text;
}

}  // namespace reports
