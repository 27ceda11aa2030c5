/*
 * Checks how the message catalogue and the text table are opened from one folder, and how the
 * program's own folder is worked out. A test writes the files it wants present into its temporary
 * folder and then calls Open. The outcome is read from the sign of the return value, the boxes
 * recorded by the scripted user interface and the texts loaded into the data files object. The
 * folder is counted afterwards to show that a failed open creates nothing.
 */
#include "platform/data_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "platform/program_dir.h"
#include "support/scripted_ui.h"

namespace {

namespace fs = std::filesystem;

// A fresh folder for one test, removed afterwards.
class TempFolder {
 public:
  TempFolder() {
    // create_directories accepts a folder that already exists, so the random number in the name is
    // what keeps runs at the same time apart.
    std::random_device random;
    path_ = fs::temp_directory_path() / ("druvan_texts_" + std::to_string(random()));
    fs::create_directories(path_);
  }
  ~TempFolder() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }
  void Write(const std::string& name, const std::string& contents) const {
    // The unnamed stream closes at the end of this statement, so the contents are written out
    // before the code under test opens the file.
    std::ofstream(path_ / name, std::ios::binary) << contents;
  }
  int FileCount() const {
    return static_cast<int>(std::distance(fs::directory_iterator(path_), fs::directory_iterator()));
  }

 private:
  fs::path path_;
};

class OpenDataFilesTest : public ::testing::Test {
 protected:
  void WriteCatalogue() const { folder.Write("derwn6.xxx", "Msg#1       : Hello\n"); }
  void WriteTable() const {
    std::string record = "&File";
    // The padding makes the file exactly one full record, read back as number 1.
    record.resize(platform::LangTable::kRecordSize, '\0');
    folder.Write("lang6.xxx", record);
  }
  int Open() { return platform::OpenDataFiles(ui, folder.path().string(), "druvan6", files); }

  TempFolder folder;
  testing_support::ScriptedUi ui;
  platform::DataFiles files;
};

TEST_F(OpenDataFilesTest, ReadsBothFiles) {
  WriteCatalogue();
  WriteTable();
  EXPECT_EQ(Open(), 1);
  EXPECT_TRUE(ui.boxes.empty());
  EXPECT_EQ(files.catalog.Compose(1, ""), "Msg#1\nHello");
  EXPECT_EQ(files.lang.LangText(1), "&File");
}

TEST_F(OpenDataFilesTest, AMissingCatalogueShowsItsBoxAndFails) {
  WriteTable();
  EXPECT_LT(Open(), 0);
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].caption, "Error");
  EXPECT_EQ(ui.boxes[0].text, "Msg#64/nCannot open derwn6.xxx.\nMust be in directory with druvan6");
  EXPECT_EQ(ui.boxes[0].buttons, platform::Buttons::Ok);
  EXPECT_EQ(folder.FileCount(), 1);  // nothing written
}

TEST_F(OpenDataFilesTest, AMissingTableShowsItsBoxAndFails) {
  WriteCatalogue();
  EXPECT_LT(Open(), 0);
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].caption, "Error");
  EXPECT_EQ(ui.boxes[0].text, "Msg#60 Cannot open lang6.xxx\nMust be in directory with druvan6");
  EXPECT_EQ(folder.FileCount(), 1);
}

TEST_F(OpenDataFilesTest, WithBothMissingOnlyTheFirstBoxIsShown) {
  // The catalogue is tried first, and its failure ends the open before the table is looked for,
  // hence one box.
  EXPECT_LT(Open(), 0);
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_NE(ui.boxes[0].text.find("derwn6.xxx"), std::string::npos);
  EXPECT_EQ(folder.FileCount(), 0);
}

TEST(ProgramDir, IsTheExecutablesFolderOrTheInstalledShareFolder) {
  TempFolder prefix;
  fs::create_directories(prefix.path() / "bin");
  const std::string installed = (prefix.path() / "bin" / "druvan6").string();
  EXPECT_EQ(platform::ProgramDirFor(installed), (prefix.path() / "bin").string() + "/");
  fs::create_directories(prefix.path() / "share" / "druvan");
  // The same path now gives another answer, because the lookup checks the disk on each call; the
  // share folder must not exist before the first check.
  EXPECT_EQ(platform::ProgramDirFor(installed),
            (prefix.path() / "share" / "druvan").string() + "/");
  // Only a folder named bin looks for the share folder.
  EXPECT_EQ(platform::ProgramDirFor((prefix.path() / "druvan6").string()),
            prefix.path().string() + "/");
  // A bare name has no folder part and stands for the current folder.
  EXPECT_EQ(platform::ProgramDirFor("druvan6"), "./");
}

TEST(ProgramDir, NamesTheRunningExecutable) {
  EXPECT_EQ(platform::ExecutableName(), "test_platform");
  EXPECT_EQ(platform::ProgramDir(),
            fs::path(platform::ExecutablePath()).parent_path().string() + "/");
  EXPECT_EQ(platform::CompanionProgram("playscript"),
            fs::path(platform::ExecutablePath()).parent_path().string() + "/playscript");
}

}  // namespace
