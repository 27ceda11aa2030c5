#pragma once
// Bounds-checked little-endian reading from a byte buffer. Every read names its offset; a
// read that does not lie wholly inside the buffer gives zero (or an empty text), so a reader
// checks Has() where a short buffer must be told apart from zero bytes.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace model {

class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::size_t size() const { return bytes_.size(); }

  // Whether `count` bytes from `offset` lie inside the buffer (no overflow for any input).
  bool Has(std::size_t offset, std::size_t count) const {
    return offset <= bytes_.size() && count <= bytes_.size() - offset;
  }

  std::uint8_t U8(std::size_t offset) const { return Has(offset, 1) ? bytes_[offset] : 0; }

  std::int16_t I16(std::size_t offset) const {
    if (!Has(offset, 2)) return 0;
    return static_cast<std::int16_t>(bytes_[offset] | (bytes_[offset + 1] << 8));
  }

  float F32(std::size_t offset) const {
    if (!Has(offset, 4)) return 0;
    std::uint32_t u = 0;
    for (std::size_t i = 0; i < 4; ++i) u |= std::uint32_t{bytes_[offset + i]} << (8 * i);
    return std::bit_cast<float>(u);
  }

  // The text from `offset` up to the first NUL, at most `maxChars` bytes, cut at the end of
  // the buffer.
  std::string Text(std::size_t offset, std::size_t maxChars) const {
    if (offset >= bytes_.size()) return {};
    const std::size_t limit = std::min(maxChars, bytes_.size() - offset);
    std::size_t n = 0;
    while (n < limit && bytes_[offset + n] != 0) ++n;
    return std::string(reinterpret_cast<const char*>(bytes_.data() + offset), n);
  }

  // `count` bytes from `offset`, or an empty span when they are not all there.
  std::span<const std::uint8_t> Bytes(std::size_t offset, std::size_t count) const {
    return Has(offset, count) ? bytes_.subspan(offset, count) : std::span<const std::uint8_t>{};
  }

 private:
  std::span<const std::uint8_t> bytes_;
};

}  // namespace model
