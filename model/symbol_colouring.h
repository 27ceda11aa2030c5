#pragma once
// Giving symbols a palette colour: the ColourIndex in the upper half of a record's attribute,
// changed by a click on one symbol, along a row range, for every symbol of a kind, or cleared
// over the whole chart. Each change is journalled so that one Undo takes it back; clearing
// the chart's colours is the exception, which Undo does not bring back.
#include <array>
#include <vector>

#include "model/path_files.h"
#include "model/symbols.h"

namespace model {

struct Chart;

// The colour-by-symbol-type choices in their order: the kind each one colours and the
// interface text that names it.
struct KindColourChoice {
  int kind = 0;
  int labelRecord = 0;
};
inline constexpr std::array<KindColourChoice, 11> kKindColourChoices{{
    {kOriginate, 72}, {kAddAlter, 73}, {kHandle, 74}, {kTransport, 75}, {kInspect, 76},
    {kStoreDelay, 77}, {kDestroy, 79}, {kDoOperation, 93}, {kLabel, 71}, {kConnector, 90},
    {kInspectAddAlter, 229},
}};

// A click on one symbol: the record of `kind` in `slot` takes the colour (0 to 7), or, when it
// has a colour already, loses it; its mark stays. Journals "CS", a change of its own. Returns
// whether the record exists.
bool ColourSymbol(Chart& chart, int kind, int slot, int colour);

// Every symbol whose cell on the row of a span lies in the span's columns takes the colour:
// icons and row elements at their cell, lines at either end (an Effect line only at its
// first). One change between "C1" and "C2", which one Undo takes back; nothing is journalled
// when no symbol is there. Returns whether any symbol was coloured.
bool ColourSpans(Chart& chart, const std::vector<SegmentSpan>& spans, int colour);

// Every symbol of the kind of choice `choice` (an index of kKindColourChoices) takes the
// colour, as one change like ColourSpans. Returns how many were coloured.
int ColourByKind(Chart& chart, int choice, int colour);

// Every symbol of the chart loses its colour; its mark stays. Nothing is journalled. Returns
// how many symbols had a colour.
int ClearChartColours(Chart& chart);

}  // namespace model
