/*
 * Checks which folder platform::ResolveWorkDir and DefaultWorkDir return and what the user is
 * told. Each test builds its own folder tree and points XDG_DATA_HOME and HOME into it, so the
 * fallback path is known in advance. The scripted UI collects the message boxes, which lets a test
 * tell a silent fallback from a reported one.
 */
#include "platform/work_dir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "support/scripted_ui.h"

namespace {

namespace fs = std::filesystem;

// Sets an environment variable for the life of the object.
class EnvOverride {
 public:
  EnvOverride(const char* name, const std::string& value) : name_(name) {
    // Copied before setenv, since the pointer from getenv may not outlive a change to the
    // variable.
    if (const char* old = std::getenv(name)) saved_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~EnvOverride() {
    if (saved_) {
      setenv(name_, saved_->c_str(), 1);
    } else {
      // A variable that was unset is removed again; setting it to an empty string would leave a
      // different environment behind.
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> saved_;
};

// A fresh folder with a data home, a home, a usable work folder and a plain file.
class WorkDirTest : public ::testing::Test {
 protected:
  static fs::path MakeRoot() {
    const fs::path root = fs::temp_directory_path() /
                          ("textstore-workdir-" + std::to_string(::getpid()) + "-" +
                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an aborted run with the same process id and test name may have left.
    fs::remove_all(root);
    for (const char* sub : {"data", "home", "work"}) fs::create_directories(root / sub);
    std::ofstream(root / "file.txt") << "x";
    return root;
  }
  ~WorkDirTest() override { fs::remove_all(root); }
  std::string Fallback() const { return (root / "data" / "druvan").string() + "/"; }

  // Declared before the overrides because their initialisers read it.
  fs::path root = MakeRoot();
  EnvOverride dataHome{"XDG_DATA_HOME", (root / "data").string()};
  EnvOverride home{"HOME", (root / "home").string()};
  testing_support::ScriptedUi ui;
};

TEST_F(WorkDirTest, AnUnsetVariableGivesThePrivateDataFolderSilently) {
  EXPECT_EQ(platform::ResolveWorkDir(ui, nullptr), Fallback());
  EXPECT_TRUE(ui.boxes.empty());
  struct stat info {};
  ASSERT_EQ(stat((root / "data" / "druvan").c_str(), &info), 0);
  // The mask drops the file type bits, leaving owner-only access.
  EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(WorkDirTest, AUsableFolderIsTakenWithATrailingSlash) {
  const std::string work = (root / "work").string();
  EXPECT_EQ(platform::ResolveWorkDir(ui, work.c_str()), work + "/");
  EXPECT_EQ(platform::ResolveWorkDir(ui, (work + "/").c_str()), work + "/");
  EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(WorkDirTest, ARelativeFolderIsMadeAbsolute) {
  const fs::path before = fs::current_path();
  fs::current_path(root);
  const std::string dir = platform::ResolveWorkDir(ui, "work");
  fs::current_path(before);
  EXPECT_EQ(dir, (root / "work").string() + "/");
}

TEST_F(WorkDirTest, AnUnusableValueFallsBackAfterAnErrorNamingBothFolders) {
  const std::string missing = (root / "missing").string();
  const std::string file = (root / "file.txt").string();
  // The empty string counts as set but invalid, so it brings an error box, whereas a null pointer
  // falls back silently.
  for (const std::string& value : {missing, file, std::string()}) {
    SCOPED_TRACE(value);
    ui.boxes.clear();
    EXPECT_EQ(platform::ResolveWorkDir(ui, value.c_str()), Fallback());
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].caption, "Error");
    EXPECT_EQ(ui.boxes[0].text, "The Environment Variable WST has been set to " + value +
                                    ".\n This folder is invalid. " + Fallback() +
                                    " will be used as default.");
  }
}

TEST_F(WorkDirTest, WithoutAnAbsoluteDataHomeTheHomeFolderIsUsed) {
  // Hides the fixture's absolute value until the end of the test. A relative data home is passed
  // over in favour of .local/share under HOME.
  EnvOverride relative("XDG_DATA_HOME", "relative/data");
  EXPECT_EQ(platform::DefaultWorkDir(), (root / "home/.local/share/druvan").string() + "/");
  EXPECT_TRUE(fs::is_directory(root / "home/.local/share/druvan"));
}

}  // namespace
