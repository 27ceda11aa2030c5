#pragma once
// Loading a chart file of version 2 to 6 into the chart model. The file is read whole, every
// count, reference and link is checked against what the file holds, and the result replaces
// the chart only when the whole load succeeded: a failed load leaves the chart as it was.
#include <cstdint>
#include <span>
#include <string>

namespace model {

struct Chart;

// Shown after a load that left out symbol records of kinds their section cannot hold, with
// their number ('W').
inline constexpr int kRecordsDroppedMessage = 155;

// Results of ReadChartHeader besides the version.
inline constexpr int kHeaderTooShort = -1;   // shorter than the signature or the header
inline constexpr int kNotAChart = -2;        // wrong signature
inline constexpr int kUnknownVersion = -3;

// Which file versions a load opens and how it brings older ones into the current form. The
// editor opens versions 2 to 6 and converts everything; the viewer opens 4 to 6 and only
// makes version 4's text offsets relative, showing the rest as the file holds it.
struct LoadRules {
  int oldestVersion = 2;
  bool convertAll = true;  // false: the text offsets only
  // Every "^" among the first 200 characters of the path is read as "~" (the editor's
  // charts named with "~" come back with "^" from older lists); false: the path as given.
  bool caretsAsTildes = true;
};
inline constexpr LoadRules kEditorLoadRules{};
inline constexpr LoadRules kViewerLoadRules{4, false, false};

// Result of LoadChart for a chart older than the rules open: nothing is shown, the caller
// tells the user.
inline constexpr int kVersionNotOpened = -4;

// Reads the 1200-byte header at the start of `file` into a chart being loaded: chart.header,
// chart.ChartVersion and the five counts of the file (TextRecordCount, Type1Count,
// Type2Count, Type3Count, NoteRecordCount), replacing out-of-range options by their
// defaults. With keepView the zoom and view origin stay as they are. Returns the version
// (2 to 6) or one of the negative results above.
int ReadChartHeader(Chart& chart, std::span<const std::uint8_t> file, bool keepView = false);

// Loads the chart file at `path`. Returns 1 when the chart was replaced by the file's
// content (converted from an older version when needed, the journal empty, chart.path the
// file's absolute path); 0 otherwise: no file there or one that cannot be read (no message),
// not a chart (message 15), a section that cannot be read whole or holds more records than a
// table can (message 24 texts, 25 notes, 1, 2, 3 the tables); kVersionNotOpened for a version
// older than the rules open. A loaded file whose sections held records of kinds their table
// cannot hold is loaded without them, and message 155 says how many. Messages go to
// chart.messages.
int LoadChart(Chart& chart, const std::string& path, bool keepView = false,
              const LoadRules& rules = kEditorLoadRules);

// The same from the file's bytes already in memory; `path` becomes chart.path.
int LoadChartFromBytes(Chart& chart, std::span<const std::uint8_t> file, const std::string& path,
                       bool keepView = false, const LoadRules& rules = kEditorLoadRules);

}  // namespace model
