#pragma once
// Which table holds a symbol kind, and the kind's display name. The kind groups (row
// elements, brackets, line families) are in kind_roles.h.
#include <string>

namespace model {

struct Chart;

inline constexpr int kKindMapSize = 50;  // kinds 0 to 49 have a table entry

// The table (1, 2 or 3) that holds records of the kind; 0 for kinds that no table holds.
int KindTableMap(int kind);

// The name shown for the kind: the chart's kind names (at most 16 characters) for kinds 0 to
// 23, the free-text name (kind 23's) for 46 and 47, the Inspect with Add/Alter name for 49,
// and an empty text for any other kind.
std::string KindName(const Chart& chart, int kind);

// The steps of a chart: how many process symbols it holds, the KindCounts of Originate,
// Add/Alter, Handle, Transport, Inspect, Store/Delay, Destroy and Do Operation.
int StepCount(const Chart& chart);

}  // namespace model
