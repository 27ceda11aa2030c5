// The sample chart shipped with the editor (built by tools/make_sample_chart).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "model/chart.h"
#include "model/chart_loader.h"
#include "support/scripted_ui.h"
#include "support/shipped_files.h"

namespace {

// The title block is drawn over the grid's first five columns of its first six rows, and the
// editor places nothing there.
constexpr int kCornerColumns = 5;
constexpr int kCornerRows = 6;

// A symbol's cells as a box of columns and rows.
struct CellBox {
  int column1, row1, column2, row2;
};

bool InCorner(const CellBox& b) {
  return std::min(b.column1, b.column2) <= kCornerColumns && std::min(b.row1, b.row2) <= kCornerRows;
}

std::string Describe(const char* table, int slot, const CellBox& b) {
  return std::string(table) + " slot " + std::to_string(slot) + " at columns " +
         std::to_string(b.column1) + ".." + std::to_string(b.column2) + ", rows " +
         std::to_string(b.row1) + ".." + std::to_string(b.row2);
}

TEST(SampleChart, LoadsAndLeavesTheTitleBlockCornerEmpty) {
  testing_support::RecordingMessages messages;
  model::Chart chart{messages};
  const auto path = testing_support::ShippedFilesFolder() / "samples" / "purchase_order.dv6";
  ASSERT_EQ(model::LoadChart(chart, path.string()), 1) << path;
  EXPECT_TRUE(messages.shown.empty());

  int symbols = 0;
  for (auto [slot, s] : chart.Type1Table) {
    const CellBox box{s.column, s.row, s.column, s.row};
    EXPECT_FALSE(InCorner(box)) << Describe("Type1", slot, box);
    ++symbols;
  }
  for (auto [slot, s] : chart.Type2Table) {
    const CellBox box{s.column1, s.row1, s.column2, s.row2};
    EXPECT_FALSE(InCorner(box)) << Describe("Type2", slot, box);
    ++symbols;
  }
  for (auto [slot, s] : chart.Type3Table) {
    const CellBox box{s.column, std::min<int>(s.row, s.topRow), s.column,
                      std::max<int>(s.row, s.bottomRow)};
    EXPECT_FALSE(InCorner(box)) << Describe("Type3", slot, box);
    ++symbols;
  }
  EXPECT_GT(symbols, 50);  // the whole procedure, not an empty chart
}

}  // namespace
