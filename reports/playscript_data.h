#pragma once
// The playscript data files the editor writes in WorkDir for the playscript program: DrvPsc.dat
// for the steps of one path, plwhole.dat for every segment of a segment group. Both are text in
// Windows-1252: a heading line, three title lines (process name, chart date, chart file name),
// then the steps, each a record of a few lines. The program reads the same records.
#include <optional>
#include <string>
#include <string_view>

#include "reports/playscript_texts.h"

namespace model {
struct Chart;
}

namespace reports {

inline constexpr std::string_view kPlayscriptDataFile = "DrvPsc.dat";
inline constexpr std::string_view kMultiPathDataFile = "plwhole.dat";
inline constexpr std::string_view kPlayscriptHeading =
    "Version 6 Druvan Rarozodi Software Playscript";
// The multi-path heading ends in a blank.
inline constexpr std::string_view kMultiPathHeading =
    "Version 6 Druvan Rarozodi Software Playscript MultiPath ";

// The two-character codes at the start of an action text, as the attribute dialogs set them.
inline constexpr std::string_view kCodeInclude = "  ";
inline constexpr std::string_view kCodeLeaveOut = "XX";
inline constexpr std::string_view kCodeNoButton = "++";
inline constexpr std::string_view kCodeCombine = "<<";
inline constexpr std::string_view kCodeTrigger = "**";
// "||" stands for a line break in an action text; "|~" + name + "|~" in front of it names the
// item a step hands over to.
inline constexpr std::string_view kLineBreakMark = "||";
inline constexpr std::string_view kHandOverMark = "|~";

struct PlayscriptTitle {
  std::string processName;
  std::string date;
  std::string fileName;
  friend bool operator==(const PlayscriptTitle&, const PlayscriptTitle&) = default;
};
// The chart's process name, date and file name (without its folder).
PlayscriptTitle ChartTitle(const model::Chart& chart);

// One step. In DrvPsc.dat `label` is the group label (the group number right-aligned in two,
// then its letter or a blank) and `number` the step's sequence number; in plwhole.dat `label`
// is the segment number and `number` the element's place in it, from 0. a and b are a line's
// second end or a row element's rows, 0 for a symbol (and b 999 for a step that hands over).
struct PlayscriptStep {
  std::string label;
  int number = 0;
  int kind = 0;
  int column = 0;
  int row = 0;
  int a = 0;
  int b = 0;
  std::string text;                  // one line: its CR and LF are written as "|"
  std::optional<StepPeople> people;  // the actor and location lines, where the step has them
  friend bool operator==(const PlayscriptStep&, const PlayscriptStep&) = default;
};

// A segment of plwhole.dat: its number, first and last column, row, and the actor in effect
// where it begins.
struct PlayscriptSegment {
  int number = 0;
  int startColumn = 0;
  int endColumn = 0;
  int row = 0;
  std::string previousActor;
  friend bool operator==(const PlayscriptSegment&, const PlayscriptSegment&) = default;
};

// The records, each with its line ends.
std::string FormatPlayscriptTitle(std::string_view heading, const PlayscriptTitle& title);
std::string FormatPathStep(const PlayscriptStep& step);     // DrvPsc.dat
std::string FormatSegmentStep(const PlayscriptStep& step);  // plwhole.dat
std::string FormatSegmentHead(const PlayscriptSegment& segment);

// The text with every CR and LF among its first 1000 characters written as "|".
std::string OneLine(std::string text);

}  // namespace reports
