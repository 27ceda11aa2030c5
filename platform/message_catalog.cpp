/*
 * Splits a text file into numbered lines and composes the text of a message box from one of them.
 * Open reads the file and replaces the object with one built by the constructor, which does the
 * splitting. Compose cuts heading and text by byte position before converting to UTF-8, because a
 * converted character may take more than one byte.
 */
#include "platform/message_catalog.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/codepage.h"

namespace platform {
namespace {

bool IsUtf8Continuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// True when the bytes are well-formed UTF-8 and hold at least one non-ASCII character.
bool IsNonAsciiUtf8(std::string_view text) {
  bool nonAscii = false;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 1;
    // Bytes 80 to C1 and F5 to FF cannot begin a UTF-8 sequence; they match none of the ranges and
    // end in the refusal below.
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
    } else if (lead >= 0x80) {
      return false;
    }
    if (i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      if (!IsUtf8Continuation(static_cast<unsigned char>(text[i + k]))) return false;
    }
    nonAscii = nonAscii || length > 1;
    i += length;
  }
  return nonAscii;
}

std::string InsertToUtf8(std::string_view insert) {
  // A lone byte E9 is not valid UTF-8 and is converted from Windows-1252, while the pair C3 A9 is
  // kept as it is. Plain ASCII is the same either way.
  return IsNonAsciiUtf8(insert) ? std::string(insert) : Cp1252ToUtf8(insert);
}

// Catalogue text as UTF-8 with every backslash-n turned into a line break.
std::string TextToUtf8(std::string_view text) {
  std::string broken;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      broken += '\n';
      ++i;
    } else {
      broken += text[i];
    }
  }
  return Cp1252ToUtf8(broken);
}

std::string_view TrimTrailingBlanks(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

}  // namespace

MessageCatalog::MessageCatalog(std::string_view contents) {
  // Empty lines are stored too, since dropping one would shift the number of each later message. A
  // line break at the very end adds no further line.
  while (!contents.empty()) {
    const std::size_t end = contents.find('\n');
    std::string_view line = contents.substr(0, end);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    lines_.emplace_back(line);
    if (end == std::string_view::npos) break;
    contents.remove_prefix(end + 1);
  }
}

int MessageCatalog::Open(const std::string& path) {
  std::error_code error;
  // With the error code argument a missing path gives false instead of an exception. A failed Open
  // leaves the lines already held as they were.
  if (!std::filesystem::is_regular_file(path, error)) return -1;
  std::ifstream in(path, std::ios::binary);
  if (!in) return -1;
  const std::string contents{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  *this = MessageCatalog(contents);
  return 1;
}

int MessageCatalog::MessageCount() const { return static_cast<int>(lines_.size()); }

std::optional<std::string_view> MessageCatalog::Line(int n) const {
  if (n < 1 || n > MessageCount()) return std::nullopt;
  return lines_[static_cast<std::size_t>(n - 1)];
}

std::string MessageCatalog::Compose(int n, std::string_view insert) const {
  const std::optional<std::string_view> line = Line(n);
  if (!line || line->empty()) return "Message " + std::to_string(n);
  // substr throws when its start lies beyond the end, so a line too short to hold a text gets an
  // empty one.
  std::string_view text = line->size() > kTextStart ? line->substr(kTextStart) : "";
  std::string out = Cp1252ToUtf8(TrimTrailingBlanks(line->substr(0, kHeadingLength)));
  out += '\n';
  // The mark is sought before the insert is added, so only the catalogue's own "%s" can match;
  // without one the insert is not shown.
  const std::size_t mark = text.find("%s");
  if (mark == std::string_view::npos) return out + TextToUtf8(text);
  out += TextToUtf8(text.substr(0, mark));
  out += InsertToUtf8(insert);
  out += TextToUtf8(text.substr(mark + 2));
  return out;
}

}  // namespace platform
