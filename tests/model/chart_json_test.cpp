/*
 * Builds small charts in memory, turns them into JSON with ChartJson and compares the result with
 * the expected text character by character, so key order, indentation and number format are part
 * of what is held fixed. The fixture supplies a chart with three header strings filled in, and
 * each test adds the symbols, texts or header values it needs before the one call to ChartJson.
 * Two tests cut the output at the start of the type1 table, so the tables and the header can be
 * compared apart from each other.
 */
#include "model/chart_json.h"

#include <gtest/gtest.h>

#include "model/chart.h"
#include "model/symbol_tables.h"
#include "tests/support/chart_file_writer.h"

namespace {

using namespace model;
using testing_support::NoteChunk;
using testing_support::TextLine;

// The text from the first `from` up to the next `to`.
std::string Between(const std::string& json, const std::string& from, const std::string& to) {
  // When `from` is missing, begin is npos and the second search fails as well. Either failure
  // gives a marker text, so the comparison shows what was missing where substr would have thrown.
  const std::size_t begin = json.find(from);
  const std::size_t end = json.find(to, begin);
  if (begin == std::string::npos || end == std::string::npos) return "<missing " + from + ">";
  return json.substr(begin, end - begin);
}

// The three strings set here come back in the expected header text below, so a change to them has
// to be made in both places.
class ChartJsonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    chart.header = ChartHeader{};
    chart.header.ChartDate = "03/04/1998";
    chart.header.CreationDate = "01/02/1997";
    chart.header.ProjectType = "Process";
  }
  Chart chart;
};

TEST_F(ChartJsonTest, TablesInListOrderWithTextChainsAndNotes) {
  // Record 0 links to record 2 and skips record 1. The output must follow the links and not the
  // storage order, so "unused" must not appear in it.
  chart.text.PutText(0, TextLine(-0.5f, 0.3f, "Move", '^', 2));
  chart.text.PutText(1, TextLine(0, 0, "unused"));
  chart.text.PutText(2, TextLine(-0.5f, 0.5f, "to dock"));
  chart.text.PutNote(0, NoteChunk("^^5M^^^", -1));
  // This symbol is added first and takes slot 1, but it stands in column 12. The next one takes
  // slot 2 in column 5 and is listed ahead of it, since the list runs by column.
  AddType1Symbol(chart, kTransport, 0x25, 12, 4, 0, -1);
  AddType1Symbol(chart, kInspectAddAlter, kUnmarked, 5, 4, -1, 0);
  AddType2Symbol(chart, kAlternative, kUnmarked, 7, 4, 8, 6, -1, -1);
  AddType3Symbol(chart, kOpeningBracket, kUnmarked, 3, 6, 2, 9, -1, -1);

  const std::string json = ChartJson(chart);
  // The closing brace at the start of a line ends the document, so this stretch covers the three
  // tables. The attribute 0x25 appears in decimal as 37.
  EXPECT_EQ(Between(json, "  \"type1\"", "\n}"),
            "  \"type1\": [\n"
            "    {\"slot\": 2, \"kind\": 49, \"kindName\": \"Inspect with Add/Alter\", \"attr\": 15, "
            "\"column\": 5, \"row\": 4, \"text\": [], \"note\": \"^^5M^^^\"},\n"
            "    {\"slot\": 1, \"kind\": 4, \"kindName\": \"Transport\", \"attr\": 37, \"column\": 12, "
            "\"row\": 4, \"text\": [{\"dx\": -0.5, \"dy\": 0.3, \"type\": \"^\", \"line\": \"Move\"}, "
            "{\"dx\": -0.5, \"dy\": 0.5, \"type\": \"\", \"line\": \"to dock\"}], \"note\": null}\n"
            "  ],\n"
            "  \"type2\": [\n"
            "    {\"slot\": 1, \"kind\": 10, \"kindName\": \"Alternative\", \"attr\": 15, \"column1\": 7, "
            "\"row1\": 4, \"column2\": 8, \"row2\": 6, \"text\": [], \"note\": null}\n"
            "  ],\n"
            "  \"type3\": [\n"
            "    {\"slot\": 2, \"kind\": 16, \"kindName\": \"Opening Bracket\", \"attr\": 15, "
            "\"column\": 3, \"row\": 6, \"topRow\": 2, \"bottomRow\": 9, \"text\": [], \"note\": null}\n"
            "  ]");
}

TEST_F(ChartJsonTest, HeaderFieldsByNameWithVersionHistory) {
  chart.ChartVersion = 4;
  chart.header.ProcessName = "Order intake";
  // One of the four positions is set. The other three must still be written, as [0, 0].
  chart.header.oldTitlePositions[0] = {2.5f, 3.25f};
  // 1.1f has no exact binary value. The expected text holds 1.1, so the writer has to print the
  // short form that stands for the float and not its longer decimal expansion.
  chart.header.VersionHistory = {{.letter = 'A', .projectType = 2, .versionNumber = 1.1f,
                                  .steps = 7, .date = "01/01/2001", .approver = "Ann"}};
  chart.header.versionCount = 1;
  chart.header.currentVersion = 1.1f;
  const std::string json = ChartJson(chart);
  EXPECT_EQ(json.substr(0, json.find("\n  \"type1\"")),
            "{\n"
            "  \"version\": 4,\n"
            "  \"header\": {\n"
            "    \"ChartedBy\": \"\",\n"
            "    \"ChartDate\": \"03/04/1998\",\n"
            "    \"ProcessName\": \"Order intake\",\n"
            "    \"VersionText\": \"\",\n"
            "    \"spareA\": 0,\n"
            "    \"spareB\": 0,\n"
            "    \"ProjectType\": \"Process\",\n"
            "    \"oldTitle\": \"\",\n"
            "    \"oldTitlePositions\": [[2.5, 3.25], [0, 0], [0, 0], [0, 0]],\n"
            "    \"ColumnsAcross\": 30,\n"
            "    \"zoomCommand\": 113,\n"
            "    \"ViewOriginColumn\": 1,\n"
            "    \"ViewOriginRow\": 1,\n"
            "    \"spareC\": 0,\n"
            "    \"spareD\": 0,\n"
            "    \"ApprovedFlag\": 0,\n"
            "    \"lineThicknessChoice\": 0,\n"
            "    \"spareE\": 0,\n"
            "    \"printGridInches\": 0,\n"
            "    \"printFontPreselection\": 0,\n"
            "    \"colourByTypeColour\": 0,\n"
            "    \"colourByTypeSymbol\": 0,\n"
            "    \"currentSymbolColour\": 0,\n"
            "    \"colouringMethod\": 0,\n"
            "    \"showChartColours\": 1,\n"
            "    \"defaultTimeUnits\": [1, 1, 2, 2],\n"
            "    \"workingHoursPerDay\": 8,\n"
            "    \"LastApprovedDate\": \"\",\n"
            "    \"VersionHistory\": [\n"
            "      {\"letter\": \"A\", \"projectType\": 2, \"versionNumber\": 1.1, \"steps\": 7, "
            "\"date\": \"01/01/2001\", \"approver\": \"Ann\"}\n"
            "    ],\n"
            "    \"versionCount\": 1,\n"
            "    \"currentVersion\": 1.1,\n"
            "    \"CreationDate\": \"01/02/1997\"\n"
            "  },");
  // Empty tables stay on one line as [], and the document ends with a line break.
  EXPECT_EQ(json.substr(json.find("\n  \"type1\"")),
            "\n  \"type1\": [],\n  \"type2\": [],\n  \"type3\": []\n}\n");
}

TEST_F(ChartJsonTest, TextsBecomeEscapedUtf8) {
  // The literal is split after \x80 because a hex escape takes in every hex digit that follows,
  // and the 5 would become part of it. Bytes E9 and 80 are é and the euro sign in Windows-1252.
  // The quotes, the backslash and the control byte need JSON escapes.
  chart.header.ProcessName = "Caf\xE9 \x80" "5 \"A\\B\"\x01";
  chart.text.PutText(0, TextLine(0.1f, 0.1f, "\x93quoted\x94\t", 'L'));
  AddType1Symbol(chart, kFreeTextDeletedOnPrint, kUnmarked, 6, 3, 0, -1);
  const std::string json = ChartJson(chart);
  EXPECT_NE(json.find("\"ProcessName\": \"Caf\u00E9 \u20AC5 \\\"A\\\\B\\\"\\u0001\","),
            std::string::npos)
      << json;
  EXPECT_NE(json.find("\"kindName\": \"Free Text\""), std::string::npos);
  EXPECT_NE(json.find("\"type\": \"L\", \"line\": \"\u201Cquoted\u201D\\u0009\""),
            std::string::npos)
      << json;
}

}  // namespace
