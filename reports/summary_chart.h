#pragma once
// The summary chart: the chart in memory reduced to the kinds of step the user keeps, the
// gaps the removed symbols leave bridged with lines and, on request, the empty columns
// squeezed out. The reduction is one change, which one Undo reverses.
#include <array>
#include <bitset>

#include "model/symbols.h"

namespace model {
struct Chart;
}

namespace reports {

// The kinds of step a summary chart may keep, in the order the dialog offers them.
inline constexpr std::array<int, 8> kSummaryKinds = {
    model::kTransport,   model::kInspect,    model::kOriginate, model::kAddAlter,
    model::kHandle,      model::kDoOperation, model::kStoreDelay, model::kInspectAddAlter};

struct SummaryChoice {
  std::bitset<51> keptKinds;  // by kind; free texts are kept whatever it says
  bool compress = false;      // squeeze out the empty columns from column 6 on
};

// Reduces the chart: every icon of a kind not kept goes (free texts stay), and so does every
// Stop/Start; each icon kept, each Connector a horizontal line passed through and each Opening
// Bracket is joined again to what lies left of it on its row, and every old horizontal line to
// what lies left of its end. With compress, each empty column from the last one down to
// column 6 is deleted. Labels, Connectors and brackets stay. Raises ModifiedCount as the edits
// do. Returns the number of columns deleted.
int BuildSummaryChart(model::Chart& chart, const SummaryChoice& choice);

}  // namespace reports
