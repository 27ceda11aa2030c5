// The tables walk their records also in sources that include Qt first, where "slots" and
// "signals" are macros of Qt's own.
#include <QObject>
#include <gtest/gtest.h>

#include "model/symbol_tables.h"
#include "tests/support/chart_builder.h"

namespace {

TEST(TableWalkUnderQt, EveryRecordIsWalkedWhereQtKeywordsAreDefined) {
  testing_support::ChartBuilder builder;
  builder.Symbol(model::kHandle, 10, 8);
  builder.Symbol(model::kTransport, 14, 8);
  const model::Chart& chart = builder.chart();
  std::vector<int> columns;
  for (const auto [slot, symbol] : chart.Type1Table) columns.push_back(symbol.column);
  EXPECT_EQ(columns, (std::vector<int>{10, 14}));
  EXPECT_EQ(chart.Type1Table.Slots().size(), 2u);
}

}  // namespace
