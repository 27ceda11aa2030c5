#include "render/title_block.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "canvas_fixture.h"

namespace {

using testing_support::RectangleOp;
using testing_support::TextOp;

TEST(TitleBlockTest, LinesAreComposedAsPrinted) {
  EXPECT_EQ(render::StatusLine("IN PROGRESS", "VERS: ", "1.2", "", "03/04/2024"),
            "IN PROGRESS VERS: 1.2 03/04/2024");
  EXPECT_EQ(render::StatusLine("APPROVED ", "VERS: ", "2.0", "C", "01/01/2000"),
            "APPROVED  VERS: 2.0C 01/01/2000");
  EXPECT_EQ(render::PrintedLine("05/06/2024", "14:07", 0.296), "PRT: 05/06/2024 14:07 Grid=0.30 in.");
}

// On the screen the block is a white box over the grid, placed by the view's origin; only
// paper shows when it was printed.
TEST(TitleBlockTest, ScreenBlockIsAWhiteBoxWithoutThePrintedLine) {
  render::TitleBlockTexts texts;
  texts.heading = "HEADING";
  texts.printedLine = "PRT: NOW";
  render::PaintArea area;
  area.cell = 40;
  area.top = 26;
  area.firstColumn = 2;  // the block's left part lies left of the window
  render::VectorFont font;
  render_test::CanvasFixture screen;
  screen.state.printing = true;  // platform font, so that texts are recorded as strings
  screen.state.fontChoice = render::kFontSans;
  screen.Run([&](render::Canvas& canvas) {
    render::DrawTitleBlock(canvas, font, render::TitleBlockMode::Screen, area, texts);
  });
  const auto boxes = screen.surface.All<RectangleOp>();
  ASSERT_FALSE(boxes.empty());  // the frame first; some legend icons are boxes too
  EXPECT_EQ(boxes[0].brush.colour, platform::kWhite);
  // X0 = (0.5 - 1) * 40 = -20: from X0 - 2.5 to X0 + 174.7, and 26 + 20 - 2.5 down.
  EXPECT_EQ(boxes[0].box, (platform::Rect{-22, 43, 154, 230}));
  const auto texts_drawn = screen.surface.All<TextOp>();
  const auto has = [&](const std::string& t) {
    return std::any_of(texts_drawn.begin(), texts_drawn.end(),
                       [&](const TextOp& op) { return op.text == t; });
  };
  EXPECT_TRUE(has("HEADING"));
  EXPECT_FALSE(has("PRT: NOW"));

  render_test::CanvasFixture paper(true);
  paper.state = screen.state;
  paper.Run([&](render::Canvas& canvas) {
    render::DrawTitleBlock(canvas, font, render::TitleBlockMode::Paper, area, texts);
  });
  const auto printed = paper.surface.All<TextOp>();
  EXPECT_TRUE(std::any_of(printed.begin(), printed.end(),
                          [](const TextOp& op) { return op.text == "PRT: NOW"; }));
  EXPECT_FALSE(paper.state.suppressThick);
}

}  // namespace
