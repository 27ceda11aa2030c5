#pragma once
// The interface texts of the editor ("lang6.xxx"): record n (from 1) is the 70 bytes from
// (n - 1) * 70, a code page 850 text ended by a zero byte; byte 69 always counts as the end,
// so a text has at most 69 characters.
#include <string>
#include <string_view>

namespace platform {

class LangTable {
 public:
  static constexpr int kRecordSize = 70;
  static constexpr int kMaxTextLength = kRecordSize - 1;

  LangTable() = default;
  // Takes the contents of a text file as they are.
  explicit LangTable(std::string bytes);

  // Reads the file into memory; 1 when read, -1 when it cannot be opened.
  int Open(const std::string& path);

  int RecordCount() const;
  // Record n as stored (code page 850); empty for a number outside the file.
  std::string_view RawText(int n) const;
  // Record n in Windows-1252, the code page of every other text of the program.
  std::string LangText(int n) const;
  // Record n without its trailing characters of code 32 or below, then `pad` blanks
  // (menu bar titles), in Windows-1252.
  std::string LangTextPadded(int n, int pad) const;
  // Record n as UTF-8, for the Qt boundary.
  std::string LangTextUtf8(int n) const;

 private:
  std::string bytes_;
};

}  // namespace platform
