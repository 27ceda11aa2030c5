/*
 * Scans one text field left to right, storing the result only once the whole field is accepted.
 */
#include "model/fixed_fields.h"

namespace model {

bool ParseFixedField(std::string_view field, int& value) {
  std::size_t i = 0;
  while (i < field.size() && field[i] == ' ') ++i;
  bool negative = false;
  if (i < field.size() && field[i] == '-') {
    negative = true;
    ++i;
  }
  // A lone minus is refused; a field of blanks gives 0.
  if (i == field.size() && (negative || field.empty())) return false;
  int v = 0;
  for (; i < field.size(); ++i) {
    if (field[i] < '0' || field[i] > '9') return false;
    v = v * 10 + (field[i] - '0');
  }
  value = negative ? -v : v;
  return true;
}

}  // namespace model
