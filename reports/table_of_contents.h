#pragma once
// The table of contents: every Label of the chart by its name, in alphabetical order, with its
// grid position; shown in a list the user can jump from, and saved as a text file.
#include <string>
#include <vector>

#include "model/text_records.h"

namespace model {
struct Chart;
}

namespace reports {

struct TocEntry {
  std::string name;      // the Label's name, followed by one blank
  std::string position;  // its cell as the chart names it: "C12"
  int slot = 0;          // its Type3Table slot
  int column = 0;
  int row = 0;
};

// A Label's name from its text lines: continuation lines give nothing, a link line its
// caption, a line beginning with "::" a hyphen and the rest of it, any other line its text;
// each line after the first is set off by a blank (after the hyphen of a "::" line).
std::string LabelName(const std::vector<model::TextRecord>& lines);

// Every Label of the chart, sorted by name and then position without regard to case; Labels
// that compare equal keep their column order.
std::vector<TocEntry> TableOfContents(const model::Chart& chart);

// The line the list shows: the position, blanks that line the names up in a proportional
// font (two per character the position is short of six, one more after a narrow first
// letter, one fewer after a "W"), then the name cut to 80 characters.
std::string TocDisplayLine(const TocEntry& entry);
std::vector<std::string> TocDisplayLines(const std::vector<TocEntry>& entries);

// The saved table of contents: a heading with the chart's file name and the date it was
// printed on, a blank line, then the display lines.
std::string TocReportText(const std::vector<std::string>& displayLines,
                          const std::string& chartFileName, const std::string& today);

}  // namespace reports
