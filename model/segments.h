#pragma once
// Segments: the horizontal stretch of one row that an item's flow runs along, from where the
// flow enters the row to the first element that bounds it. Every path report, the item
// operations and the viewer's trace to a label build on FindSegment.
#include <compare>
#include <string>
#include <string_view>
#include <vector>

#include "model/chart.h"

namespace model {

// One record of a symbol table: table 1, 2 or 3 and its slot. The default is "no element".
struct ElementRef {
  int table = 0;
  int slot = -1;
  bool IsNone() const { return slot < 0; }
  friend auto operator<=>(const ElementRef&, const ElementRef&) = default;
};

// The segment through one cell.
struct PathSegment {
  int row = 0;
  int startColumn = -1;
  int endColumn = -1;       // last occupied column
  ElementRef startElement;  // table 2 or 3
  ElementRef endElement;    // table 1, 2 or 3; none when nothing bounds the segment
  bool endsOnLine = false;  // ends on a Solid or Dotted Line reaching past the last symbol
  friend bool operator==(const PathSegment&, const PathSegment&) = default;
};

// How the search reads a few arrangements. The editor and the reports use the defaults; the
// viewer's trace to a label walks upstream and needs the three variations.
struct SegmentRules {
  // A connection line leaving the row at or left of the cell ends the backward search for
  // the start: an Alternative or Correction starts the segment at its first end, a Rejoin
  // gives no start, and no row element at or left of that column can start it.
  bool departingLineEndsStart = false;
  // A bracket whose span contains the row does not bound it when the row is its own row.
  bool bracketOwnRowOpen = false;
  // Free-text anchors count as occupied cells when the end is trimmed.
  bool freeTextOccupies = false;
};
inline constexpr SegmentRules kEditorSegmentRules{};
inline constexpr SegmentRules kViewerSegmentRules{true, true, true};

// Finds the segment through (column, row). Returns 1 and fills `segment`, or 0 when no
// segment passes through the cell (then `segment` has no start element). Reads the chart only.
int FindSegment(const Chart& chart, int column, int row, PathSegment& segment,
                const SegmentRules& rules = kEditorSegmentRules);

// True when something occupies the columns of `segment` on `row`, so that the segment cannot
// be moved there. The last column is left out when the segment ends on a line. The editor
// shows the refusal in its status field.
bool IsRowSpanOccupied(const Chart& chart, int row, const PathSegment& segment);

// The elements collected along the segments being selected, as keys of 9 characters: column
// ("%4d"), table ("%1d"), slot ("%4d"), right-aligned with blanks so that byte order is
// column, table, slot order. Path selection also keeps its own fixed-width lines here. It
// grows as needed.
using SegmentElementList = std::vector<std::string>;

std::string ElementKey(int column, ElementRef element);
// Reads a key (blanks count as zeros); extra characters after the ninth are ignored.
// Returns 1, or 0 when the text is not a key.
int ParseElementKey(std::string_view key, int& column, ElementRef& element);
// Sorts ascending by byte comparison of the keys.
void SortElementList(SegmentElementList& list);

}  // namespace model
