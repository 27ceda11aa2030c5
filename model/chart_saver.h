#pragma once
// Saving the chart as a version-6 chart file: the model is repaired, then written compacted
// (chart_image.h) through a temporary file that replaces the old one only when complete.
#include <string>

namespace model {

struct Chart;

// Messages shown by a save.
inline constexpr int kType1NotWrittenMessage = 7;
inline constexpr int kType2NotWrittenMessage = 8;
inline constexpr int kType3NotWrittenMessage = 9;
inline constexpr int kTooManyTextsMessage = 153;  // the insert: the records the texts need
inline constexpr int kTooManyNotesMessage = 154;  // the insert: the records the notes need

// Results of SaveChart besides 1 and 0.
inline constexpr int kSaveSectionFailed = -1;  // a symbol section was not written (message shown)
inline constexpr int kSaveTooManyRecords = -2;  // more texts or notes than a file holds (shown)

// Repairs the model before a save: a Solid or Dotted Line stored right to left gets its ends
// exchanged, each list is put back in column order where it lost it (slots stay as they
// are), and records outside the grid (Type1 column 0-1500 and row 0-200, Type2 column1 and
// row1, Type3 column and row) are removed. Writes no journal records.
void RepairChartForSave(Chart& chart);

// Repairs the chart and writes it to ChartSavePath(path) (chart_paths.h). When `backupPath`
// is given and a file is replaced, that file becomes the backup. Returns 1 when the file is in
// place; 0 when it could not be written (no temporary file, a read-only file in the way, a
// failed write, close or rename; no message: the caller reports it); kSaveSectionFailed after
// message 7, 8 or 9 when a symbol section could not be written whole; kSaveTooManyRecords
// after message 153 or 154, before any file is made, when the texts or the notes (each symbol
// with its own copy, compacted) need more records than a chart file can count. On any failure
// the old file and its backup are untouched. The chart keeps its text and note references
// either way: loading the saved file gives the references of the file.
int SaveChart(Chart& chart, const std::string& path, const std::string& backupPath = {});

}  // namespace model
