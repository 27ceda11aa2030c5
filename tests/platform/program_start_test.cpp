// Starting programs: the arguments reach the program as they are, nothing goes through a
// shell, and a start that fails says why.
#include "platform/program_start.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "support/stub_program.h"

namespace {

namespace fs = std::filesystem;

class ProgramStartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number keeps test programs running at the same time apart. Tests within one
    // process reuse the name, which works because TearDown removes the folder after each.
    folder_ = fs::temp_directory_path() / ("druvan_start_" + std::to_string(getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  fs::path folder_;
};

TEST_F(ProgramStartTest, TheProgramGetsItsArgumentsAsWritten) {
  const fs::path stub = testing_support::WriteArgumentRecorder(folder_);
  // Each special argument would do something in a shell: run touch, substitute a command or, for
  // the empty one, vanish when unquoted. Getting the same list back shows that none was
  // interpreted.
  const std::vector<std::string> arguments = {"plain", "two words", "; touch " + (folder_ / "harmed").string(),
                                              "$(touch harmed)", "`id`", ""};
  ASSERT_EQ(platform::StartDetached(stub.string(), arguments), 0);
  EXPECT_EQ(testing_support::RecordedArguments(folder_), arguments);
  EXPECT_FALSE(fs::exists(folder_ / "harmed"));
  // The substitution names a relative path, so a shell would have created this file in the working
  // folder.
  EXPECT_FALSE(fs::exists("harmed"));
}

TEST_F(ProgramStartTest, AProgramNameIsLookedUpAlongThePath) {
  testing_support::WriteArgumentRecorder(folder_);
  // Copied into a string, because the pointer from getenv may no longer be valid after setenv.
  const std::string path = getenv("PATH");
  setenv("PATH", (folder_.string() + ":" + path).c_str(), 1);
  const int error = platform::StartDetached("record-arguments", {"found"});
  // Restored before the assertion, which leaves the test on failure and would let the changed path
  // reach later tests.
  setenv("PATH", path.c_str(), 1);
  ASSERT_EQ(error, 0);
  EXPECT_EQ(testing_support::RecordedArguments(folder_), std::vector<std::string>{"found"});
}

TEST_F(ProgramStartTest, AFailedStartGivesItsReason) {
  std::ofstream(folder_ / "plain.txt") << "no program\n";
  std::ofstream(folder_ / "garbage") << "\x01\x02 not a program\n";
  // With execute permission the start gets as far as the contents and fails with ENOEXEC;
  // plain.txt lacks the permission and fails earlier with EACCES.
  fs::permissions(folder_ / "garbage", fs::perms::owner_all);
  struct Case {
    fs::path program;
    int error;
  };
  const std::vector<Case> cases = {
      {folder_ / "missing", ENOENT},
      {folder_ / "missing-folder" / "run", ENOENT},
      {folder_ / "plain.txt" / "run", ENOTDIR},
      {folder_ / "plain.txt", EACCES},
      {folder_, EACCES},
      {folder_ / "garbage", ENOEXEC},
      {"no-such-program-anywhere-here", ENOENT},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(platform::StartDetached(test.program.string(), {}), test.error) << test.program;
  }
}

}  // namespace
