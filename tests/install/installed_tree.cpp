/*
 * Installs the build into a temporary prefix for each test and works out which files that install
 * should hold. The expected list joins a fixed set of desktop, type, icon and manual files with
 * what is found in the build's bin folder, so a new data file there is expected without a change
 * here. SetUp must succeed before a test may use the prefix, and TearDown removes the whole folder
 * around it.
 */
#include "tests/install/installed_tree.h"

#include <unistd.h>

#include <random>
#include <sstream>

#include "support/program_run.h"

namespace install_tests {

fs::path BuildFolder() { return DRUVAN_BUILD_DIR; }

fs::path NewTempFolder(const std::string& stem) {
  std::random_device random;
  // The process number and a random number keep test processes that run at the same time out of
  // each other's folders.
  const fs::path folder = fs::temp_directory_path() /
                          (stem + "_" + std::to_string(getpid()) + "_" + std::to_string(random()));
  fs::create_directories(folder);
  return folder;
}

std::set<std::string> FilesBelow(const fs::path& folder) {
  std::set<std::string> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.insert(fs::relative(entry.path(), folder).string());
  }
  return files;
}

std::set<std::string> ExpectedInstall() {
  std::set<std::string> expected = {
      "share/applications/druvan6.desktop",
      "share/applications/druvan6view.desktop",
      "share/mime/packages/druvan.xml",
      "share/icons/hicolor/scalable/apps/druvan6.svg",
      "share/icons/hicolor/scalable/mimetypes/application-x-druvan-chart.svg",
      "share/man/man1/druvan6.1",
      "share/man/man1/druvan6view.1",
  };
  const fs::path built = BuildFolder() / "bin";
  std::istringstream programs(DRUVAN_PROGRAMS);
  for (std::string program; std::getline(programs, program, ',');) {
    // A program that was not built is left out, so a partial build can still be compared.
    if (fs::exists(built / program)) expected.insert("bin/" + program);
  }
  // Beside the programs the build puts the test programs and every shipped file; only the
  // shipped files are not executable.
  for (const std::string& file : FilesBelow(built)) {
    const fs::perms perms = fs::status(built / file).permissions();
    if ((perms & fs::perms::owner_exec) == fs::perms::none) expected.insert("share/druvan/" + file);
  }
  return expected;
}

void InstalledTree::SetUp() {
  root_ = NewTempFolder("druvan_install");
  prefix_ = root_ / "prefix";
  const testing_support::ProgramRun install = testing_support::RunProgram(
      {DRUVAN_CMAKE_COMMAND, "--install", BuildFolder().string(), "--prefix", prefix_.string()});
  // A fatal failure here keeps the test body from running on an incomplete prefix; TearDown still
  // runs and removes the folder.
  ASSERT_EQ(install.exitCode, 0) << install.out << install.err;
}

void InstalledTree::TearDown() { fs::remove_all(root_); }

}  // namespace install_tests
