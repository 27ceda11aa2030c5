#include "model/column_contents.h"

#include "model/chart.h"
#include "model/kind_roles.h"

namespace model {

int CountColumnSymbols(const Chart& chart, int a, int b) {
  int count = 0;
  // Each walk ends at the first record that starts right of column b.
  for (auto [slot, s] : chart.Type1Table) {
    if (s.column > b) break;
    count += s.column > a;
  }
  for (auto [slot, s] : chart.Type2Table) {
    if (s.column1 > b) break;
    if (s.kind == kEffect) {
      count += s.column1 > a;
    } else if (!IsHorizontalLine(s.kind)) {
      count += s.column1 >= a;
    }
  }
  for (auto [slot, s] : chart.Type3Table) {
    if (s.column > b) break;
    count += IsBracket(s.kind) ? s.column > a : s.column > a - 2;
  }
  return count;
}

}  // namespace model
