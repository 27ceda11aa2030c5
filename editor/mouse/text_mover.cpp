/*
 * Lets one symbol's text be dragged line by line or as a whole. PickUp stores the symbol's anchor
 * and the record index of each text line, and the later steps work from these. StartDrag chooses a
 * target and saves the text's state for Undo, DragTo adds offsets straight into the chart's
 * records, and EndDrag journals the result. Handle positions are not stored: HandleAt derives them
 * from the records whenever hit testing, dragging or drawing needs them, so the three agree.
 */
#include "editor/mouse/text_mover.h"

#include <cmath>

#include "model/chart.h"
#include "model/kind_roles.h"
#include "model/record_chain.h"
#include "model/symbol_refs.h"
#include "model/text_placement.h"
#include "model/text_store.h"
#include "model/undo_journal.h"
#include "render/pens.h"

namespace editor {
namespace {

constexpr double kHandleLeft = 0.075;  // a line's handle sits this far left of and below
constexpr double kHandleDown = 0.075;  // where its text starts, in cells
constexpr double kWholeTextRise = 0.15;  // the whole-text handle stands above line 0's middle
constexpr double kWholeTextStroke = 0.15;
constexpr int kHandleRadius = 2;
constexpr int kHitDistance = 3;
constexpr double kOutlineAbove = 0.28;  // a dragged line's outline, from its handle, in cells
constexpr double kOutlineBelow = 0.1;

int Trunc(double v) { return static_cast<int>(v); }
// A handle's pixel: offsets are 32-bit floats, so a position that should fall on a pixel
// boundary may come a hair short of it; it still counts as that pixel, and a handle then
// lands where the pointer put it.
int Pixel(double v) { return static_cast<int>(std::floor(v + 1e-3)); }

// Where a symbol's text offsets count from: a step's or row element's cell, a bracket's top,
// a branch line's far end, any other line's first end.
bool TextAnchorOf(const model::Chart& chart, int kind, int slot, double& column, double& row) {
  // The kind decides which table `slot` indexes, so the two must belong together. A branch line
  // with column1 4 and row2 9 gives the anchor column 5, row 9; another line with column1 4 and
  // row1 2 gives 4, 2.
  switch (model::KindTableMap(kind)) {
    case 1: {
      const model::Type1Symbol& s = chart.Type1Table[slot];
      column = s.column;
      row = s.row;
      return true;
    }
    case 2: {
      const model::Type2Symbol& l = chart.Type2Table[slot];
      const bool fromEnd = model::IsBranchLine(l.kind);
      column = fromEnd ? l.column1 + 1.0 : l.column1;
      row = fromEnd ? l.row2 : l.row1;
      return true;
    }
    case 3: {
      const model::Type3Symbol& e = chart.Type3Table[slot];
      column = e.column;
      row = model::IsBracket(e.kind) ? e.topRow : e.row;
      return true;
    }
    default: return false;
  }
}

}  // namespace

// The reset comes first, so a refused pick-up also drops the text held before. The members are
// filled only after the last check, which keeps pickedUp() false on every early return and means a
// picked-up text has at least one line.
bool TextMover::PickUp(const model::Chart& chart, const render::ViewState&, int kind, int slot) {
  *this = {};
  const int textRef = model::TextRefOfKind(chart, kind, slot);
  if (textRef < 0) return false;
  double column = 0, row = 0;
  if (!TextAnchorOf(chart, kind, slot, column, row)) return false;
  std::vector<Line> lines;
  model::WalkChain<model::kMaxTextChain>(
      chart.text.texts, textRef, [&](int record, const model::TextRecord& t) {
        // Lines without a handle are still listed: they can't be dragged alone, but a whole-text
        // drag must move their records too.
        lines.push_back({record, t.lineType != 'c' && !t.text().empty()});
      });
  if (lines.empty()) return false;
  kind_ = kind;
  slot_ = slot;
  anchorColumn_ = column;
  anchorRow_ = row;
  lines_ = std::move(lines);
  return true;
}

// The width is in cells, so callers multiply by the cell size. Without a text measure each
// character counts as one width factor plus one spacing factor.
double TextMover::LineWidth(const model::Chart& chart, int line) const {
  const model::TextRecord& t = chart.text.texts[lines_[line].record];
  if (chart.measure != nullptr) {
    return chart.measure->WidthInCells(t.text(), t.lineType, render::kTextWidthFactor,
                                       render::kTextSpacingFactor);
  }
  return t.text().size() * (render::kTextWidthFactor + render::kTextSpacingFactor);
}

platform::PointF TextMover::HandleAt(const model::Chart& chart, const render::ViewState& view,
                                     int target) const {
  const double c = view.cellSize;
  const int line = target == kWholeText ? 0 : target;
  const model::TextRecord& t = chart.text.texts[lines_[line].record];
  // With anchor column 3, dx 0, view origin column 1 and 40-pixel cells this is (3 + 0.5 - 0.075 -
  // 1) * 40 = 97. The vertical position works the same way, with chartTop added after rounding.
  const double x = Pixel((anchorColumn_ + t.dx + 0.5 - kHandleLeft - view.ViewOrigin.column) * c);
  const double y =
      Pixel((anchorRow_ + t.dy + 0.5 + kHandleDown - view.ViewOrigin.row) * c) + view.chartTop;
  if (target != kWholeText) return {x, y};
  return {Pixel(x + LineWidth(chart, 0) * 0.5 * c), Pixel(y - kWholeTextRise * c)};
}

int TextMover::TargetAt(const model::Chart& chart, const render::ViewState& view, int x,
                        int y) const {
  auto near = [&](int target) {
    const platform::PointF h = HandleAt(chart, view, target);
    return std::abs(h.x - x) <= kHitDistance && std::abs(h.y - y) <= kHitDistance;
  };
  for (int i = 0; i < static_cast<int>(lines_.size()); ++i) {
    if (lines_[i].handle && near(i)) return i;
  }
  return !lines_.empty() && near(kWholeText) ? kWholeText : kNoTarget;
}

bool TextMover::StartDrag(model::Chart& chart, const render::ViewState& view, int x, int y) {
  if (!pickedUp()) return false;
  target_ = TargetAt(chart, view, x, y);
  if (target_ == kNoTarget) return false;
  // This must run while the records still hold their old offsets; EndDrag adds the matching entry
  // after the change.
  model::RecordTextBefore(chart, kind_, slot_);
  moved_ = false;
  return true;
}

void TextMover::DragTo(model::Chart& chart, const render::ViewState& view, int x, int y) {
  if (!dragging()) return;
  // The handle is worked out from the current offsets, so each call adds only the distance still
  // missing, not the distance since the press. A handle at x 97 with the pointer at 117 and
  // 40-pixel cells adds 0.5 to dx. For the whole text the same step goes to every line, which
  // keeps their spacing.
  const platform::PointF handle = HandleAt(chart, view, target_);
  const float dx = static_cast<float>((x - handle.x) / view.cellSize);
  const float dy = static_cast<float>((y - handle.y) / view.cellSize);
  if (dx == 0 && dy == 0) return;
  for (int i = 0; i < static_cast<int>(lines_.size()); ++i) {
    if (target_ != kWholeText && i != target_) continue;
    model::TextRecord& t = chart.text.texts[lines_[i].record];
    t.dx += dx;
    t.dy += dy;
  }
  ++chart.ModifiedCount;
  moved_ = true;
}

// Does nothing unless a drag is under way, so it can be called at any time. The text stays picked
// up with its handles, and a press that moved nothing adds no change to the journal.
void TextMover::EndDrag(model::Chart& chart) {
  if (!dragging()) return;
  target_ = kNoTarget;
  if (moved_) model::RecordTextChange(chart, kind_, slot_);
  moved_ = false;
}

void TextMover::Draw(render::Canvas& canvas, const model::Chart& chart,
                     const render::ViewState& view) const {
  if (!pickedUp()) return;
  // White inverts: the handles show black on the chart's white.
  canvas.SetPen(render::kWhitePen);
  canvas.SetBrush(platform::Brush{platform::kWhite, true});
  platform::Surface& surface = canvas.surface();  // the white pen in force
  const double c = view.cellSize;
  surface.SetXorMode(true);
  auto circle = [&](platform::PointF at) {
    const int x = Trunc(at.x), y = Trunc(at.y);
    surface.Ellipse({x - kHandleRadius, y - kHandleRadius, x + kHandleRadius + 1,
                     y + kHandleRadius + 1});
  };
  for (int i = 0; i < static_cast<int>(lines_.size()); ++i) {
    if (!lines_[i].handle) continue;
    const platform::PointF at = HandleAt(chart, view, i);
    circle(at);
    // Dragging the whole text outlines each line that has a handle; dragging one line outlines
    // that line only.
    if (target_ == i || target_ == kWholeText) {
      const double right = at.x + LineWidth(chart, i) * c;
      surface.Rectangle({Trunc(at.x), Trunc(at.y - kOutlineAbove * c), Trunc(right) + 1,
                         Trunc(at.y + kOutlineBelow * c) + 1});
    }
  }
  const platform::PointF whole = HandleAt(chart, view, kWholeText);
  circle(whole);
  const double stroke = kWholeTextStroke * c;
  // The two strokes stop at the circle's edge, because crossing it in XOR mode would invert those
  // pixels a second time and turn them back.
  surface.MoveTo(whole.x - stroke, whole.y);
  surface.LineTo(whole.x - kHandleRadius, whole.y);
  surface.MoveTo(whole.x + kHandleRadius + 1, whole.y);
  surface.LineTo(whole.x + stroke, whole.y);
  // XOR mode, pen and brush are put back so that whatever is drawn next on this canvas is not
  // inverted.
  surface.SetXorMode(false);
  canvas.SetPen(render::kBlackPen);
  canvas.SetBrush(render::kBlackBrush);
}

}  // namespace editor
