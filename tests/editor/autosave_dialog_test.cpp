// The autosave dialog through the Tools menu.
#include <gtest/gtest.h>

#include <QRadioButton>

#include "editor/shell/command_ids.h"
#include "tests/editor/dialog_driver.h"
#include "tests/editor/shell_fixture.h"

namespace {

using testing_support::Control;
using testing_support::Press;

class AutosaveDialogTest : public testing_support::ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    Start();
    DismissSplash();
  }
  editor::EditorState& state() { return window_->state(); }
};

// Clicks 6 pixels from the left edge at half height, on the button's indicator, because a radio
// button does not take clicks over its whole width.
void Choose(QDialog& d, int id) {
  QRadioButton* choice = Control<QRadioButton>(d, id);
  QTest::mouseClick(choice, Qt::LeftButton, {}, QPoint(6, choice->height() / 2));
}

TEST_F(AutosaveDialogTest, AChoiceSetsTheIntervalAndTheDialogShowsItNextTime) {
  testing_support::DialogDriver driver;
  bool focused = false;
  // The step is queued before Menu opens the dialog and has run when Menu returns, as the checks
  // right after it need.
  driver.Then([&focused](QDialog& d) {
    focused = d.focusWidget() == Control<QRadioButton>(d, 600);
    // The numbers are control ids, not seconds: choosing 602 gives 600 seconds, and 604 gives
    // 1200.
    Choose(d, 602);
    Press(d, 1);
  });
  Menu(editor::kCmdAutosave);
  EXPECT_TRUE(focused) << "the checked choice takes the keyboard";
  EXPECT_EQ(state().autosaveSeconds, 600);

  bool shownChecked = false;
  driver.Then([&shownChecked](QDialog& d) {
    shownChecked = Control<QRadioButton>(d, 602)->isChecked();
    Choose(d, 604);
    d.reject();  // the close box keeps the choice too
  });
  Menu(editor::kCmdAutosave);
  EXPECT_TRUE(shownChecked);
  EXPECT_EQ(state().autosaveSeconds, 1200);
  // One title for each Menu call, so neither call opened a second dialog.
  EXPECT_EQ(driver.shown, (std::vector<std::string>{"Autosave", "Autosave"}));
}

}  // namespace
