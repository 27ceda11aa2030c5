/*
 * Turns titles, segment heads and steps into the text records of the playscript data files. The
 * formatters only build strings; opening and writing the files is left to the callers. They copy a
 * step's text unchanged, so it has to go through OneLine first, or a raw line break would push the
 * following lines of the record out of place.
 */
#include "reports/playscript_data.h"

#include <algorithm>
#include <cstdio>

#include "model/chart.h"

namespace reports {
namespace {

constexpr std::size_t kScannedCharacters = 1000;

// The first snprintf only measures and the second writes, its closing null landing on the string's
// own. The values travel as C varargs, so pass int for %d and never a std::string.
std::string Printf(const char* format, auto... values) {
  const int n = std::snprintf(nullptr, 0, format, values...);
  std::string text(static_cast<std::size_t>(std::max(n, 0)), '\0');
  std::snprintf(text.data(), text.size() + 1, format, values...);
  return text;
}

char HiddenMark(bool hidden) { return hidden ? 'h' : ' '; }

std::string PeopleLines(const std::optional<StepPeople>& people) {
  if (!people) return {};
  return std::string(1, HiddenMark(people->actorHidden)) + "Actor: " + people->actor + "\n" +
         HiddenMark(people->locationHidden) + "Location: " + people->location + "\n";
}

}  // namespace

PlayscriptTitle ChartTitle(const model::Chart& chart) {
  const std::size_t slash = chart.path.find_last_of('/');
  return {chart.header.ProcessName, chart.header.ChartDate,
          slash == std::string::npos ? chart.path : chart.path.substr(slash + 1)};
}

std::string FormatPlayscriptTitle(std::string_view heading, const PlayscriptTitle& title) {
  return std::string(heading) + "\n" + title.processName + "\n" + title.date + "\n" +
         title.fileName + "\n";
}

std::string FormatPathStep(const PlayscriptStep& s) {
  // No blank separates these five fields, so a five-digit value touches the one before it: 7 then
  // 12345 gives "    712345".
  return s.label + Printf(" - %d\n%5d%5d%5d%5d%5d\n", s.number, s.kind, s.column, s.row, s.a, s.b) +
         s.text + "\n" + PeopleLines(s.people);
}

std::string FormatSegmentStep(const PlayscriptStep& s) {
  return s.label +
         Printf(" - %d\n%5d %5d %5d %5d %5d\n", s.number, s.kind, s.column, s.row, s.a, s.b) +
         s.text + "\n" + PeopleLines(s.people);
}

std::string FormatSegmentHead(const PlayscriptSegment& s) {
  return Printf("\nSeg#=%d    LX=%d RX=%d Y=%d\n", s.number, s.startColumn, s.endColumn, s.row) +
         "PrevActor=" + s.previousActor + "\n";
}

// A CR LF pair turns into "||", the same two characters as kLineBreakMark.
std::string OneLine(std::string text) {
  const std::size_t n = std::min(text.size(), kScannedCharacters);
  std::replace_if(
      text.begin(), text.begin() + static_cast<std::ptrdiff_t>(n),
      [](char c) { return c == '\r' || c == '\n'; }, '|');
  return text;
}

}  // namespace reports
