#pragma once
// A text link as the user follows it: a type letter, "[", the caption shown on the chart, "]",
// any number of "&", then the body, which names what the link opens. The link line's text is
// completed by the continuation records (type "c") that follow it in its chain.
#include <string>
#include <string_view>
#include <vector>

#include "model/text_records.h"

namespace model {

struct TextStore;

// The text of a link line followed by the texts of the continuation records after it.
std::string JoinedLinkText(const TextStore& store, const TextRecord& line);

struct TextLink {
  char type = 0;  // 'H' help, 'C' chart, 'O' document, 'E' program
  std::string caption;
  std::string body;
};
// False when the second character is not "[" or no "]" follows it.
bool ParseTextLink(std::string_view text, TextLink& link);

// H: a help file, then from the body's fifth character on "+" and a command letter with its
// argument, or "#" and a context number.
struct HelpLink {
  std::string file;
  char command = 0;  // 0 none, '#', or the letter after "+" in upper case
  std::string argument;
};
HelpLink ParseHelpLink(std::string_view body);
// Whether a help link names this program's own help file ("druvan.hlp", in any folder and
// any case), which opens the program's help pages wherever the link says it was kept.
bool IsOwnHelpFile(std::string_view written);
// A context number written with blanks in it ("# 12"); false when it holds anything but
// digits and blanks, or no digit.
bool ParseHelpContext(std::string_view argument, int& context);

// C: a chart up to the next "+", then "L:" and a label, "T:" and a connector target name, or a
// grid position ((1, 1) when there is none or it does not read as one).
struct ChartLink {
  enum class Place { kCell, kLabel, kTarget };
  std::string path;
  Place place = Place::kCell;
  std::string name;
  int column = 1;
  int row = 1;
};
ChartLink ParseChartLink(std::string_view body);

// O: the document is the body.
std::string DocumentLinkPath(std::string_view body);

// E: a program and its arguments, split as a link text (SplitLinkSpec). The
// arguments are separated by blanks; double quotes keep blanks inside one argument and are
// dropped. Nothing else is special: the program gets the arguments as written.
struct ProgramLink {
  std::string program;
  std::vector<std::string> arguments;
};
ProgramLink ParseProgramLink(std::string_view body);

}  // namespace model
