// The shell's decisions that need no window: help contexts, the caption, the tool bar's hover
// texts, the chart's extent and the recent chart list.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "editor/shell/caption.h"
#include "model/chart_extent.h"
#include "editor/shell/editor_state.h"
#include "editor/shell/help.h"
#include "editor/shell/menu_layout.h"
#include "editor/shell/tool_bar_hover.h"
#include "platform/lang_table.h"
#include "tests/support/chart_builder.h"

namespace {

using editor::EditorState;
namespace fs = std::filesystem;

// Checks shell logic by calling it directly on small hand-made inputs, with no window. Most tests
// are tables of cases run through one function, while the hover test feeds a sequence of reports
// into one shared state. Texts come from a language table built in memory from just the records a
// test needs, so the results don't depend on the shipped data files. The recent chart test alone
// works on disk, in a folder of its own that it removes.
platform::LangTable LangWith(const std::map<int, std::string>& records) {
  std::string bytes;
  for (const auto& [n, text] : records) {
    // Records have a fixed size and count from 1, so record n ends at n times that size. The map
    // hands them over in rising order, which means the resize only grows the table; falling order
    // would cut off records already written. Gaps stay filled with null bytes.
    bytes.resize(static_cast<std::size_t>(n) * platform::LangTable::kRecordSize, '\0');
    // Replaces as many bytes as the text has, so the padding behind it and the table's length stay
    // as they are. This holds only while a text fits in its record.
    bytes.replace(static_cast<std::size_t>(n - 1) * platform::LangTable::kRecordSize, text.size(),
                  text);
  }
  return platform::LangTable(bytes);
}

// A mode that says only its help context.
class HelpOnlyMode final : public editor::Mode {
 public:
  editor::ToolId tool() const override { return editor::kToolBlockSelect; }
  // Differs from the 260 that the pointer tool gives, so the row that sets both shows that the
  // mode wins.
  int helpContext() const override { return 230; }
  void Press(const editor::PointerPress&) override {}
};

// The rows go down the order of precedence. The pointer gives 260 even with a placement at step 1,
// so the tool is asked before the placement. A pending tool without a help page of its own, such
// as Handle, falls back to 2, the same as nothing pending.
TEST(HelpContextTest, TheActiveModeThenTheToolThenThePlacementDecides) {
  struct Case {
    const char* what;
    void (*set)(EditorState&);
    int context;
  };
  const Case cases[] = {
      {"nothing pending", [](EditorState&) {}, 2},
      {"a mode over the tool", [](EditorState& s) { s.mode.Set(std::make_shared<HelpOnlyMode>()); s.currentTool = editor::kToolPointer; }, 230},
      {"go-to tool", [](EditorState& s) { s.currentTool = editor::kToolGoToConnector; }, 215},
      {"pointer over a placement", [](EditorState& s) { s.currentTool = editor::kToolPointer; s.placement.step = 1; }, 260},
      {"effect pending", [](EditorState& s) { s.placement.step = 1; s.placementTool = editor::kToolEffect; }, 509},
      {"dotted line pending", [](EditorState& s) { s.placement.step = 1; s.placementTool = editor::kToolDottedLine; }, 512},
      {"dotted rejoin pending", [](EditorState& s) { s.placement.step = 1; s.placementTool = editor::kToolDottedRejoin; }, 514},
      {"closing bracket pending", [](EditorState& s) { s.placement.step = 2; s.placementTool = editor::kToolClosingBracket; }, 517},
      {"other pending", [](EditorState& s) { s.placement.step = 1; s.placementTool = editor::kToolHandle; }, 2},
  };
  for (const Case& c : cases) {
    // A fresh state for each row keeps a mode or step set by one case from deciding the next.
    EditorState state;
    c.set(state);
    EXPECT_EQ(editor::HelpContext(state), c.context) << c.what;
  }
}

TEST(CaptionTest, ShortNameAndCaption) {
  struct Case {
    std::string path;
    std::string previous;
    std::string shortName;
  };
  // A file name of 49 characters is too long to show, so the previous short name is kept, or "NEW
  // CHART" when there is none.
  const std::string long49(49, 'n');
  const Case cases[] = {
      {"", "", "NEW CHART"},
      {"/charts/order.dv6", "", "order.dv6"},
      {"order.dv6", "", "order.dv6"},
      {"/charts/a.dv", "", "NEW CHART"},  // shorter than 5 characters
      {"/charts/" + long49, "kept.dv6", "kept.dv6"},
      {"/charts/" + long49, "", "NEW CHART"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(editor::ShortNameFor(c.path, c.previous), c.shortName) << c.path;
  }
  EditorState state;
  state.shortName = "order.dv6";
  // The status words are code page 850 in the text file.
  const platform::LangTable lang = LangWith({{227, "Godk\x84nt"}, {228, "Ej klar"}});
  // The flag chooses the status record, 228 for false and 227 for true. The caption is UTF-8, so
  // the single byte 84 of the record comes out as the two bytes C3 A4.
  EXPECT_EQ(editor::CaptionText(state, false, lang),
            "Druvan Divuraz Chart --  order.dv6  --  Ej klar");
  EXPECT_EQ(editor::CaptionText(state, true, lang),
            "Druvan Divuraz Chart --  order.dv6  --  Godk\xC3\xA4nt");
}

TEST(ToolBarHoverTest, NamesTheButtonsToolAndItsKey) {
  // Record 455 starts with a space, which is why "(A -" joined to it reads "(A - press again)".
  // That ending appears on the buttons whose letter alternates between two tools.
  const platform::LangTable lang =
      LangWith({{71, "Label"}, {75, "Transport"}, {76, "Inspect"}, {81, "Alternative"},
                {82, "Correction"}, {93, "Do Operation"}, {94, "Free Text"}, {95, "Pointer"},
                {97, "Attribute View"}, {121, "Go to Connector Target"},
                {135, "Press F1 for help"}, {229, "Inspect with Add/Alter"},
                {325, "Moving texts"}, {455, " press again"}});
  const std::pair<int, std::string> cases[] = {
      {0, "Label (L)"},
      {1, "Do Operation (D)"},
      {5, "Transport (T)"},
      {6, "Inspect (I - press again)"},
      {7, "Inspect with Add/Alter (I - press again)"},
      {12, "Alternative (A - press again)"},
      {13, "Correction (A - press again)"},
      {24, "Free Text (F)"},
      {25, "Pointer (X)"},
      {26, "Moving texts (M)"},
      {27, "Attribute View (N)"},
      {28, "Go to Connector Target (G)"},
      {29, "Press F1 for help"},
  };
  for (const auto& [button, text] : cases) {
    EXPECT_EQ(editor::ToolBarHoverText(lang, button), text) << button;
  }
}

TEST(ToolBarHoverTest, ShowsTheTextFromTheFourthReportOverOneButton) {
  editor::ToolBarHover hover;
  // Starts at a value that is no button, so the 2 expected below must have been written by the
  // first report.
  int button = -1;
  using editor::HoverEffect;
  // The reports share one hover state, so their order matters: each result depends on those before
  // it.
  const auto report = [&](int x, int y) { return editor::TrackToolBarHover(hover, x, y, button); };
  EXPECT_EQ(report(50, 10), HoverEffect::ClearStatus);  // the first report over button 2
  EXPECT_EQ(button, 2);
  EXPECT_EQ(report(51, 10), HoverEffect::None);
  EXPECT_EQ(report(52, 10), HoverEffect::None);
  EXPECT_EQ(report(53, 10), HoverEffect::ShowText);
  EXPECT_EQ(report(54, 10), HoverEffect::ShowText);
  // Buttons are 23 pixels wide: x 50 to 54 falls on button 2, and 70 / 23 gives 3. The change of
  // button restarts the count and clears the old text.
  EXPECT_EQ(report(70, 10), HoverEffect::ClearStatus);  // another button starts again
  EXPECT_EQ(button, 3);
  // Leaving the band downwards clears the text and releases once; the next report further down has
  // nothing left to do.
  EXPECT_EQ(report(70, 30), HoverEffect::ClearAndRelease);
  EXPECT_EQ(report(70, 36), HoverEffect::None);
  EXPECT_EQ(report(900, 5), HoverEffect::ClearStatus);
  EXPECT_EQ(button, 29);  // right of the last button
}

TEST(ChartExtentTest, ReachesTheFarthestElementOfEachTable) {
  testing_support::ChartBuilder empty;
  const model::ChartExtent none = model::ComputeChartExtent(empty.chart());
  // A chart without elements still has an extent of 10 by 5, not zero.
  EXPECT_EQ(none.lastColumn, 10);
  EXPECT_EQ(none.lastRow, 5);

  testing_support::ChartBuilder b;
  b.Symbol(model::kHandle, 30, 8);
  b.Line(model::kSolidLine, 31, 9, 40, 9);
  b.Line(model::kAlternative, 44, 9, 44, 12);
  b.RowElement(model::kStopStart, 20, 11);
  b.Bracket(model::kOpeningBracket, 12, 10, 7, 14);
  const model::ChartExtent extent = model::ComputeChartExtent(b.chart());
  // The farthest column placed is 44, by the alternative line, and the extent reaches one further.
  // The row comes from another table: the bracket's 14 beats the line's 12.
  EXPECT_EQ(extent.lastColumn, 45);
  EXPECT_EQ(extent.lastRow, 14);
}

TEST(RecentChartsTest, NewestFirstAndShortened) {
  // The process id keeps test runs at the same time out of each other's folder.
  const fs::path dir = fs::temp_directory_path() / ("druvan_recent_" + std::to_string(getpid()));
  fs::create_directories(dir);
  const std::string workDir = dir.string() + "/";
  // A missing list is an empty one, and asking for it leaves no temporary file behind.
  EXPECT_TRUE(editor::PrepareRecentCharts(workDir).empty());
  EXPECT_FALSE(fs::exists(dir / "dflist.tmp"));
  {
    // The inner block closes the stream, so the lines are on disk before the list is read. The
    // first line ends in a carriage return and an empty line follows; neither may reach the
    // result.
    std::ofstream list(dir / "dflist.xxx");
    list << "/c/one.dv6\r\n\n/c/two.dv6\n/c/three.dv6\n";
  }
  const std::vector<std::string> expected = {"/c/three.dv6", "/c/two.dv6", "/c/one.dv6"};
  EXPECT_EQ(editor::PrepareRecentCharts(workDir), expected);
  // The index counts from 0 at the newest, so 1 is the middle chart. Past the end, 3 gives an
  // empty text.
  EXPECT_EQ(editor::RecentChartLine(workDir, 1), "/c/two.dv6");
  EXPECT_EQ(editor::RecentChartLine(workDir, 3), "");
  fs::remove_all(dir);

  EXPECT_EQ(editor::ShortenRecentPath("/short/path.dv6"), "/short/path.dv6");
  const std::string thirty = "/abcdefghijklmnopqrstuvwxy.dv6";
  ASSERT_EQ(thirty.size(), 30u);
  EXPECT_EQ(editor::ShortenRecentPath(thirty), thirty);
  // The result is again 30 characters: the first 3, three dots and the last 24. At exactly 30, as
  // above, nothing is cut.
  EXPECT_EQ(editor::ShortenRecentPath("/home/user/charts/2024/orders/purchase.dv6"),
            "/ho...2024/orders/purchase.dv6");
  // Characters, not bytes: a name of accented letters is cut between characters.
  const std::string accented = "/" + std::string(40, 'a') + "\xC3\xA9\xC3\xA9.dv6";
  const std::string shortened = editor::ShortenRecentPath(accented);
  // Counted in characters this is 3 + 3 + 18 + 2 + 4 = 30, though it takes 32 bytes because the
  // two accented letters have two bytes each.
  EXPECT_EQ(shortened, "/aa..." + std::string(18, 'a') + "\xC3\xA9\xC3\xA9.dv6");
}

}  // namespace
