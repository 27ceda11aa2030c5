#pragma once
// Chart file contents of any version made from a seed, for tests that convert many charts:
// symbols of every kind (also kinds their table cannot hold and cells off the grid), texts
// and notes shared by several symbols, link lines with continuations, version histories with
// letters out of place, dates that do not fit their fields and views out of range. The same
// seed always gives the same content.
#include <cstdint>

#include "tests/support/chart_file_writer.h"

namespace testing_support {

ChartFileContent RandomChartFile(int version, std::uint32_t seed);

}  // namespace testing_support
