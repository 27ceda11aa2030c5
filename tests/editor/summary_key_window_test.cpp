// The summary key, the approval and the version history in the running editor: filling in
// the key, approving the chart (saved at once), the refusals, and the history after reopening.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <filesystem>

#include "editor/shell/command_ids.h"
#include "model/chart_loader.h"
#include "model/chart_saver.h"
#include "tests/editor/dialog_driver.h"
#include "tests/editor/shell_fixture.h"
#include "tests/support/chart_builder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Control;
using testing_support::DialogDriver;
using testing_support::Press;
using testing_support::ShowsMessage;
using testing_support::Type;
using testing_support::TypeChoice;

// Control ids that Control, Type and Press look up in the Summary Key dialog. The ids on the last
// of these lines belong to the approval dialog that kApproveId opens.
constexpr int kProcessNameId = 514, kProjectTypeId = 102, kChartedById = 511, kDateId = 506;
constexpr int kVersionId = 503, kApproveId = 594;
constexpr int kApprovalDateId = 103, kApproverId = 104;

class SummaryKeyWindowTest : public testing_support::ShellFixture {
 protected:
  // The chart is written to disk before it is opened, so the window has a path that an approval
  // can save to at once.
  void SetUp() override {
    ShellFixture::SetUp();
    folder_ = root_ / "charts";
    fs::create_directories(folder_);
    chartPath_ = (folder_ / "plant.dv6").string();
    model::Chart chart;
    testing_support::ChartBuilder b(chart);
    // These three symbols are the step count "3" that ApproveIn reads in the approval dialog and
    // that the stored history entry repeats.
    b.Symbol(model::kTransport, 10, 8);
    b.Symbol(model::kInspect, 12, 8);
    b.Symbol(model::kDestroy, 14, 8);
    ASSERT_EQ(model::SaveChart(chart, chartPath_), 1);
    StartEditing(chartPath_);
  }

  model::Chart& chart() { return window_->chart(); }
  // Counts over all boxes recorded so far in the test, so an expected 1 also says the message was
  // not repeated.
  int MessagesShown(int number) const {
    return static_cast<int>(std::count_if(ui_.boxes.begin(), ui_.boxes.end(),
                                          [number](const auto& b) { return ShowsMessage(b, number); }));
  }
  // In the Summary Key dialog: approves with the approver and date given, OK to confirm.
  void ApproveIn(QDialog& key, DialogDriver& driver, const QString& approver,
                 const QString& date = {}) {
    // The step is queued before the press below, because the approval dialog opens and is answered
    // while that press is running. The approver and date are captured by copy, so the step does
    // not depend on the caller's arguments.
    driver.Then([=, this](QDialog& d) {
      EXPECT_EQ(d.objectName(), "V_ersion");
      EXPECT_EQ(Control<QLabel>(d, 120)->text(), "3");  // the steps
      EXPECT_EQ(Control<QLineEdit>(d, kApprovalDateId)->text(),
                QString::fromStdString(window_->state().todayDate));
      // An empty date leaves the prefilled current date in the field, which is how the first
      // approval gets its date.
      if (!date.isEmpty()) Type(d, kApprovalDateId, date);
      Type(d, kApproverId, approver);
      // The answer has to be waiting before OK is pressed, since the confirmation is asked during
      // the press.
      ui_.answers.push_back(platform::Answer::Ok);
      Press(d, 1);
    });
    Press(key, kApproveId);
  }

  fs::path folder_;
  std::string chartPath_;
};

// The New command opens the key by itself. Confirming it with the date it filled in must not raise
// 49, the message that the bad date in the next test brings up.
TEST_F(SummaryKeyWindowTest, ANewChartsKeyAcceptsItsOwnDate) {
  DialogDriver driver;
  driver.Then([&](QDialog& d) {
    EXPECT_EQ(d.objectName(), "SUMKEY");
    EXPECT_EQ(Control<QLineEdit>(d, kDateId)->text().toStdString(), window_->state().todayDate);
    Type(d, kProcessNameId, "Goods in");
    Press(d, 1);
  });
  Menu(editor::kCmdNewChart);
  EXPECT_TRUE(driver.finished());
  EXPECT_EQ(MessagesShown(49), 0);
  EXPECT_EQ(chart().header.ProcessName, "Goods in");
  EXPECT_TRUE(window_->document().modified());  // the key's change counts as an edit
}

// A valid name is typed along with the bad date, so the empty ProcessName afterwards shows that
// the refusal stores no field at all, not just no date.
TEST_F(SummaryKeyWindowTest, ABadDateIsRefusedAndNothingStored) {
  DialogDriver driver;
  driver.Then([&](QDialog& d) {
    Type(d, kProcessNameId, "Goods in");
    Type(d, kDateId, "1/1/1995");
    Press(d, 1);
    EXPECT_TRUE(d.isVisible());
    Press(d, 2);
  });
  Menu(editor::kCmdSummaryKey);
  EXPECT_TRUE(driver.finished());
  EXPECT_EQ(MessagesShown(49), 1);
  EXPECT_EQ(chart().header.ProcessName, "");
  EXPECT_FALSE(window_->document().modified());
}

// Both approvals happen in one opening of the key, and the test gives no save command. What the
// reload finds on disk was therefore written by the approvals.
TEST_F(SummaryKeyWindowTest, TwoApprovalsAreSavedAndListedAndComeBackWithTheChart) {
  {
    DialogDriver driver;
    driver.Then([&](QDialog& d) {
      Type(d, kProcessNameId, "Order handling");
      Type(d, kChartedById, "Ana");
      ApproveIn(d, driver, "Kim");
      // The key stays open behind the approval dialog and its version label follows each approval:
      // 1.00 after the first, 2.00 after the second.
      EXPECT_EQ(Control<QLabel>(d, kVersionId)->text(), "1.00");
      TypeChoice(d, kProjectTypeId, "Redesign");
      ApproveIn(d, driver, "Lee", "17 dec 26");
      EXPECT_EQ(Control<QLabel>(d, kVersionId)->text(), "2.00");
      // The combo box counts from 0 and the stored projectType from 1, so "Redesign" is index 2
      // here and 3 in the history read back below.
      EXPECT_EQ(Control<QComboBox>(d, kProjectTypeId)->currentIndex(), 2);
      Press(d, 1);
    });
    Menu(editor::kCmdSummaryKey);
    EXPECT_TRUE(driver.finished());
  }
  EXPECT_EQ(MessagesShown(49) + MessagesShown(58), 0);
  EXPECT_TRUE(window_->document().approved());
  EXPECT_FALSE(window_->document().modified());

  DialogDriver history;
  history.Then([&](QDialog& d) {
    EXPECT_EQ(d.objectName(), "VersHist");
    QListWidget* list = Control<QListWidget>(d, 101);
    // item() returns null for a row that does not exist, so the count must hold before the rows
    // are read.
    ASSERT_EQ(list->count(), 2);
    EXPECT_TRUE(list->item(0)->text().startsWith("1.00            Process"));
    EXPECT_TRUE(list->item(1)->text().startsWith("2.00            Redesign"));
    EXPECT_TRUE(list->item(1)->text().endsWith("17 dec 26        Lee"));
    Press(d, 1);
  });
  Menu(editor::kCmdVersionHistory);
  EXPECT_TRUE(history.finished());

  // Loads into a separate chart, so the checks see the file and not the header still in the
  // window.
  model::Chart reopened;
  ASSERT_EQ(model::LoadChart(reopened, chartPath_), 1);
  const model::ChartHeader& h = reopened.header;
  EXPECT_EQ(h.ProcessName, "Order handling");
  EXPECT_EQ(h.ChartedBy, "Ana");
  EXPECT_EQ(h.ApprovedFlag, 1);
  EXPECT_EQ(h.ProjectType, "Redesign");
  EXPECT_EQ(h.LastApprovedDate, "17 dec 26");
  ASSERT_EQ(h.VersionHistory.size(), 2u);
  EXPECT_EQ(h.VersionHistory[0].approver, "Kim");
  EXPECT_EQ(h.VersionHistory[1].projectType, 3);
  EXPECT_FLOAT_EQ(h.VersionHistory[1].versionNumber, 2.0f);
  EXPECT_EQ(h.VersionHistory[1].steps, 3);
  EXPECT_TRUE(fs::exists(workDir_ / "dvlib.xxx"));
}

TEST_F(SummaryKeyWindowTest, RefusedApprovalsKeepTheDialogOpen) {
  DialogDriver driver;
  // This outer step queues each inner step just before the press that opens the approval dialog.
  // Cancelling that dialog returns here, and the key is still open for the next try.
  driver.Then([&](QDialog& key) {
    TypeChoice(key, kProjectTypeId, "Bogus");
    driver.Then([&](QDialog& d) {
      Type(d, kApproverId, "Kim");
      Press(d, 1);  // unknown project type: 130
      Press(d, 2);
    });
    Press(key, kApproveId);
    TypeChoice(key, kProjectTypeId, "Revision");
    driver.Then([&](QDialog& d) {
      // An approver made only of blanks counts as none.
      Type(d, kApproverId, "   ");
      Press(d, 1);  // no approver: 55
      Type(d, kApproverId, "Kim");
      Type(d, kApprovalDateId, "02/30/2027");
      Press(d, 1);  // no such day: 57
      EXPECT_TRUE(d.isVisible());
      Press(d, 2);
    });
    Press(key, kApproveId);
    Press(key, 2);
  });
  Menu(editor::kCmdSummaryKey);
  EXPECT_TRUE(driver.finished());
  EXPECT_EQ(MessagesShown(130), 1);
  EXPECT_EQ(MessagesShown(55), 1);
  EXPECT_EQ(MessagesShown(57), 1);
  EXPECT_TRUE(chart().header.VersionHistory.empty());
  EXPECT_FALSE(window_->document().approved());
}

// A first approval gives the header a history to lose. The second one is confirmed but cannot be
// written, and the header must come out equal to the copy taken in between.
TEST_F(SummaryKeyWindowTest, AnApprovalThatCannotBeSavedLeavesTheHeaderAsItWas) {
  {
    DialogDriver first;
    first.Then([&](QDialog& d) {
      ApproveIn(d, first, "Kim");
      Press(d, 1);
    });
    Menu(editor::kCmdSummaryKey);
  }
  ASSERT_TRUE(window_->document().approved());
  // A copy, not a reference, because the second approval works on the same header.
  const model::ChartHeader before = chart().header;

  // The chart's path lies in this folder, so removing it makes the save during the approval fail.
  fs::remove_all(folder_);
  DialogDriver driver;
  driver.Then([&](QDialog& d) {
    TypeChoice(d, kProjectTypeId, "Process");  // type 1 would start the history again
    driver.Then([&](QDialog& v) {
      Type(v, kApproverId, "Lee");
      // Confirming with OK takes the approval as far as the save, so the failure tested is the
      // save's and not a declined question.
      ui_.answers.push_back(platform::Answer::Ok);
      Press(v, 1);
      EXPECT_TRUE(v.isVisible());
      Press(v, 2);
    });
    Press(d, kApproveId);
    Press(d, 2);
  });
  Menu(editor::kCmdSummaryKey);
  EXPECT_TRUE(driver.finished());
  EXPECT_EQ(MessagesShown(58), 1);
  EXPECT_EQ(chart().header.VersionHistory, before.VersionHistory);
  EXPECT_EQ(chart().header.ApprovedFlag, before.ApprovedFlag);
  EXPECT_EQ(chart().header.VersionText, before.VersionText);
  EXPECT_EQ(chart().header.LastApprovedDate, before.LastApprovedDate);
}

}  // namespace
