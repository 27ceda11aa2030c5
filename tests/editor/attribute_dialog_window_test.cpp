// The attribute view in the running editor: F11 (or the N key, or the Text menu) switches it
// on, a click on a step shows the attribute dialog of its kind with the step's note, and the
// dialog's Save, Cancel, Close Window and Help act on that note, driven as a user does with
// QTest on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <clocale>
#include <locale>

#include "editor/attributes/attribute_dialog.h"
#include "editor/attributes/attribute_feature.h"
#include "editor/shell/command_ids.h"
#include "editor/text_dialogs/text_dialog_parts.h"
#include "model/note_string.h"
#include "model/notes.h"
#include "model/symbol_refs.h"
#include "model/text_placement.h"
#include "model/text_store.h"
#include "reports/attribute_notes.h"
#include "tests/editor/dialog_driver.h"
#include "tests/editor/shell_fixture.h"
#include "tests/support/chart_builder.h"

namespace {

using editor::AttributeDialog;
using testing_support::Control;
using testing_support::Press;
using testing_support::ShowsMessage;
using testing_support::Type;

class AttributeDialogWindowTest : public testing_support::ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    StartEditing();
    MakeSteps();
  }

  // One row: a Label, a Transport, a Store/Delay, a Do Operation and a Handle on a Solid
  // Line, a Period after it, and a target Connector below it.
  void MakeSteps() {
    model::Chart& chart = window_->chart();
    testing_support::ChartBuilder add(chart);
    label_ = add.RowElement(model::kLabel, 1, 5);
    add.Line(model::kSolidLine, 3, 5, 20, 5);
    transport_ = add.Symbol(model::kTransport, 8, 5);
    delay_ = add.Symbol(model::kStoreDelay, 11, 5);
    operation_ = add.Symbol(model::kDoOperation, 14, 5);
    target_ = add.RowElement(model::kConnector, 1, 9);
    handle_ = add.Symbol(model::kHandle, 18, 5);
    period_ = add.Symbol(model::kPeriod, 22, 5);
    model::SetSymbolText(chart, model::kTransport, transport_,
                         {{"To stores", 0}, {"BY: Clerk", 0}, {"WHERE: Stores", 'h'}},
                         model::kPlaceCentredBelow);
    model::SetSymbolText(chart, model::kStoreDelay, delay_, {{"Wait", 0}},
                         model::kPlaceCentredBelow);
    model::SetSymbolText(chart, model::kConnector, target_, {{"TARGET:", 0}, {"Dock", 0}},
                         model::kPlaceCentredBelow);
    render::ViewState& view = window_->state().view;
    view.ViewOrigin = {1, 1};
    render::SetZoom(view, 24);
    window_->RepaintWindow();
    QApplication::processEvents();
  }

  QWidget* view() { return window_->chartWidget().viewport(); }
  editor::AttributeFeature& feature() { return window_->attributes(); }
  model::Chart& chart() { return window_->chart(); }

  void Key(Qt::Key key) {
    QTest::keyClick(view(), key);
    QApplication::processEvents();
  }
  void ClickCell(int column, int row) {
    const platform::PointF c = editor::CellCentre(window_->state().view, column, row);
    QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(static_cast<int>(c.x), static_cast<int>(c.y)));
    QApplication::processEvents();
  }
  // The dialog that a click on the cell shows, visible and with the keyboard.
  AttributeDialog* Open(int column, int row, int line = __builtin_LINE()) {
    SCOPED_TRACE(testing::Message() << "open " << column << "," << row << " at line " << line);
    ClickCell(column, row);
    AttributeDialog* dialog = feature().shownDialog();
    EXPECT_NE(dialog, nullptr);
    if (dialog == nullptr) return nullptr;
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->isActiveWindow());
    if (QApplication::focusWidget()) {
      EXPECT_EQ(QApplication::focusWidget()->window(), dialog);
    }
    return dialog;
  }

  // Types the action text, lines separated by Enter.
  static void TypeAction(QDialog* dialog, const QString& text) {
    QPlainTextEdit* action = Control<QPlainTextEdit>(*dialog, 621);
    action->selectAll();
    for (const QString& part : text.split('\n')) {
      QTest::keyClicks(action, part);
      QTest::keyClick(action, Qt::Key_Return);
    }
    // The last Enter started a line of its own: take it back.
    QTest::keyClick(action, Qt::Key_Backspace);
  }
  static void Choose(QDialog* dialog, int id, const QString& item) {
    QComboBox* choice = Control<QComboBox>(*dialog, id);
    const int index = choice->findText(item);
    ASSERT_GE(index, 0) << item.toStdString();
    choice->setCurrentIndex(index);
  }
  static QString Text(QDialog* dialog, int id) { return Control<QLineEdit>(*dialog, id)->text(); }
  static QString Action(QDialog* dialog) {
    return Control<QPlainTextEdit>(*dialog, 621)->toPlainText();
  }
  static bool Checked(QDialog* dialog, int id) {
    return Control<QRadioButton>(*dialog, id)->isChecked();
  }
  std::string Field(int table, int slot, int n) {
    return model::ReadNoteField(chart(), table, slot, n);
  }
  bool Told(int number) {
    return std::any_of(ui_.boxes.begin(), ui_.boxes.end(),
                       [&](const testing_support::ShownBox& box) { return ShowsMessage(box, number); });
  }

  int label_ = 0;
  int transport_ = 0;
  int delay_ = 0;
  int operation_ = 0;
  int target_ = 0;
  int handle_ = 0;
  int period_ = 0;
};

TEST_F(AttributeDialogWindowTest, ATransportsAttributesSurviveLeavingItAndSavingTheChart) {
  Key(Qt::Key_F11);
  EXPECT_EQ(window_->state().currentTool, editor::kToolAttributeView);
  AttributeDialog* dialog = Open(8, 5);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->objectName(), "PLYSDLGT");
  EXPECT_EQ(dialog->windowTitle(), "Transport");
  EXPECT_EQ(Text(dialog, 110), "Clerk");
  EXPECT_EQ(Text(dialog, 105), "Stores");
  EXPECT_EQ(Action(dialog), "To stores ");  // no note yet: the step's text
  EXPECT_TRUE(Checked(dialog, 701));

  Type(*dialog, 616, "1a2");
  Choose(dialog, 640, "Minutes");
  Type(*dialog, 617, "300");
  TypeAction(dialog, "Carry the crate\nto the dock");
  Press(*dialog, editor::kSaveControl);
  EXPECT_EQ(Field(1, transport_, 3), "12M");
  EXPECT_EQ(Field(1, transport_, 4), "300");
  EXPECT_EQ(Field(1, transport_, 5), "  Carry the crate||to the dock");
  EXPECT_EQ(chart().NoteRecordCount, 1);
  Press(*dialog, editor::kSaveControl);  // a second Save changes nothing
  EXPECT_EQ(chart().NoteRecordCount, 1);

  // Another step, then back.
  AttributeDialog* delay = Open(11, 5);
  ASSERT_NE(delay, nullptr);
  EXPECT_FALSE(dialog->isVisible());
  dialog = Open(8, 5);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(Text(dialog, 616), "12");
  EXPECT_EQ(Control<QComboBox>(*dialog, 640)->currentText(), "Minutes");
  EXPECT_EQ(Text(dialog, 617), "300");
  EXPECT_EQ(Action(dialog), "Carry the crate\nto the dock");

  // Saved as a file and opened again.
  const std::string path = (root_ / "crate.dv6").string();
  ui_.savePaths = {path};
  Menu(editor::kCmdSave);
  ASSERT_EQ(window_->document().path(), path);
  EXPECT_FALSE(dialog->isVisible());  // the command ended the view
  EXPECT_TRUE(window_->isActiveWindow());
  {
    testing_support::DialogDriver summaryKey;  // the new chart's summary key, closed unchanged
    summaryKey.Then([](QDialog& d) { d.reject(); });
    Menu(editor::kCmdNewChart);
  }
  ui_.openPaths = {path};
  Menu(editor::kCmdOpen);
  ASSERT_EQ(window_->document().path(), path);
  window_->state().view.ViewOrigin = {1, 1};
  window_->RepaintWindow();
  QApplication::processEvents();
  Menu(editor::kCmdAttributeView);
  dialog = Open(8, 5);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(Text(dialog, 616), "12");
  EXPECT_EQ(Control<QComboBox>(*dialog, 640)->currentText(), "Minutes");
  EXPECT_EQ(Text(dialog, 617), "300");
  EXPECT_EQ(Action(dialog), "Carry the crate\nto the dock");
}

TEST_F(AttributeDialogWindowTest, EachStepOpensItsKindsDialogWithItsDefaults) {
  chart().header.defaultTimeUnits = {2, 1, 1, 0};  // value-added in seconds, delays in hours
  Key(Qt::Key_F11);
  AttributeDialog* delay = Open(11, 5);
  ASSERT_NE(delay, nullptr);
  EXPECT_EQ(delay->objectName(), "PLAYSDLGW");
  EXPECT_TRUE(Checked(delay, 702));
  EXPECT_EQ(Text(delay, 616), "");
  EXPECT_EQ(Control<QComboBox>(*delay, 640)->currentText(), "Hours");
  EXPECT_EQ(Action(delay), "Wait ");

  AttributeDialog* operation = Open(14, 5);
  ASSERT_NE(operation, nullptr);
  EXPECT_EQ(operation->objectName(), "PLAYSDLGOA");
  EXPECT_EQ(Control<QComboBox>(*operation, 640)->currentText(), "Seconds");
  EXPECT_TRUE(Checked(operation, 701));
  // Nothing was typed: moving on stores no note.
  EXPECT_LT(model::NoteRefAt(chart(), 1, delay_), 0);

  AttributeDialog* label = Open(1, 5);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->objectName(), "PLAYSDLGL");
  Type(*label, 627, "5");
  QComboBox* unit = Control<QComboBox>(*label, 706);
  unit->lineEdit()->selectAll();
  QTest::keyClicks(unit->lineEdit(), "boxes");
  // Typed, then another step clicked: the Label's dialog is stored on the way.
  Open(8, 5);
  EXPECT_EQ(Field(3, label_, 2), "5|boxes");
  label = Open(1, 5);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(Text(label, 627), "5");
  EXPECT_EQ(Control<QComboBox>(*label, 706)->currentText(), "boxes");
  EXPECT_GE(Control<QComboBox>(*label, 706)->findText("boxes"), 0);  // offered as well
}

TEST_F(AttributeDialogWindowTest, CancelRevertsTheFieldsAndCloseWindowForgetsTheStep) {
  Key(Qt::Key_F11);
  AttributeDialog* dialog = Open(8, 5);
  ASSERT_NE(dialog, nullptr);
  Type(*dialog, 617, "40");
  Press(*dialog, editor::kSaveControl);
  Type(*dialog, 617, "999");
  Control<QRadioButton>(*dialog, 702)->click();
  Press(*dialog, editor::kCancelControl);
  EXPECT_EQ(Text(dialog, 617), "40");
  EXPECT_TRUE(Checked(dialog, 701));

  // Closed with a change not saved: the change is dropped, the chart has the keyboard.
  Type(*dialog, 617, "77");
  Press(*dialog, editor::kCloseWindowControl);
  QApplication::processEvents();
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(feature().shownDialog(), nullptr);
  EXPECT_EQ(window_->state().currentTool, editor::kToolAttributeView);
  EXPECT_TRUE(window_->isActiveWindow());
  EXPECT_EQ(QApplication::focusWidget(), view()->parentWidget());
  Open(11, 5);
  EXPECT_EQ(Field(1, transport_, 4), "40");

  // F11 again ends the view, keeping what was typed; Esc in a dialog is its Close Window.
  dialog = Open(8, 5);
  ASSERT_NE(dialog, nullptr);
  Type(*dialog, 617, "55");
  Key(Qt::Key_F11);
  EXPECT_NE(window_->state().currentTool, editor::kToolAttributeView);
  EXPECT_EQ(feature().shownDialog(), nullptr);
  EXPECT_EQ(Field(1, transport_, 4), "55");
  QTest::keyClicks(view(), "n");
  EXPECT_EQ(window_->state().currentTool, editor::kToolAttributeView);
  dialog = Open(8, 5);
  ASSERT_NE(dialog, nullptr);
  QTest::keyClick(dialog, Qt::Key_Escape);
  EXPECT_FALSE(dialog->isVisible());
  QTest::keyClicks(view(), "n");
  EXPECT_NE(window_->state().currentTool, editor::kToolAttributeView);

  // The editor's function keys reach it from the dialog: F1 is the dialog's Help, F11 ends
  // the view.
  Key(Qt::Key_F11);
  dialog = Open(8, 5);
  ASSERT_NE(dialog, nullptr);
  QTest::keyClick(Control<QLineEdit>(*dialog, 617), Qt::Key_F1);
  ASSERT_FALSE(ui_.helpContexts.empty());
  EXPECT_EQ(ui_.helpContexts.back(), 353);
  QTest::keyClick(Control<QLineEdit>(*dialog, 617), Qt::Key_F11);
  EXPECT_NE(window_->state().currentTool, editor::kToolAttributeView);
  EXPECT_FALSE(dialog->isVisible());
}

TEST_F(AttributeDialogWindowTest, AnActionTooLongForItsNoteIsRefusedAndTheNoteStays) {
  Key(Qt::Key_F11);
  AttributeDialog* dialog = Open(8, 5);
  ASSERT_NE(dialog, nullptr);
  TypeAction(dialog, "Short");
  Press(*dialog, editor::kSaveControl);
  const auto before = chart().text.notes;

  Control<QPlainTextEdit>(*dialog, 621)->setPlainText(QString(1500, 'a'));
  Press(*dialog, editor::kSaveControl);
  EXPECT_TRUE(Told(reports::kMsgAttributeNoteTooLong));
  EXPECT_EQ(chart().text.notes, before);
  EXPECT_EQ(Field(1, transport_, 5), "  Short");

  // Moving on is refused as well: the long text stays in the dialog to be shortened.
  ui_.boxes.clear();
  ClickCell(11, 5);
  EXPECT_TRUE(Told(reports::kMsgAttributeNoteTooLong));
  EXPECT_EQ(feature().shownDialog(), dialog);
  EXPECT_EQ(Action(dialog).size(), 1500);
  // And so is ending the view: the dialog stays to be shortened and saved.
  Key(Qt::Key_F11);
  EXPECT_NE(window_->state().currentTool, editor::kToolAttributeView);
  EXPECT_TRUE(dialog->isVisible());
  Control<QPlainTextEdit>(*dialog, 621)->setPlainText("Shorter");
  Press(*dialog, editor::kSaveControl);
  EXPECT_EQ(Field(1, transport_, 5), "  Shorter");
}

TEST_F(AttributeDialogWindowTest, StepsWithoutADialogSaySoAndHelpOpensTheKindsPage) {
  Key(Qt::Key_F11);
  ClickCell(5, 5);  // the Solid Line
  EXPECT_TRUE(Told(33));
  EXPECT_NE(ui_.boxes.back().text.find("Solid Line"), std::string::npos);
  ClickCell(1, 9);  // the target Connector
  EXPECT_NE(ui_.boxes.back().text.find("Target Connector"), std::string::npos);
  EXPECT_EQ(feature().shownDialog(), nullptr);

  struct Case {
    int column;
    int context;
  };
  for (const Case& c : {Case{8, 353}, Case{11, 361}, Case{14, 371}}) {
    AttributeDialog* dialog = Open(c.column, 5);
    ASSERT_NE(dialog, nullptr);
    Press(*dialog, editor::kHelpControl);
    ASSERT_FALSE(ui_.helpContexts.empty());
    EXPECT_EQ(ui_.helpContexts.back(), c.context);
  }
}

TEST_F(AttributeDialogWindowTest, APeriodChoosesOnlyWhetherItIsShownAndNoDialogHidesItsStep) {
  Key(Qt::Key_F11);
  AttributeDialog* period = Open(22, 5);
  ASSERT_NE(period, nullptr);
  EXPECT_EQ(period->objectName(), "PLAYZDLG");
  EXPECT_FALSE(Control<QPlainTextEdit>(*period, 621)->isVisible());
  EXPECT_EQ(period->findChild<QLineEdit*>(), nullptr);
  Control<QRadioButton>(*period, 702)->click();
  Press(*period, editor::kSaveControl);
  EXPECT_EQ(model::ReadNoteString(chart(), chart().Type1Table[period_].noteRef), "^^ ^^^XX");

  // A dialog never stands over the step it shows.
  for (int column : {8, 18, 22}) {
    AttributeDialog* dialog = Open(column, 5);
    ASSERT_NE(dialog, nullptr);
    const platform::PointF c = editor::CellCentre(window_->state().view, column, 5);
    const QPoint centre = view()->mapToGlobal(QPoint(static_cast<int>(c.x), static_cast<int>(c.y)));
    EXPECT_FALSE(dialog->frameGeometry().contains(centre)) << column;
  }
}

// A German user's "1.5" is stored as typed, not cut at the point or read as 15.
TEST_F(AttributeDialogWindowTest, TimesAreStoredAlikeInEveryLocale) {
  struct CommaPoint : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
  };
  const QLocale qtBefore;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  const std::locale before =
      std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
  std::setlocale(LC_ALL, "de_DE.UTF-8");

  Key(Qt::Key_F11);
  AttributeDialog* dialog = Open(14, 5);
  ASSERT_NE(dialog, nullptr);
  Type(*dialog, 616, "1.5");
  Choose(dialog, 640, "Hours");
  Press(*dialog, editor::kSaveControl);
  EXPECT_EQ(Field(1, operation_, 2), "1.5H");
  Open(8, 5);
  dialog = Open(14, 5);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(Text(dialog, 616), "1.5");

  std::setlocale(LC_ALL, "C");
  std::locale::global(before);
  QLocale::setDefault(qtBefore);
}

}  // namespace
