#pragma once
// Path marks: the MarkState a traced path leaves in the attribute bytes (1 on the path,
// 14 on the path but excluded from the playscript) and the element list collected on the way.
// The model only sets marks and says which elements changed; the caller draws them.
#include <vector>

#include "model/chart.h"
#include "model/segments.h"

namespace model {

// True when `element` names a record in use.
bool IsElementInUse(const Chart& chart, ElementRef element);
// The element's MarkState, or -1 when it is not a record in use.
int PathMarkOf(const Chart& chart, ElementRef element);
// Gives the element `mark`, keeping its colour. Returns 1, or 0 when it is not in use.
int SetPathMark(Chart& chart, ElementRef element, int mark);
// Unmarks every record on a path (mark 1 or 14), keeping its colour; other marks stay.
void ClearPathMarks(Chart& chart);
// Exclusion from the playscript: 1 becomes 14 and 14 becomes 1. Returns the new mark, or 0
// when the element carries neither mark.
int ToggleExclusion(Chart& chart, ElementRef element);

// The elements of the segment start..end on `row`, to be drawn highlighted. Solid and Dotted
// Lines starting in the segment get mark 1 here. With `collect`, every element but those lines
// is appended to it as a key; `keep` is an item start (table-3 slot) collected wherever it is.
std::vector<ElementRef> HighlightSegment(Chart& chart, int row, int start, int end,
                                         SegmentElementList* collect = nullptr, int keep = -1);

// Unmarks every element of `row` right of `column`; returns them for redrawing.
std::vector<ElementRef> ClearRowHighlight(Chart& chart, int column, int row);

// Sorts the list and gives every element in it mark 1, and so the symbol at the far end of
// each listed Effect line. Entries that are not keys of records in use are passed over.
// Returns the elements marked.
std::vector<ElementRef> RehighlightElementList(Chart& chart, SegmentElementList& list);

}  // namespace model
