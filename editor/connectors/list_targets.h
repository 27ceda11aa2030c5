#pragma once
// ListTargets: the connector targets of a chart, for the GOTO dialog's list and for a jump.
#include <string>
#include <vector>

#include "render/view_geometry.h"

namespace editor {

struct ConnectorContext;

// Results of ListTargets besides 1 (done).
inline constexpr int kTargetsNotOpened = 0;
inline constexpr int kTargetMissingPlaceIt = 3;  // the user chose to place the missing target
inline constexpr int kTargetMissingDeclined = -3;

struct TargetQuery {
  bool find = false;   // find `wanted` rather than list every target
  std::string wanted;  // chart bytes
};

struct TargetList {
  int result = kTargetsNotOpened;
  std::vector<std::string> names;  // listing: the target names, chart bytes
  render::GridCell cell{1, 1};     // finding: the target's cell
};

// The targets of the chart `directory` + `file` (chart bytes, written with either
// separator; a relative name counts from the chart's folder). A name that is empty or the
// chart's own file name means the chart in memory; any other is read from its file, so a GOTO
// connector finds the targets of the chart as saved. Results: 1 done; 0 the file cannot be
// opened (message 13 for a name under two characters, else 14); -1 too short or -2 no chart
// (message 15); -3 an unknown version, or a missing target the user did not want to place;
// -4 version 2 or 3 (message 16). A wanted target that is missing asks (message 17): OK gives
// result 3 with cell (1, 1) and proposes the name for the next TARGET dialog.
TargetList ListTargets(ConnectorContext& context, const std::string& directory,
                       const std::string& file, const TargetQuery& query = {});

}  // namespace editor
