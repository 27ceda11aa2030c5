/*
 * Draws the button pictures from strokes, arcs, discs and legend icons instead of stored images.
 * DrawToolPicture chooses a case by button position, not by ToolId, and passes small picture
 * coordinates to a Sketch, which adds the picture's corner. The strokes use whatever pen is
 * selected, so black on white is set up before the switch and the caller's pen and brush are put
 * back after it. Helpers draw the connections, brackets and arrow heads that occur in several
 * variants.
 */
#include "render/tool_pictures.h"

#include <initializer_list>
#include <vector>

#include "model/symbols.h"
#include "render/pens.h"
#include "render/strokes.h"
#include "render/symbol_shapes.h"

namespace render {
namespace {

using platform::PointF;

// Draws in the picture's own coordinates, 0..19 across and down.
class Sketch {
 public:
  // Keeps a reference to the canvas, which must therefore outlive the sketch.
  Sketch(Canvas& canvas, int left, int top) : canvas_(canvas), left_(left), top_(top) {}

  // Joins neighbouring points and does not close the figure: a closed outline repeats its first
  // point, as the Label picture does with (2, 6). At least one point is required.
  void Path(std::initializer_list<PointF> points) {
    for (auto p = points.begin(); p + 1 != points.end(); ++p) {
      DrawSegment(canvas_, left_ + p->x, top_ + p->y, left_ + (p + 1)->x, top_ + (p + 1)->y);
    }
  }
  // Dashes two pixels long with two-pixel gaps.
  void Dashed(double x1, double y1, double x2, double y2) {
    DrawPlainDashedLine(canvas_, left_ + x1, top_ + y1, left_ + x2, top_ + y2, 10);
  }
  void Disc(int cx, int cy, int r) {
    const platform::Brush fill = canvas_.brush();
    canvas_.SetBrush(kBlackBrush);
    // The extra 1 makes the box 2r + 1 wide so that the centre pixel is in the middle: Disc(6, 6,
    // 2) gets a box from 4 to 9.
    canvas_.surface().Ellipse(Box(cx - r, cy - r, cx + r + 1, cy + r + 1));
    canvas_.SetBrush(fill);
  }
  // A counter-clockwise arc of the ellipse in the box from the ray through `from` to the ray
  // through `to`.
  void Arc(int x1, int y1, int x2, int y2, PointF from, PointF to) {
    canvas_.surface().Arc(Box(x1, y1, x2, y2), Shift(from), Shift(to));
  }
  void FilledPolygon(std::initializer_list<PointF> points) {
    std::vector<PointF> shifted;
    for (const PointF& p : points) shifted.push_back(Shift(p));
    const platform::Brush fill = canvas_.brush();
    canvas_.SetBrush(kBlackBrush);
    canvas_.surface().Polygon(shifted);
    canvas_.SetBrush(fill);
  }
  // Size 28 at scale 1 gives an icon 0.5 * 28 = 14 pixels across, reaching from 3 to 17 around the
  // centre 10.
  void Icon(int kind) { DrawLegendIcon(canvas_, kind, left_ + 10, top_ + 10, 1, 1, 28); }

 private:
  platform::Rect Box(int x1, int y1, int x2, int y2) const {
    return {left_ + x1, top_ + y1, left_ + x2, top_ + y2};
  }
  PointF Shift(PointF p) const { return {left_ + p.x, top_ + p.y}; }

  Canvas& canvas_;
  int left_, top_;
};

// The sideways offset (dy, dx) is perpendicular to the direction only along an axis, so one of dx
// and dy must be 0. Tip (10, 2) pointing up with (0, -1) gets barbs ending at (7, 5) and (13, 5).
void DrawArrowHead(Sketch& s, PointF tip, double dx, double dy) {
  // dx, dy: the unit direction the arrow points in; the barbs go back three pixels.
  s.Path({{tip.x - 3 * dx + 3 * dy, tip.y - 3 * dy + 3 * dx}, tip,
          {tip.x - 3 * dx - 3 * dy, tip.y - 3 * dy - 3 * dx}});
}

// Two level ends, 4 pixels long, are joined by a slant. Heights 6 and 14 lead downwards from left
// to right; 14 and 6 lead back up for the rejoining variants.
void DrawConnection(Sketch& s, bool dashed, double y1, double y2) {
  if (dashed) {
    s.Dashed(2, y1, 6, y1);
    s.Dashed(6, y1, 14, y2);
    s.Dashed(14, y2, 18, y2);
  } else {
    s.Path({{2, y1}, {6, y1}, {14, y2}, {18, y2}});
  }
}

// The sign of hook mirrors the shape: an opening bracket has its spine at 9, hooks reaching right
// to 13 and a tick from 5; a closing one has them at 11, 7 and 15.
void DrawBracket(Sketch& s, bool opening) {
  const double x = opening ? 9 : 11;
  const double hook = opening ? 4 : -4;
  s.Path({{x + hook, 2}, {x, 4}, {x, 16}, {x + hook, 18}});
  s.Path({{x - hook, 10}, {x, 10}});
}

}  // namespace

void DrawToolPicture(Canvas& canvas, int button, int left, int top) {
  if (button < 0 || button > 28) return;
  // Saved because the setup, and possibly the icons, change the selection. The range check comes
  // first, so an unknown button leaves the canvas untouched.
  const platform::Pen pen = canvas.pen();
  const platform::Brush fill = canvas.brush();
  canvas.SetPen(kBlackPen);
  canvas.SetBrush(kWhiteBrush);
  Sketch s(canvas, left, top);
  switch (button) {
    case 0:  // Label
      s.Path({{2, 6}, {2, 14}, {18, 14}, {18, 6}, {2, 6}});
      s.Path({{5, 10}, {15, 10}});
      break;
    case 1: s.Icon(model::kDoOperation); break;
    case 2: s.Icon(model::kOriginate); break;
    case 3: s.Icon(model::kAddAlter); break;
    case 4: s.Icon(model::kHandle); break;
    case 5: s.Icon(model::kTransport); break;
    case 6: s.Icon(model::kInspect); break;
    case 7:  // Inspect with Add/Alter
      // Both icons share the centre (10, 10), with Add/Alter drawn over Inspect.
      s.Icon(model::kInspect);
      s.Icon(model::kAddAlter);
      break;
    case 8: s.Icon(model::kStoreDelay); break;
    case 9: s.Icon(model::kDestroy); break;
    case 10:  // Stop/Start
      s.Path({{3, 15}, {5, 13}, {5, 7}, {7, 5}});
      s.Path({{13, 15}, {15, 13}, {15, 7}, {17, 5}});
      break;
    case 11:  // Effect
      s.Path({{2, 13}, {7, 13}, {10, 5}, {13, 13}, {18, 13}});
      break;
    case 12:  // Alternative
      DrawConnection(s, false, 6, 14);
      // The disc sits at (6, 6), where the line turns from level to slanting, and is drawn last so
      // that it covers the corner.
      s.Disc(6, 6, 2);
      break;
    case 13:  // Correction
      DrawConnection(s, true, 6, 14);
      s.Disc(6, 6, 2);
      break;
    case 14: s.Path({{2, 10}, {18, 10}}); break;
    case 15: s.Dashed(2, 10, 18, 10); break;
    case 16: DrawConnection(s, false, 14, 6); break;  // Rejoin
    case 17: DrawConnection(s, true, 14, 6); break;
    case 18: DrawBracket(s, true); break;
    case 19: DrawBracket(s, false); break;
    case 20:  // Period
      s.Path({{3, 10}, {10, 10}});
      s.Disc(12, 10, 2);
      break;
    case 21:  // Connector
      s.Path({{6, 5}, {14, 5}});
      s.Path({{6, 15}, {14, 15}});
      // Arcs run counter-clockwise, so going from top to bottom bulges left. The second arc starts
      // at the bottom and bulges right; swapping the end points would draw the opposite side.
      s.Arc(2, 5, 11, 16, {6, 5}, {6, 15});
      s.Arc(9, 5, 18, 16, {14, 15}, {14, 5});
      break;
    case 22:  // Left Bypass
      // From the top to the left of the box gives the upper left quarter, whose ends (12, 7) and
      // (7, 12) are where the two straight lines attach.
      s.Arc(7, 7, 18, 18, {12, 7}, {7, 12});
      s.Path({{7, 12}, {2, 12}});
      s.Path({{12, 7}, {18, 7}});
      break;
    case 23:  // Right Bypass
      // The mirrored bypass starts at the right and ends at the top, which gives the upper right
      // quarter.
      s.Arc(2, 7, 13, 18, {13, 12}, {8, 7});
      s.Path({{13, 12}, {18, 12}});
      s.Path({{2, 7}, {8, 7}});
      break;
    case 24:  // free text: a letter on its anchor corner
      s.Path({{3, 18}, {3, 15}, {6, 15}});
      s.Path({{7, 16}, {11, 3}, {15, 16}});
      s.Path({{8, 11}, {14, 11}});
      break;
    case 25:  // pointer
      // Unlike Path, the polygon closes itself, so the first point is not repeated.
      s.FilledPolygon({{5, 2}, {5, 15}, {8, 12}, {10, 17}, {12, 16}, {10, 11}, {14, 11}});
      break;
    case 26:  // text moving
      s.Path({{10, 2}, {10, 18}});
      s.Path({{2, 10}, {18, 10}});
      DrawArrowHead(s, {10, 2}, 0, -1);
      DrawArrowHead(s, {10, 18}, 0, 1);
      DrawArrowHead(s, {2, 10}, -1, 0);
      DrawArrowHead(s, {18, 10}, 1, 0);
      break;
    case 27:  // attribute view: a note sheet
      s.Path({{4, 2}, {4, 18}, {16, 18}, {16, 2}, {4, 2}});
      s.Path({{6, 6}, {14, 6}});
      s.Path({{6, 10}, {14, 10}});
      s.Path({{6, 14}, {12, 14}});
      break;
    case 28:  // go to connector
      s.Path({{2, 10}, {10, 10}});
      DrawArrowHead(s, {10, 10}, 1, 0);
      s.Path({{12, 6}, {15, 6}});
      s.Path({{12, 14}, {15, 14}});
      s.Arc(12, 6, 19, 15, {15, 14}, {15, 6});
      break;
  }
  canvas.SetPen(pen);
  canvas.SetBrush(fill);
}

}  // namespace render
