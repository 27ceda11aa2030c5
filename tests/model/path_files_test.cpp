// The path files as outside input: what their lines must hold to be read back, and the check
// of the record a line names against the chart.
#include "model/path_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "model/symbol_tables.h"
#include "support/chart_builder.h"

namespace {

namespace fs = std::filesystem;
using model::ElementRef;

TEST(PathFilesTest, LinesReadBackAsWritten) {
  // In order: group, letter, step, table and slot, column, row, the two values a and b, and
  // whether it is an Out line. The second line takes large values, and its a of 0 and b of 999 are
  // what an Out line has to carry.
  const model::PlayscriptPathLine step{12, 'C', 7, {2, 345}, 10, 4, 11, 6, false};
  const model::PlayscriptPathLine out{3, ' ', 99, {1, 2498}, 1499, 200, 0, 999, true};
  for (const auto& line : {step, out}) {
    model::PlayscriptPathLine read;
    ASSERT_EQ(model::ParsePlayscriptPathLine(model::FormatPlayscriptPathLine(line), read), 1);
    EXPECT_EQ(read, line);
  }
  EXPECT_EQ(model::FormatPlayscriptPathLine(out), " 3  99 1 2498 1499  200    0  999 Out\n");

  // Slot 3599 and column 2000 fill their four characters, so the second line reads "35992000" with
  // no blank between them. The round trip holds only if the reader cuts by position.
  for (const model::DataPathLine& line : {model::DataPathLine{true, 3, 17, 5, 10, 1, 0},
                                          model::DataPathLine{false, 9, 3599, 2000, 0, 30, 4}}) {
    model::DataPathLine read;
    ASSERT_EQ(model::ParseDataPathLine(model::FormatDataPathLine(line), read), 1);
    EXPECT_EQ(read, line);
  }
  EXPECT_EQ(model::FormatDataPathLine({true, 3, 17, 5, 10, 1, 0}),
            "abc    3  17   5  10   1   0\n");

  model::SegmentSpan span;
  // The closing letter has to be there for the line to be read, but it is not part of the span
  // that comes back.
  ASSERT_EQ(model::ParseSegmentListLine(model::FormatSegmentListLine({9, 12, 13}, 'b'), span), 1);
  EXPECT_EQ(span, (model::SegmentSpan{9, 12, 13}));
}

TEST(PathFilesTest, LinesOutOfShapeOrRangeAreRefused) {
  // Most of these are close to a well-formed line and break one rule, so a refusal points at that
  // rule. Rows end at 200 here, and column 2001 lies just past the grid, while the data path line
  // above reads back with column 2000.
  const char* playscript[] = {
      "",
      " 1   1 3    2    1   10   10",             // short
      " 1   1 3    2    1   10   10   10   10 x",  // something after the fields
      " 1   1 4    2    1   10   10   10",         // table 4
      " 1   1 3    0    1   10   10   10",         // slot 0
      " 1   1 1    2 2001   10    0    0",         // column past the grid
      " 1   1 1    2    1  201    0    0",         // row past the grid
      " 1   0 1    2    1   10    0    0",         // step 0
      " 1   1,1    2    1   10    0    0",         // a separator that is no blank
      " 1   1 1   x2    1   10    0    0",         // not a number
      " 1   1 2    2    1   10    0  999 Out",     // an Out line names a symbol
      " 1   1 1    2    1   10    5  999 Out",     // an Out line has a = 0
  };
  for (const char* text : playscript) {
    model::PlayscriptPathLine line;
    EXPECT_EQ(model::ParsePlayscriptPathLine(text, line), 0) << '"' << text << '"';
  }
  // The tag takes four characters and its last one counts: "abc " is known, "abcd" is not. The
  // slot and the segment both count from 1, so 0 is refused.
  const char* data[] = {
      "abc    3  17   5  10   1",      // short
      "abcd   3  17   5  10   1   0",  // unknown tag
      "abc   33  17   5  10   1   0",  // kind no table holds
      "abc    3   0   5  10   1   0",  // slot 0
      "abc    3  17   5  10   0   0",  // segment 0
      "abc    3  17   5 300   1   0",  // row past the grid
  };
  for (const char* text : data) {
    model::DataPathLine line;
    EXPECT_EQ(model::ParseDataPathLine(text, line), 0) << '"' << text << '"';
  }
  // In order: no closing letter, a letter other than a or b, a span running from column 13 back to
  // 9, row 212 past the grid, and a blank after the letter.
  const char* spans[] = {"   9 12  13", "   9 12  13c", "  13 12   9a", "   9212  13a",
                         "   9 12  13a "};
  for (const char* text : spans) {
    model::SegmentSpan span;
    EXPECT_EQ(model::ParseSegmentListLine(text, span), 0) << '"' << text << '"';
  }
}

TEST(PathFilesTest, ALineCountsOnlyForTheRecordItNamesWhereItNamesIt) {
  testing_support::ChartBuilder b;
  const int handle = b.Symbol(model::kHandle, 5, 10);
  const int gone = b.Symbol(model::kInspect, 7, 10);
  const int line = b.Line(model::kAlternative, 8, 10, 9, 12);
  const int label = b.RowElement(model::kLabel, 1, 10);
  // Removal frees the slot while gone keeps its number, as a path file written before the removal
  // would.
  ASSERT_EQ(model::RemoveType1Symbol(b.chart(), gone), 1);
  const model::Chart& chart = b.chart();

  struct Case {
    const char* what;
    model::DataPathLine line;
    bool taken;
  };
  // A line is taken when its slot is in use and the record there has the line's kind and cell. The
  // refused cases each break one of these, the last by naming a kind that is kept in another table
  // than the slot was taken from.
  const Case data[] = {
      {"as written", {true, model::kHandle, handle, 5, 10, 1, 0}, true},
      {"a free slot", {true, model::kInspect, gone, 7, 10, 1, 0}, false},
      {"another kind", {true, model::kTransport, handle, 5, 10, 1, 0}, false},
      {"another cell", {true, model::kHandle, handle, 6, 10, 1, 0}, false},
      {"a line", {false, model::kAlternative, line, 8, 10, 1, 0}, true},
      {"a kind of another table", {false, model::kLabel, line, 8, 10, 1, 0}, false},
  };
  for (const Case& c : data) {
    const ElementRef checked = model::CheckedElement(chart, c.line);
    EXPECT_EQ(!checked.IsNone(), c.taken) << c.what;
  }
  // A data path line holds no table number; table 1 follows from the kind, kHandle.
  EXPECT_EQ(model::CheckedElement(chart, data[0].line), (ElementRef{1, handle}));

  // What a and b must match depends on the table: for a line they are its other end, here 9, 12;
  // for the Label both are its row, 10; the Out line has 0 and 999 and is checked by the symbol it
  // names.
  const model::PlayscriptPathLine playscript[] = {
      {1, ' ', 1, {2, line}, 8, 10, 9, 12, false},
      {1, ' ', 1, {3, label}, 1, 10, 10, 10, false},
      {1, ' ', 1, {1, handle}, 5, 10, 0, 999, true},
  };
  for (const auto& l : playscript) EXPECT_EQ(model::CheckedElement(chart, l), l.element);
  model::PlayscriptPathLine moved = playscript[0];
  moved.b = 13;  // the line's other end elsewhere
  EXPECT_TRUE(model::CheckedElement(chart, moved).IsNone());
  moved = playscript[1];
  moved.element.table = 1;  // the slot read in another table
  EXPECT_TRUE(model::CheckedElement(chart, moved).IsNone());
}

TEST(PathFilesTest, ReadingKeepsTheLinesThatCheckAndCountsTheOthers) {
  testing_support::ChartBuilder b;
  const int handle = b.Symbol(model::kHandle, 5, 10);
  const fs::path file = fs::temp_directory_path() / ("druvan_path_" + std::to_string(getpid()));
  {
    // The inner block closes the stream at its end, so the lines are on disk before ReadDataPath
    // opens the file.
    std::ofstream out(file);
    out << model::FormatDataPathLine({true, model::kHandle, handle, 5, 10, 1, 0})
        << "rubbish\n"
        << model::FormatDataPathLine({true, model::kHandle, handle + 1, 5, 10, 1, 0})
        << model::FormatDataPathLine({true, model::kHandle, handle, 5, 10, 2, 0});
  }
  std::vector<model::DataPathLine> lines;
  // Of four lines, "rubbish" has no valid form and handle + 1 names no symbol at that cell; these
  // are the two counted. The result is the number left out, not the number read.
  EXPECT_EQ(model::ReadDataPath(b.chart(), file.string(), lines), 2);
  ASSERT_EQ(lines.size(), 2u);
  // Reading goes on after a bad line and keeps the order of the file, so the fourth line comes
  // second. The same record may stand in two segments.
  EXPECT_EQ(lines[1].segment, 2);
  fs::remove(file);
  // A file that cannot be read gives -1, which keeps it apart from 0, a file with no line left
  // out.
  EXPECT_EQ(model::ReadDataPath(b.chart(), file.string(), lines), -1);
}

}  // namespace
