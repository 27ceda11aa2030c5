/*
 * Splits the text of a link line into the parts needed to follow it; nothing is opened here.
 * JoinedLinkText puts the full text together from the record chain, ParseTextLink cuts it into
 * type letter, caption and body, and each body parser reads the form of one link type. The
 * functions share no state, and the help and chart parsers leave a default where a part is
 * missing.
 */
#include "model/text_link.h"

#include <cctype>

#include "model/grid_pos.h"
#include "model/link_paths.h"
#include "model/link_spec.h"
#include "model/record_chain.h"
#include "model/text_store.h"

namespace model {
namespace {

constexpr std::size_t kHelpCommandFrom = 4;  // the body's fifth character
constexpr std::string_view kOwnHelpFile = "druvan.hlp";

std::string WithoutTrailingBlanks(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  return std::string(end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1));
}

std::string_view WithoutLeadingBlanks(std::string_view text) {
  const std::size_t start = text.find_first_not_of(' ');
  return start == std::string_view::npos ? std::string_view() : text.substr(start);
}

std::vector<std::string> SplitArguments(std::string_view text) {
  std::vector<std::string> arguments;
  std::string current;
  // Kept apart from `current` so that "" still yields an empty argument: a "b c" "" gives a, b c
  // and an empty one. A quote left open runs to the end of the text.
  bool inArgument = false;
  bool quoted = false;
  for (const char c : text) {
    if (c == '"') {
      quoted = !quoted;
      inArgument = true;
    } else if (c == ' ' && !quoted) {
      if (inArgument) arguments.push_back(current);
      current.clear();
      inArgument = false;
    } else {
      current += c;
      inArgument = true;
    }
  }
  if (inArgument) arguments.push_back(current);
  return arguments;
}

}  // namespace

std::string JoinedLinkText(const TextStore& store, const TextRecord& line) {
  std::string text = line.text();
  if (line.nextRec <= 0) return text;
  bool continuing = true;
  WalkChain<kMaxTextChain - 1>(store.texts, line.nextRec, [&](int, const TextRecord& r) {
    // Stays false after the first other record, so a "c" record further on, which continues a
    // different line, is not joined although the walk goes on.
    continuing = continuing && r.lineType == 'c';
    if (continuing) text += r.text();
  });
  return text;
}

bool ParseTextLink(std::string_view text, TextLink& link) {
  if (text.size() < 2 || text[1] != '[') return false;
  const std::size_t close = text.find(']', 2);
  if (close == std::string_view::npos) return false;
  link.type = text[0];
  link.caption = std::string(text.substr(2, close - 2));
  const std::size_t body = text.find_first_not_of('&', close + 1);
  link.body = body == std::string_view::npos ? std::string() : std::string(text.substr(body));
  return true;
}

HelpLink ParseHelpLink(std::string_view body) {
  HelpLink link;
  // A "+" or "#" among the first four characters belongs to the file name: a#b.hlp+kfoo gives file
  // a#b.hlp, command K and argument foo.
  const std::size_t at =
      body.size() > kHelpCommandFrom ? body.find_first_of("+#", kHelpCommandFrom) : body.npos;
  link.file = WithoutTrailingBlanks(body.substr(0, at));
  if (at == std::string_view::npos) return link;
  if (body[at] == '#') {
    link.command = '#';
    link.argument = std::string(body.substr(at + 1));
  } else if (at + 1 < body.size()) {
    link.command = static_cast<char>(std::toupper(static_cast<unsigned char>(body[at + 1])));
    link.argument = std::string(body.substr(at + 2));
  }
  return link;
}

bool IsOwnHelpFile(std::string_view written) {
  const std::string_view name = WrittenFileName(written);
  if (name.size() != kOwnHelpFile.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(name[i])) != kOwnHelpFile[i]) return false;
  return true;
}

bool ParseHelpContext(std::string_view argument, int& context) {
  long value = 0;
  bool digits = false;
  for (const char c : argument) {
    if (c == ' ') continue;
    if (c < '0' || c > '9') return false;
    digits = true;
    value = value * 10 + (c - '0');
    // Checked at each digit, so the next step stays below 1000000000 and fits even a 32-bit long.
    // `context` is set only on success.
    if (value > 99999999) return false;
  }
  if (!digits) return false;
  context = static_cast<int>(value);
  return true;
}

ChartLink ParseChartLink(std::string_view body) {
  ChartLink link;
  const std::size_t plus = body.find('+');
  link.path = WithoutTrailingBlanks(body.substr(0, plus));
  if (plus == std::string_view::npos) return link;
  std::string_view place = body.substr(plus);
  // Drops the "+" and the blanks around it. When nothing else follows, the find gives npos, and
  // the cap at size() keeps remove_prefix within the text. So "a + L:End" leaves "L:End", a label
  // named End.
  place.remove_prefix(std::min(place.find_first_not_of(" +"), place.size()));
  if (place.starts_with("L:") || place.starts_with("T:")) {
    link.place = place[0] == 'L' ? ChartLink::Place::kLabel : ChartLink::Place::kTarget;
    link.name = WithoutTrailingBlanks(place.substr(2));
  } else {
    ParseGridPos(WithoutTrailingBlanks(place), link.column, link.row);
  }
  return link;
}

// Only the outer blanks go; "+" and "#" stay part of the path.
std::string DocumentLinkPath(std::string_view body) {
  return WithoutTrailingBlanks(WithoutLeadingBlanks(body));
}

ProgramLink ParseProgramLink(std::string_view body) {
  const LinkSpec spec = SplitLinkSpec(body);
  return {spec.directory + spec.fileName, SplitArguments(spec.parameters)};
}

}  // namespace model
