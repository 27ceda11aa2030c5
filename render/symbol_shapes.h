#pragma once
// The shapes of chart symbols at their grid cells: Type1 icons, Type2 lines, Type3 row
// elements and brackets, and the icons of the printed legend. The caller selects the symbol's
// pen and fill on the canvas first; strokes go through DrawStroke and DrawDashedLine.
#include "render/canvas.h"

namespace render {

// What the chart view repaints over a shape on screen: the grid dot of a cell, and the tool
// bar band when a shape has crossed into it.
class ViewRepaint {
 public:
  virtual ~ViewRepaint() = default;
  virtual void RedrawGridDot(Canvas& canvas, int column, int row) = 0;
  virtual void RedrawToolBar(Canvas& canvas) = 0;
};

// Printing with line colours shown as highlights: a black core blackHalf units to each side
// with bands colourWidth + 1 units wide of the symbol's colour. Dashed cores use dashScale
// (three times the chart view's cell size).
struct HighlightStyle {
  bool on = false;
  int blackHalf = 1;
  int colourWidth = 1;
  double dashScale = 0;
};

// The drawing frame: cell width, vertical scale (printer dots per horizontal dot; 1 on screen),
// the device row at which firstRow begins, and the first column and row shown.
struct ShapeFrame {
  double cell = 20;
  double scaleY = 1;
  int top = 26;
  int firstColumn = 1;
  int firstRow = 1;
  HighlightStyle highlight;
  ViewRepaint* view = nullptr;  // screen repaints; none on paper
};

// Kinds without a shape, and kinds above 49, draw nothing. colourIndex is the symbol's colour,
// which decides where highlights apply.
void DrawType1Symbol(Canvas& canvas, int kind, int column, int row, const ShapeFrame& frame,
                     int colourIndex = 0);
// Lines of kinds 9 to 15 between the centres of two cells.
void DrawType2Symbol(Canvas& canvas, int kind, int column1, int row1, int column2, int row2,
                     const ShapeFrame& frame, int colourIndex = 0);
// Row elements and brackets of kinds 0, 7, 16, 17 and 19; nothing at column or row below 1.
// Brackets get their highlight strokes whenever highlights are on.
void DrawType3Symbol(Canvas& canvas, int kind, int column, int row, int topRow, int bottomRow,
                     const ShapeFrame& frame);

// An icon of kind 1, 2, 3, 4, 5, 6, 8 or 22 centred at (x, y), 0.5·size·s units across.
void DrawLegendIcon(Canvas& canvas, int kind, double x, double y, double s, double a,
                    double size);

// Four strokes (x1, y1) -> (x1, y2) -> (x2, y2) -> (x2, y1) -> (x1, y1).
void DrawBox(Canvas& canvas, double x1, double y1, double x2, double y2);

}  // namespace render
