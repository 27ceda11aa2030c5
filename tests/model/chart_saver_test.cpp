/*
 * Saves charts to disk and checks the outcome from both sides: the raw bytes through fixed
 * offsets, and the chart that loading gives back. A fixture supplies an edited chart, a temporary
 * folder and a message recorder; a derived fixture puts a current file and a backup in place and
 * checks that a refused or broken save changes neither. Further tests cover compaction of texts
 * and notes, stamps, terminators, grid limits, line repair, file names and the largest record
 * count. The last test, which needs no fixture, covers the text entries appended to a library
 * list.
 */
#include "model/chart_saver.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>

#include "model/byte_reader.h"
#include "model/chart.h"
#include "model/chart_file_layout.h"
#include "model/chart_image.h"
#include "model/chart_json.h"
#include "model/chart_loader.h"
#include "model/chart_paths.h"
#include "model/file_commit.h"
#include "model/library_info.h"
#include "model/note_string.h"
#include "model/notes.h"
#include "model/symbol_tables.h"
#include "model/text_placement.h"
#include "tests/support/chart_builder.h"
#include "tests/support/chart_compare.h"
#include "tests/support/chart_file_writer.h"
#include "tests/support/scripted_ui.h"

namespace {

namespace fs = std::filesystem;
namespace cf = model::chart_file;
using model::TypedLine;

// Stream-buffer iterators copy raw bytes without skipping white space. A file that cannot be
// opened gives an empty vector, so a missing file shows up as a failed comparison and not as an
// exception.
std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Replaces whatever the file held. The temporary stream closes at the end of the statement, so the
// bytes are on disk before the next line of a test runs.
void WriteBytes(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

std::string ReadText(const fs::path& path) {
  const auto bytes = ReadBytes(path);
  return std::string(bytes.begin(), bytes.end());
}

// Text record i of a chart file and one byte of its line text.
model::TextRecord FileText(const std::vector<std::uint8_t>& file, int i) {
  // Text records start right after the header, so record 2 lies at header size plus two record
  // lengths. Nothing checks i against the file's length; callers keep it below the text count.
  return model::DecodeTextRecord(file.data() + cf::kHeaderBytes + model::kRecordBytes * i);
}

// A small edited chart: a Label with a two-line text and a note, an Originate and a Transport
// joined by a Solid Line, an Alternative leaving the row and a Rejoin, a bracket and a TARGET
// connector, header fields and a version history. A text is shortened once, so the store
// holds a record no symbol uses any more.
class EditedChart {
 public:
  // Symbols come first because the texts and notes below are attached through the slots that the
  // builder returns.
  EditedChart() {
    model::Chart& c = chart();
    c.header.ChartedBy = "Ann Lee";
    c.header.ProcessName = "Order intake";
    c.header.VersionText = "1.2";
    c.header.ProjectType = "Process";
    c.header.ColumnsAcross = 40;
    c.header.zoomCommand = 114;
    c.header.ViewOriginColumn = 3;
    c.header.ViewOriginRow = 2;
    c.header.printGridInches = 0.25f;
    c.header.workingHoursPerDay = 7;
    c.header.VersionHistory = {{'A', 1, 1.0f, 4, "01/02/2020", "Bo Chen"},
                               {'B', 2, 1.1f, 5, "03/04/2021", "Cy Diaz"}};
    // Kept in step with the history above: two entries, the later of which carries version 1.1.
    c.header.versionCount = 2;
    c.header.currentVersion = 1.1f;
    c.header.CreationDate = "01/01/2020";

    label = builder_.RowElement(model::kLabel, 1, 4);
    originate = builder_.Symbol(model::kOriginate, 5, 4);
    transport = builder_.Symbol(model::kTransport, 8, 4);
    builder_.Line(model::kSolidLine, 4, 4, 12, 4);
    builder_.Line(model::kAlternative, 6, 4, 7, 8);
    builder_.Line(model::kRejoin, 11, 8, 12, 4);
    bracket = builder_.Bracket(model::kOpeningBracket, 3, 5, 4, 8);
    connector = builder_.RowElement(model::kConnector, 14, 4);

    // Setting this text twice makes the spare record. The second call reuses the first two
    // records, so the store holds 3 + 2 + 2 + 2 = 9 records while only 8 belong to a text.
    Text(model::kOriginate, originate, {{"Order form", 0}, {"BY: Clerk", 0}, {"draft", 0}});
    Text(model::kOriginate, originate, {{"Order form", 0}, {"BY: Clerk", 0}});
    Text(model::kTransport, transport, {{"To stores", '^'}, {"WHERE: Dock", 'h'}});
    Text(model::kLabel, label, {{"Order", 'L'}, {"Copy 1", 0}});
    Text(model::kConnector, connector, {{"TARGET:", ' '}, {"Stores", 'T'}});
    Note(1, transport, {"", "", "4.5M", "1M", "30", "  Carry the order"});
    Note(3, label, {"", "", "12|pcs", "", "", ""});
  }

  model::Chart& chart() { return builder_.chart(); }

  // A void helper is needed because ASSERT macros return from the function they stand in, which a
  // constructor does not allow. A failure ends only this helper, and the caller carries on.
  void Text(int kind, int slot, const std::vector<TypedLine>& lines) {
    ASSERT_GT(model::SetSymbolText(chart(), kind, slot, lines, model::kPlaceLeftBelow), 0);
  }
  void Note(int table, int slot, const model::NoteFields& fields) {
    ASSERT_GT(model::WriteNoteFields(chart(), table, slot, fields), 0);
  }

  // Slots as the builder returned them. A slot means something only together with its table, so
  // pass it on with the matching kind or table number.
  int label = 0, originate = 0, transport = 0, bracket = 0, connector = 0;

 private:
  testing_support::ChartBuilder builder_;
};

// Gives each test a folder of its own, named after the process and the test, so that tests running
// at the same time do not meet each other's files.
class ChartSaverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() /
           ("druvan_saver_" + std::to_string(getpid()) + "_" + test->name());
    fs::create_directories(dir_);
    // Messages raised while saving the edited chart must reach the fixture's recorder, because
    // tests read them from there.
    edited.chart().messages = messages;
  }
  void TearDown() override {
    std::error_code error;
    // Deleting entries needs write and search permission on the folder, so these are added first.
    // The error code keeps a failure here from throwing; the removal that follows would then
    // report the trouble.
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, error);
    fs::remove_all(dir_);
  }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  // Uses EXPECT because an ASSERT cannot return from a function with a result. After a failed load
  // the test therefore goes on with whatever chart there is. Messages from loading land in the
  // same recorder as those from saving.
  model::Chart Load(const std::string& path) {
    model::Chart loaded(messages);
    EXPECT_EQ(model::LoadChart(loaded, path), 1) << path;
    return loaded;
  }

  // Every file in the test folder, by name.
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename());
    // A directory iterator promises no order, so the names are sorted to compare with a fixed
    // list.
    std::sort(names.begin(), names.end());
    return names;
  }

  // Declared before the chart that reports to it, so it is destroyed after that chart.
  testing_support::RecordingMessages messages;
  EditedChart edited;
  fs::path dir_;
};

// Everything but the counts line, which tracks records the store still holds unused.
std::vector<std::string> Symbols(const model::Chart& chart) {
  auto lines = testing_support::ChartContents(chart);
  // Relies on the counts line being the last one and on the list never being empty.
  lines.pop_back();
  return lines;
}

// Goes through a full round trip: save, load, compare, then save the loaded chart and compare the
// bytes.
TEST_F(ChartSaverTest, SavedChartLoadsBackAsItWas) {
  const std::string path = Path("order.dv6");
  // Contents and header are copied before the save, so a change that saving makes to the chart in
  // memory cannot slip into the expected values.
  const auto before = Symbols(edited.chart());
  const model::ChartHeader header = edited.chart().header;

  ASSERT_EQ(model::SaveChart(edited.chart(), path), 1);
  const model::Chart loaded = Load(path);
  EXPECT_EQ(Symbols(loaded), before);
  EXPECT_EQ(loaded.header, header);
  EXPECT_EQ(loaded.ChartVersion, 6);
  EXPECT_TRUE(messages.shown.empty());

  // A second save of the reloaded chart writes the same bytes: nothing drifts.
  model::Chart again = Load(path);
  ASSERT_EQ(model::SaveChart(again, Path("again.dv6")), 1);
  EXPECT_EQ(ReadBytes(Path("again.dv6")), ReadBytes(path));
  EXPECT_EQ(model::ChartJson(Load(Path("again.dv6"))), model::ChartJson(loaded));
}

TEST_F(ChartSaverTest, TextsAndNotesAreCompactedInListOrder) {
  model::Chart& chart = edited.chart();
  // Counted before the save, since saving may renumber the store.
  const auto storedTexts = chart.text.texts.size();
  ASSERT_EQ(model::SaveChart(chart, Path("order.dv6")), 1);
  const auto file = ReadBytes(Path("order.dv6"));
  const model::ByteReader in(file);

  // Type1 (Originate 2 lines, Transport 2), Type2 none, Type3 (Label 2, Connector 2).
  EXPECT_EQ(in.I16(cf::kTextCountAt), 8);
  EXPECT_EQ(storedTexts, 9u);  // the Originate's dropped third line is left behind
  EXPECT_EQ(in.I16(cf::kNoteCountAt), 2);
  EXPECT_EQ(in.I16(cf::kType1CountAt), 2);
  EXPECT_EQ(in.I16(cf::kType2CountAt), 3);
  EXPECT_EQ(in.I16(cf::kType3CountAt), 3);
  const std::vector<std::string> lines = {"Order form", "BY: Clerk", "To stores", "WHERE: Dock",
                                          "Order",      "Copy 1",    "TARGET:",   "Stores"};
  for (int i = 0; i < 8; ++i) {
    const model::TextRecord r = FileText(file, i);
    EXPECT_EQ(r.text(), lines[i]) << i;
    // Every text here has two lines, so an even record points to its neighbour and an odd one ends
    // the chain with -1: record 2 leads to 3, and 3 ends.
    EXPECT_EQ(r.nextRec, i % 2 == 0 ? i + 1 : -1) << i;
  }
  // Accounts for every byte after the header: 8 text and 2 note records of 52 bytes, 2 Type1
  // records of 10, 3 Type2 and 3 Type3 records of 14, together 520 + 20 + 42 + 42 = 624. Anything
  // missing or trailing breaks the sum.
  EXPECT_EQ(file.size(), cf::kHeaderBytes + 52u * 10 + 10u * 2 + 14u * 3 + 14u * 3);

  // The references follow: the Transport's note is the first written.
  const model::Chart loaded = Load(Path("order.dv6"));
  // Starts at -2 because -1 already means "no note"; a Transport that was not found can then be
  // told from one without a note.
  int transportNote = -2;
  for (auto [slot, s] : loaded.Type1Table)
    if (s.kind == model::kTransport) transportNote = s.noteRef;
  EXPECT_EQ(transportNote, 0);
}

TEST_F(ChartSaverTest, FirstRecordsAreStampedWithoutCuttingLongLines) {
  model::Chart& chart = edited.chart();
  const std::string longLine = "Check the order against the price list";  // 38 characters
  // Two lines replace two lines, so the numbering stays: records 0 and 1 are the Originate's, 2
  // and 3 the Transport's, 4 and 5 the Label's, 6 and 7 the connector's.
  edited.Text(model::kTransport, edited.transport, {{longLine, 0}, {"second", 0}});
  ASSERT_EQ(model::SaveChart(chart, Path("order.dv6")), 1);
  const auto file = ReadBytes(Path("order.dv6"));

  const model::TextRecord originate = FileText(file, 0);
  const std::vector<int> stamp(originate.lineText.begin() + 34, originate.lineText.begin() + 41);
  // Offsets 34 to 40 hold a zero, the slot shifted down by eight bits, two zeros, column 5, row 4
  // and the kind.
  EXPECT_EQ(stamp, (std::vector<int>{0, edited.originate >> 8, 0, 0, 5, 4, model::kOriginate}));
  EXPECT_EQ(FileText(file, 1).lineText[34], 0);  // only first records are stamped

  // The line fills offsets 0 to 37, while a stamp starts at 34 and would overwrite its last four
  // characters. Such a first record has to go without a stamp.
  EXPECT_EQ(FileText(file, 2).text(), longLine);
  EXPECT_EQ(Load(Path("order.dv6")).text.texts[2].text(), longLine);

  // The connector's TARGET: record carries its cell, the letter T and a blank type.
  const model::TextRecord target = FileText(file, 6);
  EXPECT_EQ(target.text(), "TARGET:");
  // Column 14 and row 4 are written as text, each right-aligned in four characters.
  EXPECT_EQ(std::string(target.lineText.begin() + 14, target.lineText.begin() + 22), "  14   4");
  EXPECT_EQ(target.lineText[40], 'T');
  EXPECT_EQ(target.lineType, ' ');
}

// A run of 'c' lines whose last line is long must be followed by an empty 'c' record. The cases
// show one terminator for a whole run, placed before a following line of another type, and none
// after a line of three characters.
TEST_F(ChartSaverTest, LongContinuationRecordsGetATerminator) {
  struct Case {
    const char* name;
    std::vector<TypedLine> lines;
    std::vector<std::string> written;  // text and type of each record written
  };
  const std::vector<Case> cases = {
      {"last of its text", {{"C[Plan]", '&'}, {"/home/plans/", 'c'}},
       {"C[Plan]&", "/home/plans/c", "c"}},
      {"followed by another type", {{"C[Plan]", '&'}, {"/home/plans/", 'c'}, {"next", 0}},
       {"C[Plan]&", "/home/plans/c", "c", "next"}},
      {"followed by a continuation", {{"C[Plan]", '&'}, {"/home/", 'c'}, {"plans/", 'c'}},
       {"C[Plan]&", "/home/c", "plans/c", "c"}},
      {"three characters", {{"C[Plan]", '&'}, {"a.b", 'c'}}, {"C[Plan]&", "a.bc"}},
  };
  for (const Case& test : cases) {
    // A fresh chart for each case leaves exactly one Inspect symbol in it, which is how the symbol
    // is found again after loading.
    EditedChart fixture;
    model::Chart& chart = fixture.chart();
    const int slot = model::AddType1Symbol(chart, model::kInspect, 15, 20, 6, -1, -1);
    fixture.Text(model::kInspect, slot, test.lines);
    ASSERT_EQ(model::SaveChart(chart, Path("links.dv6")), 1) << test.name;
    const model::Chart loaded = Load(Path("links.dv6"));
    int textRef = -1;
    for (auto [slot, s] : loaded.Type1Table)
      if (s.kind == model::kInspect) textRef = s.textRef;
    std::vector<std::string> written;
    // Text and type are joined into one string, so an empty record of type 'c' reads as "c" and a
    // line of type 0 shows its text alone.
    for (const model::TextRecord& r : model::SymbolTextLines(loaded, textRef))
      written.push_back(r.text() + (r.lineType ? std::string(1, r.lineType) : ""));
    EXPECT_EQ(written, test.written) << test.name;
  }
}

// Fills a text to the longest chain allowed with pairs of a link and its path. A terminator after
// each path would need half as many records again, so the terminators have to give way and the
// last path must survive.
TEST_F(ChartSaverTest, TerminatorsNeverPushLinesOutOfAFullText) {
  model::Chart& chart = edited.chart();
  std::vector<TypedLine> lines;
  for (int i = 0; i < model::kMaxTextChain / 2; ++i) {
    lines.push_back({"C[Go" + std::to_string(i) + "]", '&'});
    lines.push_back({"/plans/chart" + std::to_string(i), 'c'});
  }
  const int slot = model::AddType1Symbol(chart, model::kInspect, 15, 20, 6, -1, -1);
  edited.Text(model::kInspect, slot, lines);
  ASSERT_EQ(model::SaveChart(chart, Path("full.dv6")), 1);
  const model::Chart loaded = Load(Path("full.dv6"));
  int textRef = -1;
  for (auto [slot, s] : loaded.Type1Table)
    if (s.kind == model::kInspect) textRef = s.textRef;
  const auto written = model::SymbolTextLines(loaded, textRef);
  ASSERT_EQ(written.size(), static_cast<std::size_t>(model::kMaxTextChain));
  // The loop counts pairs from zero, so the twentieth and last is number 19.
  EXPECT_EQ(written.back().text(), "/plans/chart19");
}

// Pins the limits one step either side. A Type1 symbol is written up to row 199 and column 1499;
// Type2 and Type3 records at row 200 still are, but a Type3 record at column 1500 is not.
TEST_F(ChartSaverTest, RecordsOffTheGridOrOfOtherKindsAreNotWritten) {
  testing_support::RecordingMessages quiet;
  struct Case {
    const char* name;
    std::function<void(model::Chart&)> add;
    int type1, type2, type3;  // records written
  };
  // These helpers return functions that run only after the helper has ended, so they capture their
  // arguments by value.
  auto type1 = [](int kind, int column, int row) {
    return [=](model::Chart& c) { model::AddType1Symbol(c, kind, 15, column, row, -1, -1); };
  };
  auto type2 = [](int kind, int column1, int row1, int column2, int row2) {
    return [=](model::Chart& c) {
      model::AddType2Symbol(c, kind, 15, column1, row1, column2, row2, -1, -1);
    };
  };
  auto type3 = [](int kind, int column, int row) {
    return [=](model::Chart& c) { model::AddType3Symbol(c, kind, 15, column, row, row, row, -1, -1); };
  };
  const std::vector<Case> cases = {
      {"Type1 at row 199", type1(model::kInspect, 10, 199), 1, 0, 0},
      {"Type1 at row 200", type1(model::kInspect, 10, 200), 0, 0, 0},
      {"Type1 at column 1499", type1(model::kInspect, 1499, 10), 1, 0, 0},
      {"Type1 at column 1500", type1(model::kInspect, 1500, 10), 0, 0, 0},
      {"Type1 at column 1600", type1(model::kInspect, 1600, 10), 0, 0, 0},
      {"free text", type1(model::kFreeText, 10, 10), 1, 0, 0},
      {"Inspect with Add/Alter", type1(model::kInspectAddAlter, 10, 10), 1, 0, 0},
      {"Type2 at row 200", type2(model::kSolidLine, 10, 200, 20, 200), 0, 1, 0},
      {"Type3 at row 200", type3(model::kStopStart, 10, 200), 0, 0, 1},
      {"Type3 at column 1500", type3(model::kStopStart, 1500, 10), 0, 0, 0},
  };
  for (const Case& test : cases) {
    testing_support::ChartBuilder builder;
    builder.chart().messages = quiet;
    test.add(builder.chart());
    // Leaving a symbol out does not count as a failure: the save returns 1 and only the counts in
    // the header tell.
    ASSERT_EQ(model::SaveChart(builder.chart(), Path("grid.dv6")), 1) << test.name;
    const auto file = ReadBytes(Path("grid.dv6"));
    const model::ByteReader in(file);
    EXPECT_EQ(in.I16(cf::kType1CountAt), test.type1) << test.name;
    EXPECT_EQ(in.I16(cf::kType2CountAt), test.type2) << test.name;
    EXPECT_EQ(in.I16(cf::kType3CountAt), test.type3) << test.name;
  }
}

// Expects a reversed line to be turned round, a line without width to be dropped and the rest to
// be put in column order.
TEST_F(ChartSaverTest, LinesAreRepairedBeforeWriting) {
  testing_support::ChartBuilder builder;
  model::Chart& chart = builder.chart();
  const int reversed = builder.Line(model::kSolidLine, 5, 3, 12, 3);
  const int empty = builder.Line(model::kDottedLine, 20, 3, 25, 3);
  const int first = builder.Line(model::kSolidLine, 30, 6, 32, 6);
  const int second = builder.Line(model::kSolidLine, 40, 6, 44, 6);
  // As a damaged file or an old editing slip can leave them: a line stored right to left, one
  // whose ends share a column, and two lines whose order the list lost.
  std::swap(chart.Type2Table[reversed].column1, chart.Type2Table[reversed].column2);
  chart.Type2Table[empty].column2 = 20;
  // Swapping both ends leaves two sound lines in the wrong places: the first slot now spans 40 to
  // 44 and the second 30 to 32.
  std::swap(chart.Type2Table[first].column1, chart.Type2Table[second].column1);
  std::swap(chart.Type2Table[first].column2, chart.Type2Table[second].column2);

  ASSERT_EQ(model::SaveChart(chart, Path("lines.dv6")), 1);
  const auto file = ReadBytes(Path("lines.dv6"));
  const model::ByteReader in(file);
  ASSERT_EQ(in.I16(cf::kType2CountAt), 3);
  std::vector<std::pair<int, int>> spans;
  for (int i = 0; i < 3; ++i) {
    // The chart has no texts, notes or Type1 symbols, so the Type2 records begin directly after
    // the header. The two columns sit at bytes 2 and 6 of each 14-byte record.
    const std::size_t at = cf::kHeaderBytes + 14u * i;
    spans.emplace_back(in.I16(at + 2), in.I16(at + 6));
  }
  EXPECT_EQ(spans, (std::vector<std::pair<int, int>>{{5, 12}, {30, 32}, {40, 44}}));
}

TEST_F(ChartSaverTest, WritesToTheVersionSixNameKeepingTheExtensionsCase) {
  struct Case {
    std::string given;
    std::string written;
  };
  // The version digit becomes 6 while the letters keep their case, so plan.dv3 gives plan.dv6. A
  // name without extension gets .DV6, and '^' turns into '~'. The dot in the folder's name must
  // not be taken for an extension.
  const std::vector<Case> cases = {
      {"plan.dv6", "plan.dv6"}, {"PLAN.DV6", "PLAN.DV6"}, {"plan.Dv6", "plan.Dv6"},
      {"plan.DV5", "plan.DV6"}, {"plan.dv3", "plan.dv6"}, {"plan", "plan.DV6"},
      {"a^b.dv6", "a~b.dv6"},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(model::ChartSavePath("/some/dir.d/" + test.given), "/some/dir.d/" + test.written)
        << test.given;
  }

  // A chart read from an older file is written beside it; the old file is left as it was.
  WriteBytes(Path("plan.DV5"), "old chart");
  ASSERT_EQ(model::SaveChart(edited.chart(), Path("plan.DV5")), 1);
  EXPECT_EQ(ReadText(Path("plan.DV5")), "old chart");
  EXPECT_EQ(Files(), (std::vector<std::string>{"plan.DV5", "plan.DV6"}));
}

TEST_F(ChartSaverTest, SavingTwiceKeepsThePreviousFileAsBackup) {
  fs::create_directories(dir_ / "my.charts");
  const std::string path = (dir_ / "my.charts" / "plan.dv6").string();
  const std::string backup = model::BackupPathFor(path);
  WriteBytes(backup, "oldest");

  ASSERT_EQ(model::SaveChart(edited.chart(), path, backup), 1);
  const auto first = ReadBytes(path);
  EXPECT_EQ(ReadText(backup), "oldest");  // nothing was replaced: the backup stays

  // Changes the chart so that the second save writes different bytes; otherwise a backup made from
  // the new file would pass too.
  edited.chart().header.ProcessName = "Order intake, revised";
  ASSERT_EQ(model::SaveChart(edited.chart(), path, backup), 1);
  EXPECT_EQ(ReadBytes(backup), first);
  EXPECT_EQ(Load(path).header.ProcessName, "Order intake, revised");

  // Mode 0640 has to survive the replacement, whatever mode a newly created file would get.
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_EQ(model::SaveChart(edited.chart(), path, backup), 1);
  EXPECT_EQ(fs::status(path).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir_ / "my.charts"))
    names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  // An exact list also catches a temporary file left behind by one of the three saves.
  EXPECT_EQ(names, (std::vector<std::string>{"plan.bak", "plan.dv6"}));
}

// A failed save leaves the file, the backup and the chart's references as they were.
class FailedSaveTest : public ChartSaverTest {
 protected:
  // The base set-up must run first, because it creates the folder that the paths point into. The
  // references are recorded before a test can save anything.
  void SetUp() override {
    ChartSaverTest::SetUp();
    path_ = Path("plan.dv6");
    backup_ = Path("plan.bak");
    WriteBytes(path_, "current chart");
    WriteBytes(backup_, "previous chart");
    refsBefore_ = References();
  }

  // Lists text and note references in table order. In this chart texts and notes hang only on
  // Type1 and Type3 symbols, so these two tables are enough.
  std::vector<int> References() {
    std::vector<int> refs;
    for (auto [slot, s] : edited.chart().Type1Table) {
      refs.push_back(s.textRef);
      refs.push_back(s.noteRef);
    }
    for (auto [slot, s] : edited.chart().Type3Table) {
      refs.push_back(s.textRef);
      refs.push_back(s.noteRef);
    }
    return refs;
  }

  void ExpectNothingLost() {
    EXPECT_EQ(ReadText(path_), "current chart");
    EXPECT_EQ(ReadText(backup_), "previous chart");
    // The full list matters as much as the contents: a failed save may not leave a half-written
    // file beside the chart.
    EXPECT_EQ(Files(), (std::vector<std::string>{"plan.bak", "plan.dv6"}));
    EXPECT_EQ(References(), refsBefore_);
  }

  std::string path_, backup_;
  std::vector<int> refsBefore_;
};

TEST_F(FailedSaveTest, ReadOnlyFileIsNotReplaced) {
  // Only the file is made read-only; its folder stays writable. Renaming another file over it
  // would still be possible, so the refusal must come from looking at the file's own permissions.
  fs::permissions(path_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_TRUE(model::IsReadOnlyFile(path_));
  EXPECT_EQ(model::SaveChart(edited.chart(), path_, backup_), 0);
  ExpectNothingLost();
}

// The target's folder does not exist, and the save must neither create it nor touch the backup,
// whose own folder does exist.
TEST_F(FailedSaveTest, MissingFolderFails) {
  EXPECT_EQ(model::SaveChart(edited.chart(), Path("gone/plan.dv6"), backup_), 0);
  ExpectNothingLost();
}

TEST_F(FailedSaveTest, FullDiskFailsAtTheSectionItMeets) {
  // Repairing first makes the image match what a save will write, so its section offsets can be
  // used to choose where the disk fills up.
  model::RepairChartForSave(edited.chart());
  model::ChartImage image;
  ASSERT_EQ(model::BuildChartImage(edited.chart(), image), 1);
  struct Case {
    std::size_t room;  // bytes the disk takes
    int result;
    std::vector<int> messages;
  };
  // Room that ends before the symbol sections gives a plain 0 without a message. Room that ends
  // three bytes into a section cuts its first record short and must name that section by its own
  // message number.
  const std::vector<Case> cases = {
      {600, 0, {}},
      {image.type1At + 3, model::kSaveSectionFailed, {7}},
      {image.type2At + 3, model::kSaveSectionFailed, {8}},
      {image.type3At + 3, model::kSaveSectionFailed, {9}},
  };
  // A file size limit makes writes beyond it fail as on a full disk.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
  for (const Case& test : cases) {
    messages.shown.clear();
    rlimit small = limit;
    // Only the soft limit is lowered, since a process may raise that again up to the untouched
    // hard limit without special rights.
    small.rlim_cur = test.room;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const int result = model::SaveChart(edited.chart(), path_, backup_);
    // Lifted before the checks, so that nothing but the save runs under the limit.
    setrlimit(RLIMIT_FSIZE, &limit);
    EXPECT_EQ(result, test.result) << test.room;
    EXPECT_EQ(messages.numbers(), test.messages) << test.room;
    ExpectNothingLost();
  }
  std::signal(SIGXFSZ, oldHandler);
}

// A version-6 file in which `sharing` symbols use one text (or note) chain of `chain` records
// and one more symbol a chain of `last` records of its own. Saved, each symbol gets its own
// copy: sharing x chain + last records.
testing_support::ChartFileContent SharedChains(bool notes, int sharing, int chain, int last) {
  using testing_support::AppendNote;
  using testing_support::AppendText;
  using testing_support::TextLine;
  testing_support::ChartFileContent c;
  auto addChain = [&](int records, const std::string& stem) -> std::int16_t {
    // The text's length sets the number of note records, at 49 characters to a record: 20 records
    // take 980 characters.
    if (notes) return AppendNote(c.notes, std::string(49 * records, stem[0]));
    std::vector<model::TextRecord> lines;
    for (int i = 0; i < records; ++i)
      lines.push_back(TextLine(0, 0.2f * static_cast<float>(i), stem + std::to_string(i)));
    return AppendText(c.texts, lines);
  };
  const std::int16_t shared = addChain(chain, "shared ");
  const std::int16_t own = addChain(last, "own ");
  // Runs one past the sharing count, so the last symbol is the one with a chain of its own. Two
  // symbols go in each column, on rows 5 and 6; even symbol 1638 is at column 829, well inside the
  // grid, so none is left out when saving.
  for (int i = 0; i <= sharing; ++i) {
    model::Type1Symbol s{.kind = model::kHandle,
                         .column = static_cast<std::int16_t>(10 + i / 2),
                         .row = static_cast<std::int16_t>(5 + i % 2)};
    (notes ? s.noteRef : s.textRef) = i < sharing ? shared : own;
    c.type1.push_back(s);
  }
  return c;
}

// Symbols that share one text or note each get a copy when saved. When the copies need more
// records than a chart file can count, the save says so and writes nothing; a chart whose
// copies just fit is saved whole.
TEST_F(ChartSaverTest, SharedTextsAreCopiedUpToTheRecordsAFileCounts) {
  // The limits follow from the sums: 819 x 40 + 7 and 1638 x 20 + 7 are both 32767, the largest
  // signed 16-bit value, and a last chain of 8 records makes 32768. The input itself stays small,
  // with 47 text or 27 note records.
  struct Case {
    std::string what;
    bool notes;
    int sharing, chain, last;
    int message;  // 0: the chart is saved
  } cases[] = {
      {"texts that just fit", false, 819, 40, 7, 0},
      {"one text record too many", false, 819, 40, 8, model::kTooManyTextsMessage},
      {"notes that just fit", true, 1638, 20, 7, 0},
      {"one note record too many", true, 1638, 20, 8, model::kTooManyNotesMessage},
  };
  const std::string path = Path("plan.dv6");
  const std::string backup = Path("plan.bak");
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // Written anew for each case, because a successful save replaces both files.
    WriteBytes(path, "current chart");
    WriteBytes(backup, "previous chart");
    ASSERT_TRUE(testing_support::WriteChartFile(
        Path("shared.dv6"), SharedChains(k.notes, k.sharing, k.chain, k.last)));
    model::Chart chart = Load(Path("shared.dv6"));
    // Drops anything the load reported, so that only the save's messages are compared.
    messages.shown.clear();
    const int result = model::SaveChart(chart, path, backup);
    if (k.message != 0) {
      EXPECT_EQ(result, model::kSaveTooManyRecords);
      ASSERT_EQ(messages.numbers(), std::vector<int>{k.message});
      EXPECT_EQ(messages.shown[0].severity, platform::Severity::Error);
      EXPECT_EQ(messages.shown[0].insert, "32768");
      EXPECT_EQ(ReadText(path), "current chart");
      EXPECT_EQ(ReadText(backup), "previous chart");
      EXPECT_EQ(Files(), (std::vector<std::string>{"plan.bak", "plan.dv6", "shared.dv6"}));
      continue;
    }
    ASSERT_EQ(result, 1);
    EXPECT_EQ(messages.numbers(), std::vector<int>{});
    EXPECT_EQ(ReadText(backup), "current chart");
    const model::Chart saved = Load(path);
    EXPECT_EQ(k.notes ? saved.NoteRecordCount : saved.TextRecordCount, 32767);
    // Every symbol has a chain of its own, holding what the shared one held.
    std::set<int> firsts;
    for (auto [slot, s] : saved.Type1Table) {
      const int ref = k.notes ? s.noteRef : s.textRef;
      firsts.insert(ref);
      const int length =
          k.notes ? model::CountNoteChain(saved, ref) : model::CountTextChain(saved, ref);
      // The set grows by one with each new chain, so its size is the number of symbols seen so
      // far. Up to the sharing count the copied length is expected, and for the final symbol its
      // own. A chain still shared would stop the growth and fail the size check after the loop.
      EXPECT_EQ(length, firsts.size() <= static_cast<std::size_t>(k.sharing) ? k.chain : k.last)
          << "slot " << slot;
    }
    EXPECT_EQ(firsts.size(), static_cast<std::size_t>(k.sharing + 1));
  }
}

// The two states draw on different sources. An entry in progress uses the header's version text,
// the date passed in and the steps counted from the symbols; an approved one takes version, date,
// steps and approver from the latest history entry, hence 1.500000 and 6 steps.
TEST(LibraryInfo, EntriesAreAppendedByState) {
  testing_support::ChartBuilder builder;
  model::Chart& chart = builder.chart();
  chart.header.ProcessName = "Order intake";
  chart.header.VersionText = "1.2";
  chart.header.ChartedBy = "Ann Lee";
  chart.header.VersionHistory = {{'A', 1, 1.0f, 4, "01/02/2020", "Bo Chen"},
                                 {'B', 2, 1.5f, 6, "03/04/2021", "Cy Diaz"}};
  for (int kind : {model::kOriginate, model::kTransport, model::kInspectAddAlter,
                   model::kDoOperation, model::kEffect})
    builder.Symbol(kind, 10 + kind, 3);
  builder.RowElement(model::kLabel, 1, 3);

  EXPECT_EQ(model::LibraryInfoEntry(chart, false, "/c/plan.dv6", "05/06/2022"),
            "IN PROGRESS\nPath: /c/plan.dv6\nProcedure: Order intake\nVersion: 1.2\n"
            "Date: 05/06/2022\nSteps: 5\nCharter: Ann Lee\n");  // kind 49 counts twice
  EXPECT_EQ(model::LibraryInfoEntry(chart, true, "/c/plan.dv6", "05/06/2022"),
            "APPROVED\nPath: /c/plan.dv6\nProcedure: Order intake\nVersion: 1.500000\n"
            "Date: 03/04/2021\nSteps: 6\nApprover: Cy Diaz\nCharter: Ann Lee\n");

  const fs::path dir = fs::temp_directory_path() / ("druvan_lib_" + std::to_string(getpid()));
  fs::create_directories(dir);
  // The file name is appended directly to the folder, so the trailing slash is needed.
  const std::string folder = dir.string() + "/";
  ASSERT_EQ(model::WriteLibraryInfo(chart, false, "/c/a.dv6", "05/06/2022", folder), 1);
  ASSERT_EQ(model::WriteLibraryInfo(chart, true, "/c/a.dv6", "05/06/2022", folder), 1);
  // The second write must add to the first and keep the order of the calls.
  EXPECT_EQ(ReadText(dir / "dvlib.xxx"),
            model::LibraryInfoEntry(chart, false, "/c/a.dv6", "05/06/2022") +
                model::LibraryInfoEntry(chart, true, "/c/a.dv6", "05/06/2022"));
  EXPECT_EQ(model::WriteLibraryInfo(chart, false, "/c/a.dv6", "x", folder + "missing/"), 0);
  fs::remove_all(dir);
}

}  // namespace
