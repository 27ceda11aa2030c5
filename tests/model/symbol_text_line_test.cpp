// The one-line description of a symbol that the reports print.
#include "model/symbol_text_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/chart.h"
#include "model/connector_texts.h"
#include "model/text_placement.h"
#include "model/text_store.h"
#include "support/chart_builder.h"

namespace {

// Each shown line adds its text and one blank, so two lines give "Move the crate " with a blank at
// the end. The first 'h' line ends the description: "after" is left out although it is an ordinary
// line, and a text that begins with an 'h' line gives nothing. A link shows its caption, its 'c'
// record is passed over, and a tab becomes a blank.
TEST(SymbolTextLineTest, TakesTheShownTextsUpToTheActorOrLocation) {
  struct Case {
    std::vector<model::TypedLine> lines;
    std::string line;
  };
  const std::vector<Case> cases = {
      {{{"Move the", 0}, {"crate", 0}}, "Move the crate "},
      {{{"Check", 0}, {"BY: Clerk", 'h'}, {"after", 0}}, "Check "},
      {{{"WHERE: Dock", 'h'}, {"late", 0}}, ""},
      {{{"C[Stores]&", '&'}, {"/c/b.dv6", 'c'}, {"now", 0}}, "Stores now "},
      {{{"\tTabbed", 0}}, " Tabbed "},
  };
  for (const Case& test : cases) {
    testing_support::ChartBuilder b;
    const int slot = b.Symbol(model::kTransport, 10, 5);
    model::SetSymbolText(b.chart(), model::kTransport, slot, test.lines, model::kPlaceUnchanged);
    EXPECT_EQ(model::SymbolTextLine(b.chart(), model::kTransport, slot), test.line)
        << test.lines[0].text;
  }
}

TEST(SymbolTextLineTest, AGoToConnectorNamesItsTarget) {
  testing_support::ChartBuilder b;
  const int slot = b.RowElement(model::kConnector, 20, 5);
  model::SetGoToConnector(b.chart(), slot, {"Dock", "/charts/", "other.dv6"});
  EXPECT_EQ(model::SymbolTextLine(b.chart(), model::kConnector, slot),
            "GOTO: DOCK\r\n/charts/other.dv6");
  // The same slot is written again, so the target's text has to replace both parts of the go-to
  // text.
  model::SetTargetConnector(b.chart(), slot, "Dock");
  EXPECT_EQ(model::SymbolTextLine(b.chart(), model::kConnector, slot), "TARGET: Dock ");
}

}  // namespace
