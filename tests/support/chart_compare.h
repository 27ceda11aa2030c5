#pragma once
// Compares charts by what they hold rather than where: every symbol in use as one line with
// its fields, its text lines and its note, sorted, followed by the chart's counters. Slots
// and list links are left out, so two charts holding the same symbols compare equal whatever
// slots the records occupy.
#include <string>
#include <vector>

#include "model/chart.h"

namespace testing_support {

std::vector<std::string> ChartContents(const model::Chart& chart);

// The tables whose list does not run from head to tail in column order or does not hold the
// table's count ("Type2Table"), empty when all three are sound.
std::vector<std::string> TablesOutOfOrder(const model::Chart& chart);

}  // namespace testing_support
