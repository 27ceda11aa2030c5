#pragma once
// The chart painter shared by the chart view, the overview window and printing: every symbol
// that can be visible with its texts, walking each table once in column order and skipping
// what lies outside the area; the grid dots; the row and column labels.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/text_records.h"
#include "render/canvas.h"
#include "render/symbol_shapes.h"
#include "render/vector_font.h"
#include "render/view_geometry.h"

namespace model {
struct Chart;
}

namespace render {

enum class PaintMode { Screen, Overview, Print };

// No limit below: the area reaches to the last row of the grid.
inline constexpr int kNoLastRow = 1 << 20;

// Where a paint puts the grid: cell width c in device units, vertical scale a (device rows per
// column unit; 1 on screen), the device row where firstRow begins, the text factors h, w, p,
// the columns and first row shown, and the last row of which anything can show.
struct PaintArea {
  double cell = kInitialCellSize;
  double scaleY = 1;
  int top = kChartTop;
  double textHeight = kTextHeightFactor * kInitialCellSize;
  double textWidth = kTextWidthFactor * kInitialCellSize;
  double textSpacing = kTextSpacingFactor * kInitialCellSize;
  int firstColumn = 1;
  int firstRow = 1;
  int lastColumn = 31;
  int lastRow = kNoLastRow;
};

// The paint area of the chart view: its cell, text factors and origin, ColumnsAcross wide and
// visibleRows deep.
PaintArea ScreenPaintArea(const ViewState& view);

// A two-click placement waiting for its second click: an Alternative or Correction (10, 11)
// shows its start mark, an Effect or bracket (9, 16, 17) its preview.
struct PendingPlacement {
  int kind = -1;  // -1: none
  GridCell first;
  std::optional<int> secondRow;
};

// The texts a Connector's first line "TARGET:" or "GOTO:" is shown as.
struct ConnectorTexts {
  std::string target = "TARGET:";
  std::string goTo = "GOTO:";
};

struct PaintOptions {
  bool blockInProgress = false;  // marks of a block being selected show blue
  bool showColours = false;      // symbols in their palette colours
  PendingPlacement placement;
  HighlightStyle highlight;          // printed colour highlights
  ViewRepaint* view = nullptr;       // what the screen repaints over shapes; unused on paper
  std::function<void(int)> advancePrintProgress;  // print mode: progress steps
  const ConnectorTexts* connectorTexts = nullptr;  // null: Connector texts as stored
  // The link list: cleared, then one record per link text drawn, its offsets replaced by the
  // text's grid position. Null: no list is kept.
  std::vector<model::TextRecord>* linkList = nullptr;
};

// Paints the chart's symbols and texts. Always 1.
int PaintChart(Canvas& canvas, const VectorFont& font, const model::Chart& chart, PaintMode mode,
               const PaintArea& area, const PaintOptions& options);

// A dot at the centre of every visible cell of the view, with the pen in force.
void DrawGridDots(Canvas& canvas, const ViewState& view);
// The dots of `row` from fromColumn to toColumn, in black; nothing while printing.
void RedrawGridDots(Canvas& canvas, const ViewState& view, int fromColumn, int toColumn, int row);

// The names of `count` rows from area.firstRow down the left edge, in black.
void DrawRowLabels(Canvas& canvas, const VectorFont& font, const PaintArea& area, int count);
// The numbers of `count` columns from area.firstColumn (at least 1) along the top, in the pen
// in force.
void DrawColumnLabels(Canvas& canvas, const VectorFont& font, const PaintArea& area, int count);

}  // namespace render
