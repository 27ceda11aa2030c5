/*
 * Turns one table of command-line forms into the usage text, the help, the manual page and the
 * choice of what to run. AllForms puts the two common rows behind the program's own, and both the
 * text writers and RunCommandForm work from that joined list. Words splits the option and argument
 * texts of a row, so the layout typed in the table also decides which command lines match and how
 * many arguments they may have. RunCommandForm finds the row, checks the argument count and then
 * either answers itself or calls the row's function.
 */
#include "platform/command_forms.h"

#include <algorithm>
#include <cctype>
#include <ostream>
#include <span>
#include <sstream>
#include <vector>

#ifndef DRUVAN_VERSION
#error "DRUVAN_VERSION is set by the build from the project's version"
#endif

namespace platform {
namespace {

// These two rows have no function to run; RunCommandForm recognises them by these names and
// answers them itself.
constexpr std::string_view kHelpOption = "--help";
constexpr std::string_view kVersionOption = "--version";

// The forms every program has after its own.
constexpr CommandForm kCommonForms[] = {
    {kHelpOption, "", "show this help"},
    {kVersionOption, "", "show the version"},
};

// The program's own rows stay first, which sets both the printed order and the order in which
// FindForm searches.
std::vector<CommandForm> AllForms(const ProgramForms& program) {
  std::vector<CommandForm> forms(program.forms.begin(), program.forms.end());
  forms.insert(forms.end(), std::begin(kCommonForms), std::end(kCommonForms));
  return forms;
}

// The words of an argument list; a bracketed group of words ("[--across N]") is one word.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t close = text[at] == '[' ? text.find(']', at) : std::string_view::npos;
    const std::size_t end =
        close != std::string_view::npos ? close + 1 : std::min(text.find(' ', at), text.size());
    // Two blanks in a row give an empty piece here, which is dropped.
    if (end > at) words.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return words;
}

// How many arguments a word of the list stands for: a group as many as it has words.
std::size_t ArgumentsIn(std::string_view word) {
  // Counts blanks, so "[--across N]" stands for 2 arguments and "IN" for 1.
  return static_cast<std::size_t>(std::count(word.begin(), word.end(), ' ')) + 1;
}

bool IsOptional(std::string_view word) { return word.starts_with('[') && word.ends_with(']'); }

// "--dump CHART": what follows the program's name in the usage line.
std::string FormCall(const CommandForm& form) {
  // The window's row has no option; its call is then the bare arguments, without a leading blank.
  std::string call(form.option);
  if (!call.empty() && !form.arguments.empty()) call += ' ';
  call += form.arguments;
  return call;
}

// Whether the form's option words are the first words of the command line.
bool OptionMatches(const CommandForm& form, std::span<const std::string> words) {
  const std::vector<std::string_view> optionWords = Words(form.option);
  // A row without an option never matches, and the size test keeps the comparison from reading
  // past the end of the command line.
  if (optionWords.empty() || optionWords.size() > words.size()) return false;
  return std::equal(optionWords.begin(), optionWords.end(), words.begin());
}

// The first matching row wins, so a row "--report" placed before "--report toc" would catch both.
// The result points into `forms`, which must stay alive and unchanged while it is used.
const CommandForm* FindForm(const std::vector<CommandForm>& forms,
                            std::span<const std::string> words) {
  const auto found = std::find_if(forms.begin(), forms.end(), [words](const CommandForm& f) {
    return OptionMatches(f, words);
  });
  return found == forms.end() ? nullptr : &*found;
}

// The words an unknown command line is reported by: the first, and the second too when the
// first begins a family of forms ("--report bogus").
std::string UnknownOption(const std::vector<CommandForm>& forms,
                          std::span<const std::string> words) {
  // Expects at least one word. The second word is added only when some row has a longer option
  // that starts with the first.
  const bool family = words.size() > 1 && std::any_of(forms.begin(), forms.end(),
                                                      [&](const CommandForm& f) {
                                                        return Words(f.option).size() > 1 &&
                                                               Words(f.option)[0] == words[0];
                                                      });
  return family ? words[0] + ' ' + words[1] : words[0];
}

// A bracketed group adds nothing to the least count but all its words to the most. "[--across N]
// IN OUT" gives 2 and 4, and 3 passes as well: only the number is checked here, and telling the
// arguments apart is left to the form's function.
bool TakesArgumentCount(const CommandForm& form, std::size_t count) {
  std::size_t least = 0, most = 0;
  for (const std::string_view word : Words(form.arguments)) {
    if (!IsOptional(word)) ++least;
    most += ArgumentsIn(word);
  }
  return count >= least && count <= most;
}

// Text for man(7): backslashes kept, "-" a minus sign where it is typed as such.
std::string RoffText(std::string_view text, bool minusSigns) {
  std::string out;
  for (const char c : text) {
    if (c == '\\') {
      out += "\\e";
    } else if (c == '-' && minusSigns) {
      out += "\\-";
    } else {
      out += c;
    }
  }
  // A line may not start with a control character.
  if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
  return out;
}

// "[\fICHART\fR]": argument names in italics, brackets upright.
std::string RoffArguments(std::string_view arguments) {
  std::string out;
  for (const std::string_view word : Words(arguments)) {
    if (!out.empty()) out += ' ';
    const bool optional = IsOptional(word);
    // The brackets are taken off before the name is escaped, so that they stay outside the
    // italics: "[--across N]" becomes "[\fI\-\-across N\fR]".
    const std::string_view name = optional ? word.substr(1, word.size() - 2) : word;
    if (optional) out += '[';
    out += "\\fI" + RoffText(name, true) + "\\fR";
    if (optional) out += ']';
  }
  return out;
}

std::string Sentence(std::string_view text) {
  std::string sentence(text);
  if (!sentence.empty())
    sentence[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence[0])));
  return sentence + ".";
}

// The width of a terminal that the usage is laid out for.
constexpr std::size_t kTerminalWidth = 80;
constexpr std::size_t kDescriptionIndent = 6;

// The words of `text` in lines of at most kTerminalWidth - 1 characters, each indented by
// `indent` blanks; a word longer than a line stands alone on its line.
std::string Wrapped(std::string_view text, std::size_t indent) {
  const std::string margin(indent, ' ');
  std::istringstream words{std::string(text)};
  std::string out, line, word;
  while (words >> word) {
    // Counts the margin, the line so far, a blank and the new word. With indent 6, a line of 66
    // and a word of 6 give 79 and still fit; a word of 7 gives 80 and starts a new line.
    if (!line.empty() && indent + line.size() + 1 + word.size() >= kTerminalWidth) {
      out += margin + line + '\n';
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  if (!line.empty()) out += margin + line + '\n';
  return out;
}

std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

}  // namespace

// The macro must be a string literal: the view refers to it for as long as the program runs.
std::string_view ProgramVersion() { return DRUVAN_VERSION; }

std::string UsageText(const ProgramForms& program) {
  const std::vector<CommandForm> forms = AllForms(program);
  const std::string lead = "  " + std::string(program.program) + ' ';
  std::size_t width = 0, widest = 0;
  for (const CommandForm& form : forms) {
    width = std::max(width, FormCall(form).size());
    widest = std::max(widest, form.description.size());
  }
  std::string text = "Usage:\n";
  // One column is used only if the longest call and the longest description would fit side by
  // side. For "druvan6" the lead takes 10 characters and the gap 2, which leaves 68 for the two
  // together.
  if (lead.size() + width + 2 + widest <= kTerminalWidth) {
    for (const CommandForm& form : forms) {
      std::string call = FormCall(form);
      // Padding each call to the longest one lines the descriptions up.
      call.resize(width, ' ');
      text += lead + call + "  " + std::string(form.description) + '\n';
    }
    return text;
  }
  // Too wide for one column: each form's call on its own line, its description below it.
  for (const CommandForm& form : forms)
    text += lead + FormCall(form) + '\n' + Wrapped(form.description, kDescriptionIndent);
  return text;
}

std::string HelpText(const ProgramForms& program) {
  return std::string(program.program) + ' ' + std::string(ProgramVersion()) + ": " +
         std::string(program.summary) + "\n\n" + UsageText(program) +
         "\nThe forms with an option open no window and need no display. Exit status: 0 done,\n"
         "1 failed, 2 wrong command line.\n";
}

std::string ManualPage(const ProgramForms& program) {
  const std::string name(program.program);
  const std::vector<CommandForm> forms = AllForms(program);
  std::ostringstream page;
  page << ".TH " << Upper(name) << " 1 \"\" \"druvan " << ProgramVersion()
       << "\" \"User Commands\"\n"
       << ".SH NAME\n"
       << name << " \\- " << RoffText(program.summary, false) << '\n'
       << ".SH SYNOPSIS\n";
  for (std::size_t i = 0; i < forms.size(); ++i) {
    // Without a break man would fill the forms into one paragraph.
    if (i > 0) page << ".br\n";
    page << "\\fB" << name;
    if (!forms[i].option.empty()) page << ' ' << RoffText(forms[i].option, true);
    page << "\\fR";
    if (!forms[i].arguments.empty()) page << ' ' << RoffArguments(forms[i].arguments);
    page << '\n';
  }
  page << ".SH DESCRIPTION\n" << RoffText(program.description, false) << '\n' << ".SH OPTIONS\n";
  for (const CommandForm& form : forms) {
    // .TP takes the next line as the tag and the text after it as the indented body, so the call
    // and its description must stay on separate lines.
    page << ".TP\n";
    if (!form.option.empty()) page << "\\fB" << RoffText(form.option, true) << "\\fR";
    if (!form.option.empty() && !form.arguments.empty()) page << ' ';
    page << RoffArguments(form.arguments) << '\n'
         << RoffText(Sentence(form.description), false) << '\n';
  }
  page << ".SH EXIT STATUS\n"
          "0 when done, 1 when the work failed, 2 for a wrong command line. The forms with an\n"
          "option open no window and need no display; they write their output to standard\n"
          "output and their messages to standard error.\n"
          ".SH ENVIRONMENT\n"
          ".TP\n"
          ".B WST\n"
          "The working folder for settings, scratch and report files. Without it the program\n"
          "uses \\fI~/.local/share/druvan\\fR (below \\fB$XDG_DATA_HOME\\fR when that is set).\n"
          ".SH FILES\n"
          ".TP\n"
          ".I /usr/share/druvan\n"
          "The files the programs ship with: interface texts, messages, the vector font, word\n"
          "lists, help pages and the sample chart; for a program installed elsewhere, the\n"
          "\\fIshare/druvan\\fR folder beside its \\fIbin\\fR folder.\n";
  return page.str();
}

std::optional<int> RunCommandForm(const ProgramForms& program, int argc, char** argv,
                                  std::ostream& out, std::ostream& err) {
  // An empty first argument also ends here, because its first character is the closing zero.
  if (argc < 2 || argv[1][0] != '-') return std::nullopt;
  const std::vector<std::string> words(argv + 1, argv + argc);
  const std::vector<CommandForm> forms = AllForms(program);
  const CommandForm* form = FindForm(forms, words);
  const std::string_view option = form != nullptr ? form->option : std::string_view(words[0]);
  // FindForm accepts a row only when all its option words are present, and an unknown option
  // counts as one word, so the subspan below never begins past the end.
  const std::size_t optionWords = form != nullptr ? Words(form->option).size() : 1;
  // A view into `words`, which lives until the form's function has returned.
  const std::span<const std::string> arguments = std::span(words).subspan(optionWords);
  if (form == nullptr || !TakesArgumentCount(*form, arguments.size())) {
    err << program.program << ": ";
    if (form == nullptr)
      err << "unknown option " << UnknownOption(forms, words) << '\n';
    else if (form->arguments.empty())
      err << option << " takes no arguments\n";
    else
      err << option << " takes " << form->arguments << '\n';
    err << UsageText(program);
    return 2;
  }
  // The common forms must be answered before the call below, since their function pointer is null.
  if (option == kHelpOption) {
    out << HelpText(program);
  } else if (option == kVersionOption) {
    out << program.program << ' ' << ProgramVersion() << '\n';
  } else {
    return form->run(arguments);
  }
  // Flushing first brings out write errors that buffering would hide, such as a full disk, so that
  // the exit code can report them.
  out.flush();
  return out ? 0 : 1;
}

}  // namespace platform
