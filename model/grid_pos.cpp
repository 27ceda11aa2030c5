/*
 * Converts cells between numbers and text. Row letters count from A = 1 with no zero digit, which
 * shapes the arithmetic in both directions.
 */
#include "model/grid_pos.h"

#include <cstdint>

namespace model {
namespace {

constexpr int kMaxParsedColumn = INT16_MAX;

bool IsUpperLetter(unsigned char c) { return c >= 'A' && c <= 'Z'; }

unsigned char Upper(unsigned char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 'a' + 'A') : c;
}

}  // namespace

std::string FormatGridPos(int row) {
  if (row <= 26) return std::string(1, static_cast<char>(64 + row));
  // Subtracting 1 first keeps Z as a last letter: row 52 gives q = 1 and "AZ", row 53 gives "BA".
  const int q = (row - 1) / 26;
  return {static_cast<char>(64 + q), static_cast<char>(64 + row - 26 * q)};
}

std::string FormatCell(int column, int row) {
  return FormatGridPos(row) + std::to_string(column);
}

int ParseGridPos(std::string_view text, int& column, int& row) {
  column = 1;
  row = 1;
  std::size_t i = 0;
  while (i < text.size() && static_cast<unsigned char>(text[i]) < 33) ++i;
  auto at = [&](std::size_t k) -> unsigned char {
    // Reading past the end yields 0, so a lone letter takes the one-letter branch below.
    return k < text.size() ? Upper(static_cast<unsigned char>(text[k])) : 0;
  };

  const unsigned char first = at(i);
  const unsigned char second = at(i + 1);
  if (!IsUpperLetter(first)) return 0;
  int parsedRow = 0;
  if (second <= 64) {
    parsedRow = first - 64;
    i += 1;
  } else {
    if (!IsUpperLetter(second)) return 0;
    parsedRow = (first - 64) * 26 + (second - 64);
    i += 2;
  }

  while (i < text.size() && text[i] == ' ') ++i;
  int parsedColumn = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return 0;
    parsedColumn = parsedColumn * 10 + (c - '0');
    // Testing after each digit stops a long number before the int can overflow.
    if (parsedColumn > kMaxParsedColumn) return 0;
  }
  column = parsedColumn;
  row = parsedRow;
  return 1;
}

}  // namespace model
