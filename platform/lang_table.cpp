/*
 * Keeps the whole file as one byte string and cuts records out of it on demand. RawText does the
 * range check and the cut; the other text getters convert its result, so a number outside the file
 * reaches them as empty text.
 */
#include "platform/lang_table.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/codepage.h"

namespace platform {

LangTable::LangTable(std::string bytes) : bytes_(std::move(bytes)) {}

int LangTable::Open(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return -1;
  std::ifstream in(path, std::ios::binary);
  if (!in) return -1;
  bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return 1;
}

int LangTable::RecordCount() const {
  // Rounds up so that a cut-off last record still counts: 150 bytes give (150 + 69) / 70 = 3.
  return static_cast<int>((bytes_.size() + kRecordSize - 1) / kRecordSize);
}

std::string_view LangTable::RawText(int n) const {
  if (n < 1 || n > RecordCount()) return {};
  std::string_view record(bytes_);
  record = record.substr(static_cast<std::size_t>(n - 1) * kRecordSize, kMaxTextLength);
  // Without a zero byte find gives npos, and the whole piece is kept.
  return record.substr(0, record.find('\0'));
}

std::string LangTable::LangText(int n) const {
  std::string text(RawText(n));
  for (char& c : text) c = static_cast<char>(Cp850ToCp1252(static_cast<unsigned char>(c)));
  return text;
}

std::string LangTable::LangTextPadded(int n, int pad) const {
  std::string text = LangText(n);
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.pop_back();
  if (pad > 0) text.append(static_cast<std::size_t>(pad), ' ');
  return text;
}

std::string LangTable::LangTextUtf8(int n) const { return Cp850ToUtf8(RawText(n)); }

}  // namespace platform
