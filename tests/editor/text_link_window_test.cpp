// The text link dialog in the running editor: reached from a text dialog's link box and button,
// it lists another chart's Labels and connector targets, stores the link in the line, shows it
// again, and the go-to tool's click on the chart follows what it stored.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "editor/link_editor/chart_target_names.h"
#include "editor/link_editor/link_form.h"
#include "editor/shell/command_ids.h"
#include "editor/shell/commands.h"
#include "model/chart_saver.h"
#include "model/connector_texts.h"
#include "model/symbol_tables.h"
#include "model/text_placement.h"
#include "model/text_store.h"
#include "tests/editor/dialog_driver.h"
#include "tests/editor/shell_fixture.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Control;
using testing_support::DialogDriver;
using testing_support::Press;
using testing_support::ShowsMessage;
using testing_support::Tick;
using testing_support::Type;

// SetUp places the transport in this cell and EditText clicks it there, so both must use the same
// values.
constexpr int kTransportColumn = 10;
constexpr int kTransportRow = 6;

// Each test starts with first.dv6 open, whose transport has the lines "Prices" and "Weekly", and
// with prices.dv6 beside it as the chart to link to.
class TextLinkDialogTest : public testing_support::ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    StartEditing();
    // The blank and the ampersand in the folder name are deliberate test data: links that carry
    // the full folder must keep both, although '&' also ends a link caption.
    charts_ = root_ / "R&D charts";
    fs::create_directories(charts_);
    SavePrices();
    model::Chart first;
    transport_ = model::AddType1Symbol(first, model::kTransport, 15, kTransportColumn,
                                       kTransportRow, -1, -1);
    model::SetSymbolText(first, model::kTransport, transport_, {{"Prices", 0}, {"Weekly", 0}},
                         model::kPlaceLeftBelow);
    ASSERT_EQ(model::SaveChart(first, Chart("first.dv6")), 1);
    // The Open command takes its file from this list instead of a real file dialog.
    ui_.openPaths = {Chart("first.dv6")};
    editor::ExecuteCommand(*window_, editor::kCmdOpen);
    ASSERT_EQ(window_->document().path(), Chart("first.dv6"));
  }

  std::string Chart(const std::string& name) const { return (charts_ / name).string(); }
  model::Chart& chart() { return window_->chart(); }
  QWidget* view() { return window_->chartWidget().viewport(); }

  // "prices.dv6": two Labels, a Stop/Start with a text, a TARGET connector and a link caption
  // on a Label.
  void SavePrices() {
    // Only the first two symbols may appear in a list of Labels and only the connector in a list
    // of targets. The Stop/Start is there to be left out.
    model::Chart c;
    auto label = [&c](int kind, int column, int row, std::vector<model::TypedLine> lines) {
      const int slot = model::AddType3Symbol(c, kind, 15, column, row, row, row, -1, -1);
      model::SetSymbolText(c, kind, slot, lines, model::kPlaceLeftBelow);
      return slot;
    };
    label(model::kLabel, 5, 40, {{"Order lines", 0}, {"per store", 0}});
    // A Label whose text is itself a link: the caption line has type '&' and its target follows in
    // a 'c' line. The list must show it as "Dispatch", without the brackets and the target.
    label(model::kLabel, 5, 60, {{"C[Dispatch]&", '&'}, {"other.dv6", 'c'}});
    label(model::kStopStart, 30, 10, {{"Not a label", 0}});
    const int target = model::AddType3Symbol(c, model::kConnector, 15, 50, 20, 20, 20, -1, -1);
    model::SetTargetConnector(c, target, "Dock");
    ASSERT_EQ(model::SaveChart(c, Chart("prices.dv6")), 1);
  }

  QPoint CellCentre(int column, int row) {
    const render::ViewState& v = window_->state().view;
    // Adding 0.5 gives the middle of the cell. With the view's origin at column 1 and cells of 20
    // pixels, column 10 gives (10 - 1 + 0.5) * 20 = 190. Only the vertical position also adds
    // chartTop.
    return {static_cast<int>((column - v.ViewOrigin.column + 0.5) * v.cellSize),
            static_cast<int>((row - v.ViewOrigin.row + 0.5) * v.cellSize) + v.chartTop};
  }
  // Opens the transport's text dialog with the pointer tool; `steps` answer the dialogs.
  void EditText(DialogDriver& driver) {
    // The driver must already hold its steps, as the click opens the dialogs and they are answered
    // before it returns. That is why finished() can be checked right after it.
    QTest::keyClicks(view(), "x");
    QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier,
                      CellCentre(kTransportColumn, kTransportRow));
    EXPECT_TRUE(driver.finished());
  }
  std::vector<model::TextRecord> Lines() {
    // The text reference is looked up on each call, so the lines are those left by the latest
    // edit.
    return model::SymbolTextLines(chart(), chart().Type1Table[transport_].textRef);
  }
  std::vector<std::string> Items(QDialog& d, int id) {
    std::vector<std::string> items;
    QComboBox* list = Control<QComboBox>(d, id);
    for (int i = 0; i < list->count(); ++i) items.push_back(list->itemText(i).toStdString());
    return items;
  }
  // click() also emits the button's clicked signal, as a user's click does, while setChecked()
  // would not.
  void Choose(QDialog& d, int id) { Control<QRadioButton>(d, id)->click(); }
  // Clicks the link drawn on the chart with the go-to tool.
  void ClickLink() {
    window_->RepaintWindow();
    // A failed assertion here leaves only this helper, and the calling test goes on to its own
    // checks.
    ASSERT_EQ(chart().text.links.size(), 1u);
    const model::TextRecord& link = chart().text.links[0];
    const render::ViewState& v = window_->state().view;
    // The link's dx and dy are grid positions. With dx 9.5, the origin at column 1 and cells of 20
    // pixels, x is (9.5 + 0.5 - 1) * 20 + 3 = 183. The few extra pixels move the click off the
    // edge and onto the caption.
    const int x = static_cast<int>((link.dx + 0.5 - v.ViewOrigin.column) * v.cellSize) + 3;
    const int y =
        static_cast<int>((link.dy + 0.5 - v.ViewOrigin.row) * v.cellSize) + v.chartTop + 1;
    QTest::keyClicks(view(), "g");
    QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
  }
  // Gives one entry for each matching box, so comparing with a list of one number checks that the
  // message came exactly once.
  std::vector<int> Shown(int number) {
    std::vector<int> shown;
    for (const auto& box : ui_.boxes)
      if (ShowsMessage(box, number)) shown.push_back(number);
    return shown;
  }
  // Stores a link as the dialog would on the transport's first line.
  void StoreLink(const editor::LinkForm& form) {
    // StoreLinkForm turns the group's line into the caption, such as "C[Prices]&", and puts the
    // target into the continuations. The loop below adds these directly after the caption, where
    // the link's target is looked for.
    editor::DialogLineGroup group;
    group.line.setText("Prices");
    ASSERT_EQ(editor::StoreLinkForm(form, group), editor::LinkStoreResult::kStored);
    std::vector<model::TypedLine> lines = {{group.line.text(), '&'}};
    for (const model::TextRecord& c : group.continuations) lines.push_back({c.text(), 'c'});
    // SetSymbolText is given the whole text, so the second line has to be passed again.
    lines.push_back({"Weekly", 0});
    model::SetSymbolText(chart(), model::kTransport, transport_, lines, model::kPlaceLeftBelow);
  }

  fs::path charts_;
  int transport_ = 0;
};

TEST_F(TextLinkDialogTest, ALinkToAnotherChartsLabelIsStoredShownAgainAndFollowed) {
  const std::string folder = charts_.string() + "/";
  DialogDriver driver;
  // The link dialog's step, queued second, runs while Tick is still in progress. Press then
  // confirms the text dialog with the link already in its line.
  driver.Then([](QDialog& d) {
    Tick(d, 1301);  // the first line's link box opens the link dialog
    Press(d, 1);
  });
  driver.Then([&](QDialog& d) {
    EXPECT_EQ(d.objectName(), "TextLink");
    EXPECT_TRUE(Control<QRadioButton>(d, 1350)->isChecked()) << "a new link is a chart link";
    // Folder and file are filled in before the Label choice, so that the list is read from
    // prices.dv6.
    Type(d, 1360, QString::fromStdString(folder));
    Type(d, 1359, "prices.dv6");
    Choose(d, 510);
    std::vector<std::string> labels = Items(d, 1802);
    // Sorted so that the check does not depend on the order in which the dialog lists the Labels.
    std::sort(labels.begin(), labels.end());
    EXPECT_EQ(labels, (std::vector<std::string>{"Dispatch", "Order lines"}))
        << "only Labels, a link caption by its text";
    QComboBox* list = Control<QComboBox>(d, 1802);
    list->setCurrentIndex(list->findText("Order lines"));
    Press(d, 1);
  });
  EditText(driver);
  std::vector<model::TextRecord> lines = Lines();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0].text(), "C[Prices]&");
  EXPECT_EQ(lines[0].lineType, '&');
  std::string spec;
  // A long target may be spread over several 'c' lines, and how many depends on the length of the
  // test folder's path. Joining them makes the check independent of where it was split.
  for (std::size_t i = 1; i < lines.size() && lines[i].lineType == 'c'; ++i)
    spec += lines[i].text();
  EXPECT_EQ(spec, folder + "prices.dv6 +L:Order lines");
  EXPECT_EQ(lines.back().text(), "Weekly");

  // Opened again, the dialog shows the link; Cancel leaves every byte of the text.
  driver.Then([](QDialog& d) {
    // With a link in place, the line's button opens the link dialog again without touching the
    // link box.
    Press(d, 1311);
    Press(d, 2);
  });
  driver.Then([&](QDialog& d) {
    EXPECT_EQ(Control<QLineEdit>(d, 1360)->text().toStdString(), folder);
    EXPECT_EQ(Control<QLineEdit>(d, 1359)->text(), "prices.dv6");
    EXPECT_TRUE(Control<QRadioButton>(d, 510)->isChecked());
    EXPECT_EQ(Control<QComboBox>(d, 1802)->currentText(), "Order lines");
    EXPECT_EQ(Items(d, 1802).size(), 2u);
    // Changes a field before cancelling, so the comparison below shows that the edit was dropped
    // and not merely that nothing was typed.
    Type(d, 1359, "changed.dv6");
    Press(d, 2);
  });
  EditText(driver);
  const std::vector<model::TextRecord> after = Lines();
  ASSERT_EQ(after.size(), lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(after[i].lineText, lines[i].lineText) << i;
    EXPECT_EQ(after[i].lineType, lines[i].lineType) << i;
  }

  // The go-to tool's click lands at the Label; Back returns.
  ui_.answers = {platform::Answer::No};  // not saved before the other chart opens
  ClickLink();
  ASSERT_EQ(window_->document().path(), Chart("prices.dv6"));
  // The Label stands at column 5, row 40. The view starts at its column and three rows above it:
  // 40 - 3 = 37.
  EXPECT_EQ(window_->state().view.ViewOrigin, (render::GridCell{5, 37}));
  editor::ExecuteCommand(*window_, editor::kCmdBack);
  EXPECT_EQ(window_->document().path(), Chart("first.dv6"));
}

TEST_F(TextLinkDialogTest, TheTargetListHoldsTargetsAndAHelpContextKeepsItsDigits) {
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // dialog reads it.
  std::ofstream(charts_ / "notes.txt") << "not a chart\n";
  DialogDriver driver;
  driver.Then([](QDialog& d) {
    Press(d, 1311);
    Press(d, 1);
  });
  driver.Then([&](QDialog& d) {
    Type(d, 1359, "prices.dv6");  // a relative name counts from the chart's folder
    Choose(d, 509);
    EXPECT_EQ(Items(d, 1801), std::vector<std::string>{"Dock"});
    Type(d, 1359, "notes.txt");
    Choose(d, 510);
    EXPECT_TRUE(Items(d, 1802).empty()) << "a file that is no chart lists nothing";
    // Turns the link into a help link with a context number. Field 114, which takes a grid
    // location for a chart link, now holds that number.
    Choose(d, 1351);
    Choose(d, 508);
    Type(d, 1359, "druvan.hlp");
    // The letters are dropped and the digits joined, so "1a2b" is stored as "# 12".
    Type(d, 114, "1a2b");
    Press(d, 1);
  });
  EditText(driver);
  const std::vector<model::TextRecord> lines = Lines();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0].text(), "H[Prices]&");
  EXPECT_EQ(lines[1].text(), "druvan.hlp  # 12");

  // Followed, it opens the help page of context 12.
  ClickLink();
  EXPECT_EQ(ui_.helpContexts, std::vector<int>{12});
}

// Shows the difference between a half-filled target, which is refused, and an entirely empty one,
// which means that the line is to have no link.
TEST_F(TextLinkDialogTest, OkWithoutAFileNameSaysSoAndAnEmptyTargetRemovesTheLink) {
  StoreLink({'C', "", "prices.dv6", 2, "Dock", ""});
  DialogDriver driver;
  driver.Then([](QDialog& d) {
    Press(d, 1311);
    Press(d, 1);
  });
  driver.Then([&](QDialog& d) {
    // The folder is filled in while the name is empty, so the target is incomplete rather than
    // empty.
    Control<QLineEdit>(d, 1359)->clear();
    Type(d, 1360, "/charts");
    Press(d, 1);
    EXPECT_EQ(Shown(149), std::vector<int>{149});
    EXPECT_TRUE(d.isVisible()) << "the dialog stays";
    Press(d, 101);  // Clear
    Press(d, 1);
  });
  EditText(driver);
  const std::vector<model::TextRecord> lines = Lines();
  // Two lines again: the 'c' lines went away together with the link, and the caption is plain text
  // of type 0.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].text(), "Prices");
  EXPECT_EQ(lines[0].lineType, 0);
  EXPECT_EQ(lines[1].text(), "Weekly");
}

// The same opening of the dialog first refuses "Q9x9" and then accepts "g42", which is stored
// after the plus sign as it was typed.
TEST_F(TextLinkDialogTest, AGridLocationThatIsNoCellIsRefusedWithAMessageAndTheDialogStays) {
  DialogDriver driver;
  driver.Then([](QDialog& d) {
    Press(d, 1311);
    Press(d, 1);
  });
  driver.Then([&](QDialog& d) {
    Type(d, 1359, "prices.dv6");
    Choose(d, 508);
    Type(d, 114, "Q9x9");
    Press(d, 1);
    EXPECT_EQ(Shown(172), std::vector<int>{172});
    EXPECT_TRUE(d.isVisible()) << "the dialog stays for the location to be mended";
    Type(d, 114, "g42");
    Press(d, 1);
  });
  EditText(driver);
  const std::vector<model::TextRecord> lines = Lines();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0].text(), "C[Prices]&");
  EXPECT_EQ(lines[1].text(), "prices.dv6 +g42");
}

TEST_F(TextLinkDialogTest, BrowseSplitsTheChosenFileAndProgramsAreTheFilesOneMayRun) {
  const std::string tool = (charts_ / "tool").string();
  // One path for each press of Browse. The second is 1 + 260 + 6 = 267 characters long and must be
  // refused with message 53.
  ui_.openPaths = {tool, "/" + std::string(260, 'd') + "/x.dv6"};
  // Cleared so that the count of two below covers only the browses made in this test.
  ui_.fileDialogs.clear();
  DialogDriver driver;
  driver.Then([](QDialog& d) {
    Press(d, 1311);
    Press(d, 1);
  });
  driver.Then([&](QDialog& d) {
    // The program kind is chosen before browsing, because it makes the file dialog offer
    // executables only.
    Choose(d, 1353);
    Press(d, 1354);
    EXPECT_EQ(Control<QLineEdit>(d, 1360)->text().toStdString(), charts_.string() + "/");
    EXPECT_EQ(Control<QLineEdit>(d, 1359)->text(), "tool");
    Press(d, 1354);
    EXPECT_EQ(Shown(53), std::vector<int>{53});
    EXPECT_EQ(Control<QLineEdit>(d, 1359)->text(), "tool") << "a refused path keeps the fields";
    Type(d, 115, "-v \"two words\"");
    Press(d, 1);
  });
  EditText(driver);
  ASSERT_EQ(ui_.fileDialogs.size(), 2u);
  EXPECT_TRUE(ui_.fileDialogs[0].executablesOnly);
  EXPECT_EQ(Lines()[0].text(), "E[Prices]&");

  // Followed after the user allowed it, the program gets its arguments as a list.
  ui_.answers = {platform::Answer::Ok};
  ClickLink();
  ASSERT_EQ(ui_.started.size(), 1u);
  EXPECT_EQ(ui_.started[0].first, tool);
  // The quotes group the words and are then dropped, so the typed text becomes two arguments, not
  // three.
  EXPECT_EQ(ui_.started[0].second, (std::vector<std::string>{"-v", "two words"}));
}

// Each StoreLink replaces the link before it, so ClickLink finds a single one every time. The
// chart link comes last because following it puts another chart in the window, where transport_ no
// longer applies.
TEST_F(TextLinkDialogTest, EachKindOfStoredLinkIsFollowedThroughThePlatform) {
  std::ofstream(charts_ / "notes&co.txt") << "notes\n";
  // The name contains an ampersand and must reach the platform unchanged.
  StoreLink({'O', "", "notes&co.txt", 0, "", ""});
  ClickLink();
  EXPECT_EQ(ui_.openedDocuments, std::vector<std::string>{Chart("notes&co.txt")});

  StoreLink({'H', "", "druvan.hlp", 3, "connector", ""});
  ClickLink();
  EXPECT_EQ(ui_.helpSearches, std::vector<std::string>{"connector"});

  StoreLink({'C', "", "prices.dv6", 2, "Dock", ""});
  ui_.answers = {platform::Answer::No};
  ClickLink();
  EXPECT_EQ(window_->document().path(), Chart("prices.dv6"));
}

TEST_F(TextLinkDialogTest, TheChartBeingEditedListsItsOwnLabels) {
  // The Label is added in memory only and first.dv6 on disk has none, so finding it proves that
  // the list comes from the open chart.
  const int label = model::AddType3Symbol(chart(), model::kLabel, 15, 3, 30, 30, 30, -1, -1);
  // The two leading blanks are not part of the listed name.
  model::SetSymbolText(chart(), model::kLabel, label, {{"  Unsaved label", 0}},
                       model::kPlaceLeftBelow);
  // An empty file name stands for the chart being edited, and so does that chart's own name in the
  // next check. A file that does not exist gives an empty list.
  EXPECT_EQ(editor::ListChartTargets(*window_, "", 'L'),
            std::vector<std::string>{"Unsaved label"});
  EXPECT_EQ(editor::ListChartTargets(*window_, "first.dv6", 'L'),
            std::vector<std::string>{"Unsaved label"});
  EXPECT_TRUE(editor::ListChartTargets(*window_, "missing.dv6", 'T').empty());
}

}  // namespace
