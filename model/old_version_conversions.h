#pragma once
// Conversions that bring a chart read from an older file version (2 to 5) into the form the
// current version holds. They run on a freshly loaded chart with JournalOff set.
namespace model {

struct Chart;

// Runs the conversions that chart.ChartVersion needs, in order: text offsets (below 5), the
// old title (4), line stubs (below 4), actor and location from notes (below 6, with notes).
void ConvertOlderVersion(Chart& chart);

// Versions 2 to 4 stored text lines at absolute grid positions: makes every symbol's text
// offsets relative to its anchor cell.
void ConvertTextOffsets(Chart& chart);

// Version 4 showed a chart title from the header at up to four grid positions: each becomes
// a free text (kind 47) with the title as one large bold line.
void ConvertOldTitle(Chart& chart);

// Versions 2 and 3 drew a branching line straight from its row; later versions start it from
// a one-column stub, making room with item or column insertion (line_stubs.cpp). Returns the
// number of lines converted.
int ConvertLineStubs(Chart& chart);

// Below version 6 the notes of process symbols held the actor and the location: appends them
// to the symbol's text as a location line and an actor line.
void ConvertNoteActorLocation(Chart& chart);

}  // namespace model
