// The lines the text view window lists: hidden lines out, link captions, the item type's
// colons, and the limit.
#include "model/shown_text_lines.h"

#include <gtest/gtest.h>

#include "model/text_placement.h"
#include "model/text_store.h"
#include "support/chart_builder.h"

namespace {

class ShownTextLinesTest : public ::testing::Test {
 protected:
  // The text is stored through a symbol because the function under test takes the reference that
  // the symbol's record holds.
  int TextWith(std::vector<model::TypedLine> lines) {
    const int slot = b_.Symbol(model::kHandle, 5, 5);
    model::SetSymbolText(b_.chart(), model::kHandle, slot, lines, model::kPlaceUnchanged);
    return b_.chart().Type1Table[slot].textRef;
  }
  testing_support::ChartBuilder b_;
};

TEST_F(ShownTextLinesTest, HidesHiddenLinesShowsLinkCaptionsAndKeepsToTheLimit) {
  std::vector<model::TypedLine> lines = {{"first", 0},       {"hidden c", 'c'},
                                         {"hidden h", 'h'},  {"H[Help page]x", '~'},
                                         {"C[no close", '&'}, {"^bold", '^'}};
  for (int i = 0; i < 20; ++i) lines.push_back({"line " + std::to_string(i), 0});
  const int text = TextWith(lines);
  const std::vector<std::string> shown = model::ShownTextLines(b_.chart(), text, {});
  ASSERT_EQ(shown.size(), 18u);
  EXPECT_EQ(shown[0], "first");
  EXPECT_EQ(shown[1], "Help page");
  // Without a closing bracket the caption runs to the end of the line.
  EXPECT_EQ(shown[2], "no close");
  EXPECT_EQ(shown[3], "^bold");
  EXPECT_EQ(shown[17], "line 13");
}

TEST_F(ShownTextLinesTest, TheEditorsTraceShowsHiddenLinesAndTheItemTypeAfterItsColons) {
  const int text = TextWith({{"::Invoice", 0}, {"BY: Clerk", 'h'}, {"more", 'c'}, {"x", 0}});
  // Turning skipHidden off brings back the 'h' line but not the 'c' line: "more" is missing from
  // both results.
  const model::ShownLineRules trace{.skipHidden = false, .itemTypeAfterColons = true, .limit = 7};
  EXPECT_EQ(model::ShownTextLines(b_.chart(), text, trace),
            (std::vector<std::string>{"Invoice", "BY: Clerk", "x"}));
  EXPECT_EQ(model::ShownTextLines(b_.chart(), text, {}),
            (std::vector<std::string>{"::Invoice", "x"}));
  // A reference of -1 stands for a symbol without text and gives an empty list.
  EXPECT_TRUE(model::ShownTextLines(b_.chart(), -1, {}).empty());
}

}  // namespace
