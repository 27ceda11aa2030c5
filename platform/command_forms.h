#pragma once
// The command-line forms of a program as one table. The help text, the usage shown for a
// wrong command line and the manual page are all written from it, and each form's row says
// what runs it, so a new form is one new row.
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform {

struct CommandForm {
  // "--dump"; empty for the program's window. An option of several words ("--report toc")
  // matches that many arguments, so that a family of forms shares its first word.
  std::string_view option;
  std::string_view arguments;    // as the usage shows them: "CHART", "IN OUT"; "[X]" is optional
  std::string_view description;  // one line, no full stop
  // Runs the form with the arguments after the option, whose count the table has already
  // checked; returns the exit code. Empty for the window, which main opens itself.
  int (*run)(std::span<const std::string> arguments) = nullptr;
};

struct ProgramForms {
  std::string_view program;            // "druvan6"
  std::string_view summary;            // the first line of the help and the manual page's name line
  std::string_view description;        // the manual page's description paragraph
  std::span<const CommandForm> forms;  // --help and --version follow on every program
};

// The version of the programs, "6.0.0".
std::string_view ProgramVersion();

// One line per form: the program, option and arguments, then the description.
std::string UsageText(const ProgramForms& program);
// The summary, the usage and what the exit codes mean.
std::string HelpText(const ProgramForms& program);
// The manual page in man(7) format.
std::string ManualPage(const ProgramForms& program);

// For a command line whose first argument is an option: runs that form (--help and --version
// write to `out`) and returns its exit code. An unknown option or a wrong number of arguments
// writes the reason and the usage to `err` and gives 2. Without an option the result is
// empty: main goes on to open the window.
std::optional<int> RunCommandForm(const ProgramForms& program, int argc, char** argv,
                                  std::ostream& out, std::ostream& err);

}  // namespace platform
