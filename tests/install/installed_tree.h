#pragma once
// An install of the build into a fresh temporary prefix, removed afterwards, and what the
// install tests compare it with.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace install_tests {

namespace fs = std::filesystem;

// The build folder these tests belong to.
fs::path BuildFolder();
// A fresh empty folder, unique to this test, in the temporary folder.
fs::path NewTempFolder(const std::string& stem);

// The regular files below `folder`, as paths relative to it.
std::set<std::string> FilesBelow(const fs::path& folder);

// What an install must hold, relative to the prefix: the programs the build made, every data
// file shipped beside them in bin/ under share/druvan, the desktop entries, the chart file
// type, the icons and the manual pages.
std::set<std::string> ExpectedInstall();

class InstalledTree : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  fs::path root_;    // the test's own folder
  fs::path prefix_;  // root_/prefix, where the build is installed
};

}  // namespace install_tests
