/*
 * Looks up facts about symbol kinds: table numbers from a constant array, names and step counts
 * from data the chart holds. Nothing here changes the chart.
 */
#include "model/kinds.h"

#include <array>
#include <cstdint>

#include "model/chart.h"
#include "model/kind_roles.h"

namespace model {
namespace {

constexpr std::size_t kMaxKindNameLength = 16;

constexpr std::array<std::uint8_t, kKindMapSize> kKindTables = {
    3, 1, 1, 1, 1, 1, 1, 3, 1, 2,  // 0-9
    2, 2, 2, 2, 2, 2, 3, 3, 1, 3,  // 10-19
    1, 1, 1, 1, 0, 0, 0, 0, 0, 0,  // 20-29
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 30-39
    0, 0, 0, 0, 0, 1, 1, 1, 1, 1,  // 40-49
};

}  // namespace

int KindTableMap(int kind) {
  if (kind < 0 || kind >= kKindMapSize) return 0;
  return kKindTables[kind];
}

std::string KindName(const Chart& chart, int kind) {
  if (kind == kInspectAddAlter) return chart.texts.inspectAddAlterName;
  // The remap must come before the range check, which would turn 46 and 47 away when the chart has
  // only 24 names.
  if (IsFreeTextAnchor(kind)) kind = kPointer;
  if (kind < 0 || kind >= static_cast<int>(chart.texts.kindNames.size())) return {};
  return chart.texts.kindNames[kind].substr(0, kMaxKindNameLength);
}

int StepCount(const Chart& chart) {
  constexpr int kStepKinds[] = {kOriginate, kAddAlter,   kHandle,  kTransport,
                                kInspect,   kStoreDelay, kDestroy, kDoOperation};
  int steps = 0;
  // Adds up the kept counts without scanning the symbol tables, so the sum is only as current as
  // KindCounts.
  for (int kind : kStepKinds) steps += chart.KindCounts[kind];
  return steps;
}

}  // namespace model
