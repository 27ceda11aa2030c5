// The label database file: its padded record lines, their numbers, reading and replacing the
// file, the CSV export and the reference lists kept in notes.
#include "model/label_database.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/file_text.h"

namespace {

namespace fs = std::filesystem;
using testing_support::FileText;

// The padding is one space more than the quotients noted in the rows, so two fields stay apart
// even when a text overfills its column. The empty text of width 4 gets 400 / 41 = 9 and one more,
// thus 10 spaces. Blanks and hyphens come back as underscores, which keeps each of these texts a
// single word within the line.
TEST(LabelDatabaseTest, FieldsArePaddedByTheWidthsOfTheirCharacters) {
  struct Case {
    std::string text;
    int width;
    std::string padded;
  };
  const std::vector<Case> cases = {
      {"Order lines", 15, "Order_lines" + std::string(10, ' ')},  // (1500 - 1100) / 41 = 9
      {"goods-in", 15, "goods_in" + std::string(18, ' ')},          // (1500 - 800) / 41 = 17
      {"WWWWWWWWWWW", 10, "WWWWWWWWWWW "},                         // wider than the column
      {"11", 4, "11" + std::string(7, ' ')},                      // (400 - 154) / 41 = 6
      {"", 4, std::string(10, ' ')},
  };
  for (const Case& test : cases) EXPECT_EQ(model::PadField(test.text, test.width), test.padded);
}

TEST(LabelDatabaseTest, ALineHoldsItsPartsAndNumber) {
  const std::string line = model::DatabaseLine({"", "Order lines", "", "", 1});
  // Empty parts are not left blank: table and type are written as NONE and the length as 0.
  // Parsing therefore returns those words, not the empty strings that went in.
  EXPECT_EQ(line, model::PadField("NONE", 15) + model::PadField("Order lines", 15) +
                      model::PadField("NONE", 10) + model::PadField("0", 4) + "         # 1");
  const model::DatabaseRecord back = model::ParseDatabaseLine(line);
  EXPECT_EQ(back.table, "NONE");
  EXPECT_EQ(back.field, "Order_lines");
  EXPECT_EQ(back.type, "NONE");
  EXPECT_EQ(back.length, "0");
  EXPECT_EQ(back.number, 1);
  // The number is read after the "#" whatever the spacing of the fields before it; a line without
  // one gives -1.
  EXPECT_EQ(model::ParseDatabaseLine("ORDERS CUSTNO CHAR 8 # 12").number, 12);
  EXPECT_EQ(model::ParseDatabaseLine("no number here").number, -1);

  const std::vector<std::string> lines = {model::DatabaseLine({"T1", "a", "", "", 3}),
                                          model::DatabaseLine({"T2", "b", "", "", 9}),
                                          model::DatabaseLine({"T1", "c", "", "", 4})};
  // The next number is one above the highest in use, not above the last line or the count: 3, 9
  // and 4 give 10. No lines at all give 1.
  EXPECT_EQ(model::NextRecordNumber(lines), 10);
  EXPECT_EQ(model::NextRecordNumber({}), 1);
  EXPECT_EQ(model::TableNames(lines), (std::vector<std::string>{"T1", "T2"}));
}

class DatabaseFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id in the name keeps test processes that run at the same time out of each
    // other's folder.
    folder_ = fs::temp_directory_path() / ("druvan_dbl_" + std::to_string(getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override {
    // The failure test takes the write permission from the folder; until it is given back, the
    // files in it could not be removed by an ordinary user.
    fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(folder_);
  }
  fs::path folder_;
};

TEST_F(DatabaseFileTest, ShortLinesAreSkippedAndNothingAfterThemIsLost) {
  // The file mixes a CRLF ending, an empty line, a two-character line and an overlong one, so both
  // the skipping and the cutting of lines are met in one read.
  const fs::path path = folder_ / "plant.dbl";
  std::ofstream(path) << "A B C 1         # 1\r\n\nab\nD E F 2         # 2\n"
                      << std::string(250, 'x') << "\n";
  std::vector<std::string> lines;
  ASSERT_TRUE(model::ReadDatabaseFile(path, lines));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "A B C 1         # 1");
  EXPECT_EQ(lines[1], "D E F 2         # 2");
  // A line is cut to 199 characters, and the other 51 of the 250 do not turn up as a line of their
  // own: the count above is still 3.
  EXPECT_EQ(lines[2].size(), 199u);
  EXPECT_FALSE(model::ReadDatabaseFile(folder_ / "missing.dbl", lines));
}

TEST_F(DatabaseFileTest, ReplacingKeepsTheOldFileAsBackupAndAFailureKeepsIt) {
  const std::string path = (folder_ / "plant.dbl").string();
  const std::string backup = (folder_ / "plant.dbk").string();
  // The first write finds no file to keep, so it succeeds without making a backup.
  ASSERT_EQ(model::WriteDatabaseFile(path, backup, {"first line # 1"}), 1);
  EXPECT_FALSE(fs::exists(backup));
  ASSERT_EQ(model::WriteDatabaseFile(path, backup, {"first line # 1", "second # 2"}), 1);
  EXPECT_EQ(FileText(path), "first line # 1\nsecond # 2\n");
  EXPECT_EQ(FileText(backup), "first line # 1\n");

  fs::permissions(folder_, fs::perms::owner_write, fs::perm_options::remove);
  // Root writes into a read-only folder; a read-only file stops it too.
  if (geteuid() == 0) fs::permissions(path, fs::perms::owner_write, fs::perm_options::remove);
  EXPECT_LT(model::WriteDatabaseFile(path, backup, {"lost"}), 0);
  EXPECT_EQ(FileText(path), "first line # 1\nsecond # 2\n");
}

TEST(LabelDatabaseTest, TheCsvExportIsRfc4180InUtf8) {
  // The byte E9 is a Latin-1 letter and has to come out as the two UTF-8 bytes C3 A9. Padding and
  // record numbers stay out of the export, while NONE and 0 are written like ordinary values.
  const std::vector<std::string> lines = {
      model::DatabaseLine({"ORDERS", "Prix\xe9", "CHAR", "8", 1}),
      model::DatabaseLine({"", "Qty", "", "", 2})};
  EXPECT_EQ(model::DatabaseCsv(lines), "ORDERS,Prix\xc3\xa9,CHAR,8\r\nNONE,Qty,NONE,0\r\n");
}

TEST(LabelDatabaseTest, ReferenceListsHoldAtMostAHundredNumbers) {
  EXPECT_EQ(model::ParseRecordRefs("1,2,"), (std::vector<int>{1, 2}));
  EXPECT_EQ(model::ParseRecordRefs("7,x,9"), (std::vector<int>{7, 9}));
  EXPECT_TRUE(model::ParseRecordRefs("").empty());
  std::vector<int> many(120);
  for (int i = 0; i < 120; ++i) many[i] = i + 1;
  // Of 120 numbers the first 100 survive the round trip, so the last one read is 100 and the later
  // ones are dropped.
  const std::string refs = model::FormatRecordRefs(many);
  EXPECT_EQ(refs.substr(0, 6), "1,2,3,");
  EXPECT_EQ(model::ParseRecordRefs(refs).size(), 100u);
  EXPECT_EQ(model::ParseRecordRefs(refs).back(), 100);
}

TEST(LabelDatabaseTest, TheDatabaseLiesBesideTheChartUnlessASettingNamesIt) {
  EXPECT_EQ(model::DatabasePath("", "/charts/plant.dv6"), "/charts/plant.dbl");
  // A setting as short as "ab" counts as no setting, and the chart's own path decides.
  EXPECT_EQ(model::DatabasePath("ab", "/charts/plant.dv6"), "/charts/plant.dbl");
  EXPECT_EQ(model::DatabasePath("/data/all.dbl", "/charts/plant.dv6"), "/data/all.dbl");
  // The dot in the folder name is not taken for the start of an extension, so the new one is
  // appended.
  EXPECT_EQ(model::WithExtension("/my.charts/plant", "csv"), "/my.charts/plant.csv");
}

}  // namespace
