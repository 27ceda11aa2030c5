// The global replace in the running editor: Tools > Global Replace with its two dialogs driven
// as a user does.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "editor/shell/command_ids.h"
#include "editor/shell/commands.h"
#include "model/note_string.h"
#include "model/notes.h"
#include "model/symbol_refs.h"
#include "model/symbol_tables.h"
#include "model/text_store.h"
#include "tests/editor/dialog_driver.h"
#include "tests/editor/shell_fixture.h"

namespace {

using testing_support::Control;
using testing_support::DialogDriver;
using testing_support::Press;
using testing_support::ShowsMessage;
using testing_support::Type;

// Runs the global replace through the Tools menu on charts built in memory and checks the symbol
// texts, the notes, the result box, Undo and the question on exit. Step() puts a symbol with its
// text on the window's chart and returns the slot that Lines() and Note() read back. Replace()
// must queue its dialog steps before it calls Menu(), which comes back after the dialogs have
// closed. Message boxes and help requests land in the fixture's ui_, so a step can look at them
// while its dialog is still open.
class GlobalReplaceWindowTest : public testing_support::ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    StartEditing({}, DataFolderWithout({}));
  }

  model::Chart& chart() { return window_->chart(); }
  int Step(int kind, int column, int row, const std::vector<model::TypedLine>& text) {
    const int slot = model::AddType1Symbol(chart(), kind, model::kUnmarked, column, row, -1, -1);
    EXPECT_GT(model::SetSymbolText(chart(), kind, slot, text, model::kPlaceCentredBelow), 0);
    return slot;
  }
  std::vector<std::string> Lines(int kind, int slot) {
    std::vector<std::string> lines;
    for (const model::TextRecord& r :
         model::SymbolTextLines(chart(), model::TextRefOfKind(chart(), kind, slot)))
      lines.push_back(r.text());
    return lines;
  }
  std::string Note(int slot) {
    return model::ReadNoteString(chart(), chart().Type1Table[slot].noteRef);
  }

  // Global Replace from the Tools menu: "GlobalReplace" filled in with the phrases, then each
  // "GRPrompt" answered by the next of `prompts`. The names of the dialogs shown.
  std::vector<std::string> Replace(const char* oldPhrase, const char* newPhrase, bool confirm,
                                   std::vector<DialogDriver::Step> prompts) {
    // Cleared so that ResultText() reads the last box of this run, not one left by an earlier
    // replace.
    ui_.boxes.clear();
    DialogDriver driver;
    driver.Then([=](QDialog& d) {
      EXPECT_EQ(d.objectName(), "GlobalReplace");
      EXPECT_EQ(d.focusWidget(), Control<QLineEdit>(d, 828));
      EXPECT_TRUE(Control<QCheckBox>(d, 834)->isChecked());
      Type(d, 828, oldPhrase);
      Type(d, 830, newPhrase);
      Control<QCheckBox>(d, 834)->setChecked(confirm);
      Press(d, 1);
    });
    // `prompts` is this call's own copy, so its steps can be moved out. A prompt beyond the last
    // of them is rejected and reported by the driver; too few show up in finished() below.
    for (DialogDriver::Step& prompt : prompts) {
      driver.Then([prompt = std::move(prompt)](QDialog& d) {
        EXPECT_EQ(d.objectName(), "GRPrompt");
        prompt(d);
      });
    }
    Menu(editor::kCmdGlobalReplace);
    EXPECT_TRUE(driver.finished()) << "fewer prompts than expected";
    return driver.shown;
  }
  std::string ResultText() const { return ui_.boxes.empty() ? std::string() : ui_.boxes.back().text; }
};

TEST_F(GlobalReplaceWindowTest, WithoutConfirmationEveryTextChangesAndNoteTimesStay) {
  const int send = Step(model::kTransport, 30, 20, {{"Send to dept"}});
  model::WriteNoteString(chart(), 1, send, "^^5M^^^ wait 5 min for the DEPT");
  const int file = Step(model::kHandle, 10, 4, {{"Dept files the"}, {"dept form"}});
  chart().ModifiedCount = 0;
  const render::ViewState before = window_->state().view;

  EXPECT_EQ(Replace("dept", "Department", false, {}), std::vector<std::string>{"GlobalReplace"});
  // One match in the Transport's text, one in its note and two in the Handle's text: 1 + 1 + 2 =
  // 4. Case does not count, as DEPT and Dept change too.
  EXPECT_EQ(ResultText(), "Global replace finished.\n4 Change(s)");
  EXPECT_EQ(Lines(model::kTransport, send), std::vector<std::string>{"Send to Department"});
  // The words are laid out again over the lines: the second "dept" moves up to the first line and
  // leaves "form" alone on the second.
  EXPECT_EQ(Lines(model::kHandle, file),
            (std::vector<std::string>{"Department files the Department", "form"}));
  EXPECT_EQ(Note(send), "^^5M^^^ wait 5 min for the Department");
  EXPECT_EQ(window_->state().view.ViewOrigin, before.ViewOrigin);
  EXPECT_EQ(window_->state().view.ColumnsAcross, before.ColumnsAcross);

  // The 5 between the carets stays and the one in the wording becomes 10. This run changes just a
  // note, so it adds nothing for the Undo below to take back.
  Replace("5", "10", false, {});
  EXPECT_EQ(Note(send), "^^5M^^^ wait 10 min for the Department");

  // One Undo per symbol's text, the last changed first; the notes are not journalled.
  ExecuteCommand(*window_, editor::kCmdUndo);
  EXPECT_EQ(Lines(model::kTransport, send), std::vector<std::string>{"Send to dept"});
  EXPECT_EQ(Lines(model::kHandle, file),
            (std::vector<std::string>{"Department files the Department", "form"}));
  ExecuteCommand(*window_, editor::kCmdUndo);
  EXPECT_EQ(Lines(model::kHandle, file), (std::vector<std::string>{"Dept files the", "dept form"}));
}

TEST_F(GlobalReplaceWindowTest, TheEditedPhraseIsUsedSkipKeepsTheMatchAndCancelKeepsWhatWasDone) {
  const int first = Step(model::kTransport, 30, 20, {{"old form and old file"}});
  const int second = Step(model::kHandle, 34, 20, {{"old box"}});
  // Zeroed after the setup edits, so that the question at exit can come just from the replacement.
  chart().ModifiedCount = 0;
  // Three matches give three prompts, two for the Transport's text and one for the Handle's; with
  // the first dialog that makes 4 shown.
  const auto shown = Replace("OLD", "fresh", true, {
      [&](QDialog& d) {
        // The phrase as it stands in the chart, not the OLD that was typed.
        EXPECT_EQ(Control<QLabel>(d, 823)->text(), "old");
        EXPECT_EQ(Control<QLabel>(d, 821)->text(), "  { old }    form and old file");
        EXPECT_EQ(Control<QLabel>(d, 820)->text(), "Transport at T 30");
        EXPECT_EQ(Control<QLabel>(d, 836)->text(), "On-Screen Text");
        EXPECT_EQ(d.focusWidget(), Control<QLineEdit>(d, 825));
        // The view has moved to put the symbol at 30, 20 one cell in from the origin.
        EXPECT_EQ(window_->state().view.ViewOrigin, (render::GridCell{29, 19}));
        EXPECT_EQ(window_->chartWidget().statusField().text, "Replacing text...");
        Press(d, 9);
        EXPECT_EQ(ui_.helpContexts, std::vector<int>{379});
        Type(d, 825, "new");
        Press(d, 1);
      },
      [](QDialog& d) { Press(d, 826); },  // Skip
      [](QDialog& d) { Press(d, 2); },    // Cancel
  });
  EXPECT_EQ(shown.size(), 4u);
  EXPECT_EQ(ResultText(), "Global replace finished.\n1 Change(s)");
  EXPECT_EQ(Lines(model::kTransport, first), std::vector<std::string>{"new form and old file"});
  EXPECT_EQ(Lines(model::kHandle, second), std::vector<std::string>{"old box"});

  ui_.boxes.clear();
  ui_.answers = {platform::Answer::No};
  ExecuteCommand(*window_, editor::kCmdExit);
  ASSERT_EQ(ui_.boxes.size(), 1u);  // the question whether to save the changed chart
}

TEST_F(GlobalReplaceWindowTest, AnEmptyOldPhraseIsRefusedAndTheDialogStaysOpen) {
  Step(model::kHandle, 5, 5, {{"text"}});
  DialogDriver driver;
  driver.Then([&](QDialog& d) {
    // Type() with an empty string would press no key and leave any old phrase in the field.
    Control<QLineEdit>(d, 828)->clear();
    Press(d, 1);
    // A failed ASSERT leaves just this step, before its Press(d, 2); the driver then closes the
    // dialog after about 5 seconds.
    ASSERT_FALSE(ui_.boxes.empty());
    EXPECT_TRUE(ShowsMessage(ui_.boxes.back(), 161)) << ui_.boxes.back().text;
    EXPECT_TRUE(d.isVisible());
    Press(d, 9);
    EXPECT_EQ(ui_.helpContexts, std::vector<int>{378});
    Press(d, 2);
  });
  Menu(editor::kCmdGlobalReplace);
  EXPECT_TRUE(driver.finished());
  EXPECT_EQ(Lines(model::kHandle, 1), std::vector<std::string>{"text"});
}

}  // namespace
