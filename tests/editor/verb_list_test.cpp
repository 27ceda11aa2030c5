// The verbs file: reading the lists by kind, and editing the user's copy safely.
#include "editor/text_dialogs/verb_list.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/file_text.h"

namespace {

namespace fs = std::filesystem;
using testing_support::FileText;
using Phrases = std::vector<std::string>;

// Gives each test its own program folder, standing for the shipped files, and work folder,
// standing for the user's. The process id keeps parallel runs apart and the serial number keeps
// the tests of one process apart.
class VerbListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static int serial = 0;
    root_ = fs::temp_directory_path() /
            ("druvan_verbs_" + std::to_string(getpid()) + "_" + std::to_string(++serial));
    program_ = root_ / "program";
    work_ = root_ / "work";
    fs::create_directories(program_);
    fs::create_directories(work_);
  }
  void TearDown() override { fs::remove_all(root_); }

  // The temporary stream closes at the end of the statement, so the content is on disk before the
  // code under test opens the file.
  static void Write(const fs::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
  }
  // The trailing slash is needed because the file name is appended directly to the folder string.
  std::string Dir(const fs::path& p) const { return p.string() + "/"; }

  fs::path root_;
  fs::path program_;
  fs::path work_;
};

TEST_F(VerbListTest, EachLineBelongsToItsKindOrToTheKindBeforeIt) {
  const fs::path file = work_ / "verbs.xxx";
  Write(file,
        " 1 Prepare\r\n"
        "49 Check and correct\n"
        "   also this\n"
        "77 and this\n"
        " 4 Send to the warehouse that is far away\n"
        " 4\n"
        " 0 Form\n");
  EXPECT_EQ(editor::ReadVerbs(file.string(), 1), Phrases{"Prepare"});
  // A blank number and 77 both leave kind 49 in force, so their phrases join its list.
  EXPECT_EQ(editor::ReadVerbs(file.string(), 49),
            (Phrases{"Check and correct", "also this", "and this"}));
  // A line is read up to its 39th character.
  EXPECT_EQ(editor::ReadVerbs(file.string(), 4), Phrases{"Send to the warehouse that is far aw"});
  // The phrase starts at the fourth character, so 39 characters leave 36 of the phrase for kind 4.
  // The bare " 4" line adds no empty entry.
  EXPECT_EQ(editor::ReadVerbs(file.string(), 0), Phrases{"Form"});
  EXPECT_TRUE(editor::ReadVerbs((work_ / "missing").string(), 1).empty());
}

TEST_F(VerbListTest, TheFileNameIsMatchedWithoutRegardToCase) {
  // With no file there yet, the path falls back to the lower-case name.
  EXPECT_EQ(editor::VerbFilePath(Dir(work_)), Dir(work_) + "verbs.xxx");
  Write(work_ / "VERBS.XXX", " 1 Write\n");
  EXPECT_EQ(editor::VerbFilePath(Dir(work_)), (work_ / "VERBS.XXX").string());
}

TEST_F(VerbListTest, AddRemoveAndTidyEditTheUsersCopyOnly) {
  const std::string shipped = " 2 Sign\n 1 Write\n";
  Write(program_ / "verbs.xxx", shipped);
  ASSERT_EQ(editor::InstallUserVerbFile(Dir(program_), Dir(work_)), 1);
  EXPECT_EQ(editor::InstallUserVerbFile(Dir(program_), Dir(work_)), 0);  // the user's stays

  const std::string path = editor::VerbFilePath(Dir(work_));
  ASSERT_EQ(editor::AddVerb(path, 1, "Draft"), 1);
  ASSERT_EQ(editor::AddVerb(path, 1, "Write"), 1);
  ASSERT_EQ(editor::AddVerb(path, 2, "approve"), 1);
  // Added phrases come after the existing ones, and a duplicate is accepted until the file is
  // tidied.
  EXPECT_EQ(editor::ReadVerbs(path, 1), (Phrases{"Write", "Draft", "Write"}));

  ASSERT_EQ(editor::RemoveVerb(path, 1, "Draft"), 1);
  ASSERT_EQ(editor::RemoveVerb(path, 2, "Write"), 1);  // another kind's phrase: nothing
  EXPECT_EQ(editor::ReadVerbs(path, 1), (Phrases{"Write", "Write"}));

  ASSERT_EQ(editor::TidyVerbFile(path), 1);
  // Tidying sorts by kind, then by phrase without regard to case, so "approve" precedes "Sign";
  // the second "Write" is dropped.
  EXPECT_EQ(FileText(path), " 1 Write\n 2 approve\n 2 Sign\n");
  EXPECT_EQ(FileText(program_ / "verbs.xxx"), shipped);
  // No scratch file is left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(work_), fs::directory_iterator()), 1);
}

TEST_F(VerbListTest, TidyingKeepsInheritedLinesInTheirList) {
  const fs::path file = work_ / "verbs.xxx";
  const std::string longLine = " 5 " + std::string(50, 'x');
  Write(file,
        "no kind yet\n22 Plan\n   zz later\n 5 Check\n 5 Check\n 5 check\n" + longLine + "\n");
  ASSERT_EQ(editor::TidyVerbFile(file.string()), 1);
  // A line before any kind stays first, and "zz later" gets the 22 it inherited, since sorting
  // could otherwise move it under another kind. Only exact duplicates go: "Check" and "check" both
  // stay. The 53-character line is kept whole although reading would cut it.
  EXPECT_EQ(FileText(file),
            "no kind yet\n 5 Check\n 5 check\n" + longLine + "\n22 Plan\n22 zz later\n");
  EXPECT_EQ(editor::ReadVerbs(file.string(), 22), (Phrases{"Plan", "zz later"}));
}

TEST_F(VerbListTest, AFileThatCannotBeReplacedIsLeftAsItWas) {
  const fs::path file = work_ / "verbs.xxx";
  Write(file, " 1 Write\n");
  fs::permissions(file, fs::perms::owner_read, fs::perm_options::replace);
  // The read-only file makes the edit fail with its own result code, distinct from the 1 of a
  // successful edit.
  EXPECT_EQ(editor::AddVerb(file.string(), 1, "Draft"), editor::kVerbFileNotWritten);
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
  EXPECT_EQ(FileText(file), " 1 Write\n");
}

}  // namespace
