/*
 * Draws the chart's symbols and the legend's icons. The symbol functions turn grid cells into
 * device geometry with CellAt, while the legend gives a centre and a size; both then choose the
 * strokes, ellipses and arcs by kind, and the step icons share DrawIcon. Thickness comes from the
 * canvas's RenderState: strokes thicken in DrawStroke, which needs drawingShape set by the caller,
 * and curves thicken as rings. On screen, symbols that reach above the frame's top have the tool
 * bar redrawn over them.
 */
#include "render/symbol_shapes.h"

#include <algorithm>
#include <cmath>

#include "model/symbols.h"
#include "render/highlight_strokes.h"
#include "render/strokes.h"

namespace render {
namespace {

using platform::PointF;
using platform::Rect;

// Rounds toward zero as DrawSegment does, so that ellipses and boxes in whole units line up with
// strokes given in fractions.
int Trunc(double v) { return static_cast<int>(std::trunc(v)); }

// A cell's centre and icon half-size, in floating-point and truncated forms.
struct CellGeometry {
  double cx = 0, cy = 0;  // centre
  double q = 0, qy = 0;   // icon half-size across and down
  int cxi = 0, cyi = 0, qi = 0, qyi = 0;
};

// With cell 44, firstColumn 1 and scaleY 1, column 3 has cx = 2.5 * 44 = 110 and q = 11. Only rows
// are shifted by top and stretched by scaleY; columns start at x = 0.
CellGeometry CellAt(const ShapeFrame& f, int column, int row) {
  const double cellY = f.cell * f.scaleY;
  CellGeometry g;
  g.cx = (column - f.firstColumn + 0.5) * f.cell;
  g.cy = (row - f.firstRow + 0.5) * cellY + f.top;
  g.q = 0.25 * f.cell;
  g.qy = 0.25 * cellY;
  g.cxi = Trunc(g.cx);
  g.cyi = Trunc(g.cy);
  g.qi = Trunc(g.q);
  g.qyi = Trunc(0.25 * f.scaleY * f.cell);
  return g;
}

Rect BoxAbout(int x, int y, int rx, int ry) { return {x - rx, y - ry, x + rx, y + ry}; }

// Needs at least one point, as the loop looks one past the first. A closed figure has to repeat
// its first point at the end.
void Polyline(Canvas& canvas, std::initializer_list<PointF> points) {
  for (auto p = points.begin(); p + 1 != points.end(); ++p) {
    DrawStroke(canvas, p->x, p->y, (p + 1)->x, (p + 1)->y);
  }
}

// --- Thickness rings -------------------------------------------------------------------

int RingCount(const RenderState& state) { return std::clamp(state.lineThickness, 0, 2); }

Rect Grown(const Rect& r, int k) { return {r.left - k, r.top - k, r.right + k, r.bottom + k}; }

// A point on a ray from the box centre moves out (k > 0) or in with the box.
PointF MovedWithBox(PointF p, const Rect& box, int k) {
  // A coordinate level with the centre stays put: in a box from 0 to 20, the point (10, 0) moves
  // to (10, -1) for k = 1. Arc ends thus keep their direction from the centre on each ring.
  const double centreX = (box.left + box.right) / 2.0;
  const double centreY = (box.top + box.bottom) / 2.0;
  const auto step = [k](double v, double centre) { return v < centre ? -k : v > centre ? k : 0; };
  return {p.x + step(p.x, centreX), p.y + step(p.y, centreY)};
}

// A box too small to show a curve: its half-size across or down is below 1.
bool TooSmall(const Rect& r) { return r.right - r.left < 2 || r.bottom - r.top < 2; }

// The box and its rings, from the largest to the smallest; draw(box, k) draws one of them.
template <class Draw>
void WithRings(int rings, const Rect& box, Draw draw) {
  // Thickness 1 gives offsets 1, 0, -1 and thickness 2 gives 2 to -2, matching the three or five
  // segments of a thick stroke. The largest must come first, because a filled ellipse drawn later
  // would cover the smaller outlines inside it.
  for (int k = rings; k >= -rings; --k) {
    const Rect ring = Grown(box, k);
    if (!TooSmall(ring)) draw(ring, k);
  }
}

void RingedEllipse(Canvas& canvas, const Rect& box, int rings) {
  WithRings(rings, box, [&](const Rect& ring, int) { canvas.surface().Ellipse(ring); });
}

void RingedArc(Canvas& canvas, const Rect& box, PointF start, PointF end, int rings) {
  WithRings(rings, box, [&](const Rect& ring, int k) {
    canvas.surface().Arc(ring, MovedWithBox(start, box, k), MovedWithBox(end, box, k));
  });
}

// Runs draw() with `brush` as the fill, then selects the canvas's own fill again.
template <class Draw>
void WithBrush(Canvas& canvas, const platform::Brush& brush, Draw draw) {
  const platform::Brush fill = canvas.brush();
  canvas.SetBrush(brush);
  draw();
  canvas.SetBrush(fill);
}

// A radius that truncates to 0 draws nothing, so small dots disappear at small scales.
void SolidEllipse(Canvas& canvas, int x, int y, int rx, int ry) {
  if (rx >= 1 && ry >= 1) canvas.surface().Ellipse(BoxAbout(x, y, rx, ry));
}

// --- Type1 icons, shared with the legend -----------------------------------------------

struct Icon {
  CellGeometry g;
  double scaleY = 1;
  int innerRx = 0, innerRy = 0;  // Originate's inner circle
  double shortStrokeFactor = 0.9;  // Add/Alter's two short strokes
  // Stays 0 in the legend, whose circles are single outlines.
  int rings = 0;
  bool legend = false;
};

// The white fill also hides whatever was drawn inside the circle before, so strokes belonging
// inside it have to follow.
void WhiteCircle(Canvas& canvas, const Icon& icon) {
  const CellGeometry& g = icon.g;
  WithBrush(canvas, kWhiteBrush,
            [&] { RingedEllipse(canvas, BoxAbout(g.cxi, g.cyi, g.qi, g.qyi), icon.rings); });
}

// The legend fills its solid circles black; on the chart they take the symbol fill.
void SolidIconEllipse(Canvas& canvas, const Icon& icon, int x, int y, int rx, int ry) {
  if (icon.legend) {
    WithBrush(canvas, kBlackBrush, [&] { SolidEllipse(canvas, x, y, rx, ry); });
  } else {
    SolidEllipse(canvas, x, y, rx, ry);
  }
}

void DrawOriginate(Canvas& canvas, const Icon& icon) {
  WhiteCircle(canvas, icon);
  SolidIconEllipse(canvas, icon, icon.g.cxi, icon.g.cyi, icon.innerRx, icon.innerRy);
}

void DrawAddAlter(Canvas& canvas, const Icon& icon) {
  WhiteCircle(canvas, icon);
  const CellGeometry& g = icon.g;
  const double a = icon.scaleY;
  // Three parallel diagonals, the long one through the centre with its ends 0.9 q away. The short
  // ones mirror each other across it, their ends shortStrokeFactor * q from the centre: for q = 11
  // and 0.9, d is 7.0, s is 2.56 and k is 9.56. Vertical parts are multiplied by a, so the strokes
  // follow a stretched circle.
  const double d = 0.7071 * g.q * 0.9;
  const double s = 0.25882 * g.q * icon.shortStrokeFactor;
  const double k = 0.96592 * g.q * icon.shortStrokeFactor;
  DrawStroke(canvas, g.cx + d, g.cy - d * a, g.cx - d, g.cy + d * a);
  DrawStroke(canvas, g.cx + k, g.cy - s * a, g.cx - s, g.cy + k * a);
  DrawStroke(canvas, g.cx + s, g.cy - k * a, g.cx - k, g.cy + s * a);
}

// The outline of an arrow pointing right: the shaft fills the left half at half height, the head
// the right half at full height.
void DrawTransport(Canvas& canvas, const CellGeometry& g) {
  const PointF first{g.cx - g.q, g.cy - 0.5 * g.qy};
  Polyline(canvas, {first,
                    {g.cx, g.cy - 0.5 * g.qy},
                    {g.cx, g.cy - g.qy},
                    {g.cx + g.q, g.cy},
                    {g.cx, g.cy + g.qy},
                    {g.cx, g.cy + 0.5 * g.qy},
                    {g.cx - g.q, g.cy + 0.5 * g.qy},
                    first});
}

void DrawInspect(Canvas& canvas, const Icon& icon) {
  const CellGeometry& g = icon.g;
  if (icon.legend) {
    WithBrush(canvas, kWhiteBrush,
              [&] { canvas.surface().Rectangle(BoxAbout(g.cxi, g.cyi, g.qi, g.qyi)); });
  } else {
    // On the chart the box is made of strokes, so it thickens in print and leaves its inside
    // unfilled, unlike the legend's white rectangle.
    DrawBox(canvas, g.cxi - g.qi, g.cyi - g.qyi, g.cxi + g.qi - 1, g.cyi + g.qyi);
  }
}

void DrawStoreDelay(Canvas& canvas, const CellGeometry& g, const HighlightStyle* highlight) {
  const PointF first{g.cx - g.q, g.cy - g.qy};
  Polyline(canvas, {first, {g.cx + g.q, g.cy - g.qy}, {g.cx, g.cy + g.qy}, first});
  // At mid-height the triangle's sides are 0.5 q from the centre, so the two stubs run from the
  // icon's edge exactly to them.
  DrawStroke(canvas, g.cx - g.q, g.cy, g.cx - 0.5 * g.q, g.cy);
  DrawStroke(canvas, g.cx + 0.5 * g.q, g.cy, g.cx + g.q, g.cy);
  if (highlight == nullptr) return;
  // The band runs through the middle; the triangle's inside is covered again, edge and all, so
  // that only the two stubs show it.
  DrawHighlightLine(canvas, Trunc(g.cx - g.q), Trunc(g.cx + g.q), g.cyi, g.cyi,
                    highlight->blackHalf, highlight->colourWidth, model::kStoreDelay);
  // The cover is pulled in by 2 units so that the triangle's own outline stays visible around it.
  const PointF inside[] = {{std::trunc(g.cx - g.q + 2), std::trunc(g.cy - g.qy + 2)},
                           {std::trunc(g.cx + g.q - 2), std::trunc(g.cy - g.qy + 2)},
                           {std::trunc(g.cx), std::trunc(g.cy + g.qy - 2)},
                           {std::trunc(g.cx - g.q + 2), std::trunc(g.cy - g.qy + 2)}};
  const platform::Pen pen = canvas.pen();
  canvas.SetPen(kWhitePen);
  WithBrush(canvas, kWhiteBrush, [&] { canvas.surface().Polygon(inside); });
  canvas.SetPen(pen);
}

// One open path: the top edge, a zigzag falling 0.4 qy per full crossing, a half crossing to the
// centre that falls 0.2 qy, and a straight drop to the bottom.
void DrawDestroy(Canvas& canvas, const CellGeometry& g) {
  Polyline(canvas, {{g.cx - g.q, g.cy - g.qy},
                    {g.cx + g.q, g.cy - g.qy},
                    {g.cx - g.q, g.cy - 0.6 * g.qy},
                    {g.cx + g.q, g.cy - 0.2 * g.qy},
                    {g.cx - g.q, g.cy + 0.2 * g.qy},
                    {g.cx, g.cy + 0.4 * g.qy},
                    {g.cx, g.cy + g.qy}});
}

void DrawPeriod(Canvas& canvas, const CellGeometry& g, const ShapeFrame& f) {
  DrawStroke(canvas, g.cx - g.q, g.cy, g.cx, g.cy);
  if (f.highlight.on) {
    DrawHighlightLine(canvas, Trunc(g.cx - g.q), Trunc(g.cx), g.cyi, g.cyi, f.highlight.blackHalf,
                      f.highlight.colourWidth, model::kPeriod);
  }
  // The dot sits at the icon's right edge, apart from the stroke that ends at the centre. With a
  // cell of 12 its radius is 0.96, truncated to 0, and no dot appears.
  SolidEllipse(canvas, g.cxi + g.qi, g.cyi, Trunc(0.08 * f.cell), Trunc(0.08 * f.scaleY * f.cell));
}

// A Bypass: a quarter arc that leaves the cell centre upwards, and a stub on the other side.
void DrawBypass(Canvas& canvas, const CellGeometry& g, bool left, int rings) {
  // The arc's box lies beside the cell centre, which is the middle of one of its sides. For cxi =
  // 110 and qi = 11 a left bypass uses x 110 to 132 and runs from the box's top middle to its left
  // middle. The right one swaps start and end, since arcs run in one direction. Below a half-size
  // of 2 just the stub is drawn.
  if (g.qi >= 2 && g.qyi >= 2) {
    const PointF centre{double(g.cxi), double(g.cyi)};
    if (left) {
      const Rect box{g.cxi, g.cyi - g.qyi, g.cxi + 2 * g.qi, g.cyi + g.qyi};
      RingedArc(canvas, box, {double(g.cxi + g.qi), double(g.cyi - g.qyi)}, centre, rings);
    } else {
      const Rect box{g.cxi - 2 * g.qi, g.cyi - g.qyi, g.cxi, g.cyi + g.qyi};
      RingedArc(canvas, box, centre, {double(g.cxi - g.qi), double(g.cyi - g.qyi)}, rings);
    }
  }
  DrawStroke(canvas, g.cx, g.cy, left ? g.cx - g.q : g.cx + g.q, g.cy);
}

void DrawIcon(Canvas& canvas, int kind, const Icon& icon) {
  const CellGeometry& g = icon.g;
  switch (kind) {
    case model::kOriginate: DrawOriginate(canvas, icon); break;
    case model::kAddAlter: DrawAddAlter(canvas, icon); break;
    case model::kHandle: WhiteCircle(canvas, icon); break;
    case model::kTransport: DrawTransport(canvas, g); break;
    case model::kInspect: DrawInspect(canvas, icon); break;
    // No highlight here: the legend shows none, and DrawType1Symbol handles this kind itself
    // before it would get to this function.
    case model::kStoreDelay: DrawStoreDelay(canvas, g, nullptr); break;
    case model::kDestroy: DrawDestroy(canvas, g); break;
    case model::kDoOperation:
      if (g.qi >= 1 && g.qyi >= 1) SolidIconEllipse(canvas, icon, g.cxi, g.cyi, g.qi, g.qyi);
      break;
    default: break;
  }
}

}  // namespace

// Draws four strokes and fills nothing; x2 and y2 are the coordinates of the far sides themselves.
void DrawBox(Canvas& canvas, double x1, double y1, double x2, double y2) {
  Polyline(canvas, {{x1, y1}, {x1, y2}, {x2, y2}, {x2, y1}, {x1, y1}});
}

void DrawType1Symbol(Canvas& canvas, int kind, int column, int row, const ShapeFrame& frame,
                     int colourIndex) {
  // Relies on the numeric order of the kinds: those above kInspectAddAlter are not drawn here.
  if (kind > model::kInspectAddAlter) return;
  Icon icon;
  icon.g = CellAt(frame, column, row);
  icon.scaleY = frame.scaleY;
  icon.innerRx = Trunc(0.15 * frame.cell);
  icon.innerRy = Trunc(0.15 * frame.scaleY * frame.cell);
  icon.rings = RingCount(canvas.state());
  const CellGeometry& g = icon.g;
  switch (kind) {
    case model::kHandle:
      WhiteCircle(canvas, icon);
      // The white circle has covered the grid dot of its cell, so the view draws it again, on
      // screen only.
      if (!canvas.state().printing && frame.view) frame.view->RedrawGridDot(canvas, column, row);
      break;
    case model::kStoreDelay:
      // A symbol with colour index 0 gets no band even when highlights are on.
      DrawStoreDelay(canvas, g, frame.highlight.on && colourIndex != 0 ? &frame.highlight : nullptr);
      break;
    case model::kPeriod: DrawPeriod(canvas, g, frame); break;
    case model::kLeftBypass: DrawBypass(canvas, g, true, icon.rings); break;
    case model::kRightBypass: DrawBypass(canvas, g, false, icon.rings); break;
    case model::kFreeText:
    case model::kFreeTextDeletedOnPrint:
      Polyline(canvas, {{g.cx, g.cy + g.qy}, {g.cx, g.cy}, {g.cx + g.q, g.cy}});
      break;
    case model::kInspectAddAlter:
      // The box has to come first, so that the white circle and its strokes lie on top.
      DrawIcon(canvas, model::kInspect, icon);
      DrawIcon(canvas, model::kAddAlter, icon);
      break;
    default: DrawIcon(canvas, kind, icon); break;
  }
}

void DrawLegendIcon(Canvas& canvas, int kind, double x, double y, double s, double a,
                    double size) {
  switch (kind) {
    case model::kOriginate: case model::kAddAlter: case model::kHandle: case model::kTransport:
    case model::kInspect: case model::kStoreDelay: case model::kDestroy: case model::kDoOperation:
      break;
    default: return;
  }
  const double r = 0.25 * size * s;
  Icon icon;
  icon.legend = true;
  icon.scaleY = a;
  icon.g.cx = x;
  icon.g.cy = y;
  icon.g.q = r;
  icon.g.qy = r * a;
  icon.g.cxi = Trunc(x);
  icon.g.cyi = Trunc(y);
  icon.g.qi = Trunc(r);
  // Derived from the truncated half-width, whereas CellAt truncates the scaled value: for r = 11.9
  // and a = 1.5 this gives 16, not 17. innerRy follows the same rule.
  icon.g.qyi = Trunc(icon.g.qi * a);
  icon.innerRx = Trunc(0.15 * size * s);
  icon.innerRy = Trunc(icon.innerRx * a);
  icon.shortStrokeFactor = 0.85;
  DrawIcon(canvas, kind, icon);
}

void DrawType2Symbol(Canvas& canvas, int kind, int column1, int row1, int column2, int row2,
                     const ShapeFrame& frame, int colourIndex) {
  if (kind < model::kEffect || kind > model::kDottedRejoin) return;
  const CellGeometry start = CellAt(frame, column1, row1);
  const CellGeometry end = CellAt(frame, column2, row2);
  const double c = frame.cell;
  const double q = start.q;
  const double x1 = start.cx, y1 = start.cy, x2 = end.cx, y2 = end.cy;
  const HighlightStyle& hl = frame.highlight;
  // Highlights replace the strokes of coloured lines; a line whose pen is black has no colour
  // to show and keeps its plain strokes.
  const bool highlighted = hl.on && colourIndex != 0 && canvas.pen() != kBlackPen;
  // The highlight functions take both x values first and then both y values, unlike DrawStroke,
  // which takes point by point.
  const auto solid = [&](double ax, double ay, double bx, double by) {
    if (highlighted) {
      DrawHighlightLine(canvas, Trunc(ax), Trunc(bx), Trunc(ay), Trunc(by), hl.blackHalf,
                        hl.colourWidth, kind);
    } else {
      DrawStroke(canvas, ax, ay, bx, by);
    }
  };
  const auto dashed = [&](double ax, double ay, double bx, double by) {
    if (highlighted) {
      DrawHighlightDashedLine(canvas, Trunc(ax), Trunc(bx), Trunc(ay), Trunc(by), hl.blackHalf,
                              hl.colourWidth, hl.dashScale);
    } else {
      DrawDashedLine(canvas, ax, ay, bx, by, c);
    }
  };
  // The connection lines leave their first cell with a stub, slant to the next column and land
  // with a quarter-cell stub.
  const auto connection = [&](bool firstDashed, bool slantDashed, bool lastDashed) {
    const auto draw = [&](bool isDashed, double ax, double ay, double bx, double by) {
      isDashed ? dashed(ax, ay, bx, by) : solid(ax, ay, bx, by);
    };
    // Always one column wide: column2 plays no part, and row2 enters through y2. With cell 44 and
    // x1 = 110 the line passes x = 99, 110, 154 and 165.
    draw(firstDashed, x1 - q, y1, x1, y1);
    draw(slantDashed, x1, y1, x1 + c, y2);
    draw(lastDashed, x1 + c, y2, x1 + 1.25 * c, y2);
  };
  const auto startDot = [&] {
    const auto dot = [&] {
      SolidEllipse(canvas, Trunc(x1), Trunc(y1), Trunc(0.12 * c), Trunc(0.12 * c * frame.scaleY));
    };
    // With highlights on, the dot is black whatever the symbol fill is, as are the cores of the
    // highlighted lines.
    if (hl.on) {
      WithBrush(canvas, kBlackBrush, dot);
    } else {
      dot();
    }
  };

  // The smallest y, meaning the highest point on the page, for the tool bar test at the end.
  double lowestY = std::min(y1, y2);
  switch (kind) {
    case model::kEffect: {
      // The peak stops at the near edge of an icon in the target cell: its bottom when the target
      // is above or level, its top when below. A highlighted peak stands over the start column
      // instead of leaning toward the target.
      const double t = y2 <= y1 ? y2 + end.qy : y2 - end.qy;
      const double peakX = highlighted ? x1 : x2;
      solid(x1 - q, y1, x1 - 0.125 * c, y1);
      solid(x1 + 0.125 * c, y1, x1 + q, y1);
      solid(x1 - 0.125 * c, y1, peakX, t);
      solid(peakX, t, x1 + 0.125 * c, y1);
      lowestY = std::min(y1, t);
      break;
    }
    case model::kAlternative:
      connection(false, false, false);
      startDot();
      break;
    case model::kCorrection:
      // The first stub is solid unless highlighted, when the whole line is dashed; kDottedRejoin
      // does the same with its last stub.
      connection(highlighted, true, true);
      startDot();
      break;
    case model::kSolidLine: {
      // Within one column the line crosses the cell from icon edge to icon edge. Otherwise it
      // fills the gap between icons: columns 3 to 5 with cell 44 give x = 121 to 187. An end
      // column left of the start draws nothing.
      const bool sameColumn = column1 == column2;
      const double from = sameColumn ? x1 - q : x1 + q;
      const double to = sameColumn ? x1 + q : x2 - q;
      if (from < to) solid(from, y1, to, y1);
      return;
    }
    case model::kDottedLine:
      // Unlike the solid line, a dotted one whose two columns are the same draws nothing.
      if (x1 + q < x2 - q) dashed(x1 + q, y1, x2 - q, y1);
      return;
    case model::kRejoin: connection(false, false, false); break;
    case model::kDottedRejoin: connection(true, true, highlighted); break;
  }
  if (!canvas.state().printing && frame.view && lowestY < frame.top) {
    frame.view->RedrawToolBar(canvas);
  }
}

void DrawType3Symbol(Canvas& canvas, int kind, int column, int row, int topRow, int bottomRow,
                     const ShapeFrame& frame) {
  if (column < 1 || row < 1) return;
  const CellGeometry g = CellAt(frame, column, row);
  const double c = frame.cell;
  const double cellY = c * frame.scaleY;
  const double x = g.cx, y = g.cy, q = g.q, qy = g.qy;
  switch (kind) {
    case model::kLabel: {
      // With cell 44 and the centre at 110, the box runs from x = 99 to 110 + 99 - 2 = 207, two
      // units short of where a line from two columns on starts.
      const int halfHeight = Trunc(0.4 * cellY);
      DrawBox(canvas, g.cxi - g.qi, g.cyi - halfHeight, g.cxi + Trunc(2.25 * c) - 2,
              g.cyi + halfHeight);
      break;
    }
    case model::kStopStart: {
      // The same bent mark is drawn twice, the second 2 c + 2 q further right, so the pair
      // encloses the symbol's three cells.
      Polyline(canvas, {{x - 1.5 * q, y + 1.5 * qy}, {x - q, y + qy}, {x - q, y - qy},
                        {x - 0.5 * q, y - 1.5 * qy}});
      const double xr = x + 2 * c;
      Polyline(canvas, {{xr + 0.5 * q, y + 1.5 * qy}, {xr + q, y + qy}, {xr + q, y - qy},
                        {xr + 1.5 * q, y - 1.5 * qy}});
      break;
    }
    case model::kOpeningBracket:
    case model::kClosingBracket: {
      // The spine spans topRow to bottomRow, while row places just the small tick. The sign of
      // hook turns the ends right for an opening bracket and left for a closing one; the tick
      // points the other way.
      const double yT = CellAt(frame, column, topRow).cy;
      const double yB = CellAt(frame, column, bottomRow).cy;
      const double hook = kind == model::kOpeningBracket ? q : -q;
      const HighlightStyle& hl = frame.highlight;
      const auto stroke = [&](double ax, double ay, double bx, double by) {
        DrawStroke(canvas, ax, ay, bx, by);
        // The band is added over the plain stroke, not drawn in its place as for lines, and
        // depends on neither colour nor pen.
        if (hl.on) {
          DrawHighlightLine(canvas, Trunc(ax), Trunc(bx), Trunc(ay), Trunc(by), hl.blackHalf,
                            hl.colourWidth, kind);
        }
      };
      stroke(x, yT, x, yB);
      stroke(x, yB, x + hook, yB + qy);
      stroke(x, yT, x + hook, yT - qy);
      stroke(x - hook, y, x, y);
      // The upper hook ends at yT - qy, the bracket's highest point.
      if (!canvas.state().printing && frame.view && yT - qy < frame.top) {
        frame.view->RedrawToolBar(canvas);
      }
      break;
    }
    case model::kConnector: {
      DrawStroke(canvas, x, y + qy, x + 2 * c, y + qy);
      DrawStroke(canvas, x, y - qy, x + 2 * c, y - qy);
      // The arcs need a half-size of 2; below that the two horizontal lines stand alone.
      if (g.qi >= 2 && g.qyi >= 2) {
        const int rings = RingCount(canvas.state());
        const int up = g.cyi - g.qyi, down = g.cyi + g.qyi;
        const auto box = [&](int xc) { return Rect{xc - g.qi, up, xc + g.qi, down + 1}; };
        // From top to bottom the arc is the left half of its ellipse; the one below goes from
        // bottom to top for the right half, so the two close the ends of the lines.
        RingedArc(canvas, box(g.cxi), {double(g.cxi), double(up)}, {double(g.cxi), double(down)},
                  rings);
        const int xe = g.cxi + Trunc(2 * c);
        RingedArc(canvas, box(xe), {double(xe), double(down)}, {double(xe), double(up)}, rings);
      }
      break;
    }
    default: break;
  }
}

}  // namespace render
