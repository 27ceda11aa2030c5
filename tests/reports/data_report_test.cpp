// The single-path data report over a path selected as a user clicks it: its summary, detail and
// delimited forms, the working day, further paths of one selection, branch frequencies, and
// its refusals.
#include "reports/data_report.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/chart_loader.h"
#include "model/chart_saver.h"
#include "model/path_selection.h"
#include "model/symbol_tables.h"
#include "model/text_placement.h"
#include "model/text_store.h"
#include "support/branch_chart.h"
#include "support/scripted_ui.h"
#include "support/shipped_files.h"
#include "support/timed_chart.h"
#include "support/file_text.h"

namespace {

namespace fs = std::filesystem;
using testing_support::FileText;
using testing_support::TimedChart;

// Compares whole lines, blanks at the end included: "Path Total Time: 10 Min " is a line of the
// report, but without its last blank it would not be found.
bool Holds(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// A selection writes its path to a file in the work folder; the report reads that file and leaves
// its summary, detail and delimited forms in the same folder, where Lines() and FileText() read
// them back. Fixtures in one process share the folder's name, so each has to remove it at the end.
class DataReportTest : public ::testing::Test {
 protected:
  DataReportTest()
      : work_(fs::temp_directory_path() / ("druvan_data_report_" + std::to_string(getpid()))) {
    fs::create_directories(work_);
    // EXPECT, because the fatal ASSERT macros return from their function and cannot be used in a
    // constructor. A failure is recorded, but the test body still runs.
    EXPECT_EQ(lang_.Open((testing_support::ShippedFilesFolder() / "lang6.xxx").string()), 1);
    timed_.chart().path = "/charts/invoice.dv6";
  }
  ~DataReportTest() override { fs::remove_all(work_); }

  std::string workDir() const { return work_.string() + "/"; }

  // Selects the path through the cells, answering OK to a new path, and builds the report.
  int Build(model::Chart& chart, std::vector<std::pair<int, int>> cells) {
    model::PathSelection selection(chart, workDir());
    EXPECT_FALSE(selection.StartDataPath());
    for (auto [column, row] : cells) {
      if (selection.Click(column, row) && selection.awaitsAnswer()) selection.Answer(true);
    }
    return reports::BuildSinglePathReport(chart, lang_, selection.dataPath().pathFile(),
                                          selection.dataPath().reportTime(), workDir(), messages_);
  }
  // getline drops the last line end, so back() is the last line written and not an empty one. The
  // delimited file ends its rows with CR LF and is read whole through FileText() instead.
  std::vector<std::string> Lines(std::string_view file) {
    std::vector<std::string> lines;
    std::istringstream in(FileText(work_ / file));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  fs::path work_;
  platform::LangTable lang_;
  TimedChart timed_;
  testing_support::RecordingMessages messages_;
};

TEST_F(DataReportTest, OnePathAtEightHoursADay) {
  ASSERT_EQ(Build(timed_.chart(), {{5, 5}}), 1);
  EXPECT_TRUE(messages_.shown.empty());
  std::vector<std::string> summary = Lines(reports::kDataSummaryFile);
  ASSERT_GE(summary.size(), 3u);
  EXPECT_EQ(summary[0], "Data Analysis Summary (invoice.dv6)");
  EXPECT_EQ(summary[1].size(), 24u);  // the report time
  // The time differs from run to run, so only its length is checked; it goes with the title before
  // the rest is compared as a whole.
  summary.erase(summary.begin(), summary.begin() + 2);
  // The classes add up to the total: 120 + 0 + 5400 + 30 + 14400 = 19950 seconds, which is 5 Hr 32
  // Min 30 Sec.
  EXPECT_EQ(summary, (std::vector<std::string>{
                         "8 working hours per day",
                         "",
                         "Item: Invoice ",
                         "     Volume:    12.00 copies",
                         "",
                         "",
                         "Value-Added Operation Time: 2 Min ",
                         "Non-Value-Added Operation Time: 0",
                         "Inspection Time: 1 Hr 30 Min ",
                         "Transport Time: 30 Sec",
                         "Delay Time: 4 Hr ",
                         "",
                         "Path Total Time: 5 Hr 32 Min 30 Sec",
                     }));

  const std::vector<std::string> detail = Lines(reports::kDataDetailFile);
  EXPECT_EQ(detail[0], "Data Analysis Detail (invoice.dv6)");
  // Seven lines precede the steps, and the slice takes the five symbols in path order. Destroy
  // adds no time but is still listed, with 0.
  const std::vector<std::string> steps(detail.begin() + 7, detail.begin() + 12);
  EXPECT_EQ(steps, (std::vector<std::string>{
                       "     Originate: 2 Min  - \"Fill in form \"",
                       "     Transport (12 ft): 30 Sec - \"To the office \"",
                       "     Inspect: 1 Hr 30 Min  - \"Check \"",
                       "     Store/Delay: 4 Hr  - \"Wait for approval \"",
                       "     Destroy: 0 - \"Shred \"",
                   }));
  EXPECT_EQ(detail.back(), "Path Total Time: 5 Hr 32 Min 30 Sec");
}

TEST_F(DataReportTest, TheWorkingDayIsTheSavedChartsOwn) {
  timed_.chart().header.workingHoursPerDay = 10;
  const std::string file = (work_ / "invoice.dv6").string();
  // The chart goes through the file, so the report can only use hours that were saved. The delay
  // grows with the working day, from 4 hours of 8 to 5 of 10, and the total by the same hour.
  ASSERT_EQ(model::SaveChart(timed_.chart(), file), 1);
  model::Chart reopened;
  ASSERT_EQ(model::LoadChart(reopened, file), 1);
  ASSERT_EQ(Build(reopened, {{5, 5}}), 1);
  const std::vector<std::string> summary = Lines(reports::kDataSummaryFile);
  EXPECT_EQ(summary[2], "10 working hours per day");
  EXPECT_TRUE(Holds(summary, "Delay Time: 5 Hr ")) << summary[10];
  EXPECT_EQ(summary.back(), "Path Total Time: 6 Hr 32 Min 30 Sec");
}

TEST_F(DataReportTest, TheDelimitedFormIsRfc4180InUtf8) {
  model::Chart& chart = timed_.chart();
  // A text with a comma and quotes, and a letter beyond ASCII (Windows-1252 "é").
  model::SetSymbolText(chart, model::kInspect, timed_.inspect,
                       {{"Check \"all\", then sign", 0}}, model::kPlaceLeftBelow);
  model::SetSymbolText(chart, model::kDestroy, timed_.destroy, {{"Shred r\xE9sum\xE9", 0}},
                       model::kPlaceLeftBelow);
  ASSERT_EQ(Build(chart, {{5, 5}}), 1);
  // After the name come eight fields, a number and a unit each for days, hours, minutes and
  // seconds, then the text. 30 Sec therefore stands in the seventh and eighth, with six empty ones
  // before it.
  const std::string csv = FileText(work_ / reports::kDataDelimitedFile);
  EXPECT_NE(csv.find("\r\nTransport (12 ft):,,,,,,,30,Sec,To the office \r\n"), std::string::npos)
      << csv;
  EXPECT_NE(csv.find("\r\nInspect:,,,1,Hr,30,Min,,,\"Check \"\"all\"\", then sign \"\r\n"),
            std::string::npos);
  // A zero stands one field further right than a count of seconds, in the eighth after the name,
  // with an empty one after it. The chart's single byte E9 becomes the two bytes C3 A9.
  EXPECT_NE(csv.find("Destroy:,,,,,,,,0,,Shred r\xC3\xA9sum\xC3\xA9 \r\n"), std::string::npos);
  EXPECT_NE(csv.find("\r\nNon-Value-Added Operation Time:,,,,,,,,0,\r\n"), std::string::npos);
  EXPECT_NE(csv.find("\r\nPath Total Time:,,,5,Hr,32,Min,30,Sec\r\n"), std::string::npos);
  EXPECT_NE(csv.find("     Volume:,   12.00 copies\r\n"), std::string::npos);
}

TEST_F(DataReportTest, AFurtherPathGetsItsOwnBlockAndTheGrandTotal) {
  ASSERT_EQ(Build(timed_.chart(), {{5, 5}, {5, 10}}), 1);
  const std::vector<std::string> summary = Lines(reports::kDataSummaryFile);
  // The first path's block has no inspection line; the last one's has.
  EXPECT_TRUE(Holds(summary, "Value-Added Operation Time:  2 Min "));
  EXPECT_TRUE(Holds(summary, "Path Total Time: 5 Hr 32 Min 30 Sec"));
  EXPECT_TRUE(Holds(summary, "Item: Copy "));
  EXPECT_TRUE(Holds(summary, "Non-Value-Added Operation Time: 10 Min "));
  EXPECT_TRUE(Holds(summary, "Path Total Time: 10 Min "));
  EXPECT_EQ(std::count(summary.begin(), summary.end(), "Inspection Time: 0"), 1);
  // 19950 seconds of the first path and 600 of the second make 20550, or 5 Hr 42 Min 30 Sec.
  EXPECT_EQ(summary.back(), "Grand Total Time: 5 Hr 42 Min 30 Sec");
  EXPECT_EQ(Lines(reports::kDataDetailFile).back(), "Grand Total Time: 5 Hr 42 Min 30 Sec");
  EXPECT_NE(FileText(work_ / reports::kDataDelimitedFile)
                .find("\r\n\r\nGrand Total Time:,,,5,Hr,42,Min,30,Sec\r\n"),
            std::string::npos);
}

TEST_F(DataReportTest, BranchFrequenciesCombine) {
  testing_support::BranchChart branches;
  model::Chart& chart = branches.chart();
  // The frequency comes from the note and not from the name by which the slot is found: A70 counts
  // 50 % here.
  testing_support::SetNote(chart, 2, branches.slot("A70"), 1, "50");
  testing_support::SetNote(chart, 2, branches.slot("A30"), 1, "30");
  // These path lines are made by hand and go straight to MakeDataReport(), so this test needs no
  // selection and no path file.
  const auto line = [&](const char* name, int kind) {
    return model::DataPathLine{false, kind, branches.slot(name), 8, 10, 1, 0};
  };
  const std::vector<model::DataPathLine> one = {line("A70", model::kAlternative)};
  reports::DataReport report = reports::MakeDataReport(chart, lang_, one, 0);
  EXPECT_EQ(report.summary.back(), "Path Total Time: 0 (Frequency 50.00)");
  EXPECT_TRUE(Holds(report.detail, "     Alternative: Frequency 50 % - \"\""));

  const std::vector<model::DataPathLine> two = {line("A70", model::kAlternative),
                                                line("A30", model::kAlternative)};
  report = reports::MakeDataReport(chart, lang_, two, 0);
  // Branches on one path multiply: 0.50 x 0.30 = 0.15, shown as 15.00 %. One branch alone gives
  // its own value without a product.
  EXPECT_EQ(report.summary.back(),
            "Path Total Time: 0 (Combined Frequency 50.00 x 30.00 = 15.00 %)");
  EXPECT_EQ(report.delimited.back(),
            (reports::DelimitedRow{"Path Total Time:", "", "", "", "", "", "", "", "0", "",
                                   "(Combined Frequency 50.00 x 30.00 = 15.00 %)"}));
}

TEST_F(DataReportTest, AnItemsNameAndADistanceWithItsOwnUnit) {
  model::Chart& chart = timed_.chart();
  // The lines join into one name: "::" turns into a dash, and of the link line only the bracketed
  // text is kept, not its file.
  model::SetSymbolText(chart, model::kLabel, timed_.label,
                       {{"Invoice", 0}, {"::copy", 0}, {"L[the form]forms/a.pdf", 0}},
                       model::kPlaceLeftBelow);
  // Field 3 is the time and field 4 the distance. A distance with its own unit is printed with
  // that unit, and no ft is added.
  testing_support::SetNote(chart, 1, timed_.transport, 3, "30", 4, "12 m");
  ASSERT_EQ(Build(chart, {{5, 5}}), 1);
  EXPECT_TRUE(Holds(Lines(reports::kDataSummaryFile), "Item: Invoice - copy the form "));
  EXPECT_TRUE(Holds(Lines(reports::kDataDetailFile),
                    "     Transport (12 m ): 30 Sec - \"To the office \""));
}

TEST_F(DataReportTest, NoPathOrNoFileToWriteIsTold) {
  EXPECT_EQ(reports::BuildSinglePathReport(timed_.chart(), lang_, "", 0, workDir(), messages_), 0);
  // A selection without a segment.
  EXPECT_EQ(Build(timed_.chart(), {}), 0);
  // An empty file name and a selection with no segment are refused alike, with message 71 and
  // without leaving a summary file.
  EXPECT_EQ(messages_.numbers(), (std::vector<int>{71, 71}));
  EXPECT_FALSE(fs::exists(work_ / reports::kDataSummaryFile));

  // Cleared, so that the list below holds only what the next call reports. The path is valid this
  // time, and the missing folder alone stops the report.
  messages_.shown.clear();
  model::PathSelection selection(timed_.chart(), workDir());
  selection.StartDataPath();
  selection.Click(5, 5);
  const std::string missing = (work_ / "missing" / "").string();
  EXPECT_EQ(reports::BuildSinglePathReport(timed_.chart(), lang_, selection.dataPath().pathFile(),
                                           0, missing, messages_),
            0);
  EXPECT_EQ(messages_.numbers(), std::vector<int>{72});
}

TEST_F(DataReportTest, PathLinesThatNoLongerMatchAreLeftOutAndTold) {
  model::PathSelection selection(timed_.chart(), workDir());
  selection.StartDataPath();
  selection.Click(5, 5);
  // The Inspect goes; its line in dataxx.dat no longer names a record.
  model::RemoveType1Symbol(timed_.chart(), timed_.inspect);
  // The path file was written before the removal and still names the Inspect. The report is built
  // all the same, returns 1 and tells of the one line left out.
  ASSERT_EQ(reports::BuildSinglePathReport(timed_.chart(), lang_, selection.dataPath().pathFile(),
                                           0, workDir(), messages_),
            1);
  ASSERT_EQ(messages_.numbers(), std::vector<int>{165});
  EXPECT_EQ(messages_.shown[0].insert, "1");
  // The full 5 Hr 32 Min 30 Sec less the inspection's 1 Hr 30 Min.
  EXPECT_EQ(Lines(reports::kDataSummaryFile).back(), "Path Total Time: 4 Hr 2 Min 30 Sec");
}

}  // namespace
