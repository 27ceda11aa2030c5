// --help, --version and a wrong command line on each program: answered from its table of forms
// without a window, so without a display.
#include <gtest/gtest.h>

#include "editor/shell/command_line.h"
#include "platform/command_forms.h"
#include "support/program_run.h"
#include "tests/install/installed_tree.h"
#include "viewer/viewer_forms.h"

namespace install_tests {
namespace {

using testing_support::ProgramRun;
using testing_support::RunProgram;

// The programs are run from the build folder, so no install is needed and the test does without
// the InstalledTree fixture.
TEST(UsageTest, EachProgramAnswersFromItsForms) {
  for (const platform::ProgramForms* forms : {&editor::EditorForms(), &viewer::ViewerForms()}) {
    const std::string name(forms->program);
    SCOPED_TRACE(name);
    const std::string program = (BuildFolder() / "bin" / name).string();
    const std::string usage = platform::UsageText(*forms);
    // Answers that were asked for go to standard output with exit code 0. A wrong command line
    // gives exit code 2, leaves standard output empty and writes the reason followed by the usage
    // text to the error stream. Even --version is refused when a file name follows it.
    struct Case {
      std::vector<std::string> args;
      int exitCode;
      std::string out;
      std::string err;
    } cases[] = {
        {{"--help"}, 0, platform::HelpText(*forms), ""},
        {{"--version"}, 0, name + " " + std::string(platform::ProgramVersion()) + "\n", ""},
        {{"--bogus", "plan.dv6"}, 2, "", name + ": unknown option --bogus\n" + usage},
        {{"--version", "plan.dv6"}, 2, "", name + ": --version takes no arguments\n" + usage},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.args[0]);
      std::vector<std::string> command = c.args;
      // The program's path goes in front of a copy of the arguments, so the case itself stays
      // unchanged.
      command.insert(command.begin(), program);
      const ProgramRun run = RunProgram(command);
      EXPECT_EQ(run.exitCode, c.exitCode);
      EXPECT_EQ(run.out, c.out);
      EXPECT_EQ(run.err, c.err);
    }
  }
}

}  // namespace
}  // namespace install_tests
