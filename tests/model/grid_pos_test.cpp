/*
 * Checks how a cell's column and row numbers turn into text, row letters followed by column
 * digits, and back. Fixed examples cover the formatting, then the texts the parser takes and those
 * it refuses. A final sweep sends formatted cells back through the parser, so that both directions
 * are shown to agree.
 */
#include "model/grid_pos.h"

#include <gtest/gtest.h>

#include <string>

namespace model {
namespace {

TEST(GridPos, RowsAreOneLetterUpToZThenTwoLetters) {
  struct Case {
    int row;
    const char* letters;
  };
  // Two-letter rows count on from Z with no zero digit: BA is 2 * 26 + 1 = 53, and GQ is 7 * 26 +
  // 17 = 199.
  for (const Case& c : {Case{1, "A"}, Case{7, "G"}, Case{26, "Z"}, Case{27, "AA"},
                        Case{52, "AZ"}, Case{53, "BA"}, Case{78, "BZ"}, Case{199, "GQ"},
                        Case{200, "GR"}}) {
    EXPECT_EQ(FormatGridPos(c.row), c.letters) << c.row;
  }
  EXPECT_EQ(FormatCell(42, 7), "G42");
  EXPECT_EQ(FormatCell(1499, 199), "GQ1499");
}

TEST(GridPos, ParsesLettersAndDigitsLeniently) {
  struct Case {
    const char* text;
    int column, row;
  };
  // Column 0 is accepted, so a result of 1 means that the text is well formed, not that the column
  // is at least 1.
  const Case cases[] = {
      {"G42", 42, 7},      {" G42", 42, 7},    {"\t\n G42", 42, 7}, {"g42", 42, 7},
      {"h143", 143, 8},    {"AA3", 3, 27},     {"aZ1", 1, 52},      {"GQ1499", 1499, 199},
      {"G 42", 42, 7},     {"Z0", 0, 26},      {"B32767", 32767, 2}, {"ZZ12", 12, 702},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    int column = -7, row = -7;
    EXPECT_EQ(ParseGridPos(c.text, column, row), 1);
    EXPECT_EQ(column, c.column);
    EXPECT_EQ(row, c.row);
  }
}

TEST(GridPos, RejectsAnythingButLettersThenDigitsWithCell1A) {
  const char* const cases[] = {
      "G4x",     // a letter after the digits
      "7G12",    // a digit where the row letters belong
      "",        "   ",
      "G4 2",    // a blank inside the column
      "G42 ",    // a trailing blank
      "@5",      // below A
      "[5",      // above Z
      "A[5",     // second character above Z
      "A~5",     "\xC4" "5",
      "AAA5",    // three letters
      "G-4",     "G+4",
      "G32768",  // the column does not fit in 16 bits
      "G99999999999",
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    // Neither starts at 1, so the 1 expected below must have been written by the refused parse.
    int column = 50, row = 50;
    EXPECT_EQ(ParseGridPos(text, column, row), 0);
    EXPECT_EQ(column, 1);
    EXPECT_EQ(row, 1);
  }
}

TEST(GridPos, EveryReachableCellSurvivesFormatAndParse) {
  for (int row = 1; row <= 199; ++row) {
    for (int column : {1, 9, 10, 99, 100, 1499}) {
      int c = 0, r = 0;
      ASSERT_EQ(ParseGridPos(FormatCell(column, row), c, r), 1) << FormatCell(column, row);
      ASSERT_EQ(c, column);
      ASSERT_EQ(r, row);
    }
  }
}

}  // namespace
}  // namespace model
