/*
 * Keeps the visited places in memory and mirrors each changed record to a file of fixed-size
 * records. The vector is what gets read; the file is only written, so a failed write changes no
 * result. The position counts from 1, and at least one record always exists.
 */
#include "editor/shell/nav_history.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>

namespace editor {
namespace {

std::array<char, kNavRecordBytes> Encode(const NavRecord& r) {
  std::array<char, kNavRecordBytes> bytes{};
  auto put16 = [&](std::size_t at, int value) {
    // Narrowed to 16 bits, low byte first: 300 is stored as 2C 01.
    const auto u = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
    bytes[at] = static_cast<char>(u & 0xFF);
    bytes[at + 1] = static_cast<char>(u >> 8);
  };
  put16(0, r.column);
  put16(2, r.row);
  // At most 249 bytes are copied into the zeroed buffer, so the path always ends in a NUL; a
  // longer one is cut in the file only.
  std::copy_n(r.path.data(), std::min<std::size_t>(r.path.size(), kNavPathBytes - 1),
              bytes.begin() + 4);
  return bytes;
}

}  // namespace

bool NavHistory::Open(const std::string& workDir) {
  file_ = workDir + kNavHistoryFile;
  std::ofstream file(file_, std::ios::binary | std::ios::trunc);
  if (!file) file_.clear();
  // Places already in memory go into the new file; without a file, Store does nothing.
  for (int n = 1; n <= count(); ++n) Store(n);
  return !file_.empty();
}

void NavHistory::Close() {
  if (file_.empty()) return;
  std::error_code error;
  std::filesystem::remove(file_, error);
  file_.clear();
}

void NavHistory::Reset(const std::string& path) {
  records_.assign(1, NavRecord{1, 1, path});
  position_ = 1;
  Store(1);
}

void NavHistory::Advance(int leftColumn, int leftRow, const NavRecord& next) {
  SetView(position_, leftColumn, leftRow);
  // At position 2 of 4, records 3 and 4 are dropped and `next` becomes record 3, the new last one.
  records_.resize(static_cast<std::size_t>(position_));
  records_.push_back(next);
  ++position_;
  Store(position_);
}

NavRecord NavHistory::Read(int n) const {
  if (n < 1 || n > count()) return {};
  return records_[static_cast<std::size_t>(n - 1)];
}

void NavHistory::SetView(int n, int column, int row) {
  if (n < 1 || n > count()) return;
  NavRecord& r = records_[static_cast<std::size_t>(n - 1)];
  r.column = column;
  r.row = row;
  Store(n);
}

bool NavHistory::StepBack() {
  if (!CanGoBack()) return false;
  --position_;
  return true;
}

bool NavHistory::StepForward() {
  if (!CanGoForward()) return false;
  ++position_;
  return true;
}

void NavHistory::SetPosition(int position) { position_ = std::clamp(position, 1, count()); }

// Writes record n at its place in the file; records after the count stay in the file unused,
// as abandoned places do.
void NavHistory::Store(int n) {
  if (file_.empty() || n < 1 || n > count()) return;
  // Opening for both reading and writing keeps the other records; writing alone would empty the
  // file.
  std::fstream file(file_, std::ios::binary | std::ios::in | std::ios::out);
  if (!file) return;
  const auto bytes = Encode(records_[static_cast<std::size_t>(n - 1)]);
  file.seekp(static_cast<std::streamoff>(n - 1) * kNavRecordBytes);
  file.write(bytes.data(), bytes.size());
}

}  // namespace editor
