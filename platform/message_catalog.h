#pragma once
// The numbered messages of the editor ("derwn6.xxx"): message n (from 1) is line n of a
// Windows-1252 text file. Positions 0 to 11 hold the heading, 12 and 13 a separator shown as a
// line break, and the text begins at 14. The text may hold one "%s", replaced by the caller's
// insert, and any number of backslash-n pairs, each shown as a line break.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class MessageCatalog {
 public:
  static constexpr int kHeadingLength = 12;
  static constexpr int kTextStart = 14;

  MessageCatalog() = default;
  // Takes the contents of a catalogue file.
  explicit MessageCatalog(std::string_view contents);

  // Reads the file into memory; 1 when read, -1 when it cannot be opened.
  int Open(const std::string& path);

  int MessageCount() const;
  // Line n without its line end (CR and LF); nothing for a number outside the file.
  std::optional<std::string_view> Line(int n) const;

  // What the message box shows for message n, as UTF-8: the heading, a line break and the
  // text with the insert in place of its first "%s". The insert is shown exactly as given: it
  // is never scanned for "%s" or backslash-n. It is Windows-1252 like every text of the
  // program, except that valid UTF-8 with non-ASCII characters (a path from the system) is
  // taken as UTF-8. A number outside the file, or an empty line, shows "Message N".
  std::string Compose(int n, std::string_view insert) const;

 private:
  std::vector<std::string> lines_;
};

}  // namespace platform
