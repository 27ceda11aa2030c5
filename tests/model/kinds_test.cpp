/*
 * Pins two lookups by a symbol's kind number: the table that holds the kind, and its name, taken
 * from the chart's texts.
 */
#include "model/kinds.h"

#include <gtest/gtest.h>

#include "model/chart.h"

namespace model {
namespace {

TEST(Kinds, TableMapPlacesEveryKind) {
  // Kinds 0-49: row elements and brackets in 3, lines in 2, icons and anchors in 1.
  const char* const expected =
      "3111111312"  // 0-9
      "2222223313"  // 10-19
      "1111000000"  // 20-29
      "0000000000"  // 30-39
      "0000011111"; // 40-49
  for (int kind = 0; kind < 50; ++kind) {
    // The four strings join into one, so the index is the kind itself: kind 10 reads the first
    // digit of the second string, 2.
    EXPECT_EQ(KindTableMap(kind), expected[kind] - '0') << "kind " << kind;
  }
  for (int kind : {-1, 50, 255, 1000}) EXPECT_EQ(KindTableMap(kind), 0) << "kind " << kind;
}

TEST(Kinds, NamesComeFromTheChartTexts) {
  Chart chart;
  chart.texts.kindNames[23] = "Free Text";
  chart.texts.kindNames[4] = "Transport with a very long name";
  chart.texts.inspectAddAlterName = "Inspect with Add/Alter";
  struct Case {
    int kind;
    const char* name;
  };
  // Names are cut to 16 characters, as kind 4 shows. Kinds 46 and 47 share the name of 23, and
  // numbers without a name give an empty string.
  for (const Case& c : {Case{0, "Label"}, Case{4, "Transport with a"}, Case{22, "Do Operation"},
                        Case{23, "Free Text"}, Case{46, "Free Text"}, Case{47, "Free Text"},
                        Case{49, "Inspect with Add/Alter"}, Case{24, ""}, Case{45, ""},
                        Case{48, ""}, Case{-1, ""}, Case{255, ""}}) {
    EXPECT_EQ(KindName(chart, c.kind), c.name) << "kind " << c.kind;
  }
}

}  // namespace
}  // namespace model
