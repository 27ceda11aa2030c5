#pragma once
// Little-endian writing into a byte buffer at named offsets, the counterpart of ByteReader.
// The buffer grows to take whatever is put at or beyond its end; gaps stay zero.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace model {

class ByteWriter {
 public:
  explicit ByteWriter(std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}

  void U8(std::size_t offset, std::uint8_t value) { Room(offset, 1)[0] = value; }

  void I16(std::size_t offset, std::int16_t value) {
    std::uint8_t* p = Room(offset, 2);
    const auto u = static_cast<std::uint16_t>(value);
    p[0] = static_cast<std::uint8_t>(u & 0xFF);
    p[1] = static_cast<std::uint8_t>(u >> 8);
  }

  void F32(std::size_t offset, float value) {
    std::uint8_t* p = Room(offset, 4);
    const auto u = std::bit_cast<std::uint32_t>(value);
    for (std::size_t i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>((u >> (8 * i)) & 0xFF);
  }

  // At most `maxChars` bytes of the text; the rest of the field is left as it is (zero).
  void Text(std::size_t offset, std::string_view text, std::size_t maxChars) {
    const std::size_t n = std::min(text.size(), maxChars);
    if (n == 0) return;
    std::copy_n(text.data(), n, reinterpret_cast<char*>(Room(offset, n)));
  }

  void Bytes(std::size_t offset, std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return;
    std::copy(bytes.begin(), bytes.end(), Room(offset, bytes.size()));
  }

 private:
  std::uint8_t* Room(std::size_t offset, std::size_t count) {
    if (bytes_.size() < offset + count) bytes_.resize(offset + count, 0);
    return bytes_.data() + offset;
  }

  std::vector<std::uint8_t>& bytes_;
};

}  // namespace model
