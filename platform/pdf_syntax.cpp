/*
 * Writes numbers and byte strings as PDF tokens, appended to the caller's string with no separator
 * added.
 */
#include "platform/pdf_syntax.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace platform {

void AppendPdfNumber(std::string& out, double value, int decimals) {
  char buffer[64];
  // Device coordinates are mostly whole: those take the integer conversion.
  if (value == std::trunc(value) && std::fabs(value) < 1e15) {
    const auto end = std::to_chars(buffer, buffer + sizeof buffer,
                                   static_cast<std::int64_t>(value)).ptr;
    out.append(buffer, end);
    return;
  }
  // Infinity, NaN and magnitudes from 1e15 up become 0, which also bounds the digits written to
  // the buffer.
  if (!std::isfinite(value) || std::fabs(value) >= 1e15) {
    out += '0';
    return;
  }
  char* end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed,
                            decimals).ptr;
  // Without decimals a final zero is part of the number: 10.4 gives "10", which must not shrink to
  // "1".
  if (decimals > 0) {
    while (end[-1] == '0') --end;
    if (end[-1] == '.') --end;
  }
  std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
  // -0.0004 at three decimals is "-0.000", which the trimming cuts to "-0".
  if (text == "-0") text = "0";
  out += text;
}

void AppendPdfString(std::string& out, std::string_view bytes) {
  out += '(';
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '(' || c == ')' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 32 || byte > 126) {
      // Three octal digits each time, so a digit that follows cannot join the escape: byte 233
      // becomes \351.
      out += '\\';
      out += static_cast<char>('0' + (byte >> 6));
      out += static_cast<char>('0' + ((byte >> 3) & 7));
      out += static_cast<char>('0' + (byte & 7));
    } else {
      out += c;
    }
  }
  out += ')';
}

}  // namespace platform
