/*
 * Drives the tool bar, status field and splash drawing through a recording surface and checks both
 * the shapes drawn and the state left behind. Each test lets Run hand a canvas to the render
 * calls, then reads the recorded operations back by type and pen. The bar carries its pressed
 * flags and current button from call to call, so a sequence of calls on one fixture tests how they
 * interact. Recorded operations pile up as well, and a test that looks at only the latest drawing
 * clears the surface first. Buttons lie on a 23-pixel pitch, which is why coordinates are written
 * as button * 23 plus an offset.
 */
#include "render/tool_bar.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "canvas_fixture.h"
#include "render/pens.h"
#include "render/splash.h"
#include "render/status_field.h"

namespace {

using render_test::CanvasFixture;
using render_test::L;
using testing::ElementsAre;
using testing_support::LineOp;

struct ToolBarFixture : CanvasFixture {
  ToolBarFixture() : CanvasFixture(false) {}
  // Keeps the lines in the order they were recorded, which the ElementsAre comparisons and the
  // check of one white line by index depend on.
  std::vector<LineOp> LinesIn(platform::Pen pen) const {
    std::vector<LineOp> out;
    for (const LineOp& op : surface.All<LineOp>()) {
      if (op.pen == pen) out.push_back(op);
    }
    return out;
  }
  render::ToolBar bar;
  render::StatusField status;
};

// Buttons run from 0 to 28; an index on either side of that range gives -1, the same value that
// stands for no tool.
TEST(ButtonToolTest, MapsButtonsToTools) {
  const std::vector<std::pair<int, int>> cases{{0, 0},   {1, 22},  {2, 1},   {7, 49},
                                               {8, 6},   {10, 7},  {23, 21}, {24, 46},
                                               {25, 23}, {26, 30}, {27, 37}, {28, 41},
                                               {29, -1}, {-1, -1}};
  for (const auto& [button, tool] : cases) EXPECT_EQ(render::ButtonTool(button), tool) << button;
}

TEST(ButtonToolTest, EveryToolWithAButtonFindsItAndOthersNone) {
  // The round trip also proves that no two buttons share a tool, since ToolButton could then
  // return only one of them.
  for (int b = 0; b < render::kToolButtons; ++b) {
    EXPECT_EQ(render::ToolButton(render::ButtonTool(b)), b);
  }
  for (const int tool : {24, 25, 31, 47, -1}) EXPECT_EQ(render::ToolButton(tool), -1) << tool;
}

// The current tool's button shows pressed: through a redraw of the band and a release of the
// others, until another tool (or one without a button) becomes current.
TEST(ToolBarTest, TheCurrentToolsButtonStaysPressed) {
  ToolBarFixture f;
  // A sunken button has its dark edges at the left and top, a raised one at the right and bottom.
  // The dark left edge, at x = 23 * b, is therefore enough to recognise the pressed look.
  const auto pressedLook = [&f](int b) {
    const double x = 23.0 * b;
    for (const LineOp& op : f.LinesIn(render::kDarkGreyPen)) {
      if (op.line == L(x, 22, x, 4)) return true;
    }
    return false;
  };
  // The argument is a button index, not a tool: button 5 holds tool 4, yet it is pressed[5] that
  // gets set.
  f.Run([&](render::Canvas& c) { render::ShowCurrentToolButton(c, f.bar, 5); });
  EXPECT_TRUE(pressedLook(5));
  EXPECT_TRUE(f.bar.pressed[5]);

  // Without this the dark edge recorded by the first call would satisfy the next check even if the
  // redraw left the button raised.
  f.surface.Clear();
  f.Run([&](render::Canvas& c) { render::DrawToolBar(c, f.bar, f.status, 1000); });
  EXPECT_TRUE(pressedLook(5));
  EXPECT_EQ(std::count(f.bar.pressed.begin(), f.bar.pressed.end(), true), 1);

  f.bar.pressed[9] = true;  // a button held down
  f.Run([&](render::Canvas& c) { render::ReleaseToolButtons(c, f.bar); });
  EXPECT_TRUE(f.bar.pressed[5]);
  EXPECT_FALSE(f.bar.pressed[9]);
  int button = 0;
  f.Run([&](render::Canvas& c) { render::ToolBarRelease(c, f.bar, 12 * 23 + 4, 10, button); });
  EXPECT_TRUE(f.bar.pressed[5]);

  f.surface.Clear();
  f.Run([&](render::Canvas& c) { render::ShowCurrentToolButton(c, f.bar, 2); });
  EXPECT_FALSE(f.bar.pressed[5]);
  EXPECT_TRUE(f.bar.pressed[2]);
  EXPECT_TRUE(pressedLook(2));
  EXPECT_FALSE(pressedLook(5));
  f.Run([&](render::Canvas& c) { render::ShowCurrentToolButton(c, f.bar, -1); });
  EXPECT_EQ(f.bar.current, -1);
  EXPECT_FALSE(f.bar.pressed[2]);
}

// The added one keeps tool 0, on the first button, distinct from the 0 returned for a miss. Here x
// = 5 * 23 + 7 = 122 falls in button 5, whose tool 4 comes back as 5. Row 26 still counts as a
// hit, row 27 does not.
TEST(ToolBarTest, APressOnAButtonSinksItAndGivesItsToolPlusOne) {
  ToolBarFixture f;
  int value = 0;
  f.Run([&](render::Canvas& c) { value = render::ToolBarPress(c, f.bar, 5 * 23 + 7, 26); });
  EXPECT_EQ(value, 5);  // Transport, ToolId 4
  EXPECT_TRUE(f.bar.pressed[5]);
  std::vector<platform::LineF> dark, light;
  for (const LineOp& op : f.LinesIn(render::kDarkGreyPen)) dark.push_back(op.line);
  for (const LineOp& op : f.LinesIn(render::kWhitePen)) light.push_back(op.line);
  EXPECT_THAT(dark, ElementsAre(L(115, 22, 115, 4), L(115, 4, 135, 4)));
  EXPECT_THAT(light, ElementsAre(L(135, 4, 135, 22), L(135, 22, 115, 22)));
}

TEST(ToolBarTest, APressOffTheButtonsDoesNothing) {
  // One point below the band, one at x = 667 just past button 28, and one left of the window. The
  // last needs its own check in the code under test, because -1 / 23 truncates to 0 and would
  // otherwise select the first button.
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{10, 27}, {29 * 23, 5}, {-1, 5}}) {
    ToolBarFixture f;
    int value = -5;
    f.Run([&](render::Canvas& c) { value = render::ToolBarPress(c, f.bar, x, y); });
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(f.surface.ops.empty());
    EXPECT_EQ(std::count(f.bar.pressed.begin(), f.bar.pressed.end(), true), 0);
  }
}

TEST(ToolBarTest, RaisedAndReleasedLooks) {
  ToolBarFixture f;
  f.Run([&](render::Canvas& c) { render::RaiseToolButton(c, 2); });
  std::vector<platform::LineF> dark;
  for (const LineOp& op : f.LinesIn(render::kDarkGreyPen)) dark.push_back(op.line);
  EXPECT_THAT(dark, ElementsAre(L(66, 4, 66, 22), L(66, 22, 47, 22)));
  f.surface.Clear();
  f.bar.pressed[2] = true;
  f.Run([&](render::Canvas& c) { render::ReleaseToolButton(c, f.bar, 2); });
  EXPECT_FALSE(f.bar.pressed[2]);
  EXPECT_TRUE(f.LinesIn(render::kDarkGreyPen).empty());
  // A released button is flat: its edges are redrawn in white with no dark line. The size check
  // guards the index below, where the fourth white line is the bottom edge.
  ASSERT_GE(f.LinesIn(render::kWhitePen).size(), 4u);
  EXPECT_EQ(f.LinesIn(render::kWhitePen)[3].line, L(66, 22, 47, 22));
  // The picture (Originate's circles) is drawn again over a white box.
  const auto fills = f.surface.All<testing_support::FillOp>();
  ASSERT_FALSE(fills.empty());
  EXPECT_EQ(fills[0].box, (platform::Rect{46, 3, 66, 23}));
  EXPECT_EQ(f.surface.All<testing_support::EllipseOp>().size(), 2u);
}

// Expected outcome of a release at (x, y). The button field counts from 1, with 0 for a point that
// hits nothing, so value 0 with button 1 is a real tool while 0 with 0 is a miss. The marks field
// tells whether the button under the point ends up pressed.
struct ReleaseCase {
  int x, y;
  int value, button;
  bool marks;
};

class ToolBarReleaseTest : public testing::TestWithParam<ReleaseCase> {};

TEST_P(ToolBarReleaseTest, ReleasesEveryPressedButtonAndNamesTheOneUnderThePoint) {
  const ReleaseCase& c = GetParam();
  ToolBarFixture f;
  // Neither button lies under a point of the cases, so a flag left set here can't be mistaken for
  // the one the release marks.
  f.bar.pressed[3] = f.bar.pressed[12] = true;
  int button = -7;
  int value = -7;
  f.Run([&](render::Canvas& c2) { value = render::ToolBarRelease(c2, f.bar, c.x, c.y, button); });
  EXPECT_EQ(value, c.value);
  EXPECT_EQ(button, c.button);
  const int b = c.x / 23;
  for (int i = 0; i < render::kToolButtons; ++i) {
    // A miss leaves the flags alone, so 3 and 12 stay set. A hit clears both and presses button b
    // if marks is set; slot 29 clears them without pressing anything.
    const bool released = c.button != 0;
    const bool expected = (released && c.marks && i == b) || (!released && (i == 3 || i == 12));
    EXPECT_EQ(f.bar.pressed[i], expected) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Points, ToolBarReleaseTest,
    testing::Values(ReleaseCase{7 * 23 + 1, 10, 49, 8, true},   // a symbol tool
                    ReleaseCase{0, 26, 0, 1, true},              // the Label tool is 0
                    ReleaseCase{26 * 23, 3, 26, 27, true},       // buttons 25 to 28: the button
                    ReleaseCase{28 * 23 + 22, 3, 28, 29, true},
                    ReleaseCase{29 * 23 + 5, 3, -1, 30, false},  // right of the last button
                    ReleaseCase{30 * 23 + 5, 3, 0, 0, false},    // the status field
                    ReleaseCase{50, 27, 0, 0, false}));           // below the band

TEST(ToolBarTest, DrawsTheBandEveryPictureAndTheClearedStatusField) {
  ToolBarFixture f;
  // With no current button set, the redraw must drop all these flags as well as the old status
  // text.
  f.bar.pressed.fill(true);
  f.status.text = "old";
  f.Run([&](render::Canvas& c) { render::DrawToolBar(c, f.bar, f.status, 1000); });
  EXPECT_EQ(std::count(f.bar.pressed.begin(), f.bar.pressed.end(), true), 0);
  EXPECT_TRUE(f.status.text.empty());
  const auto rectangles = f.surface.All<testing_support::RectangleOp>();
  ASSERT_FALSE(rectangles.empty());
  EXPECT_EQ(rectangles[0].box, (platform::Rect{0, 0, 1000, 26}));
  EXPECT_EQ(rectangles[0].pen, render::kWhitePen);
  const auto fills = f.surface.All<testing_support::FillOp>();
  EXPECT_EQ(fills.back().box, render::StatusFieldBox(1000));
  // Every button shows black strokes or shapes inside its picture box, and nothing of the
  // tool bar reaches below the band.
  std::vector<bool> pictured(render::kToolButtons, false);
  for (const LineOp& op : f.surface.All<LineOp>()) {
    EXPECT_LT(std::max(op.line.from.y, op.line.to.y), 26);
    // Button edges are drawn in white and dark grey; counting them would pass a button whose
    // picture is missing.
    if (op.pen != render::kBlackPen) continue;
    const int b = static_cast<int>(op.line.from.x) / 23;
    if (b < render::kToolButtons) pictured[b] = true;
  }
  // Starts at 1 because rectangle 0 is the band itself, whose left edge of 0 would credit button 0
  // with a picture.
  for (std::size_t i = 1; i < rectangles.size(); ++i) pictured[rectangles[i].box.left / 23] = true;
  for (const auto& e : f.surface.All<testing_support::EllipseOp>()) pictured[e.box.left / 23] = true;
  for (const auto& a : f.surface.All<testing_support::ArcOp>()) pictured[a.box.left / 23] = true;
  for (const auto& p : f.surface.All<testing_support::PolygonOp>()) {
    pictured[static_cast<int>(p.points[0].x) / 23] = true;
  }
  for (int b = 0; b < render::kToolButtons; ++b) EXPECT_TRUE(pictured[b]) << b;
}

TEST(StatusFieldTest, ShowsTheTextInAnOutlinedBoxWhenEnabled) {
  ToolBarFixture f;
  f.Run([&](render::Canvas& c) { render::ShowStatus(c, f.status, 1000, "Zoom - Far"); });
  EXPECT_EQ(f.status.text, "Zoom - Far");
  const auto boxes = f.surface.All<testing_support::RectangleOp>();
  ASSERT_EQ(boxes.size(), 1u);
  // The 29 buttons end at 29 * 23 = 667, so the box starts one pixel further on and stops one
  // short of the width. The text sits 2 pixels right of and 4 below its corner.
  EXPECT_EQ(boxes[0].box, (platform::Rect{668, 1, 999, 25}));
  EXPECT_EQ(boxes[0].pen, render::kDarkGreyPen);
  EXPECT_EQ(boxes[0].brush, render::kWhiteBrush);
  const auto texts = f.surface.All<testing_support::TextOp>();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].x, 670);
  EXPECT_EQ(texts[0].y, 5);
  EXPECT_EQ(texts[0].font, platform::FontSpec{});

  // A disabled field neither draws nor remembers the text.
  ToolBarFixture off;
  off.status.enabled = false;
  off.Run([&](render::Canvas& c) { render::ShowStatus(c, off.status, 1000, "Zoom - Far"); });
  EXPECT_TRUE(off.surface.ops.empty());
  EXPECT_TRUE(off.status.text.empty());
}

TEST(SplashTest, IsCentredAndFramedInDarkGrey) {
  ToolBarFixture f;
  const render::VectorFont font;
  f.Run([&](render::Canvas& c) { render::DrawSplash(c, font, 1001, 600); });
  const auto fills = f.surface.All<testing_support::FillOp>();
  ASSERT_FALSE(fills.empty());
  // The 628 by 434 picture is centred with the half pixel dropped: (1001 - 628) / 2 = 186.5 gives
  // 186, and (600 - 434) / 2 = 83. The frame runs one pixel outside it, from 185 to 814 and from
  // 82 to 517.
  EXPECT_EQ(fills[0].box, (platform::Rect{186, 83, 186 + 628, 83 + 434}));
  std::vector<platform::LineF> frame;
  for (const LineOp& op : f.LinesIn(render::kDarkGreyPen)) frame.push_back(op.line);
  // A superset match, since the splash may hold other dark grey lines inside its frame.
  EXPECT_THAT(frame, testing::IsSupersetOf({L(185, 82, 185, 517), L(185, 517, 814, 517),
                                            L(814, 517, 814, 82), L(814, 82, 185, 82)}));
  for (const LineOp& op : f.surface.All<LineOp>()) {
    EXPECT_GE(std::min(op.line.from.x, op.line.to.x), 185);
    EXPECT_LE(std::max(op.line.from.x, op.line.to.x), 814);
    EXPECT_GE(std::min(op.line.from.y, op.line.to.y), 82);
    EXPECT_LE(std::max(op.line.from.y, op.line.to.y), 517);
  }
}

}  // namespace
