#pragma once
// Shortening long UTF-8 texts for display, counting characters rather than bytes.
#include <cstddef>
#include <string>

namespace viewer {

std::size_t Utf8Length(const std::string& text);

// The text itself when it has at most `longest` characters; otherwise its first `head`
// characters, "..." and its last `tail` characters.
std::string ElideMiddle(const std::string& text, std::size_t longest, std::size_t head,
                        std::size_t tail);

}  // namespace viewer
