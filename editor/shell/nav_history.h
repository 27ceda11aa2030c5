#pragma once
// The navigation history: the places visited by opening charts, connector jumps and text
// links, in the order visited, which Back and Forward step through. Each place is a chart
// path and the view's top-left cell there. The history is kept in memory and written through
// to "lfile6.xxx" in the working folder, as 254-byte records: column and row (signed 16-bit,
// little-endian) and the path, NUL-terminated in 250 bytes. Record n (from 1) lies at
// byte (n - 1) * 254. A file that cannot be written leaves the history working in memory.
#include <string>
#include <vector>

namespace editor {

inline constexpr const char* kNavHistoryFile = "lfile6.xxx";
inline constexpr int kNavRecordBytes = 254;
inline constexpr int kNavPathBytes = 250;  // the path and its NUL

struct NavRecord {
  int column = 1;
  int row = 1;
  std::string path;  // empty for a chart that has no name yet
  friend bool operator==(const NavRecord&, const NavRecord&) = default;
};

class NavHistory {
 public:
  // Starts the history file in `workDir` (ending in "/"), empty. False when it cannot be
  // created; the history then lives in memory only.
  bool Open(const std::string& workDir);
  // Deletes the history file.
  void Close();

  // One place, the chart at `path` from cell (1, 1): position and count 1.
  void Reset(const std::string& path);
  // Leaving the current place for a new one: the current record keeps its path and gets the
  // view it is left with; the places after it are abandoned and `next` follows it.
  void Advance(int leftColumn, int leftRow, const NavRecord& next);

  // Record n (1 to count()); the default record for any other n.
  NavRecord Read(int n) const;
  // Replaces the view stored in record n.
  void SetView(int n, int column, int row);

  int position() const { return position_; }
  int count() const { return static_cast<int>(records_.size()); }
  NavRecord Current() const { return Read(position_); }
  bool CanGoBack() const { return position_ > 1; }
  bool CanGoForward() const { return position_ < count(); }
  // Moves the position by one place; false at the end it would leave.
  bool StepBack();
  bool StepForward();
  // Puts the position back where a failed step took it from (1 to count()).
  void SetPosition(int position);

 private:
  void Store(int n);

  std::string file_;
  std::vector<NavRecord> records_{NavRecord{}};
  int position_ = 1;
};

}  // namespace editor
