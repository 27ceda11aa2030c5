// The spell check in the running editor: Tools > Spell Check with its two dialogs driven as a
// user does, on a small word list of the test's own.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <fstream>

#include "editor/shell/command_ids.h"
#include "editor/shell/commands.h"
#include "model/chart_saver.h"
#include "model/note_string.h"
#include "model/notes.h"
#include "model/record_chain.h"
#include "model/symbol_refs.h"
#include "model/symbol_tables.h"
#include "model/text_store.h"
#include "reports/word_lists.h"
#include "tests/editor/dialog_driver.h"
#include "tests/editor/shell_fixture.h"
#include "tests/support/chart_builder.h"
#include "tests/support/word_list_fixture.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Control;
using testing_support::DialogDriver;
using testing_support::Press;
using testing_support::ShowsMessage;
using testing_support::Type;

QString Shown(QDialog& d, int id) { return Control<QLabel>(d, id)->text(); }

// MatchFixedString compares whole entries without regard to case, so "receive" also finds a
// suggestion offered as "Receive". A word that is not in the list gives -1.
bool Offers(QDialog& d, const QString& word) {
  return Control<QComboBox>(d, 102)->findText(word, Qt::MatchFixedString) >= 0;
}

// Picks the suggestion, puts it in the replacement and replaces the word with it.
void ReplaceBySuggestion(QDialog& d, const QString& word) {
  // The word has to be among the suggestions: for an absent one findText gives -1, which clears
  // the selection. Choosing an entry is not enough by itself. Button 103 carries it to the
  // replacement field, and only then does 816 replace with it.
  QComboBox* list = Control<QComboBox>(d, 102);
  list->setCurrentIndex(list->findText(word, Qt::MatchFixedString));
  Press(d, 103);
  Press(d, 816);
}

class SpellCheckWindowTest : public testing_support::ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    data_ = DataFolderWithout({});
    testing_support::WriteFixtureWordList(
        data_, {"receive", "order", "the", "box", "move", "crate", "check", "list", "nest",
                "dock", "to", "and", "it"});
    StartEditor();
  }

  void StartEditor() {
    StartEditing({}, data_);
  }

  model::Chart& chart() { return window_->chart(); }
  // The returned slot is the symbol's index in the table of its kind and is needed to read the
  // text back. Placing text is itself an edit, so tests that look at ModifiedCount set it to zero
  // after their last Step.
  int Step(int kind, int column, int row, const std::vector<model::TypedLine>& text) {
    const int slot = model::AddType1Symbol(chart(), kind, model::kUnmarked, column, row, -1, -1);
    EXPECT_GT(model::SetSymbolText(chart(), kind, slot, text, model::kPlaceCentredBelow), 0);
    return slot;
  }
  // The text reference is looked up afresh on each call, so the lines are those of the moment,
  // even after a replacement or an undo.
  std::vector<std::string> Lines(int kind, int slot) {
    std::vector<std::string> lines;
    for (const model::TextRecord& r :
         model::SymbolTextLines(chart(), model::TextRefOfKind(chart(), kind, slot)))
      lines.push_back(r.text());
    return lines;
  }
  // Spell Check from the Tools menu: "Spell1" is answered with OK, then each "Spell2" by the
  // next of `prompts`. The names of the dialogs shown.
  std::vector<std::string> SpellCheck(std::vector<DialogDriver::Step> prompts) {
    // Boxes of an earlier run or of the start are dropped, so ResultText and the box counts speak
    // of this run only.
    ui_.boxes.clear();
    DialogDriver driver;
    driver.Then([](QDialog& d) {
      EXPECT_EQ(d.objectName(), "Spell1");
      Press(d, 1);
    });
    for (DialogDriver::Step& prompt : prompts) {
      // Then only queues the step. The prompt is moved into the lambda because it runs later, once
      // the command has opened its dialog.
      driver.Then([prompt = std::move(prompt)](QDialog& d) {
        EXPECT_EQ(d.objectName(), "Spell2");
        prompt(d);
      });
    }
    // The queued steps are played while this command runs. A check that ends early leaves steps
    // over, which finished() reports.
    Menu(editor::kCmdSpellCheck);
    EXPECT_TRUE(driver.finished()) << "fewer prompts than expected";
    return driver.shown;
  }
  // The last box as "caption: text". With no box it gives an empty string, so a comparison fails
  // cleanly instead of reading the back of an empty list.
  std::string ResultText() const {
    return ui_.boxes.empty() ? std::string() : ui_.boxes.back().caption + ": " + ui_.boxes.back().text;
  }

  fs::path data_;
};

// One misspelling sits in the on-screen text and one in the note of the same symbol, so the run
// covers both sources, their order (text before note) and the count of 2 in the closing message.
TEST_F(SpellCheckWindowTest, EachUnknownWordIsShownAtItsSymbolAndReplacedBySuggestion) {
  const int slot = Step(model::kTransport, 30, 20, {{"Recieve order"}});
  // The part up to the second "^^" is the head of the note string. It must not be asked about and
  // must come through the replacement unchanged.
  model::WriteNoteString(chart(), 1, slot, "^^2.5M^1.5H^^  Move teh box");
  chart().ModifiedCount = 0;
  const render::ViewState before = window_->state().view;

  const auto shown = SpellCheck({
      [&](QDialog& d) {
        EXPECT_EQ(Shown(d, 811), "Recieve");
        EXPECT_EQ(Shown(d, 817), "Transport at T 30");
        EXPECT_EQ(Shown(d, 835), "On-Screen Text");
        EXPECT_EQ(Control<QLineEdit>(d, 818)->text(), "Recieve");
        // With the focus in the replacement field a user can type the correction at once.
        EXPECT_EQ(d.focusWidget(), Control<QLineEdit>(d, 818));
        EXPECT_TRUE(Offers(d, "receive"));
        // The symbol's cell is near the top left of a ten-column view.
        const render::ViewState& view = window_->state().view;
        // The symbol stands at column 30, row 20, so an origin of 29, 19 leaves one column and one
        // row before it.
        EXPECT_EQ(view.ViewOrigin, (render::GridCell{29, 19}));
        EXPECT_EQ(view.ColumnsAcross, 10);
        // The prompt leaves the framed symbol and the lines of text below it in sight, and the
        // status says what runs.
        const int cell = static_cast<int>(view.cellSize);
        // Starts one cell below the top of the chart, at row 20, and spans four columns (29 to 32)
        // and three rows (20 to 22). It is mapped to screen coordinates because frameGeometry is
        // given in those.
        const QRect symbolAndText(
            window_->chartWidget().viewport()->mapToGlobal(QPoint(0, view.chartTop + cell)),
            QSize(4 * cell, 3 * cell));
        EXPECT_FALSE(d.frameGeometry().intersects(symbolAndText));
        EXPECT_EQ(window_->chartWidget().statusField().text, "Checking spelling...");
        ReplaceBySuggestion(d, "receive");
      },
      [&](QDialog& d) {
        EXPECT_EQ(Shown(d, 811), "teh");
        EXPECT_EQ(Shown(d, 835), "Notepad Text");
        EXPECT_TRUE(Offers(d, "the"));
        ReplaceBySuggestion(d, "the");
      },
  });
  EXPECT_EQ(shown, (std::vector<std::string>{"Spell1", "Spell2", "Spell2"}));
  EXPECT_EQ(ResultText(), "Spell Check Complete: 2 word(s) changed.");
  EXPECT_EQ(Lines(model::kTransport, slot), std::vector<std::string>{"Receive order"});
  EXPECT_EQ(model::ReadNoteString(chart(), chart().Type1Table[slot].noteRef),
            "^^2.5M^1.5H^^  Move the box");
  EXPECT_GT(chart().ModifiedCount, 0);
  // The check moved and zoomed the view for its prompts, and has to put back both the origin and
  // the width.
  EXPECT_EQ(window_->state().view.ViewOrigin, before.ViewOrigin);
  EXPECT_EQ(window_->state().view.ColumnsAcross, before.ColumnsAcross);

  ExecuteCommand(*window_, editor::kCmdUndo);
  EXPECT_EQ(Lines(model::kTransport, slot), std::vector<std::string>{"Recieve order"});
}

// The two buttons differ in how long they last: 814 stores the word for later runs, 812 forgets it
// when the run ends. Neither counts as a changed word or modifies the chart.
TEST_F(SpellCheckWindowTest, AddedWordsPassAfterARestartAndIgnoredOnesOnlyForTheRun) {
  Step(model::kHandle, 5, 5, {{"Kestrel nest"}});
  Step(model::kInspect, 9, 5, {{"Plover nest"}});
  chart().ModifiedCount = 0;
  SpellCheck({
      [](QDialog& d) {
        EXPECT_EQ(Shown(d, 811), "Kestrel");
        Press(d, 814);  // Add to List
      },
      [](QDialog& d) {
        EXPECT_EQ(Shown(d, 811), "Plover");
        Press(d, 812);  // Ignore All
      },
  });
  EXPECT_EQ(ResultText(), "Spell Check Complete: 0 word(s) changed.");
  EXPECT_EQ(chart().ModifiedCount, 0);

  // The first editor is gone before the second starts, so "Kestrel" can pass only if it was stored
  // outside the window.
  window_.reset();
  StartEditor();
  // The word was added as "Kestrel", yet its possessive must pass in capitals and in mixed case.
  // That leaves "Plover" as the only prompt.
  Step(model::kHandle, 5, 5, {{"KESTREL'S nest"}});
  Step(model::kTransport, 7, 5, {{"Kestrel's nest"}});
  Step(model::kInspect, 9, 5, {{"Plover nest"}});
  const auto shown = SpellCheck({[](QDialog& d) {
    EXPECT_EQ(Shown(d, 811), "Plover");
    Press(d, 813);  // Ignore
  }});
  EXPECT_EQ(shown, (std::vector<std::string>{"Spell1", "Spell2"}));
}

// The caption and the link target are two records of one text chain. Only the word in the caption
// may change, so "cheklist" in the path brings no prompt.
TEST_F(SpellCheckWindowTest, ALinkLineKeepsItsLinkWhenItsCaptionIsCorrected) {
  const int slot =
      Step(model::kHandle, 5, 5, {{"E[Chek list]", '&'}, {"/opt/lists/cheklist", 'c'}});
  const std::vector<int> chain = model::ChainIndices<model::kMaxTextChain>(
      chart().text.texts, model::TextRefOfKind(chart(), model::kHandle, slot));
  ASSERT_EQ(chain.size(), 2u);
  // The last byte of the record lies beyond the caption's text. Marking it shows whether the
  // replacement rewrites the text alone or wipes the rest of the record.
  chart().text.texts[chain[0]].lineText[model::kLineTextBytes - 1] = 'E';

  SpellCheck({[](QDialog& d) {
    EXPECT_EQ(Shown(d, 811), "Chek");
    // "Check" is one character longer than "Chek", so the rest of the caption has to move along
    // with it.
    Type(d, 818, "Check");
    Press(d, 816);
  }});
  const std::vector<model::TextRecord> lines =
      model::SymbolTextLines(chart(), model::TextRefOfKind(chart(), model::kHandle, slot));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].text(), "E[Check list]");
  EXPECT_EQ(lines[0].lineType, '&');
  EXPECT_EQ(lines[0].lineText[model::kLineTextBytes - 1], 'E');
  EXPECT_EQ(lines[1].text(), "/opt/lists/cheklist");
  EXPECT_EQ(lines[1].lineType, 'c');
}

TEST_F(SpellCheckWindowTest, AReplacementThatIsUnchangedOrDoesNotFitIsRefusedAndTheWordAskedOn) {
  // 39 characters: "teh" may become four characters long at most.
  const int slot = Step(model::kHandle, 5, 5, {{"Move teh crate to the dock and check it"}});
  // A single prompt step does for all attempts because the dialog stays open after each refusal.
  SpellCheck({[&](QDialog& d) {
    // The field starts out holding the unknown word, so pressing Replace at once asks for no
    // change.
    Press(d, 816);  // the word itself
    ASSERT_FALSE(ui_.boxes.empty());
    EXPECT_TRUE(ShowsMessage(ui_.boxes.back(), 31)) << ui_.boxes.back().text;
    Type(d, 818, "thereof");
    Press(d, 815);  // Replace All
    EXPECT_TRUE(ShowsMessage(ui_.boxes.back(), 156)) << ui_.boxes.back().text;
    EXPECT_NE(ui_.boxes.back().text.find(" 4 "), std::string::npos) << ui_.boxes.back().text;
    EXPECT_TRUE(d.isVisible());
    Press(d, 9);  // Help
    EXPECT_EQ(ui_.helpContexts, std::vector<int>{377});
    Type(d, 818, "the");
    Press(d, 816);
  }});
  EXPECT_EQ(Lines(model::kHandle, slot),
            std::vector<std::string>{"Move the crate to the dock and check it"});
}

// The first symbol has two unknown words, so Cancel falls in the middle of a text. The word
// already replaced stays, and the closing message still appears with its count.
TEST_F(SpellCheckWindowTest, CancelEndsTheCheckAndKeepsTheReplacementsMade) {
  const int first = Step(model::kHandle, 5, 5, {{"teh ordr"}});
  const int second = Step(model::kHandle, 8, 5, {{"chek"}});
  chart().ModifiedCount = 0;
  const auto shown = SpellCheck({
      [](QDialog& d) {
        Type(d, 818, "the");
        Press(d, 816);
      },
      [](QDialog& d) {
        EXPECT_EQ(Shown(d, 811), "ordr");
        Press(d, 2);
      },
  });
  EXPECT_EQ(shown.size(), 3u);  // "chek" is not asked about
  EXPECT_EQ(ResultText(), "Spell Check Complete: 1 word(s) changed.");
  EXPECT_EQ(Lines(model::kHandle, first), std::vector<std::string>{"the ordr"});
  EXPECT_EQ(Lines(model::kHandle, second), std::vector<std::string>{"chek"});
  EXPECT_GT(chart().ModifiedCount, 0);
}

// The list is deleted after the editor has started, so its absence must be noticed when the check
// is run. "Spell1" is still answered, then the one box is the error, with no closing message and
// no move of the view.
TEST_F(SpellCheckWindowTest, WithoutTheMainWordListTheCheckSaysSoAndDoesNotRun) {
  fs::remove(data_ / "scwords.lst");
  Step(model::kHandle, 5, 5, {{"teh"}});
  const render::ViewState before = window_->state().view;
  EXPECT_EQ(SpellCheck({}), std::vector<std::string>{"Spell1"});
  ASSERT_EQ(ui_.boxes.size(), 1u);
  EXPECT_TRUE(ShowsMessage(ui_.boxes[0], 126)) << ui_.boxes[0].text;
  EXPECT_EQ(window_->state().view.ViewOrigin, before.ViewOrigin);
  EXPECT_EQ(window_->state().view.ColumnsAcross, before.ColumnsAcross);
}

TEST_F(SpellCheckWindowTest, AChartWhoseWordsAreAllIgnoredIsNotChangedAndSavesAsItWas) {
  {
    testing_support::ChartBuilder source;
    model::Chart& c = source.chart();
    const int slot = model::AddType1Symbol(c, model::kTransport, model::kUnmarked, 5, 5, -1, -1);
    model::SetSymbolText(c, model::kTransport, slot, {{"Recieve ordr"}},
                         model::kPlaceCentredBelow);
    model::WriteNoteString(c, 1, slot, "^^2.5M^^^  teh box");
    ASSERT_EQ(model::SaveChart(c, (root_ / "plan.dv6").string()), 1);
  }
  const auto bytes = [&] {
    std::ifstream file(root_ / "plan.dv6", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
  };
  const std::string saved = bytes();
  window_.reset();
  StartEditing((root_ / "plan.dv6").string(), data_);

  const auto ignore = [](QDialog& d) { Press(d, 813); };
  EXPECT_EQ(SpellCheck({ignore, ignore, ignore}).size(), 4u);
  EXPECT_FALSE(window_->document().modified());
  ExecuteCommand(*window_, editor::kCmdSave);
  EXPECT_EQ(bytes(), saved);
}

}  // namespace
