// The Debian package that CPack makes from the install rules.
#include <gtest/gtest.h>

#include <sstream>

#include "support/program_run.h"
#include "tests/install/installed_tree.h"

namespace install_tests {
namespace {

using testing_support::FindInPath;
using testing_support::ProgramRun;
using testing_support::RunProgram;

// The files of a package, from `dpkg-deb -c`: "./usr/bin/druvan6" as "usr/bin/druvan6".
std::set<std::string> PackageFiles(const std::string& listing) {
  std::set<std::string> files;
  std::istringstream lines(listing);
  for (std::string line; std::getline(lines, line);) {
    // In the listing the first character gives the kind of entry, and "-" marks a regular file,
    // the same kind that FilesBelow collects.
    if (line.empty() || line[0] != '-') continue;  // folders and links
    const std::size_t path = line.find(" ./");
    // The three characters " ./" are skipped: a line ending in " ./usr/bin/druvan6" gives
    // "usr/bin/druvan6".
    if (path != std::string::npos) files.insert(line.substr(path + 3));
  }
  return files;
}

TEST_F(InstalledTree, PackageHoldsWhatTheInstallHoldsUnderUsr) {
  for (const std::string_view tool : {"dpkg-deb", "dpkg-shlibdeps"}) {
    if (FindInPath(tool).empty()) GTEST_SKIP() << "not installed: " << tool;
  }
  // The packages go below the test's own folder but outside the prefix, so FilesBelow(prefix_)
  // does not count them and TearDown removes them.
  const fs::path packages = root_ / "packages";
  const ProgramRun pack =
      RunProgram({DRUVAN_CPACK_COMMAND, "-G", "DEB", "--config",
                  (BuildFolder() / "CPackConfig.cmake").string(), "-B", packages.string()});
  ASSERT_EQ(pack.exitCode, 0) << pack.out << pack.err;
  fs::path deb;
  for (const fs::directory_entry& entry : fs::directory_iterator(packages)) {
    if (entry.path().extension() == ".deb") deb = entry.path();
  }
  ASSERT_FALSE(deb.empty()) << pack.out;
  EXPECT_TRUE(deb.filename().string().starts_with("druvan_")) << deb;

  const ProgramRun contents = RunProgram({"dpkg-deb", "-c", deb.string()});
  ASSERT_EQ(contents.exitCode, 0) << contents.err;
  std::set<std::string> expected;
  // The fixture's install is the reference: "bin/druvan6" under the prefix must be
  // "usr/bin/druvan6" in the package, with nothing more and nothing less.
  for (const std::string& file : FilesBelow(prefix_)) expected.insert("usr/" + file);
  EXPECT_EQ(PackageFiles(contents.out), expected);

  const ProgramRun depends = RunProgram({"dpkg-deb", "-f", deb.string(), "Depends"});
  // Only the package names are looked for, as the field may also hold version bounds that vary
  // with the system.
  for (const std::string library : {"libqt6widgets6", "libqt6printsupport6", "libstdc++6"}) {
    EXPECT_NE(depends.out.find(library), std::string::npos) << depends.out;
  }
}

}  // namespace
}  // namespace install_tests
