#pragma once
// Charts for the multi-path report, with the times in their notes.
//
// Branches (rows 10, 12, 14): J1 Label "Order", J5 Handle 5M; at J8 an Alternative of 70 % to row
// 12 and one of 30 % to row 14; L11 Handle 10M, N11 Transport 20M; both rows rejoin row 12 at
// column 14, where L16 Handle 2M and L18 Destroy follow.
//
// Parallel (rows 5 to 7): E1 Label "Part", E5 Handle 5M into a split at column 8 over rows 5 to 7;
// branches E9 Label "Paint" with E13 Handle 10M and G9 Label "Dry" with G13 Handle 30M, joined by
// a join at column 15; after it E17 Handle 0 and E18 Destroy.
#include "support/chart_builder.h"

namespace testing_support {

void BuildBranchRoutes(ChartBuilder& builder);
void BuildParallelRoutes(ChartBuilder& builder);

}  // namespace testing_support
