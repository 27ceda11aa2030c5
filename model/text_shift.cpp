// Moving the text of a line when the line itself changes: centring it over a line whose
// length changed, and following a line end moved to another row.
#include "model/chart.h"
#include "model/edit_ops.h"
#include "model/kind_roles.h"
#include "model/record_chain.h"
#include "model/text_placement.h"

namespace model {
namespace {

// The chart view's text height, as a fraction of a cell.
constexpr double kTextHeightFactor = 0.145;

bool HasTextRecord(const Chart& chart, int textRef) {
  return textRef >= 0 && textRef < static_cast<int>(chart.text.texts.size());
}

}  // namespace

int RecentreLineText(Chart& chart, int slot) {
  const Type2Symbol* line = chart.Type2Table.Find(slot);
  if (line == nullptr || !IsHorizontalLine(line->kind) || !HasTextRecord(chart, line->textRef)) {
    return 0;
  }
  TextRecord& first = chart.text.texts[line->textRef];
  first.dx = static_cast<float>((line->column2 - line->column1) / 2.0 -
                                2 * (kTextWidthFactor + kTextSpacingFactor));
  first.dy = static_cast<float>(-1.1 * kTextHeightFactor);
  ++chart.ModifiedCount;
  return 1;
}

int ShiftTextRows(Chart& chart, int slot, int n) {
  const Type2Symbol* line = chart.Type2Table.Find(slot);
  if (line == nullptr) return 0;
  const std::vector<int> chain = ChainIndices<kMaxTextChain>(chart.text.texts, line->textRef);
  for (int i : chain) chart.text.texts[i].dy += 0.5f * static_cast<float>(n);
  if (!chain.empty()) ++chart.ModifiedCount;
  return static_cast<int>(chain.size());
}

}  // namespace model
