#pragma once
// A Connector's role and data. A Connector keeps its data in its text chain, read as entries:
//   0  "GOTO:" or "TARGET:", NUL-terminated; byte 9 "h" when a GOTO connector's texts are
//      hidden (else a blank); byte 12 "*", the mark that the connector has been set up
//   1  the target name (type "G" for a GOTO connector, "T" for a TARGET connector)
//   2  GOTO: the first 39 characters of the target chart's folder, or its file name when
//      entry 3 is empty (type: the hide character)
//   3  GOTO: the target chart's file name; empty for a target in the same chart
//   4, 5, 6  GOTO: characters 40 to 78, 79 to 117 and 118 to 156 of the folder (type: the
//      hide character)
// The connector check writes where a GOTO connector's target stands ("AZ-12") into entry 0
// after the set-up mark, from byte 14 on, NUL-terminated: the line still reads "GOTO:" and
// keeps its hide flag and mark, and the chart shows the cell after it.
// Empty entries are not stored, so a GOTO connector without a folder keeps its file name in
// entry 2. Texts are chart bytes (Windows-1252), as everywhere in the chart.
#include <string>
#include <string_view>

#include "model/text_records.h"

namespace model {

struct Chart;

inline constexpr std::string_view kGoToLine = "GOTO:";
inline constexpr std::string_view kTargetLine = "TARGET:";
inline constexpr std::size_t kTargetNameLength = 29;
inline constexpr std::size_t kConnectorFileLength = 39;
inline constexpr std::size_t kConnectorFolderLength = 155;
inline constexpr std::size_t kConnectorFolderPiece = 39;

// Which dialog a Connector gets. It is a GOTO connector when a horizontal line covers its
// first column (the flow runs into it), or when horizontal lines cover neither the column
// left of it nor the column after it and a Stop/Start stands on the row above at its column;
// otherwise a TARGET connector.
enum class ConnectorRole { kGoTo, kTarget };
ConnectorRole ConnectorRoleOf(const Chart& chart, int slot);

// What a Connector's texts say.
struct ConnectorData {
  enum class Kind { kNotSetUp, kGoTo, kTarget };
  Kind kind = Kind::kNotSetUp;
  bool hidden = false;     // a GOTO connector's texts are hidden on the chart
  std::string targetName;  // entry 1
  // Where a GOTO connector's target chart is, as written: its folder (entries 2, 4, 5, 6)
  // when a file name stands in entry 3, and its file name (entry 3, else entry 2). Both
  // empty for a target in the same chart.
  std::string folder;
  std::string file;
};
ConnectorData ReadConnectorData(const Chart& chart, int slot);

// The target cell the connector check wrote into a GOTO connector's first text; empty for
// none.
std::string GoToTargetCell(const TextRecord& firstLine);
// Writes `cell` (at most kGoToCellLength characters; empty clears it) into the first text
// of the Connector in `slot`, leaving the rest of the text as it is. True when the text
// changed; the chart then counts as modified.
inline constexpr std::size_t kGoToCellLength = 19;
bool SetGoToTargetCell(Chart& chart, int slot, std::string_view cell);

// What a confirmed GOTO dialog stores.
struct GoToSetup {
  std::string targetName;  // at most kTargetNameLength characters
  std::string folder;      // at most kConnectorFolderLength characters
  std::string file;        // at most kConnectorFileLength characters
  bool hidden = false;
};

// Rewrites the Connector's texts as a GOTO connector (a file equal to the chart's own file
// name with no folder is not stored) or as a TARGET connector named `targetName`, journalled
// as one text change. Returns StoreSymbolText's result: the lines stored, or negative when
// the text store is full (the user is told).
int SetGoToConnector(Chart& chart, int slot, const GoToSetup& setup);
int SetTargetConnector(Chart& chart, int slot, const std::string& targetName);

}  // namespace model
