// The text dialogs driven as a user drives them: typing into the fields, ticking boxes and
// pressing buttons, with the chart, the text store and the journal checked afterwards.
#include "editor/text_dialogs/text_dialog.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QPlainTextEdit>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "editor/text_dialogs/text_form.h"
#include "model/actor_location.h"
#include "model/chart.h"
#include "model/symbol_refs.h"
#include "model/text_placement.h"
#include "model/text_store.h"
#include "model/undo_journal.h"
#include "platform/lang_table.h"
#include "tests/editor/dialog_driver.h"
#include "tests/support/test_application.h"
#include "tests/support/chart_builder.h"
#include "tests/support/scripted_ui.h"
#include "support/shipped_files.h"

namespace {

namespace fs = std::filesystem;
using model::TypedLine;

// Drives the text dialogs with simulated typing and clicks, then checks the chart, its text
// records, the journal and the verb file. A test builds its symbols, queues steps on the driver
// and only then calls Open or OpenFreeForm, because the steps run while that call is showing
// dialogs, one step for each dialog in the order queued. The session, the link editor and the
// chart live as long as the fixture, so a later dialog in the same test sees what an earlier one
// left behind.
struct Line {
  std::string text;
  char type = 0;
  friend bool operator==(const Line&, const Line&) = default;
};

// Failed comparisons print lines through this. Type 0 is shown as the digit, since a NUL character
// would be invisible: a plain Sort prints as "Sort"/0.
std::ostream& operator<<(std::ostream& out, const Line& line) {
  return out << '"' << line.text << "\"/" << (line.type ? line.type : '0');
}

fs::path ShippedFile(const char* name) {
  return testing_support::ShippedFilesFolder() / name;
}

using testing_support::Control;
using testing_support::DialogDriver;
using testing_support::Press;
using testing_support::Tick;
using testing_support::Type;
using testing_support::TypeChoice;

// GoogleTest constructs the fixture anew for each test, so no chart, session or recorded message
// carries over. Some members depend on the order of declaration.
class TextDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(lang.Open(ShippedFile("lang6.xxx").string()), 1);
    // The process number and this counter together keep the folders of tests in one run, and of
    // test processes running side by side, apart.
    static int serial = 0;
    workDir = fs::temp_directory_path() /
              ("druvan_text_dialog_" + std::to_string(getpid()) + "_" + std::to_string(++serial));
    fs::create_directories(workDir);
    // The transport dialog lists only the two entries under 4. Send stands before Carry here; once
    // the list has been edited, the verb test finds them sorted.
    std::ofstream(workDir / "verbs.xxx") << " 0 Form\n 0 Report\n 4 Send ^ to\n 4 Carry\n";
    chart.messages = messages;
  }
  void TearDown() override { fs::remove_all(workDir); }

  // Put together afresh for each call, so a link editor assigned in a test body takes effect at
  // the next Open. The folder, passed with its closing slash, is where verbs.xxx lies.
  editor::TextDialogContext Context() {
    return {chart, lang, ui, session, workDir.string() + "/", nullptr, editLink};
  }
  // A result of 1 does not mean that anything was stored: the cancel test gets 1 as well. A kind
  // without a text dialog, or an empty slot, gives 0.
  int Open(int kind, int slot) {
    editor::TextDialogContext context = Context();
    return editor::OpenTextDialog(context, kind, slot);
  }
  int OpenFreeForm(int kind, int slot) {
    editor::TextDialogContext context = Context();
    return editor::OpenFreeFormTextDialog(context, kind, slot);
  }

  // Looks the text up again at each call. The kind has to be the one the symbol has now, which
  // matters once a free text has changed its kind.
  std::vector<model::TextRecord> Stored(int kind, int slot) {
    return model::SymbolTextLines(chart, model::TextRefOfKind(chart, kind, slot));
  }
  // Drops the placement and the link letter at lineText[40]; tests that check those use Stored.
  std::vector<Line> StoredLines(int kind, int slot) {
    std::vector<Line> lines;
    for (const model::TextRecord& r : Stored(kind, slot)) lines.push_back({r.text(), r.lineType});
    return lines;
  }
  void SetText(int kind, int slot, const std::vector<TypedLine>& lines) {
    model::SetSymbolText(chart, kind, slot, lines, model::kPlaceLeftBelow);
  }

  // Has to stay the first member: members are constructed from top to bottom, and Qt widgets need
  // an application object to exist first.
  QApplication& app = testing_support::TestApplication();  // before any timer
  platform::LangTable lang;
  fs::path workDir;
  testing_support::RecordingMessages messages;
  testing_support::ScriptedUi ui;
  // Outlives the single dialog: the boxes as left in one new free text are kept here for the next.
  editor::TextDialogSession session;
  // Stays empty unless a test assigns an editor; a link box then cannot be ticked.
  editor::TextLinkEditor editLink;
  // Must be declared ahead of chart, which is a reference obtained from this builder.
  testing_support::ChartBuilder b;
  model::Chart& chart = b.chart();
  DialogDriver driver;
};

TEST_F(TextDialogTest, ANewTextIsStoredWithThePlacementItsButtonChose) {
  struct Case {
    const char* name;
    int button;  // 1: OK
    int mode;
  };
  const std::vector<Case> cases = {
      {"OK places a new text left below", 1, model::kPlaceLeftBelow},
      {"left below", 308, model::kPlaceLeftBelow},
      {"centred below", 309, model::kPlaceCentredBelow},
      {"left above", 310, model::kPlaceLeftAbove},
      {"centred above", 311, model::kPlaceCentredAbove},
  };
  int row = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int slot = b.Symbol(model::kInspect, 10, row++);
    driver.Then([&](QDialog& d) {
      Type(d, 301, "Check the order");
      Type(d, 302, "and its copy");
      Tick(d, 313);  // bold
      Press(d, c.button);
    });
    ASSERT_EQ(Open(model::kInspect, slot), 1);
    const std::vector<model::TextRecord> stored = Stored(model::kInspect, slot);
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].text(), "Check the order");
    // Box 313 belongs to the second line, so the first stays plain with type 0 and the second gets
    // '^'.
    EXPECT_EQ(stored[0].lineType, 0);
    EXPECT_EQ(stored[1].text(), "and its copy");
    EXPECT_EQ(stored[1].lineType, '^');

    std::vector<model::TextRecord> expected = stored;
    // The model places a copy of the stored records in the case's mode. Texts and types are the
    // same in both lists, so differing offsets point to the placement the button chose.
    model::PlaceTextLines(chart, model::kInspect, slot, c.mode, expected);
    for (std::size_t k = 0; k < stored.size(); ++k) {
      EXPECT_FLOAT_EQ(stored[k].dx, expected[k].dx);
      EXPECT_FLOAT_EQ(stored[k].dy, expected[k].dy);
    }
  }
  EXPECT_TRUE(driver.finished());
}

TEST_F(TextDialogTest, EachLineTypeComesFromItsControl) {
  // A link editor as the text link dialog will be: it makes the line a chart link.
  editLink = [](int, editor::DialogLineGroup& group) {
    // The typed caption arrives in the group and is wrapped there: Next chart becomes C[Next
    // chart], and the closing & is added when the dialog stores the line.
    const std::string caption = group.line.text();
    group.line.setText("C[" + caption + "]");
    group.line.lineType = '&';
    group.line.lineText[40] = 'C';
    model::TextRecord target;
    target.setText("/charts/next.dv6 +G42");
    target.lineType = 'c';
    group.continuations = {target};
    return 1;
  };
  const int label = b.RowElement(model::kLabel, 1, 3);
  driver.Then([&](QDialog& d) {
    EXPECT_EQ(d.objectName(), "ICON_TEXT1");
    Type(d, 301, "Purchase order");
    Type(d, 302, "Next chart");
    Press(d, 1312);  // link button of line 2
    TypeChoice(d, 1331, "Form");
    Press(d, 1);
  });
  ASSERT_EQ(Open(model::kLabel, label), 1);
  EXPECT_EQ(StoredLines(model::kLabel, label), (std::vector<Line>{{"Purchase order"},
                                                                  {"C[Next chart]&", '&'},
                                                                  {"/charts/next.dv6 +G42", 'c'},
                                                                  {"::Form"}}));
  EXPECT_EQ(Stored(model::kLabel, label)[1].lineText[40], 'C');

  const int process = b.Symbol(model::kHandle, 10, 3);
  driver.Then([&](QDialog& d) {
    EXPECT_EQ(d.objectName(), "ICON_TEXT1A");
    Type(d, 301, "Sort");
    TypeChoice(d, 197, "Clerk");
    TypeChoice(d, 3108, "Desk");
    Tick(d, 1101);  // the location is hidden, the actor shown
    Press(d, 1);
  });
  ASSERT_EQ(Open(model::kHandle, process), 1);
  // The location is stored before the actor although the actor was chosen first, and box 1101
  // gives only the location its 'h'.
  EXPECT_EQ(StoredLines(model::kHandle, process),
            (std::vector<Line>{{"Sort"}, {"WHERE: Desk", 'h'}, {"BY: Clerk"}}));
  EXPECT_EQ(chart.ActorNames, std::vector<std::string>{"Clerk"});
  EXPECT_EQ(chart.LocationNames, std::vector<std::string>{"Desk"});

  // A new free text whose Delete Symbol on Print box is cleared becomes kind 46, and the next
  // new free text starts with the boxes as they were left.
  const int free = b.Symbol(model::kFreeTextDeletedOnPrint, 20, 3);
  // Both boxes start ticked, so ticking 349 clears it while 348 keeps large print on. Box 312
  // makes the first line bold, which in large print is 'L' instead of 'l'.
  driver.Then([&](QDialog& d) {
    EXPECT_EQ(d.objectName(), "FREE_TEXT");
    EXPECT_TRUE(Control<QCheckBox>(d, 348)->isChecked());
    EXPECT_TRUE(Control<QCheckBox>(d, 349)->isChecked());
    Type(d, 301, "Note");
    Type(d, 302, "more");
    Tick(d, 312);
    Tick(d, 349);
    Press(d, 308);
  });
  ASSERT_EQ(Open(model::kFreeTextDeletedOnPrint, free), 1);
  EXPECT_EQ(chart.Type1Table[free].kind, model::kFreeText);
  EXPECT_EQ(StoredLines(model::kFreeText, free), (std::vector<Line>{{"Note", 'L'}, {"more", 'l'}}));
  EXPECT_FALSE(session.NewFreeTextDeleteOnPrint);
  EXPECT_TRUE(session.NewFreeTextLargePrint);
  EXPECT_TRUE(driver.finished());
}

// This form has five line fields, so the sixth and seventh lines are not shown and have to survive
// an edit of the second.
TEST_F(TextDialogTest, AnEditedTextKeepsItsPlaceAndWhatTheFormCannotShow) {
  const int slot = b.Symbol(model::kHandle, 10, 5);
  SetText(model::kHandle, slot,
          {{"Sort"}, {"the mail"}, {"3"}, {"4"}, {"5"}, {"sixth"}, {"seventh"}});
  const std::vector<model::TextRecord> before = Stored(model::kHandle, slot);
  const int records = chart.TextRecordCount;
  driver.Then([&](QDialog& d) {
    EXPECT_EQ(Control<QLineEdit>(d, 301)->text(), "Sort");
    Type(d, 302, QString::fromUtf8("the mail \xE2\x82\xAC and \xE2\x98\x83"));
    Press(d, 1);
  });
  ASSERT_EQ(Open(model::kHandle, slot), 1);
  const std::vector<model::TextRecord> after = Stored(model::kHandle, slot);
  ASSERT_EQ(after.size(), 7u);
  EXPECT_EQ(after[1].text(), "the mail \x80 and ?");  // Windows-1252, "?" for what it lacks
  EXPECT_EQ(after[5].text(), "sixth");
  EXPECT_EQ(after[6].text(), "seventh");
  for (std::size_t k = 0; k < after.size(); ++k) {
    EXPECT_FLOAT_EQ(after[k].dx, before[k].dx);
    EXPECT_FLOAT_EQ(after[k].dy, before[k].dy);
  }
  EXPECT_EQ(chart.TextRecordCount, records);  // the old records were reused
}

TEST_F(TextDialogTest, CancelLeavesTheChartAndTheJournalAsTheyWere) {
  b.RowElement(model::kLabel, 1, 5);
  b.Line(model::kSolidLine, 3, 5, 20, 5);
  const int clerk = b.Symbol(model::kHandle, 6, 5);
  SetText(model::kHandle, clerk, {{"Sort"}, {"BY:Clerk"}});
  const int slot = b.Symbol(model::kTransport, 10, 5);
  SetText(model::kTransport, slot, {{"Send"}});
  // Copied after the set-up, so the set-up's own changes are on both sides of the comparisons
  // below.
  const model::Chart saved = chart;
  const int journalled = chart.journal.JournalCount;

  driver.Then([&](QDialog& d) {
    EXPECT_EQ(Control<QComboBox>(d, 197)->currentText(), "Clerk");  // a proposal only
    Type(d, 301, "Carry");
    Tick(d, 312);
    Press(d, 2);
  });
  ASSERT_EQ(Open(model::kTransport, slot), 1);
  EXPECT_TRUE(driver.finished());
  EXPECT_EQ(chart.Type1Table, saved.Type1Table);
  EXPECT_EQ(chart.text.texts, saved.text.texts);
  EXPECT_EQ(chart.TextRecordCount, saved.TextRecordCount);
  EXPECT_EQ(chart.ModifiedCount, saved.ModifiedCount);
  EXPECT_EQ(chart.ActorNames, saved.ActorNames);
  EXPECT_EQ(chart.journal.JournalCount, journalled);
  EXPECT_EQ(chart.journal.records, saved.journal.records);
  EXPECT_EQ(chart.journal.TextJournalPos, saved.journal.TextJournalPos);
}

// One OK is one undo step: a single UndoOnce takes back both the changed first line and the added
// second one, and a single RedoOnce restores both.
TEST_F(TextDialogTest, UndoAndRedoReverseAndRepeatATextChange) {
  const int slot = b.Symbol(model::kInspect, 10, 5);
  SetText(model::kInspect, slot, {{"Check"}});
  driver.Then([&](QDialog& d) {
    Type(d, 301, "Verify");
    Type(d, 302, "twice");
    Press(d, 1);
  });
  ASSERT_EQ(Open(model::kInspect, slot), 1);
  const std::vector<Line> edited = {{"Verify"}, {"twice"}};
  ASSERT_EQ(StoredLines(model::kInspect, slot), edited);

  ASSERT_EQ(model::UndoOnce(chart), 1);
  EXPECT_EQ(StoredLines(model::kInspect, slot), (std::vector<Line>{{"Check"}}));
  ASSERT_EQ(model::RedoOnce(chart), 1);
  EXPECT_EQ(StoredLines(model::kInspect, slot), edited);
}

// The step at column 5 of the main line in row 5 has an actor and a location. The transport at
// column 12 sits on a branch in row 7 that leaves the main line at column 8, so its proposals must
// be found by going back through the branch.
TEST_F(TextDialogTest, ActorAndLocationAreProposedFromTheFlowOfTheItem) {
  b.RowElement(model::kLabel, 1, 5);
  b.Line(model::kSolidLine, 3, 5, 30, 5);
  const int first = b.Symbol(model::kHandle, 5, 5);
  SetText(model::kHandle, first, {{"Sort"}, {"WHERE:Mail room"}, {"BY:Clerk"}});
  b.Line(model::kAlternative, 8, 5, 9, 7);
  b.Line(model::kSolidLine, 9, 7, 20, 7);
  const int transport = b.Symbol(model::kTransport, 12, 7);
  const int own = b.Symbol(model::kTransport, 15, 5);
  SetText(model::kTransport, own, {{"Carry"}, {"BY:Porter"}});

  driver.Then([&](QDialog& d) {
    // G is the seventh letter, for row 7, and 12 is the column.
    EXPECT_EQ(d.windowTitle(), "Text: Transport ( G 12)");
    EXPECT_EQ(Control<QComboBox>(d, 197)->currentText(), "Clerk");
    // Proposed values come with their hidden boxes ticked, so they are stored with type 'h' unless
    // the user clears the box.
    EXPECT_TRUE(Control<QCheckBox>(d, 1105)->isChecked());
    EXPECT_EQ(Control<QComboBox>(d, 3108)->currentText(), "Mail room");
    EXPECT_TRUE(Control<QCheckBox>(d, 1101)->isChecked());
    Type(d, 301, "Take");
    Press(d, 1);
  });
  ASSERT_EQ(Open(model::kTransport, transport), 1);
  EXPECT_EQ(StoredLines(model::kTransport, transport),
            (std::vector<Line>{{"Take"}, {"WHERE: Mail room", 'h'}, {"BY: Clerk", 'h'}}));
  std::string actor;
  std::string location;
  model::ReadActorAndLocation(chart, model::kTransport, transport, actor, location);
  EXPECT_EQ(actor, "Clerk");

  // A symbol with its own actor keeps it; only the missing location is proposed.
  driver.Then([&](QDialog& d) {
    EXPECT_EQ(Control<QComboBox>(d, 197)->currentText(), "Porter");
    EXPECT_FALSE(Control<QCheckBox>(d, 1105)->isChecked());
    EXPECT_EQ(Control<QComboBox>(d, 3108)->currentText(), "Mail room");
    Press(d, 1);
  });
  ASSERT_EQ(Open(model::kTransport, own), 1);
  // The symbol's own actor stays visible and is rewritten with a blank after BY:, while the
  // proposed location goes in before it, hidden.
  EXPECT_EQ(StoredLines(model::kTransport, own),
            (std::vector<Line>{{"Carry"}, {"WHERE: Mail room", 'h'}, {"BY: Porter"}}));
  EXPECT_TRUE(driver.finished());
}

TEST_F(TextDialogTest, TheFormsSwitchOnlyWhenTheFreeFormCanShowTheText) {
  const int bold = b.Symbol(model::kTransport, 10, 5);
  SetText(model::kTransport, bold, {{"Send", '^'}});
  // The free form holds plain text and cannot show bold, so button 101 reports message 47 and
  // leaves this dialog open. The same step must therefore cancel it.
  driver.Then([&](QDialog& d) {
    Press(d, 101);
    EXPECT_TRUE(d.isVisible());
    Press(d, 2);
  });
  ASSERT_EQ(Open(model::kTransport, bold), 1);
  EXPECT_EQ(messages.numbers(), std::vector<int>{47});

  // Six typed lines, a location and an actor: none of the lines is lost.
  const int slot = b.Symbol(model::kTransport, 12, 5);
  // Button 101 closes the structured form here, and the free form that follows is a dialog of its
  // own, served by the next queued step.
  driver.Then([&](QDialog& d) { Press(d, 101); });
  driver.Then([&](QDialog& d) {
    EXPECT_EQ(d.objectName(), "ICON_TEXT_OPEN2");
    QPlainTextEdit* text = Control<QPlainTextEdit>(d, 301);
    for (const char* line : {"1", "2", "3", "4", "5", "6"}) {
      if (line[0] != '1') QTest::keyClick(text, Qt::Key_Return);
      QTest::keyClicks(text, line);
    }
    TypeChoice(d, 3108, "Dock");
    TypeChoice(d, 197, "Porter");
    // Without a point, mouseClick aims at the widget's middle, which in a wide check box can lie
    // beyond the part that reacts to clicks.
    QTest::mouseClick(Control<QCheckBox>(d, 1105), Qt::LeftButton, {}, QPoint(6, 6));
    Press(d, 1);
  });
  ASSERT_EQ(Open(model::kTransport, slot), 1);
  EXPECT_EQ(StoredLines(model::kTransport, slot),
            (std::vector<Line>{
                {"1"}, {"2"}, {"3"}, {"4"}, {"5"}, {"6"}, {"WHERE: Dock"}, {"BY: Porter", 'h'}}));

  // The free-form form goes back to the structured one; a text it cannot show opens there.
  driver.Then([&](QDialog& d) { Press(d, 302); });
  driver.Then([&](QDialog& d) { Press(d, 2); });
  // In the free form 302 is the button back to the structured form, whereas in the structured form
  // it is the second line field.
  ASSERT_EQ(OpenFreeForm(model::kTransport, slot), 1);
  driver.Then([&](QDialog& d) { Press(d, 2); });
  ASSERT_EQ(OpenFreeForm(model::kTransport, bold), 1);
  // In order: the bold text, the second transport and its switch to the free form, its way back,
  // and the bold text again, which OpenFreeForm showed in the structured form at once.
  EXPECT_EQ(driver.shown,
            (std::vector<std::string>{"ICON_TEXT1A", "ICON_TEXT1A", "ICON_TEXT_OPEN2",
                                      "ICON_TEXT_OPEN2", "ICON_TEXT1A", "ICON_TEXT1A"}));
  EXPECT_EQ(OpenFreeForm(model::kFreeText, b.Symbol(model::kFreeText, 30, 5)), 0);
}

TEST_F(TextDialogTest, AFreeFormLabelTakesItsItemTypeFromTheChoice) {
  const int label = b.RowElement(model::kLabel, 1, 5);
  driver.Then([&](QDialog& d) {
    EXPECT_EQ(d.objectName(), "ICON_TEXT_OPEN1");
    EXPECT_EQ(Control<QComboBox>(d, 1331)->currentText(), "(none)");
    EXPECT_EQ(Control<QPushButton>(d, 309)->text(), editor::LangString(lang, 144));
    QPlainTextEdit* text = Control<QPlainTextEdit>(d, 301);
    QTest::keyClicks(text, "Purchase");
    QTest::keyClick(text, Qt::Key_Return);
    QTest::keyClicks(text, "order");
    TypeChoice(d, 1331, "Form");
    Press(d, 309);
  });
  ASSERT_EQ(OpenFreeForm(model::kLabel, label), 1);
  // The item type directly follows the typed lines; no blank lines are stored between them.
  EXPECT_EQ(StoredLines(model::kLabel, label),
            (std::vector<Line>{{"Purchase"}, {"order"}, {"::Form"}}));
  std::vector<model::TextRecord> expected = Stored(model::kLabel, label);
  model::PlaceTextLines(chart, model::kLabel, label, model::kPlaceCentredBelow, expected);
  EXPECT_FLOAT_EQ(Stored(model::kLabel, label)[1].dy, expected[1].dy);
}

TEST_F(TextDialogTest, TheLinkButtonSaysWhenNoLinkEditorIsThere) {
  const int slot = b.Symbol(model::kInspect, 10, 5);
  driver.Then([&](QDialog& d) {
    Tick(d, 1301);
    EXPECT_FALSE(Control<QCheckBox>(d, 1301)->isChecked());
    Press(d, 9);
    Press(d, 2);
  });
  ASSERT_EQ(Open(model::kInspect, slot), 1);
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_NE(ui.boxes[0].text.find("not available yet"), std::string::npos);
  EXPECT_EQ(ui.helpContexts, std::vector<int>{372});
}

TEST_F(TextDialogTest, VerbsAreInsertedAndTheirListEditedInTheUsersFile) {
  const int slot = b.Symbol(model::kTransport, 10, 5);
  driver.Then([&](QDialog& d) {
    QComboBox* verbs = Control<QComboBox>(d, 1331);
    EXPECT_EQ(verbs->count(), 2);
    Type(d, 301, "the form");
    Press(d, 330);  // the first verb, "Send ^ to", in front of the text
    EXPECT_EQ(Control<QLineEdit>(d, 301)->text(), "Send ^ to the form");
    // The mark left by the first press is replaced by the whole verb, with the text on both sides
    // kept: "Send ", then "Send ^ to", then " to the form".
    Press(d, 330);  // now in place of the mark
    EXPECT_EQ(Control<QLineEdit>(d, 301)->text(), "Send Send ^ to to the form");
    // This press returns only after the verb list editor has closed, so the next queued step runs
    // inside it and the new count can be checked right afterwards.
    Press(d, 319);
    EXPECT_EQ(verbs->count(), 3);
    EXPECT_EQ(verbs->itemText(2), "Wheel");
    Press(d, 2);
  });
  driver.Then([&](QDialog& d) {  // the verb list editor
    EXPECT_EQ(d.objectName(), "VLstEdit");
    Press(d, 844);  // nothing typed
    QTest::keyClicks(Control<QLineEdit>(d, 843), "  Wheel");
    Press(d, 844);
    Press(d, 841);  // nothing chosen
    // Closing with button 2 does not take back the added verb, and neither does cancelling the
    // text dialog afterwards.
    Press(d, 2);
  });
  ASSERT_EQ(Open(model::kTransport, slot), 1);
  EXPECT_EQ(messages.numbers(), (std::vector<int>{144, 145}));
  std::ifstream in(workDir / "verbs.xxx");
  const std::string file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // The entries under 0 keep their order, while those under 4 are now sorted.
  EXPECT_EQ(file, " 0 Form\n 0 Report\n 4 Carry\n 4 Send ^ to\n 4 Wheel\n");
  EXPECT_TRUE(driver.finished());
}

TEST_F(TextDialogTest, KindsWithoutATextDialogOpenNothing) {
  EXPECT_EQ(Open(model::kConnector, b.RowElement(model::kConnector, 1, 5)), 0);
  EXPECT_EQ(Open(model::kPeriod, b.Symbol(model::kPeriod, 10, 5)), 0);
  EXPECT_EQ(Open(model::kHandle, 77), 0);  // no symbol in the slot
  EXPECT_TRUE(driver.shown.empty());
}

}  // namespace
