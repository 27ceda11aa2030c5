#pragma once
// What the text view window shows after a click: in the trace mode the texts of the element
// heading the clicked symbol's row, in the view mode the clicked symbol's own texts.
#include <optional>
#include <string>
#include <vector>

#include "model/chart.h"
#include "render/view_geometry.h"

namespace viewer {

// Lines written into the window; it shows the first seven.
inline constexpr int kWrittenLines = 18;

struct TextViewContent {
  std::string heading;             // Windows-1252
  std::vector<std::string> lines;  // at most kWrittenLines, Windows-1252
  // Trace: the element found, where Go To leads.
  std::optional<render::GridCell> foundCell;
  // View: the window's title.
  std::string title;
};

// A trace to label from the click (label_trace.h).
TextViewContent TraceContent(const model::Chart& chart, const render::CellPoint& click);

// The texts of the symbol the click designates.
TextViewContent ViewContent(const model::Chart& chart, const render::CellPoint& click);

// A cell as the headings write it: the row's letters, a blank second letter for rows up to
// 26, and the column in four places ("G    3").
std::string HeadingCell(int column, int row);

}  // namespace viewer
