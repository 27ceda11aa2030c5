#pragma once
// The bytes of a version-6 chart file for the chart as it stands: the header, then the texts
// and the notes compacted into the order of the symbol lists (Type1, Type2, Type3), then the
// symbol records that the grid and their kinds allow. The references written are the
// records' places in the file; the chart itself is not changed.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace model {

struct Chart;

struct ChartImage {
  std::vector<std::uint8_t> bytes;
  // Where the Type1, Type2 and Type3 sections begin (each ends where the next begins).
  std::size_t type1At = 0;
  std::size_t type2At = 0;
  std::size_t type3At = 0;
  // The records written, as the header's counts hold them.
  int textCount = 0;
  int type1Count = 0;
  int type2Count = 0;
  int type3Count = 0;
  int noteCount = 0;
};

// Which records are written:
//   Type1: kinds below 23 and 46, 47, 49, at columns 0-1499 and rows 0-199;
//   Type2: kinds below 16 with column1 0-1499 and row1 0-200, but no Solid or Dotted Line
//          whose ends share a column;
//   Type3: kinds below 20 at columns 0-1499 and rows 0-200;
// every attribute with its mark nibble cleared to 15. Only the texts and notes of written
// symbols are written.
//
// The first record of each text is stamped after its line's terminator: text bytes 34 to 39
// hold 0, the high byte of the symbol's slot, 0, the two bytes of its column (high first) and
// the low byte of its row, and text byte 40 its kind. A first line longer than 34 characters
// would be cut by the stamp, so such a record is written unstamped and whole. A Connector's
// "TARGET:" records carry the Connector's cell as "%4d%4d" at text byte 14, the letter "T" at
// text byte 40 and the type " ". A link continuation record ("c") holding more than three
// characters that ends its text or is followed by a line of another type gets an empty
// continuation record after it, while the text stays within the chain length readers follow.
//
// Every symbol gets a chain of its own, also where several shared one in the chart: a text
// shared by many symbols is written once for each of them.
//
// Returns 1, or one of the results below when the texts or the notes would need more records
// than a file can count; `needed` (when given) is then the number they would need, and the
// image is left as it was.
inline constexpr int kTooManyTextRecords = -1;
inline constexpr int kTooManyNoteRecords = -2;
int BuildChartImage(const Chart& chart, ChartImage& image, int* needed = nullptr);

}  // namespace model
