/*
 * Counts and shortens UTF-8 text by finding the bytes at which characters start.
 */
#include "viewer/elided_text.h"

#include <vector>

namespace viewer {
namespace {

// Continuation bytes have the form 10xxxxxx, so a two-byte letter counts once.
bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

}  // namespace

std::size_t Utf8Length(const std::string& text) {
  std::size_t count = 0;
  for (char c : text) count += StartsCharacter(c);
  return count;
}

std::string ElideMiddle(const std::string& text, std::size_t longest, std::size_t head,
                        std::size_t tail) {
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (StartsCharacter(text[i])) starts.push_back(i);
  }
  if (starts.size() <= longest) return text;
  // Both cuts fall on character starts, so no multi-byte character is split.
  return text.substr(0, starts[head]) + "..." + text.substr(starts[starts.size() - tail]);
}

}  // namespace viewer
