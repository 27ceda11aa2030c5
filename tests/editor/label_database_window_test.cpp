// The label database in the running editor: the dictionary dialog from the Text menu, the
// database list's pick mode and its Edit button, the records tied to a Label and to a step,
// the backup, the CSV export, and what a failed write leaves.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "editor/label_database/database_list.h"
#include "editor/shell/command_ids.h"
#include "editor/shell/commands.h"
#include "model/chart_saver.h"
#include "model/label_database.h"
#include "model/notes.h"
#include "model/symbols.h"
#include "model/text_placement.h"
#include "model/text_store.h"
#include "reports/attribute_notes.h"
#include "support/chart_builder.h"
#include "tests/editor/dialog_driver.h"
#include "tests/editor/shell_fixture.h"
#include "support/file_text.h"

namespace {

namespace fs = std::filesystem;
using testing_support::FileText;
using testing_support::Control;
using testing_support::DialogDriver;
using testing_support::Press;
using testing_support::ShowsMessage;
using testing_support::Type;

// Works the label database in the running editor and compares what it leaves on disk and in the
// chart's notes: the dictionary plant.dbl, its backup, the CSV export, the type list and the
// record numbers tied to a symbol. The fixture builds a small chart, saves it and opens it with
// the editor's own command, so the tests act on the loaded copy. AddRecords() queues steps for the
// modal dialogs and has to come before the menu command that opens them. Pick() instead returns
// the list window, which stays open beside the chart and whose Edit button opens a modal dialog.
std::vector<std::string> FileLines(const fs::path& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// "plant.dv6": the item "Orders" runs along row 5 from its Label through an Originate and a
// Transport; row 9 starts at a Connector and holds an Inspect.
class LabelDatabaseWindowTest : public testing_support::ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    StartEditing();
    charts_ = root_ / "charts";
    fs::create_directories(charts_);
    testing_support::ChartBuilder b;
    const int label = b.RowElement(model::kLabel, 1, 5);
    b.Line(model::kSolidLine, 3, 5, 24, 5);
    b.Symbol(model::kOriginate, 6, 5);
    b.Symbol(model::kTransport, 10, 5);
    b.RowElement(model::kConnector, 1, 9);
    b.Line(model::kSolidLine, 3, 9, 24, 9);
    b.Symbol(model::kInspect, 6, 9);
    model::SetSymbolText(b.chart(), model::kLabel, label, {{"Orders", 0}}, model::kPlaceLeftBelow);
    ASSERT_EQ(model::SaveChart(b.chart(), Path("plant.dv6")), 1);
    Open();
  }

  // The slot of the loaded chart's symbol of `kind` (slots are the file's, not the builder's).
  int Slot(int kind) {
    const model::Chart& c = chart();
    // Labels sit in Type3Table, the other kinds asked for here in Type1Table. The first match in
    // table order is returned, or 0 when there is none.
    if (kind == model::kLabel) {
      for (const auto [slot, s] : c.Type3Table)
        if (s.kind == kind) return slot;
    }
    for (const auto [slot, s] : c.Type1Table)
      if (s.kind == kind) return slot;
    return 0;
  }

  std::string Path(const std::string& name) const { return (charts_ / name).string(); }
  model::Chart& chart() { return window_->chart(); }
  QWidget* view() { return window_->chartWidget().viewport(); }
  void Open() {
    ui_.openPaths = {Path("plant.dv6")};
    editor::ExecuteCommand(*window_, editor::kCmdOpen);
    ASSERT_EQ(window_->document().path(), Path("plant.dv6"));
  }
  // The numbers come back in the order the boxes appeared, so a message shown twice is listed
  // twice, as {170, 170} for the export. Boxes that match none of the numbers are left out.
  std::vector<int> Shown(std::initializer_list<int> numbers) {
    std::vector<int> shown;
    for (const auto& box : ui_.boxes)
      for (int n : numbers)
        if (ShowsMessage(box, n)) shown.push_back(n);
    return shown;
  }
  std::vector<std::string> Items(QListWidget* list) {
    std::vector<std::string> items;
    for (int i = 0; i < list->count(); ++i) items.push_back(list->item(i)->text().toStdString());
    return items;
  }
  // Adds records in the master dialog, one record dialog for each field name.
  void AddRecords(DialogDriver& driver, std::vector<std::string> fields) {
    // Queued first since the master dialog comes up first. Each press of 105 waits for the record
    // dialog it opens, so the record steps run inside this one, and Press(d, 1) comes after the
    // last of them.
    driver.Then([n = fields.size()](QDialog& d) {
      for (std::size_t i = 0; i < n; ++i) Press(d, 105);
      Press(d, 1);
    });
    for (const std::string& field : fields) {
      driver.Then([field](QDialog& d) {
        EXPECT_EQ(d.objectName(), "DB_RECORD");
        Type(d, 102, QString::fromStdString(field));
        Press(d, 105);  // Save and Exit
      });
    }
  }
  // The stream is a temporary, closed at the end of the statement, so the file is complete when
  // this returns.
  void WriteDictionary() {
    std::ofstream(Path("plant.dbl"))
        << model::DatabaseLine({"ORDERS", "Order lines", "CHAR", "8", 1}) << "\n"
        << model::DatabaseLine({"ORDERS", "Unit price", "NUMERIC", "6", 2}) << "\n";
  }
  // Cells to viewport pixels, with half a cell added to reach the middle: at cellSize 10 and an
  // origin column of 0, column 6 gives x = (6 - 0 + 0.5) * 10 = 65. The cell must be in view for a
  // click to reach it.
  QPoint CellCentre(int column, int row) {
    const render::ViewState& v = window_->state().view;
    return {static_cast<int>((column - v.ViewOrigin.column + 0.5) * v.cellSize),
            static_cast<int>((row - v.ViewOrigin.row + 0.5) * v.cellSize) + v.chartTop};
  }
  // Picks the symbol at the cell with the database list's pick mode.
  QDialog& Pick(int column, int row) {
    Menu(editor::kCmdLabelDatabaseList);
    QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, CellCentre(column, row));
    QDialog* list = window_->findChild<QDialog*>("DBList");
    EXPECT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    // The same window serves later picks: tests keep the first reference and press its Edit button
    // after picking another symbol.
    return *list;
  }

  fs::path charts_;
};

TEST_F(LabelDatabaseWindowTest, ANewDictionaryIsCreatedNumberedAndBackedUp) {
  DialogDriver driver;
  AddRecords(driver, {"Order lines"});
  Menu(editor::kCmdLabelDatabase);
  EXPECT_TRUE(driver.finished());
  // 133 comes at both openings, 134 just while there is no dictionary file.
  EXPECT_EQ(Shown({133, 134}), (std::vector<int>{133, 134}));
  const std::vector<std::string> first = FileLines(Path("plant.dbl"));
  ASSERT_EQ(first.size(), 1u);
  EXPECT_TRUE(first[0].starts_with("NONE")) << first[0];
  EXPECT_NE(first[0].find("Order_lines "), std::string::npos) << first[0];
  EXPECT_TRUE(first[0].ends_with("         # 1")) << first[0];
  EXPECT_FALSE(fs::exists(Path("plant.dbk")));

  const std::string before = FileText(Path("plant.dbl"));
  ui_.boxes.clear();
  AddRecords(driver, {"Unit price"});
  Menu(editor::kCmdLabelDatabase);
  EXPECT_EQ(Shown({133, 134}), std::vector<int>{133}) << "the file is there now";
  const std::vector<std::string> second = FileLines(Path("plant.dbl"));
  ASSERT_EQ(second.size(), 2u);
  EXPECT_TRUE(second[1].ends_with("         # 2")) << second[1];
  // The backup holds the file as it was before this save: one record, where the new file has two.
  EXPECT_EQ(FileText(Path("plant.dbk")), before);

  // A record needs its field name.
  ui_.boxes.clear();
  driver.Then([](QDialog& d) {
    Press(d, 105);
    Press(d, 2);
  });
  // The refused record keeps its dialog open, so it has to be cancelled before the master dialog's
  // step can go on to its own Cancel.
  driver.Then([&](QDialog& d) {
    Press(d, 105);
    EXPECT_EQ(Shown({132}), std::vector<int>{132});
    Press(d, 2);
  });
  Menu(editor::kCmdLabelDatabase);
  EXPECT_EQ(FileLines(Path("plant.dbl")).size(), 2u) << "Cancel writes nothing";
}

TEST_F(LabelDatabaseWindowTest, RecordsTiedToALabelAndAStepSurviveSavingAndAnAttributeEdit) {
  WriteDictionary();
  DialogDriver driver;
  QDialog& list = Pick(1, 5);
  EXPECT_EQ(list.windowTitle().toStdString().substr(0, 5), "Label");
  EXPECT_EQ(Control<QPushButton>(list, 102)->text(), "Edit");
  EXPECT_EQ(Items(Control<QListWidget>(list, 101)),
            std::vector<std::string>{"No database records for this symbol."});
  // Queued before the Edit button is pressed, as Press(list, 102) returns after the dialog has
  // closed.
  driver.Then([&](QDialog& d) {
    EXPECT_EQ(d.objectName(), "DB_LABEL");
    Control<QListWidget>(d, 101)->selectAll();
    Press(d, 116);
    Press(d, 1);
  });
  Press(list, 102);
  EXPECT_TRUE(driver.finished());
  EXPECT_EQ(model::ReadNoteLabelRefs(chart(), model::kLabel, Slot(model::kLabel)), "1,2,");
  EXPECT_EQ(Control<QListWidget>(list, 101)->count(), 2);

  // The step's records come from its Label's document list.
  Pick(6, 5);
  driver.Then([&](QDialog& d) {
    EXPECT_EQ(d.objectName(), "DB");
    QListWidget* document = Control<QListWidget>(d, 107);
    EXPECT_EQ(document->count(), 2);
    // Item 1 is the second record, hence the reference "2," below.
    document->item(1)->setSelected(true);
    Press(d, 118);
    Press(d, 1);
  });
  Press(list, 102);
  EXPECT_EQ(model::ReadNoteLabelRefs(chart(), model::kOriginate, Slot(model::kOriginate)), "2,");
  ASSERT_EQ(Control<QListWidget>(list, 101)->count(), 1);
  EXPECT_TRUE(Control<QListWidget>(list, 101)->item(0)->text().endsWith("# 2"));

  // Reading the chart back shows that the references are in the file and not just in memory.
  // Slot() is called again, as loading may number the slots anew.
  editor::ExecuteCommand(*window_, editor::kCmdSave);
  Open();
  EXPECT_EQ(model::ReadNoteLabelRefs(chart(), model::kLabel, Slot(model::kLabel)), "1,2,");
  EXPECT_EQ(model::ReadNoteLabelRefs(chart(), model::kOriginate, Slot(model::kOriginate)), "2,");

  // An attribute edit of the Label keeps its references.
  reports::AttributeValues values;
  values.volume = "40";
  const int label = Slot(model::kLabel);
  // The values passed in hold no references, so the write has to carry over those already stored
  // for the Label.
  ASSERT_GT(reports::WriteNote(chart(), model::kLabel, label,
                               reports::AttributeClass(model::kLabel), values),
            0);
  EXPECT_EQ(model::ReadNoteLabelRefs(chart(), model::kLabel, Slot(model::kLabel)), "1,2,");
}

TEST_F(LabelDatabaseWindowTest, SymbolsWithoutADatabaseListSaySo) {
  WriteDictionary();
  Menu(editor::kCmdLabelDatabaseList);
  auto* list = window_->findChild<editor::DatabaseListWindow*>("DBList");
  ASSERT_NE(list, nullptr);
  list->EditShown();
  EXPECT_EQ(Shown({editor::kMsgNoDatabaseSymbol}), std::vector<int>{editor::kMsgNoDatabaseSymbol});

  // The Transport lies on the same row as the Label and the Originate, yet has no list: the kind
  // of symbol decides.
  QDialog& shown = Pick(10, 5);
  EXPECT_EQ(Items(Control<QListWidget>(shown, 101)),
            std::vector<std::string>{"No database list for Transport"});

  ui_.boxes.clear();
  // Row 12 holds nothing, so the click meets no symbol.
  Pick(15, 12);
  EXPECT_EQ(Shown({142}), std::vector<int>{142});

  ui_.boxes.clear();
  // A step takes its records from the Label that starts its row. Row 9 has none, so Edit answers
  // with message 129.
  Pick(6, 9);
  Press(shown, 102);
  EXPECT_EQ(Shown({128, 129}), std::vector<int>{129}) << "the row starts at a Connector";
}

TEST_F(LabelDatabaseWindowTest, AFailedWriteKeepsTheOldFileAndTheExportAsksBeforeReplacing) {
  WriteDictionary();
  const std::string before = FileText(Path("plant.dbl"));
  fs::permissions(charts_, fs::perms::owner_write, fs::perm_options::remove);
  // Root writes into a read-only folder; a read-only file stops it too.
  if (geteuid() == 0)
    fs::permissions(Path("plant.dbl"), fs::perms::owner_write, fs::perm_options::remove);
  DialogDriver driver;
  // 105 opens the record dialog, which the next step fills in and saves; then Press(d, 1) tries to
  // write the file and fails. The 3 entries are the two read from the file and "Lost".
  driver.Then([](QDialog& d) {
    Press(d, 105);
    Press(d, 1);
    EXPECT_TRUE(d.isVisible()) << "the dialog stays, the new record in it";
    EXPECT_EQ(Control<QListWidget>(d, 101)->count(), 3);
    Press(d, 2);
  });
  driver.Then([](QDialog& d) {
    Type(d, 102, "Lost");
    Press(d, 105);
  });
  Menu(editor::kCmdLabelDatabase);
  EXPECT_TRUE(driver.finished());
  // Restored before the checks and the export, which has to write in this folder.
  fs::permissions(charts_, fs::perms::owner_all, fs::perm_options::add);
  fs::permissions(Path("plant.dbl"), fs::perms::owner_write, fs::perm_options::add);
  bool boxShown = false;
  for (const auto& box : ui_.boxes)
    boxShown |=
        box.caption == "Could not open Database write file" && box.text == Path("plant.dbl");
  EXPECT_TRUE(boxShown);
  EXPECT_EQ(FileText(Path("plant.dbl")), before);

  // Output List to File: the chosen name gets the extension csv; an existing file is kept
  // unless the user agrees.
  std::ofstream(Path("dictionary.csv")) << "kept\n";
  // Both names end up as dictionary.csv, the file just written, so the question comes up for each
  // export.
  ui_.savePaths = {Path("dictionary.txt"), Path("dictionary")};
  // The first box tells where the database is.
  ui_.answers = {platform::Answer::Ok, platform::Answer::Cancel, platform::Answer::Ok};
  ui_.boxes.clear();
  // Two exports in one dialog: the Cancel answer turns down the first, Ok lets the second replace
  // the file.
  driver.Then([](QDialog& d) {
    Press(d, 102);
    Press(d, 102);
    Press(d, 2);
  });
  Menu(editor::kCmdLabelDatabase);
  EXPECT_EQ(Shown({170}), (std::vector<int>{170, 170}));
  // The record number is not exported, and the lines end in CR LF.
  EXPECT_EQ(FileText(Path("dictionary.csv")),
            "ORDERS,Order_lines,CHAR,8\r\nORDERS,Unit_price,NUMERIC,6\r\n");
}

TEST_F(LabelDatabaseWindowTest, TheTypeListIsTheShippedOneUntilTheUserEditsHisCopy) {
  const fs::path own = workDir_ / "dbftype.xxx";
  ASSERT_FALSE(fs::exists(own));
  DialogDriver driver;
  // Three dialogs nest here: master, record and type list. The first two steps each press the
  // button that opens the next dialog and go on when that one has closed.
  driver.Then([](QDialog& d) {
    Press(d, 105);
    Press(d, 2);
  });
  driver.Then([&](QDialog& d) {
    QComboBox* types = Control<QComboBox>(d, 103);
    EXPECT_GE(types->findText("CHAR"), 0) << "the shipped list";
    EXPECT_LT(types->findText("BLOB"), 0);
    Press(d, 104);
    // The open record dialog already offers the new type; cancelling it afterwards does not undo
    // the edit of the list.
    EXPECT_GE(types->findText("BLOB"), 0) << "the list as edited";
    Press(d, 2);
  });
  driver.Then([](QDialog& d) {
    EXPECT_EQ(d.objectName(), "TLstEdit");
    Type(d, 102, "BLOB");
    Press(d, 103);
    Press(d, 1);
  });
  Menu(editor::kCmdLabelDatabase);
  EXPECT_TRUE(driver.finished());
  const std::vector<std::string> lines = FileLines(own);
  ASSERT_FALSE(lines.empty());
  // The user's copy holds the shipped types with the added one at the end, not the addition alone.
  EXPECT_EQ(lines.front(), "CHAR");
  EXPECT_EQ(lines.back(), "BLOB");
}

}  // namespace
