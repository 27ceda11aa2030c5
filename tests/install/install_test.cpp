// The install into a prefix: what it holds, and the installed programs at work from another
// folder.
#include <gtest/gtest.h>

#include <QMimeDatabase>
#include <fstream>
#include <map>
#include <sstream>

#include "editor/shell/command_line.h"
#include "platform/command_forms.h"
#include "support/chart_file_writer.h"
#include "support/program_run.h"
#include "tests/install/installed_tree.h"
#include "viewer/viewer_forms.h"

namespace install_tests {
namespace {

using testing_support::FindInPath;
using testing_support::ProgramRun;
using testing_support::RunProgram;

// A file that cannot be opened gives an empty string, not an error, so a page that was not
// installed shows up as a text mismatch in the test that reads it.
std::string ReadFile(const fs::path& path) {
  std::stringstream text;
  text << std::ifstream(path, std::ios::binary).rdbuf();
  return text.str();
}

// The temporary stream is closed at the end of the statement, so the contents are written out
// before a program started next reads the file. The folder must exist already.
void WriteFile(const fs::path& path, const std::string& contents) {
  std::ofstream(path, std::ios::binary) << contents;
}

// Every entry below `folder` with its size and time of change.
std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> Snapshot(
    const fs::path& folder) {
  // Keys are relative paths, and two snapshots compare equal only if the same entries exist with
  // the same sizes and times. A folder gets size 0, because file_size has no portable meaning for
  // it; its time of change still counts.
  std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> entries;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    entries[fs::relative(entry.path(), folder).string()] = {
        entry.is_regular_file() ? entry.file_size() : 0, entry.last_write_time()};
  }
  return entries;
}

// The tools a check needs; the names of those missing.
std::string Missing(std::initializer_list<std::string_view> tools) {
  // An empty result means that every tool was found. Two missing tools come out as "gio,
  // xdg-mime", in the order asked for, ready for the skip message.
  std::string missing;
  for (const std::string_view tool : tools) {
    if (FindInPath(tool).empty())
      missing += std::string(missing.empty() ? "" : ", ") + std::string(tool);
  }
  return missing;
}

// Files in `a` that `b` lacks, one a line.
std::string Difference(const std::set<std::string>& a, const std::set<std::string>& b) {
  // The check goes one way only: files of `b` that `a` lacks are not listed, so a full comparison
  // needs a second call with the arguments swapped.
  std::string lines;
  for (const std::string& file : a) {
    if (!b.contains(file)) lines += "  " + file + "\n";
  }
  return lines;
}

// Comparing the listed differences with an empty string, instead of the two sets with each other,
// makes a failure print just the files concerned.
TEST_F(InstalledTree, HoldsTheProgramsAndEveryShippedFile) {
  const std::set<std::string> installed = FilesBelow(prefix_), expected = ExpectedInstall();
  EXPECT_EQ(Difference(expected, installed), "")
      << "not installed; a file in build/bin is a shipped file without an install rule, or one a "
         "program wrote beside itself";
  EXPECT_EQ(Difference(installed, expected), "") << "installed but not expected";
}

TEST_F(InstalledTree, ProgramsWorkFromAnotherFolderAndWriteNothingUnderThePrefix) {
  const fs::path elsewhere = root_ / "elsewhere";
  fs::create_directories(elsewhere / "home");
  // Taken before the first installed program runs; a later snapshot would already include whatever
  // that program had written.
  const auto before = Snapshot(prefix_);
  // The programs found through PATH, as a user starts them, with a home of their own.
  const testing_support::RunOptions asUser = {
      .folder = elsewhere,
      .variables = {{"PATH", (prefix_ / "bin").string() + ":/usr/bin:/bin"},
                    {"HOME", (elsewhere / "home").string()},
                    {"XDG_DATA_HOME", (elsewhere / "home/data").string()}},
  };
  // An absolute path, since the programs below run with `elsewhere` as their folder and a relative
  // one would be looked up there.
  const std::string sample = (prefix_ / "share/druvan/samples/purchase_order.dv6").string();
  const fs::path builtEditor = BuildFolder() / "bin/druvan6";

  const ProgramRun dump = RunProgram({"druvan6", "--dump", sample}, asUser);
  EXPECT_EQ(dump.exitCode, 0) << dump.err;
  // The built program serves as the reference: the installed one must print the same dump for the
  // same file, though it runs from another folder and with other variables.
  EXPECT_EQ(dump.out, RunProgram({builtEditor.string(), "--dump", sample}).out);
  EXPECT_NE(dump.out.find("\"version\": 6"), std::string::npos) << dump.out;

  // The messages come from the installed catalogue, as they do beside the built program.
  WriteFile(elsewhere / "notes.dv6", "not a chart at all, only some words in a file");
  const ProgramRun notAChart = RunProgram({"druvan6", "--dump", "notes.dv6"}, asUser);
  EXPECT_EQ(notAChart.exitCode, 1);
  EXPECT_EQ(notAChart.out, "");
  // One run is given a relative path and the other an absolute one, so the messages can be equal
  // only if they do not repeat the path as it was typed.
  EXPECT_EQ(notAChart.err,
            RunProgram({builtEditor.string(), "--dump", (elsewhere / "notes.dv6").string()}).err);
  EXPECT_TRUE(notAChart.err.starts_with("15: ")) << notAChart.err;

  // The relative target is resolved against the folder of the run, so the copy must land in
  // `elsewhere` and not beside the sample under the prefix.
  const ProgramRun convert = RunProgram({"druvan6", "--convert", sample, "copy.dv6"}, asUser);
  EXPECT_EQ(convert.exitCode, 0) << convert.err;
  EXPECT_TRUE(fs::exists(elsewhere / "copy.dv6"));

  const std::string version(platform::ProgramVersion());
  for (const std::string program : {"druvan6", "druvan6view"}) {
    const ProgramRun run = RunProgram({program, "--version"}, asUser);
    EXPECT_EQ(run.exitCode, 0) << program;
    EXPECT_EQ(run.out, program + " " + version + "\n");
    EXPECT_EQ(run.err, "");
  }

  // Compared last, so it covers the dumps, the failed dump, the conversion and the version calls
  // together.
  EXPECT_EQ(Snapshot(prefix_), before);
}

// The expected text is generated here from the same tables of forms that the usage tests use, so
// an installed page that differs from them by one byte fails.
TEST_F(InstalledTree, ManualPagesAreThoseOfTheProgramsForms) {
  for (const platform::ProgramForms* forms : {&editor::EditorForms(), &viewer::ViewerForms()}) {
    const std::string name(forms->program);
    const fs::path page = prefix_ / "share/man/man1" / (name + ".1");
    EXPECT_EQ(ReadFile(page), platform::ManualPage(*forms)) << name;
    // A missing groff does not skip the test, because the comparison above has already checked
    // something; the loop goes on to the next program.
    if (FindInPath("groff").empty()) {
      std::cout << "groff is not installed: the manual pages are not formatted\n";
      continue;
    }
    // With -z groff formats the page but prints nothing, and -ww turns on all its warnings, so any
    // text on the error stream is a complaint about the page.
    const ProgramRun format = RunProgram({"groff", "-man", "-Tutf8", "-ww", "-z", page.string()});
    EXPECT_EQ(format.exitCode, 0) << name;
    EXPECT_EQ(format.err, "") << name;
  }
}

TEST_F(InstalledTree, DesktopEntriesAreValid) {
  if (const std::string missing = Missing({"desktop-file-validate"}); !missing.empty())
    GTEST_SKIP() << "not installed: " << missing;
  for (const std::string entry : {"druvan6.desktop", "druvan6view.desktop"}) {
    // The output is searched besides the exit code, so that a reported warning fails the test even
    // if the validator exits with 0.
    const ProgramRun check =
        RunProgram({"desktop-file-validate", (prefix_ / "share/applications" / entry).string()});
    EXPECT_EQ(check.exitCode, 0) << entry << check.out << check.err;
    // Hints are advice; errors and warnings are not allowed.
    EXPECT_EQ(check.out.find("error:"), std::string::npos) << check.out;
    EXPECT_EQ(check.out.find("warning:"), std::string::npos) << check.out;
  }
}

// The icon of this type is installed under the same name with the slash turned into a dash,
// application-x-druvan-chart.svg, which is how icon themes name the icons of file types.
constexpr std::string_view kChartType = "application/x-druvan-chart";

// Files the desktop must take for charts, or not.
struct TypeCase {
  std::string name;
  std::string contents;
  bool isChart;
};

// The sample is read from the prefix, so the install must be in place. The cases vary the
// extension's case and version, and one has no extension, which leaves only the contents to tell
// the type. The text file guards against a rule that takes everything for a chart.
std::vector<TypeCase> TypeCases(const fs::path& prefix) {
  testing_support::ChartFileContent old;
  old.version = 3;
  const std::vector<std::uint8_t> oldBytes = testing_support::ChartFileBytes(old);
  const std::string sample = ReadFile(prefix / "share/druvan/samples/purchase_order.dv6");
  return {
      {"sample.dv6", sample, true},
      {"OLD.DV3", std::string(oldBytes.begin(), oldBytes.end()), true},
      {"mixed.Dv5", sample, true},
      {"chart-without-extension", sample, true},  // by its signature
      {"notes.txt", "Some notes about a chart.\n", false},
  };
}

// Writes the cases into `folder` and checks `typeOf` on each.
template <typename TypeOf>
void CheckTypes(const fs::path& prefix, const fs::path& folder, TypeOf typeOf) {
  fs::create_directories(folder);
  for (const TypeCase& c : TypeCases(prefix)) {
    SCOPED_TRACE(c.name);
    WriteFile(folder / c.name, c.contents);
    // The file has to be on disk before its type is asked for, since the case without an extension
    // can be told only by reading it.
    const std::string type = typeOf(folder / c.name);
    // Only chart or not chart is compared: for notes.txt any other type passes, as the exact name
    // depends on the type database of the system.
    EXPECT_EQ(type == kChartType, c.isChart) << type;
  }
}

TEST_F(InstalledTree, ChartFilesHaveTheirTypeAndOpenInTheEditor) {
  if (const std::string missing =
          Missing({"xdg-mime", "gio", "update-mime-database", "update-desktop-database"});
      !missing.empty())
    GTEST_SKIP() << "not installed: " << missing;
  // What the package's triggers do after an install.
  ASSERT_EQ(RunProgram({"update-mime-database", (prefix_ / "share/mime").string()}).exitCode, 0);
  // This writes the cache that maps types to desktop entries, from which the default program is
  // found below, as the fresh user has chosen none.
  ASSERT_EQ(
      RunProgram({"update-desktop-database", (prefix_ / "share/applications").string()}).exitCode,
      0);
  // A desktop that knows only this prefix and the system's types, with a user of its own.
  const fs::path user = root_ / "user";
  // With GNOME as the desktop xdg-mime hands the question to gio, which is why gio is among the
  // tools required above.
  const testing_support::RunOptions desktop = {
      .variables = {{"XDG_CURRENT_DESKTOP", "GNOME"},
                    {"XDG_DATA_DIRS", (prefix_ / "share").string() + ":/usr/share"},
                    {"XDG_DATA_HOME", (user / "data").string()},
                    {"XDG_CONFIG_HOME", (user / "config").string()},
                    {"XDG_CONFIG_DIRS", (user / "config-dirs").string()},
                    {"HOME", user.string()}},
  };
  CheckTypes(prefix_, root_ / "charts", [&](const fs::path& file) {
    // xdg-mime ends its answer with a newline, which has to go before the comparison with the bare
    // type name.
    std::string type = RunProgram({"xdg-mime", "query", "filetype", file.string()}, desktop).out;
    while (!type.empty() && type.back() == '\n') type.pop_back();
    return type;
  });
  const ProgramRun handler =
      RunProgram({"xdg-mime", "query", "default", std::string(kChartType)}, desktop);
  EXPECT_EQ(handler.out, "druvan6.desktop\n") << handler.err;
}

TEST_F(InstalledTree, QtKnowsTheChartFileType) {
  // The type database is read on first use, from the data folders in XDG_DATA_DIRS.
  qputenv("XDG_DATA_DIRS", QByteArray::fromStdString((prefix_ / "share").string() + ":/usr/share"));
  // No update-mime-database is run in this test, so Qt has to take the chart type from the
  // installed share/mime/packages/druvan.xml itself.
  const QMimeDatabase types;
  ASSERT_TRUE(types.mimeTypeForName(QString::fromUtf8(kChartType)).isValid());
  CheckTypes(prefix_, root_ / "charts", [&](const fs::path& file) {
    return types.mimeTypeForFile(QString::fromStdString(file.string())).name().toStdString();
  });
}

}  // namespace
}  // namespace install_tests
