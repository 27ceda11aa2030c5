/*
 * Writes chart files of versions 2 to 6 byte by byte into a temporary directory, loads them with
 * LoadChart and examines the chart that results. Most tests fill a ChartFileContent, often
 * starting from SampleChart, and pass it to the fixture's Load, which writes the file and reads it
 * into the fixture's one chart. That chart is reused between loads within a test, so a load has to
 * replace what the one before left, while a failed load has to leave it alone. The recorder
 * attached to the chart tells whether the user was told something. Two tests go further and save
 * the chart or write the header bytes by hand, so that reader, writer and fixture cannot agree on
 * the same mistake unnoticed.
 */
#include "model/chart_loader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>

#include "model/chart.h"
#include "model/chart_json.h"
#include "model/chart_saver.h"
#include "model/record_chain.h"
#include "model/text_placement.h"
#include "model/symbol_tables.h"
#include "tests/support/chart_file_writer.h"
#include "tests/support/scripted_ui.h"

namespace {

namespace fs = std::filesystem;
using namespace model;
using testing_support::AppendNote;
using testing_support::AppendText;
using testing_support::ChartFileBytes;
using testing_support::ChartFileContent;
using testing_support::SignatureOf;
using testing_support::TextLine;

// Absolute offsets are stored as anchor plus offset and get the anchor subtracted on loading,
// which rounds in float. The comparisons therefore need a tolerance.
constexpr float kEps = 1e-5f;

// The sample's symbols and their anchor cells.
constexpr int kTransportColumn = 12, kTransportRow = 4;
// The line's start cell. Its text offsets are measured from here and not from its far end at
// column 20.
constexpr int kLineColumn = 10, kLineRow = 4;
constexpr int kLabelColumn = 1, kLabelRow = 4;

// A small chart as the writer of `version` stored it: a Transport with a one-line text and
// (from version 4) a note naming an actor and two places, a Solid Line and a Label, each
// with one text line. Versions below 5 stored text offsets as absolute grid positions;
// version 4 also carries an old title.
ChartFileContent SampleChart(int version) {
  // The struct describes the file to be written, not a chart: the loader's conversions have not
  // been applied to any of these values.
  ChartFileContent c;
  c.version = version;
  c.header.ChartedBy = "Ann Lee";
  c.header.ChartDate = "03/04/1998";
  c.header.ProcessName = "Order intake";
  c.header.VersionText = "1.00";
  c.header.CreationDate = "01/02/1997";
  c.header.ColumnsAcross = 40;
  // A zoom command the loader accepts. One that it rejects, such as 110, would reset the whole
  // view, and the tests could not tell a stored view from the default.
  c.header.zoomCommand = 114;
  c.header.ViewOriginColumn = 3;
  c.header.ViewOriginRow = 2;
  const bool absolute = version < 5;
  // Gives each text the form its version stored. The Transport's (-0.5, 0.3) at cell (12, 4) goes
  // into a version 4 file as (11.5, 4.3) and into a version 5 file unchanged.
  auto line = [&](float dx, float dy, int column, int row, const std::string& text) {
    return absolute ? TextLine(dx + column, dy + row, text) : TextLine(dx, dy, text);
  };
  c.texts.push_back(line(-0.5f, 0.3f, kTransportColumn, kTransportRow, "Move to dock"));
  c.texts.push_back(line(0.5f, -0.17f, kLineColumn, kLineRow, "conveyor"));
  c.texts.push_back(line(-0.1f, -0.35f, kLabelColumn, kLabelRow, "Order caf\xE9"));
  std::int16_t noteRef = -1;
  // The carets separate the note's fields: the actor, two places and three empty ones, with the
  // free text after them. Without a note the reference stays -1.
  if (version >= 4) noteRef = AppendNote(c.notes, "Clerk^Bay 1^Dock 4^^^  Move the order");
  if (version == 4) {
    c.header.oldTitle = "Intake";
    // Two of the four positions are set. The others stay at (0, 0), where the loader places no
    // title.
    c.header.oldTitlePositions[0] = {2.6f, 3.2f};
    c.header.oldTitlePositions[1] = {30.5f, 12.9f};
  }
  c.type1 = {{.kind = kTransport, .column = kTransportColumn, .row = kTransportRow,
              .textRef = 0, .noteRef = noteRef}};
  c.type2 = {{.kind = kSolidLine, .column1 = kLineColumn, .row1 = kLineRow, .column2 = 20,
              .row2 = kLineRow, .textRef = 1}};
  c.type3 = {{.kind = kLabel, .column = kLabelColumn, .row = kLabelRow, .textRef = 2}};
  return c;
}

// Returns the lines of one symbol in reading order by following the links from its first record.
// The records are copied, so the result stays usable after the chart is loaded again.
std::vector<TextRecord> TextOf(const Chart& chart, int textRef) {
  std::vector<TextRecord> lines;
  for (int i : ChainIndices<kMaxTextChain>(chart.text.texts, textRef))
    lines.push_back(chart.text.texts[i]);
  return lines;
}

// The slots of a table's list from the head, checking every back link on the way.
template <class Table>
std::vector<int> ListSlots(const Table& table) {
  // Slot 0 is the head and the last slot is the tail; neither holds a symbol. In an empty table
  // the loop does not run, and the checks after it require the tail to link straight back to slot
  // 0.
  std::vector<int> slots;
  const int tail = table.tail();
  int previous = 0;
  for (int slot = table[0].next; slot != tail; slot = table[slot].next) {
    EXPECT_EQ(table[slot].prev, previous) << "slot " << slot;
    // A link out of range or a list longer than the table means broken links. Stopping here turns
    // a cycle into a failed test where the walk would otherwise never end.
    if (slot <= 0 || slot >= tail || static_cast<int>(slots.size()) > tail) {
      ADD_FAILURE() << "broken list at slot " << slot;
      break;
    }
    slots.push_back(slot);
    previous = slot;
  }
  EXPECT_EQ(table[tail].prev, previous);
  EXPECT_EQ(table[tail].next, -1);
  EXPECT_EQ(table[0].prev, -1);
  return slots;
}

// Gives each test its own directory and one chart that reports to a recorder. The recorder is
// declared before the chart because the chart is built from it.
class ChartLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id and the test name together keep tests that run at the same time out of each
    // other's files.
    dir_ = fs::temp_directory_path() /
           ("druvan_loader_" + std::to_string(getpid()) + "_" + test->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The default name is the same on every call, so a loop of loads overwrites one file. Tests that
  // need two files at once, or a certain path, pass a name.
  std::string Write(const std::vector<std::uint8_t>& bytes, const std::string& name = "c.dv6") {
    const std::string path = (dir_ / name).string();
    EXPECT_TRUE(testing_support::WriteChartFile(path, bytes));
    return path;
  }
  int Load(const ChartFileContent& content, bool keepView = false) {
    return LoadChart(chart, Write(ChartFileBytes(content)), keepView);
  }

  testing_support::RecordingMessages messages;
  Chart chart{messages};
  fs::path dir_;
};

TEST_F(ChartLoaderTest, LoadsEveryVersionWithItsConversions) {
  // The same chart takes all five files in turn, so a title or text left over from the version
  // before would show in the counts below.
  for (int version = 2; version <= 6; ++version) {
    SCOPED_TRACE("version " + std::to_string(version));
    ASSERT_EQ(Load(SampleChart(version)), 1);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(chart.ChartVersion, version);
    EXPECT_EQ(chart.header.ProcessName, "Order intake");
    EXPECT_EQ(chart.header.ChartedBy, "Ann Lee");
    EXPECT_EQ(chart.Type2Count, 1);
    EXPECT_EQ(chart.Type3Count, 1);

    // Text offsets are relative to the anchor cell whatever the version stored.
    const Type2Symbol& line = chart.Type2Table[1];
    ASSERT_EQ(TextOf(chart, line.textRef).size(), 1u);
    // Version 4 and older files hold this text at (10.5, 3.83), which is the line's start cell
    // (10, 4) plus the offset. After the load the offset alone must be left.
    EXPECT_NEAR(TextOf(chart, line.textRef)[0].dx, 0.5f, kEps);
    EXPECT_NEAR(TextOf(chart, line.textRef)[0].dy, -0.17f, kEps);
    const std::vector<TextRecord> label = TextOf(chart, chart.Type3Table[1].textRef);
    ASSERT_EQ(label.size(), 1u);
    EXPECT_EQ(label[0].text(), "Order caf\xE9");
    EXPECT_NEAR(label[0].dx, -0.1f, kEps);
    EXPECT_NEAR(label[0].dy, -0.35f, kEps);

    // Versions 4 and 5 kept the actor and location in the note; they become text lines.
    int transport = 0;
    // The slot has to be searched for. In version 4 the title in column 6 sorts ahead of the
    // Transport in column 12, so the Transport is not in slot 1 there.
    for (auto [slot, s] : chart.Type1Table)
      if (s.kind == kTransport) transport = slot;
    ASSERT_GT(transport, 0);
    const std::vector<TextRecord> lines = TextOf(chart, chart.Type1Table[transport].textRef);
    ASSERT_EQ(lines.size(), version == 4 || version == 5 ? 3u : 1u);
    EXPECT_EQ(lines[0].text(), "Move to dock");
    EXPECT_NEAR(lines[0].dx, -0.5f, kEps);
    EXPECT_NEAR(lines[0].dy, 0.3f, kEps);
    if (lines.size() == 3) {
      // A Transport takes the second place named in its note, Dock 4, and not Bay 1. The location
      // line comes before the actor line.
      EXPECT_EQ(lines[1].text(), "WHERE: Dock 4");
      EXPECT_EQ(lines[2].text(), "BY: Clerk");
      for (int i : {1, 2}) {
        EXPECT_NEAR(lines[i].dx, -0.5f, kEps);
        // Added lines continue below the symbol's own text in steps of 0.2, so they stand at 0.5
        // and 0.7 under the one at 0.3.
        EXPECT_NEAR(lines[i].dy, 0.3f + 0.2f * i, kEps);
        EXPECT_EQ(lines[i].lineType, 0);
      }
      // Three texts came from the file and two from the note. Version 4 adds one more for each of
      // its two titles, since each free text has a record of its own.
      EXPECT_EQ(chart.TextRecordCount, 5 + (version == 4 ? 2 : 0));
      EXPECT_EQ(chart.text.TextStoreNext, 5 + (version == 4 ? 2 : 0));
    }

    // Version 4's old title becomes a free text at each of its positions.
    std::vector<std::pair<int, int>> titles;
    for (auto [slot, s] : chart.Type1Table) {
      if (s.kind != kFreeTextDeletedOnPrint) continue;
      titles.emplace_back(s.column, s.row);
      const std::vector<TextRecord> title = TextOf(chart, s.textRef);
      ASSERT_EQ(title.size(), 1u);
      EXPECT_EQ(title[0].text(), "Intake");
      EXPECT_EQ(title[0].lineType, 'L');
      EXPECT_NEAR(title[0].dx, 0.1f, kEps);
      EXPECT_NEAR(title[0].dy, 0.1f, kEps);
    }
    if (version == 4) {
      // The position (30.5, 12.9) loses its fractions and gives cell (30, 12). The position (2.6,
      // 3.2) keeps row 3, but its column is moved up to 6.
      EXPECT_EQ(titles, (std::vector<std::pair<int, int>>{{6, 3}, {30, 12}}));
    } else {
      EXPECT_TRUE(titles.empty());
    }
    EXPECT_EQ(chart.Type1Count, version == 4 ? 3 : 1);
  }
}

// The viewer's rules open versions 4 to 6 and convert only version 4's text offsets.
TEST_F(ChartLoaderTest, ViewerRulesOpenVersionsFourToSixWithTheirTextOffsetsOnly) {
  // A good chart is loaded first, so that the refused files below have something to leave
  // unchanged.
  ASSERT_EQ(Load(SampleChart(6)), 1);
  const Chart before = chart;
  for (int version : {2, 3}) {
    const std::string path = Write(ChartFileBytes(SampleChart(version)), "old.dv3");
    // The refusal comes back as a return code of its own and shows no message, which leaves it to
    // the caller to say something.
    EXPECT_EQ(LoadChart(chart, path, false, kViewerLoadRules), kVersionNotOpened);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(chart.path, before.path);
    EXPECT_EQ(chart.Type1Table, before.Type1Table);
  }
  for (int version : {4, 5, 6}) {
    SCOPED_TRACE("version " + std::to_string(version));
    // The path is taken as it is, carets included.
    const std::string path = Write(ChartFileBytes(SampleChart(version)), "v^" +
                                   std::to_string(version) + ".dv6");
    ASSERT_EQ(LoadChart(chart, path, false, kViewerLoadRules), 1);
    EXPECT_EQ(chart.ChartVersion, version);
    // No old title, and the note's actor and location stay in the note.
    EXPECT_EQ(chart.Type1Count, 1);
    const std::vector<TextRecord> lines = TextOf(chart, chart.Type1Table[1].textRef);
    // Under the ordinary rules versions 4 and 5 would give three lines here. One line shows that
    // the note was not unpacked into texts.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(lines[0].dx, -0.5f, kEps);
    EXPECT_NEAR(lines[0].dy, 0.3f, kEps);
    const std::vector<TextRecord> label = TextOf(chart, chart.Type3Table[1].textRef);
    ASSERT_EQ(label.size(), 1u);
    EXPECT_NEAR(label[0].dx, -0.1f, kEps);
  }
}

TEST_F(ChartLoaderTest, LoadedChartIsReadyForEditing) {
  // The width it returns does not matter. The test compares its address, to see that the load kept
  // the chart's measuring object.
  struct FixedMeasure : TextWidthMeasure {
    double WidthInCells(std::string_view, char, double, double) const override { return 1; }
  } measure;
  chart.measure = &measure;
  chart.texts.actorPrefix = "WHO:";
  ChartFileContent c = SampleChart(6);
  ASSERT_EQ(Load(c), 1);
  // What belongs to the program, not the file, survives the load.
  EXPECT_EQ(chart.measure, &measure);
  EXPECT_EQ(chart.texts.actorPrefix, "WHO:");
  EXPECT_EQ(chart.path, (dir_ / "c.dv6").string());
  // Journalling must be on again after the load with nothing recorded, so that the first undo
  // cannot reach back into the loading itself.
  EXPECT_FALSE(chart.JournalOff);
  EXPECT_TRUE(chart.journal.records.empty());
  EXPECT_EQ(chart.text.texts.size(), 3u);
  EXPECT_EQ(chart.text.TextStoreNext, 3);
  EXPECT_EQ(chart.text.NoteStoreNext, static_cast<int>(c.notes.size()));
  EXPECT_EQ(chart.header.ColumnsAcross, 40);
  EXPECT_EQ(chart.header.zoomCommand, 114);
  // A later add takes the first slot after the loaded records.
  EXPECT_EQ(AddType1Symbol(chart, kHandle, kUnmarked, 40, 5, -1, -1), 2);
}

TEST_F(ChartLoaderTest, TablesAreRebuiltInColumnOrderWithCounts) {
  ChartFileContent c;
  c.type1 = {{.kind = kInspect, .column = 30, .row = 1},
             {.kind = kInspectAddAlter, .column = 10, .row = 2},
             {.kind = kSolidLine, .column = 11, .row = 2},  // a line kind: not a Type1 record
             {.kind = kFreeText, .column = 250, .row = 3},
             {.kind = kHandle, .column = 10, .row = 5}};
  // The file lists the Rejoin first, but the Solid Line starts at column 5 and the Rejoin at 10,
  // so the loaded list has them the other way round.
  c.type2 = {{.kind = kRejoin, .column1 = 10, .row1 = 2, .column2 = 40, .row2 = 6},
             {.kind = kSolidLine, .column1 = 5, .row1 = 2, .column2 = 10, .row2 = 2}};
  ASSERT_EQ(Load(c), 1);

  // The rejected line kind leaves no gap: four records were accepted and they take slots 1 to 4 in
  // list order.
  ASSERT_EQ(ListSlots(chart.Type1Table), (std::vector<int>{1, 2, 3, 4}));
  std::vector<int> columns, kinds;
  for (int slot = 1; slot <= 4; ++slot) {
    columns.push_back(chart.Type1Table[slot].column);
    kinds.push_back(chart.Type1Table[slot].kind);
  }
  // The two symbols in column 10 come first, the one in row 2 ahead of the one in row 5.
  EXPECT_EQ(columns, (std::vector<int>{10, 10, 30, 250}));
  EXPECT_EQ(kinds, (std::vector<int>{kInspectAddAlter, kHandle, kInspect, kFreeText}));
  EXPECT_EQ(chart.Type1Count, 4);
  EXPECT_EQ(chart.Type1Table.HighSlot, 4);
  EXPECT_EQ(chart.Type1Table.FreeScanStart, 4);
  // The tail sits in the table's last slot with a column of its own, so a walk in column order
  // ends there.
  EXPECT_EQ(chart.Type1Table[kType1Capacity - 1].column, kTailColumn);
  EXPECT_EQ(chart.Type1Table[5].next, 0);  // free

  // An Inspect with Add/Alter counts under both kinds. Together with the plain Inspect that makes
  // two inspections and one Add/Alter.
  EXPECT_EQ(chart.KindCounts[kInspect], 2);
  EXPECT_EQ(chart.KindCounts[kAddAlter], 1);
  EXPECT_EQ(chart.KindCounts[kHandle], 1);
  EXPECT_EQ(chart.KindCounts[kSolidLine], 1);
  EXPECT_EQ(chart.KindCounts[kRejoin], 1);
  // The rightmost symbol stands in column 250, and the scroll range reaches ten columns beyond it.
  EXPECT_EQ(chart.ScrollColumns, 260);

  ASSERT_EQ(ListSlots(chart.Type2Table), (std::vector<int>{1, 2}));
  EXPECT_EQ(chart.Type2Table[1].kind, kSolidLine);
  EXPECT_EQ(chart.Type2Table[2].column2, 11);  // a Rejoin lands one column on

  EXPECT_EQ(ListSlots(chart.Type3Table), std::vector<int>{});
  // With no records the head links straight to the tail.
  EXPECT_EQ(chart.Type3Table[0].next, kType3Capacity - 1);
}

// Records of kinds their section cannot hold are left out, and the user is told once how many
// the load left out, however many sections held them.
TEST_F(ChartLoaderTest, RecordsOfKindsTheirTableCannotHoldAreCountedOnce) {
  ChartFileContent c = SampleChart(6);
  // Four misfits over three sections, two of them here. The single message must carry the sum, 4,
  // while the sample's own three symbols load as usual.
  c.type1.push_back({.kind = kSolidLine, .column = 30, .row = 1});
  c.type1.push_back({.kind = 60, .column = 31, .row = 1});
  c.type2.push_back({.kind = kHandle, .column1 = 30, .row1 = 2, .column2 = 32, .row2 = 2});
  c.type3.push_back({.kind = kTransport, .column = 33, .row = 2});
  ASSERT_EQ(Load(c), 1);
  ASSERT_EQ(messages.numbers(), std::vector<int>{kRecordsDroppedMessage});
  EXPECT_EQ(messages.shown[0].severity, platform::Severity::Warning);
  EXPECT_EQ(messages.shown[0].insert, "4");
  EXPECT_EQ(chart.Type1Count, 1);
  EXPECT_EQ(chart.Type2Count, 1);
  EXPECT_EQ(chart.Type3Count, 1);

  // A file without such records loads without a word.
  messages.shown.clear();
  ASSERT_EQ(Load(SampleChart(6)), 1);
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ChartLoaderTest, ReferencesAndLinksThatPointNowhereAreCut) {
  ChartFileContent c;
  // Records 0 and 1 form a loop. The link from 0 to 1 is kept and the one back to 0 is cut, so the
  // chain still gives both lines and then ends.
  c.texts = {TextLine(0, 0, "a", 0, 1), TextLine(0, 0, "b", 0, 0),  // 0 -> 1 -> 0
             TextLine(0, 0, "c", 0, 2),                              // names itself
             TextLine(0, 0, "d", 0, 900), TextLine(0, 0, "e", 0, 3)};
  c.notes = {testing_support::NoteChunk("^^^^^", -9), testing_support::NoteChunk("x", 0)};
  // There are five texts and two notes, so 99 and -7 point nowhere, and note 2 is just one past
  // the end. The valid text reference 0 must survive beside the bad note reference.
  c.type1 = {{.kind = kHandle, .column = 1, .row = 1, .textRef = 99, .noteRef = -7},
             {.kind = kHandle, .column = 2, .row = 1, .textRef = 0, .noteRef = 2}};
  // Text 5 is one past the last record, 4, and is cut. Note 1 is the last valid one and stays.
  c.type2 = {{.kind = kSolidLine, .column1 = 1, .row1 = 1, .column2 = 3, .row2 = 1,
              .textRef = 5, .noteRef = 1}};
  ASSERT_EQ(Load(c), 1);

  EXPECT_EQ(chart.Type1Table[1].textRef, -1);
  EXPECT_EQ(chart.Type1Table[1].noteRef, -1);
  EXPECT_EQ(chart.Type1Table[2].textRef, 0);
  EXPECT_EQ(chart.Type1Table[2].noteRef, -1);
  EXPECT_EQ(chart.Type2Table[1].textRef, -1);
  EXPECT_EQ(chart.Type2Table[1].noteRef, 1);

  std::vector<int> next;
  for (const TextRecord& r : chart.text.texts) next.push_back(r.nextRec);
  // Record 2 loses the link to itself and record 3 the link to 900. Record 4 is the last in the
  // store and ends its chain, although the record it names exists.
  EXPECT_EQ(next, (std::vector<int>{1, -1, -1, -1, -1}));
  EXPECT_EQ(chart.text.notes[0].nextRec, -1);
  EXPECT_EQ(chart.text.notes[1].nextRec, -1);  // the last record ends its chain
}

TEST_F(ChartLoaderTest, EmptyChartLoadsWithEmptyStore) {
  ASSERT_EQ(Load(ChartFileContent{}), 1);
  EXPECT_TRUE(chart.text.texts.empty());
  EXPECT_TRUE(chart.text.notes.empty());
  EXPECT_EQ(chart.text.TextStoreNext, 0);
  // Head and tail must point at each other even though no record was placed, because a later add
  // links itself in between them.
  EXPECT_EQ(chart.Type1Table[0].next, kType1Capacity - 1);
  EXPECT_EQ(chart.Type1Table[kType1Capacity - 1].prev, 0);
}

TEST_F(ChartLoaderTest, ActorAndLocationNamesComeFromPrefixedTexts) {
  ChartFileContent c;
  // The names are trimmed, so "Clerk " and the one after a tab are the same actor and are listed
  // once. "By the way" lacks the prefix, and a prefix followed by blanks names nobody. The
  // resulting list is in alphabetical order, not in file order.
  c.texts = {TextLine(0, 0, "BY: Clerk "), TextLine(0, 0, "WHERE:Dock 4"),
             TextLine(0, 0, "BY:Buyer"),   TextLine(0, 0, "BY:\tClerk"),
             TextLine(0, 0, "By the way"), TextLine(0, 0, "BY:   ")};
  ASSERT_EQ(Load(c), 1);
  EXPECT_EQ(chart.ActorNames, (std::vector<std::string>{"Buyer", "Clerk"}));
  EXPECT_EQ(chart.LocationNames, (std::vector<std::string>{"Dock 4"}));
}

TEST_F(ChartLoaderTest, OlderNotesGiveActorAndLocationByKind) {
  // Pairs a symbol kind with the lines its note should give. The same note serves every kind, so
  // the differences come from the kind alone: which of the two places is used, whether the actor
  // is taken, or nothing at all.
  struct Case {
    int kind;
    std::vector<std::string> added;
  } cases[] = {
      {kOriginate, {"WHERE: Bay 1", "BY: Clerk"}},
      {kTransport, {"WHERE: Dock 4", "BY: Clerk"}},
      {kStoreDelay, {"WHERE: Bay 1"}},
      {kPeriod, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE("kind " + std::to_string(k.kind));
    ChartFileContent c;
    c.version = 5;
    c.texts = {TextLine(-0.5f, 0.3f, "Step")};
    c.type1 = {{.kind = static_cast<std::uint8_t>(k.kind), .column = 4, .row = 2, .textRef = 0,
                .noteRef = AppendNote(c.notes, "Clerk^Bay 1^Dock 4^^^")}};
    ASSERT_EQ(Load(c), 1);
    std::vector<std::string> added;
    for (const TextRecord& r : TextOf(chart, chart.Type1Table[1].textRef)) added.push_back(r.text());
    // The symbol's own line "Step" comes first in the chain. Taking it off leaves just the lines
    // made from the note.
    added.erase(added.begin());
    EXPECT_EQ(added, k.added);
  }
}

TEST_F(ChartLoaderTest, HeaderOptionsOutOfRangeGetDefaults) {
  ChartFileContent c;
  // Several of these values lie one past the largest that is accepted: the offsets test below
  // loads 7, 10 and 2 for the colour by type, the symbol and the colouring method without change.
  c.header.colourByTypeColour = 8;
  c.header.colourByTypeSymbol = 11;
  c.header.currentSymbolColour = 200;
  c.header.colouringMethod = 3;
  c.header.showChartColours = 2;
  c.header.defaultTimeUnits = {3, 9, 3, 5};
  c.header.workingHoursPerDay = 0;
  c.header.ApprovedFlag = 2;
  c.header.lineThicknessChoice = 7;
  // A rejected zoom command resets the view as a whole. The 50 columns and the origin column 20
  // would be acceptable by themselves, but they go back to 30 and 1 with it.
  c.header.zoomCommand = 110;
  c.header.ColumnsAcross = 50;
  c.header.ViewOriginColumn = 20;
  c.header.CreationDate = "1999-01-01";
  c.header.ChartDate = "05/06/1999";
  ASSERT_EQ(Load(c), 1);
  const ChartHeader& h = chart.header;
  EXPECT_EQ(h.colourByTypeColour, 0);
  EXPECT_EQ(h.colourByTypeSymbol, 0);
  EXPECT_EQ(h.currentSymbolColour, 0);
  EXPECT_EQ(h.colouringMethod, 0);
  EXPECT_EQ(h.showChartColours, 1);
  // The first two units fall back to 1 and the last two to 0, so the replacement depends on the
  // place in the array.
  EXPECT_EQ(h.defaultTimeUnits, (std::array<std::uint8_t, 4>{1, 1, 0, 0}));
  EXPECT_EQ(h.workingHoursPerDay, 8);
  EXPECT_EQ(h.ApprovedFlag, 0);
  EXPECT_EQ(h.lineThicknessChoice, 0);
  EXPECT_EQ(h.ColumnsAcross, 30);
  EXPECT_EQ(h.zoomCommand, 113);
  EXPECT_EQ(h.ViewOriginColumn, 1);
  EXPECT_EQ(h.ViewOriginRow, 1);
  // The creation date is not in the form the loader accepts, so the chart date takes its place.
  EXPECT_EQ(h.CreationDate, "05/06/1999");

  // A chart date longer than the creation date's field is not cut into it: the creation
  // date stays as the file held it.
  c.header.ChartDate = "05/06/19999";
  ASSERT_EQ(Load(c), 1);
  EXPECT_EQ(chart.header.ChartDate, "05/06/19999");
  EXPECT_EQ(chart.header.CreationDate, "1999-01-01");
  // The chart date still has 11 characters, one more than the creation date's field, so even an
  // empty creation date is not filled. The next date has exactly 10 and is taken over.
  c.header.CreationDate = "";
  ASSERT_EQ(Load(c), 1);
  EXPECT_EQ(chart.header.CreationDate, "");
  c.header.ChartDate = "7 JAN 1999";
  ASSERT_EQ(Load(c), 1);
  EXPECT_EQ(chart.header.CreationDate, "7 JAN 1999");

  // This zoom command is accepted, so the 50 columns stay. The origin is then corrected by itself,
  // each coordinate below 1 being raised to 1.
  c.header.zoomCommand = 117;
  c.header.ViewOriginColumn = -4;
  c.header.ViewOriginRow = 0;
  ASSERT_EQ(Load(c), 1);
  EXPECT_EQ(chart.header.ColumnsAcross, 50);
  EXPECT_EQ(chart.header.ViewOriginColumn, 1);
  EXPECT_EQ(chart.header.ViewOriginRow, 1);
}

// A chart that starts from nothing has the Normal view, so that a version 2 or 3 file, which
// has no view of its own, goes on with one that a chart may hold.
TEST_F(ChartLoaderTest, OldFilesLoadedIntoANewChartGetTheNormalView) {
  for (int version : {2, 3}) {
    SCOPED_TRACE("version " + std::to_string(version));
    // A chart made anew for each version, because the fixture's chart would carry the view over
    // from the load before.
    Chart fresh;
    ASSERT_EQ(LoadChart(fresh, Write(ChartFileBytes(SampleChart(version)))), 1);
    EXPECT_EQ(fresh.header.ColumnsAcross, 30);
    EXPECT_EQ(fresh.header.zoomCommand, 113);
    EXPECT_EQ(fresh.header.ViewOriginColumn, 1);
    EXPECT_EQ(fresh.header.ViewOriginRow, 1);
  }
  // A view kept from the chart before is held to the rule of a view read from a file.
  chart.header.zoomCommand = 0;
  chart.header.ViewOriginColumn = 0;
  ASSERT_EQ(Load(SampleChart(3)), 1);
  EXPECT_EQ(chart.header.zoomCommand, 113);
  EXPECT_EQ(chart.header.ViewOriginColumn, 1);
}

TEST_F(ChartLoaderTest, ViewIsKeptWhenAskedAndForFilesWithoutOne) {
  chart.header.ColumnsAcross = 45;
  chart.header.zoomCommand = 116;
  chart.header.ViewOriginColumn = 7;
  chart.header.ViewOriginRow = 8;
  // Two separate reasons to keep the view: the caller asks for it although the version 6 file has
  // its own, or the version 3 file has none to offer.
  for (auto [version, keepView] : {std::pair{6, true}, std::pair{3, false}}) {
    ASSERT_EQ(Load(SampleChart(version), keepView), 1);
    EXPECT_EQ(chart.header.ColumnsAcross, 45);
    EXPECT_EQ(chart.header.zoomCommand, 116);
    EXPECT_EQ(chart.header.ViewOriginColumn, 7);
    EXPECT_EQ(chart.header.ViewOriginRow, 8);
  }
}

// The header fields at the offsets a chart file has them, written without the fixture writer.
TEST_F(ChartLoaderTest, HeaderFieldsAtTheirOffsets) {
  // The header takes 1200 bytes and is followed by a single 52-byte text record. Bytes not set
  // below stay zero, so the other sections are empty.
  std::vector<std::uint8_t> b(1200 + 52, 0);
  auto text = [&](std::size_t at, const std::string& s) { std::copy(s.begin(), s.end(), &b[at]); };
  // Stores the low byte first. The value -2 becomes FE FF, which checks the sign, and 513 becomes
  // 01 02, which would show swapped bytes.
  auto i16 = [&](std::size_t at, int v) {
    b[at] = static_cast<std::uint8_t>(v & 0xFF);
    b[at + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
  };
  text(0, "Kestrowind - Work Simplification Chart6V5.0");
  text(80, "A charter name that is too long");  // 31 characters; 29 are read
  // Thirteen characters fill the space up to the next field at 125, but the date takes the first
  // 11 of them.
  text(112, "12/31/1999XYZ");
  // Thirty characters run right up to the version text at 155 with no zero byte between, so the
  // reader has to stop by length.
  text(125, "Process name of thirty chars!!");
  text(155, "2.50");
  // The count of text records. It matches the one record appended after the header.
  i16(160, 1);
  i16(170, -2);
  i16(172, 513);
  text(174, "Manufacturing");
  i16(238, 12);
  i16(240, 111);
  i16(242, 5);
  i16(244, 9);
  b[247] = 0xC1;
  b[251] = 0xD1;
  b[252] = 1;
  b[253] = 2;
  b[254] = 0xE1;
  b[259] = 3;
  b[262] = 7;
  b[263] = 10;
  b[264] = 6;
  b[265] = 2;
  b[266] = 0;
  b[267] = 2;
  b[268] = 0;
  b[269] = 1;
  b[270] = 2;
  b[271] = 10;
  text(280, "01/01/2000");
  // One version record: the letter, the project type, a four-byte float, the step count, the date
  // and the approver. The following record has a zero letter, so the history ends after one.
  b[300] = 'A';
  b[301] = 4;
  const float number = 1.25f;
  std::memcpy(&b[302], &number, 4);
  i16(306, 17);
  text(308, "02/02/2000");
  text(319, "Approver Name");
  text(1180, "06/07/1998");
  // The characters of a text record start 10 bytes into it, after its other fields.
  text(1200 + 10, "line");
  ASSERT_EQ(LoadChart(chart, Write(b)), 1);

  const ChartHeader& h = chart.header;
  EXPECT_EQ(h.ChartedBy, "A charter name that is too lo");
  EXPECT_EQ(h.ChartDate, "12/31/1999X");
  EXPECT_EQ(h.ProcessName, "Process name of thirty chars!!");
  EXPECT_EQ(h.VersionText, "2.50");
  EXPECT_EQ(h.spareA, -2);
  EXPECT_EQ(h.spareB, 513);
  EXPECT_EQ(h.ProjectType, "Manufacturing");
  EXPECT_EQ(h.ColumnsAcross, 12);
  EXPECT_EQ(h.zoomCommand, 111);
  EXPECT_EQ(h.ViewOriginColumn, 5);
  EXPECT_EQ(h.ViewOriginRow, 9);
  EXPECT_EQ(h.spareC, 0xC1);
  EXPECT_EQ(h.spareD, 0xD1);
  EXPECT_EQ(h.ApprovedFlag, 1);
  EXPECT_EQ(h.lineThicknessChoice, 2);
  EXPECT_EQ(h.spareE, 0xE1);
  EXPECT_EQ(h.printFontPreselection, 3);
  EXPECT_EQ(h.colourByTypeColour, 7);
  EXPECT_EQ(h.colourByTypeSymbol, 10);
  EXPECT_EQ(h.currentSymbolColour, 6);
  EXPECT_EQ(h.colouringMethod, 2);
  EXPECT_EQ(h.showChartColours, 0);
  EXPECT_EQ(h.defaultTimeUnits, (std::array<std::uint8_t, 4>{2, 0, 1, 2}));
  EXPECT_EQ(h.workingHoursPerDay, 10);
  EXPECT_EQ(h.LastApprovedDate, "01/01/2000");
  ASSERT_EQ(h.VersionHistory.size(), 1u);
  EXPECT_EQ(h.VersionHistory[0].projectType, 4);
  EXPECT_EQ(h.VersionHistory[0].versionNumber, 1.25f);
  EXPECT_EQ(h.VersionHistory[0].steps, 17);
  EXPECT_EQ(h.VersionHistory[0].date, "02/02/2000");
  EXPECT_EQ(h.VersionHistory[0].approver, "Approver Name");
  EXPECT_EQ(h.CreationDate, "06/07/1998");
  ASSERT_EQ(chart.text.texts.size(), 1u);
  EXPECT_EQ(chart.text.texts[0].text(), "line");
}

// Makes a version record with the fields that matter to the history tests. The project type is
// always 2, which lets a test see whether it came through the file.
model::VersionRecord Version(char letter, float number, const std::string& approver) {
  return {.letter = letter, .projectType = 2, .versionNumber = number, .steps = 3,
          .date = "01/01/2001", .approver = approver};
}

TEST_F(ChartLoaderTest, VersionHistoryCountsRecordsInLetterOrder) {
  ChartFileContent c;
  // Version 6 stops at the first record whose letter is zero, so E is not reached although it
  // stands in its proper place. The current version is the number of the last record kept, 2.0.
  c.header.VersionHistory = {Version('A', 1.0f, "Ann"), Version('B', 1.1f, "Bo"),
                             Version('C', 2.0f, "Cy"), Version(0, 0, ""), Version('E', 3, "Ed")};
  ASSERT_EQ(Load(c), 1);
  EXPECT_EQ(chart.header.versionCount, 3);
  EXPECT_EQ(chart.header.currentVersion, 2.0f);
  ASSERT_EQ(chart.header.VersionHistory.size(), 3u);
  EXPECT_EQ(chart.header.VersionHistory[2].approver, "Cy");

  // Version 5 ("V5.1") stores five 39-byte records without the project type.
  c.version = 5;
  c.signature = "Kestrowind - Work Simplification Chart V5.1";
  // X is not the letter of the second place, so that record is passed over. C in the third place
  // still counts, which gives two versions and 2.5 as the current one.
  c.header.VersionHistory = {Version('A', 1.0f, "Ann"), Version('X', 9.0f, "Xi"),
                             Version('C', 2.5f, "Cy")};
  ASSERT_EQ(Load(c), 1);
  EXPECT_EQ(chart.ChartVersion, 5);
  EXPECT_EQ(chart.header.versionCount, 2);
  EXPECT_EQ(chart.header.currentVersion, 2.5f);
  ASSERT_EQ(chart.header.VersionHistory.size(), 2u);
  EXPECT_EQ(chart.header.VersionHistory[1].approver, "Cy");
  // The file has no project type in this version, so the 2 given by the helper is not written and
  // the field reads as 0.
  EXPECT_EQ(chart.header.VersionHistory[1].projectType, 0);
}

// Only the versions are kept, lettered by their place, so that a save writes a history that
// the version-6 reader reads back whole: older files are read past a record whose letter is
// out of range, while version 6 stops after it.
TEST_F(ChartLoaderTest, VersionHistoryKeepsEveryVersionThroughASave) {
  // Gives the stored records and the approvers expected to remain. A record is kept when its
  // letter matches its place, A for the first and B for the second, so "none in place" ends with
  // an empty history.
  struct Case {
    std::string what;
    int version;
    std::vector<model::VersionRecord> records;
    std::vector<std::string> approvers;  // of the versions kept
  } cases[] = {
      {"out of range between versions, version 5", 5,
       {Version('A', 1.0f, "Ann"), Version(0, 0, "none"), Version('C', 2.0f, "Cy")},
       {"Ann", "Cy"}},
      {"above 'a' between versions, version 2", 2,
       {Version('A', 1.0f, "Ann"), Version('}', 0, "brace"), Version('C', 1.5f, "Cy"),
        Version('D', 2.0f, "Di")},
       {"Ann", "Cy", "Di"}},
      {"in range out of place, version 6", 6,
       {Version('A', 1.0f, "Ann"), Version('X', 9.0f, "Xi"), Version('C', 2.0f, "Cy")},
       {"Ann", "Cy"}},
      {"none in place, version 4", 4, {Version('B', 1.0f, "Bo"), Version('Q', 2.0f, "Qu")}, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ChartFileContent c;
    c.version = k.version;
    c.header.VersionHistory = k.records;
    ASSERT_EQ(Load(c), 1);
    // Copied, because the same chart is saved and then loaded over before the two histories are
    // compared.
    const ChartHeader loaded = chart.header;
    std::vector<std::string> approvers;
    std::string letters;
    for (const VersionRecord& r : loaded.VersionHistory) {
      approvers.push_back(r.approver);
      letters += r.letter;
    }
    EXPECT_EQ(approvers, k.approvers);
    // Ann and Cy were stored as A and C but must come out as A and B. With a gap in the letters, a
    // reader that matches letters to places would drop Cy after the save.
    EXPECT_EQ(letters, std::string("ABCDE").substr(0, approvers.size()));
    EXPECT_EQ(loaded.versionCount, static_cast<int>(approvers.size()));

    const std::string saved = (dir_ / "saved.dv6").string();
    ASSERT_EQ(SaveChart(chart, saved), 1);
    ASSERT_EQ(LoadChart(chart, saved), 1);
    EXPECT_EQ(chart.header.VersionHistory, loaded.VersionHistory);
    EXPECT_EQ(chart.header.versionCount, loaded.versionCount);
    EXPECT_EQ(chart.header.currentVersion, loaded.currentVersion);
  }
}

TEST(ReadChartHeader, VersionFromSignature) {
  struct Case {
    std::string signature;
    std::size_t size;
    int result;
  } cases[] = {
      {"Kestrowind - Work Simplification Chart6V5.0", 1200, 6},
      {"Kestrowind - Work Simplification Chart V6.0", 1200, 6},
      {"Kestrowind - Work Simplification Chart V5.1", 1200, 5},
      {"Kestrowind - Work Simplification Chart V5.0", 1200, 5},
      {"Kestrowind - Work Simplification Chart V4.0", 1200, 4},
      {"Kestrowind - Work Simplification Chart V3.0", 1200, 3},
      {"Kestrowind - Work Simplification Chart V2.0", 1200, 2},
      {"Kestrowind - Work Simplification Chart V7.0", 1200, kUnknownVersion},
      {"Kestrowinx - Work Simplification Chart6V5.0", 1200, kNotAChart},
      {"Kestrowind - Work Simplification Chart6V5.0", 42, kHeaderTooShort},
      {"Kestrowind - Work Simplification Chart6V5.0", 1199, kHeaderTooShort},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.signature + " in " + std::to_string(k.size) + " bytes");
    // The signature is 43 characters long, so the buffer starts with room for it and is cut to the
    // wanted size afterwards. At 42 bytes just the last character is missing.
    std::vector<std::uint8_t> bytes(std::max<std::size_t>(k.size, 44), 0);
    std::copy(k.signature.begin(), k.signature.end(), bytes.begin());
    bytes.resize(k.size);
    Chart chart;
    EXPECT_EQ(ReadChartHeader(chart, bytes), k.result);
  }
}

// Where each section of a written file begins.
struct SectionStarts {
  std::size_t texts, notes, type1, type2, type3, end;
};

SectionStarts StartsOf(const ChartFileContent& c) {
  SectionStarts s;
  // The record sizes have to agree with the file format, because the cut points below are counted
  // from these starts. With the sample's three texts the notes begin at 1200 + 3 * 52 = 1356.
  s.texts = 1200;
  s.notes = s.texts + 52 * c.texts.size();
  s.type1 = s.notes + 52 * c.notes.size();
  s.type2 = s.type1 + 10 * c.type1.size();
  s.type3 = s.type2 + 14 * c.type2.size();
  s.end = s.type3 + 14 * c.type3.size();
  return s;
}

TEST_F(ChartLoaderTest, BrokenFilesGiveTheirMessageAndLeaveTheChart) {
  // One way to spoil the sample file: change its content, cut it short, or neither when both are
  // null. The message number tells which part failed: 15 for the header, 24 for texts, 25 for
  // notes, and 1 to 3 for the symbol tables.
  struct Case {
    std::string what;
    std::function<void(ChartFileContent&)> change;
    std::function<std::size_t(const SectionStarts&)> keepBytes;  // null: the whole file
    int message;
  } cases[] = {
      {"header cut short", nullptr, [](auto&) { return 600; }, 15},
      {"signature only", nullptr, [](auto&) { return 42; }, 15},
      {"unknown version", [](auto& c) { c.signature = SignatureOf(7); }, nullptr, 15},
      {"not a chart", [](auto& c) { c.signature = "Something else entirely"; }, nullptr, 15},
      {"texts cut short", nullptr, [](const auto& s) { return s.notes - 1; }, 24},
      {"text count negative", [](auto& c) { c.textCount = -1; }, nullptr, 24},
      {"text count beyond the file", [](auto& c) { c.textCount = 30000; }, nullptr, 24},
      {"notes cut short", nullptr, [](const auto& s) { return s.notes + 30; }, 25},
      {"note count negative", [](auto& c) { c.noteCount = -3; }, nullptr, 25},
      {"Type1 cut short", nullptr, [](const auto& s) { return s.type2 - 1; }, 1},
      {"Type1 over capacity", [](auto& c) { c.type1.assign(2499, c.type1[0]); }, nullptr, 1},
      {"Type2 cut short", nullptr, [](const auto& s) { return s.type3 - 2; }, 2},
      {"Type2 over capacity", [](auto& c) { c.type2.assign(3599, c.type2[0]); }, nullptr, 2},
      {"Type3 cut short", nullptr, [](const auto& s) { return s.end - 1; }, 3},
      {"Type3 count negative", [](auto& c) { c.type3Count = -1; }, nullptr, 3},
      {"Type3 over capacity", [](auto& c) { c.type3.assign(1499, c.type3[0]); }, nullptr, 3},
  };
  // Differs from the spoiled sample in version and process name, so a header taken over too early
  // would show, even when the failure comes as late as the third table.
  ChartFileContent previous = SampleChart(5);
  previous.header.ProcessName = "Previous chart";
  ASSERT_EQ(LoadChart(chart, Write(ChartFileBytes(previous), "previous.dv5")), 1);
  const std::string before = ChartJson(chart);
  const std::string path = chart.path;

  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ChartFileContent c = SampleChart(6);
    if (k.change) k.change(c);
    std::vector<std::uint8_t> bytes = ChartFileBytes(c);
    // The cut is worked out from the changed content and made on the finished bytes, so the counts
    // in the header still promise the records that are gone.
    if (k.keepBytes) bytes.resize(k.keepBytes(StartsOf(c)));
    messages.shown.clear();
    EXPECT_EQ(LoadChart(chart, Write(bytes)), 0);
    ASSERT_EQ(messages.numbers(), std::vector<int>{k.message});
    EXPECT_EQ(messages.shown[0].severity, platform::Severity::Error);
    EXPECT_EQ(messages.shown[0].insert, "");
    // Comparing the JSON covers the header, the symbols and their texts and notes in one step. The
    // path is not part of it and is checked separately.
    EXPECT_EQ(ChartJson(chart), before);
    EXPECT_EQ(chart.path, path);
  }
}

TEST_F(ChartLoaderTest, TablesLoadUpToTheirCapacity) {
  ChartFileContent c;
  // The most that fit; one more in either table is refused in the test above. The symbols share a
  // cell, which the loader has to accept without dropping them.
  c.type1.assign(2498, {.kind = kHandle, .column = 3, .row = 1});
  c.type3.assign(1498, {.kind = kConnector, .column = 3, .row = 1});
  ASSERT_EQ(Load(c), 1);
  EXPECT_EQ(chart.Type1Count, 2498);
  EXPECT_EQ(chart.Type3Count, 1498);
  // The last symbol fills the last usable slot, and its link must lead to the tail.
  EXPECT_EQ(chart.Type1Table[2498].next, kType1Capacity - 1);
  EXPECT_EQ(chart.KindCounts[kHandle], 2498);
}

TEST_F(ChartLoaderTest, MissingOrUnreadableFileChangesNothingSilently) {
  ASSERT_EQ(Load(SampleChart(6)), 1);
  const std::string before = ChartJson(chart);
  EXPECT_EQ(LoadChart(chart, (dir_ / "no such chart.dv6").string()), 0);
  // A directory exists but cannot be read as a chart file, so it has to end like a missing file:
  // result 0, no message and the chart unchanged.
  EXPECT_EQ(LoadChart(chart, dir_.string()), 0);
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(ChartJson(chart), before);
}

TEST_F(ChartLoaderTest, CaretsInThePathAreReadAsTildes) {
  // The file exists under the tilde name alone, so the load below succeeds just when the caret has
  // been replaced. The chart then keeps the replaced path, which a later save would use.
  Write(ChartFileBytes(SampleChart(6)), "a~b.dv6");
  ASSERT_EQ(LoadChart(chart, (dir_ / "a^b.dv6").string()), 1);
  EXPECT_EQ(chart.path, (dir_ / "a~b.dv6").string());
}

TEST_F(ChartLoaderTest, OldTitleAtPositionsOutsideTheGridIsLeftOut) {
  ChartFileContent c;
  c.version = 4;
  c.header.oldTitle = "Title";
  // The four are rejected for different coordinates: a column of 0, a negative column, a row past
  // the last one, and a column past the last one together with row 0. A title left out is not
  // counted as a dropped record, so no message appears.
  c.header.oldTitlePositions = {{{0, 5}, {-3, 5}, {8.5f, 400}, {5000, 0}}};
  ASSERT_EQ(Load(c), 1);
  EXPECT_EQ(chart.Type1Count, 0);
  EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
