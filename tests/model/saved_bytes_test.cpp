// The bytes a save writes are pinned for two fixture charts: one built by editing, holding
// every kind with texts, notes, colours, marks and the holes removals leave, and one written
// in version 3 by the test fixture writer, loaded (with its conversions) and saved again. A
// change to what a save writes must be deliberate: it shows here first, and then the pinned
// values are updated with it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/chart.h"
#include "model/chart_loader.h"
#include "model/chart_saver.h"
#include "model/kind_roles.h"
#include "model/kinds.h"
#include "model/notes.h"
#include "model/symbol_tables.h"
#include "model/text_placement.h"
#include "tests/support/chart_builder.h"
#include "tests/support/chart_file_writer.h"
#include "tests/support/scripted_ui.h"

namespace {

namespace fs = std::filesystem;
using model::TypedLine;

// A file that cannot be opened gives no bytes, and Fingerprint then returns its starting value
// unchanged. The check of the save's result in Saved tells that case from a real change of
// content.
std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// FNV-1a, 64 bits, as 16 hex digits.
std::string Fingerprint(const std::vector<std::uint8_t>& bytes) {
  // The product wraps modulo 2 to the 64th, which is well defined for an unsigned type, so the
  // result is the same on each platform.
  std::uint64_t hash = 14695981039346656037ull;
  for (std::uint8_t b : bytes) {
    // The byte goes in before the multiplication. The other order is a different hash and would
    // turn both pinned values into mismatches.
    hash ^= b;
    hash *= 1099511628211ull;
  }
  // Room for 16 digits and the closing zero. The format pads with leading zeros, so a small hash
  // also has 16 digits and can be compared as text.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

// Both tests start from these values, the first on the chart itself and the second in the version
// 3 file, so a change here can move both pinned fingerprints. Names and dates are constants;
// nothing is taken from the clock or the user.
void FixHeader(model::ChartHeader& h) {
  h.ChartedBy = "Ann Lee";
  h.ChartDate = "03/04/2022";
  h.CreationDate = "01/02/2021";
  h.ProcessName = "Every kind";
  h.VersionText = "2.1";
  h.ProjectType = "Process";
  h.ColumnsAcross = 40;
  h.zoomCommand = 114;
  h.ViewOriginColumn = 3;
  h.ViewOriginRow = 2;
  h.printGridInches = 0.25f;
  h.colouringMethod = 1;
  h.LastApprovedDate = "05/06/2022";
  h.VersionHistory = {{'A', 1, 1.0f, 4, "01/02/2021", "Bo Chen"},
                      {'B', 3, 2.1f, 9, "05/06/2022", "Cy Diaz"}};
}

class SavedBytesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("druvan_saved_bytes_" + std::to_string(getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Saves into the test's own folder and returns the fingerprint of what was written. The save is
  // checked with EXPECT because an ASSERT cannot be used in a function that returns a string.
  std::string Saved(model::Chart& chart) {
    const std::string path = (dir_ / "saved.dv6").string();
    EXPECT_EQ(model::SaveChart(chart, path), 1);
    return Fingerprint(ReadBytes(path));
  }

  testing_support::RecordingMessages messages;
  fs::path dir_;
};

TEST_F(SavedBytesTest, ChartOfEveryKindEditedInPlace) {
  testing_support::ChartBuilder builder;
  model::Chart& chart = builder.chart();
  chart.messages = messages;
  FixHeader(chart.header);

  // The ASSERT returns from the lambda alone, so a text that could not be set is reported with its
  // kind and the chart goes on being built.
  auto text = [&](int kind, int slot, const std::vector<TypedLine>& lines, int placement) {
    ASSERT_GT(model::SetSymbolText(chart, kind, slot, lines, placement), 0) << kind;
  };
  // Slots of the table 1 symbols in the order the loop places them. The edits further down pick
  // symbols by their index here.
  std::vector<int> type1;
  int column = 2;
  for (int kind = 0; kind <= model::kInspectAddAlter; ++kind) {
    const int table = model::KindTableMap(kind);
    if (table == 0 || kind == model::kPointer) continue;
    int slot = 0;
    if (table == 1) {
      // Rows 5 to 8 in turn by kind, so the symbols do not all share one row.
      slot = builder.Symbol(kind, column, 5 + kind % 4);
      type1.push_back(slot);
    } else if (table == 2) {
      const bool level = model::IsHorizontalLine(kind);
      slot = builder.Line(kind, column, 5, column + (level ? 3 : 1), level ? 5 : 9);
    } else {
      slot = model::IsBracket(kind) ? builder.Bracket(kind, column, 6, 3, 9)
                                    : builder.RowElement(kind, column, 5);
    }
    ASSERT_NE(slot, 0) << kind;
    // Three lines per element. Odd kinds mark the first line with '^', and the placement runs
    // through 1 to 4. Kind 7, for example, gets '^' and placement 4, kind 8 gets type 0 and
    // placement 1.
    text(kind, slot,
         {{"kind " + std::to_string(kind), static_cast<char>(kind % 2 ? '^' : 0)},
          {"BY: Clerk " + std::to_string(kind), 0},
          {"WHERE: Bay", 'h'}},
         1 + kind % 4);
    // Kinds 1, 4, 7 and so on get no note, so elements with and without one lie mixed in the
    // tables.
    if (kind % 3 != 1) {
      std::string note = "a^b^" + std::to_string(kind) + "M^1D^^ step " + std::to_string(kind);
      // Three more characters per kind give each note its own length; kind 0 gets no tail.
      note.append(static_cast<std::size_t>(kind * 3), 'x');
      ASSERT_GT(model::WriteNoteString(chart, table, slot, note), 0);
    }
    column += 5;
  }
  // Colours and marks, links, a connector target, a long continuation, a long first line.
  chart.Type1Table[type1[0]].attr = model::WithColour(model::kUnmarked, 3);
  // The first two symbols only change their attr. The removals below take indexes 2 and 4, so the
  // colour and the marks are still there when the chart is saved.
  chart.Type1Table[type1[1]].attr = model::WithMark(model::WithColour(0, 5), model::kMarkPath);
  const int connector = builder.RowElement(model::kConnector, 300, 12);
  text(model::kConnector, connector, {{"TARGET:", ' '}, {"Stores", 'T'}}, 1);
  const int linked = builder.Symbol(model::kInspect, 310, 12);
  text(model::kInspect, linked,
       {{std::string(38, 'y'), 0}, {"C[Plan]", '&'}, {"/home/plans/order", 'c'}, {"z", 0}}, 2);
  // Holes: removed symbols, a shortened text, a symbol off the saved grid.
  ASSERT_EQ(model::RemoveType1Symbol(chart, type1[2]), 1);
  ASSERT_EQ(model::RemoveType1Symbol(chart, type1[4]), 1);
  // The call names the fourth table 1 symbol as kHandle, so this index depends on the order in
  // which the loop meets the kinds.
  text(model::kHandle, type1[3], {{"short", 0}}, 1);
  builder.Symbol(model::kInspect, model::kLastColumn + 4, 12);
  // Placed after the removals, when there are free slots in the table again.
  builder.Symbol(model::kTransport, 120, 7);

  // The order of the edits above can decide which slots are used, so moving a step may change this
  // value even if the finished chart looks the same.
  EXPECT_EQ(Saved(chart), "f6d85e751f705c42");
  EXPECT_EQ(messages.numbers(), std::vector<int>{});
}

TEST_F(SavedBytesTest, VersionThreeChartLoadedAndSaved) {
  using testing_support::TextLine;
  testing_support::ChartFileContent c;
  c.version = 3;
  FixHeader(c.header);
  // Version 3 texts sit at absolute grid positions.
  c.texts = {TextLine(12.5f, 4.3f, "Move to dock"), TextLine(10.5f, 3.8f, "conveyor"),
             TextLine(1.1f, 3.6f, "Order"), TextLine(20.2f, 8.4f, "Check", 0, 4),
             TextLine(20.2f, 8.6f, "twice")};
  // A textRef counts from 0 into c.texts. The Transport's 0 is "Move to dock" and the Inspect's 3
  // is "Check"; below, the solid line's 1 is "conveyor" and the Label's 2 is "Order". Inserting a
  // text in the middle of the list shifts all later references.
  c.type1 = {model::Type1Symbol{.kind = model::kOriginate, .column = 5, .row = 4},
             model::Type1Symbol{.kind = model::kTransport, .column = 12, .row = 4, .textRef = 0},
             model::Type1Symbol{.kind = model::kInspect, .column = 20, .row = 8, .textRef = 3},
             model::Type1Symbol{.kind = model::kDestroy, .column = 24, .row = 8}};
  // The Alternative leaves row 4 at column 8 and lands at column 9 of row 8, where the second
  // solid line starts. The Rejoin leads from column 14 of row 8 back to column 15 of row 4, so the
  // loaded chart has a branch that comes back.
  c.type2 = {
      model::Type2Symbol{
          .kind = model::kSolidLine, .column1 = 4, .row1 = 4, .column2 = 16, .row2 = 4,
          .textRef = 1},
      model::Type2Symbol{
          .kind = model::kAlternative, .column1 = 8, .row1 = 4, .column2 = 9, .row2 = 8},
      model::Type2Symbol{
          .kind = model::kSolidLine, .column1 = 9, .row1 = 8, .column2 = 24, .row2 = 8},
      model::Type2Symbol{
          .kind = model::kRejoin, .column1 = 14, .row1 = 8, .column2 = 15, .row2 = 4}};
  c.type3 = {model::Type3Symbol{
                 .kind = model::kLabel, .column = 1, .row = 4, .topRow = 4, .bottomRow = 4,
                 .textRef = 2},
             model::Type3Symbol{
                 .kind = model::kClosingBracket, .column = 30, .row = 6, .topRow = 4,
                 .bottomRow = 8}};
  const std::string old = (dir_ / "old.dv3").string();
  // Without the old file the rest has nothing to load, so a failure to write it ends the test
  // here.
  ASSERT_TRUE(testing_support::WriteChartFile(old, c));

  model::Chart chart(messages);
  // A failed load ends the test, so that the fingerprint below is not taken of a chart that was
  // only partly read.
  ASSERT_EQ(model::LoadChart(chart, old), 1);
  EXPECT_EQ(Saved(chart), "aa87aaf991fed063");
}

}  // namespace
