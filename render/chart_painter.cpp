#include "render/chart_painter.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/chart.h"
#include "model/connector_texts.h"
#include "model/grid_pos.h"
#include "model/kind_roles.h"
#include "model/record_chain.h"
#include "model/text_store.h"
#include "render/chart_text.h"
#include "render/pens.h"
#include "render/strokes.h"
#include "render/view_marks.h"

namespace render {
namespace {

constexpr std::uint8_t kNoOwnerKind = 100;
constexpr int kMarkSegmentEnd = 10;  // a line mark that also shows blue

// Free-text anchors are kept this many columns left of the area: their texts reach far right.
constexpr int kFreeTextReach = 14;

using model::IsBracket;
using model::IsBranchLine;
using model::IsConnectionLine;
using model::IsFreeTextAnchor;
using model::IsHorizontalLine;
using model::IsRowElement;

// A record's line without copying it: up to its NUL, at most 40 characters.
std::string_view LineOf(const model::TextRecord& record) {
  // The view points into the record and is valid only as long as the record is.
  const char* text = record.lineText.data();
  // Without a NUL the search returns its end, so an unterminated line stops there.
  const char* end = std::find(text, text + model::kLineTextBytes - 1, '\0');
  return {text, static_cast<std::size_t>(end - text)};
}

// Paints the records of one chart; the walks below share its frame and state.
class ChartPainter {
 public:
  ChartPainter(Canvas& canvas, const VectorFont& font, const model::Chart& chart, PaintMode mode,
               const PaintArea& area, const PaintOptions& options)
      : canvas_(canvas),
        state_(canvas.state()),
        font_(font),
        chart_(chart),
        mode_(mode),
        area_(area),
        options_(options),
        noToolBar_(options.view) {
    MeasureReach();
    frame_.cell = area.cell;
    frame_.scaleY = area.scaleY;
    frame_.top = area.top;
    frame_.firstColumn = area.firstColumn;
    frame_.firstRow = area.firstRow;
    frame_.highlight = options.highlight;
    // Screen painting passes the view's repaints on whole, the overview passes them through the
    // filter, and print keeps the frame's default.
    if (mode == PaintMode::Screen) frame_.view = options.view;
    if (mode == PaintMode::Overview && options.view) frame_.view = &noToolBar_;
  }

  void Paint() {
    // The list then holds the links of this painting only.
    if (options_.linkList) options_.linkList->clear();
    state_.ownerKind = kNoOwnerKind;
    PaintType1();
    // A print advances by five steps in all: two, two and one.
    Progress(2);
    PaintType2();
    Progress(2);
    PaintType3();
    PaintPlacement();
    Progress(1);
    SelectBlack();
    // Strokes still waiting in the batches reach the surface before the caller goes on.
    canvas_.Flush();
  }

 private:
  // Passes grid dot repaints on and drops tool bar repaints (the overview has no tool bar).
  class WithoutToolBar final : public ViewRepaint {
   public:
    explicit WithoutToolBar(ViewRepaint* inner) : inner_(inner) {}
    void RedrawGridDot(Canvas& canvas, int column, int row) override {
      if (inner_) inner_->RedrawGridDot(canvas, column, row);
    }
    void RedrawToolBar(Canvas&) override {}

   private:
    ViewRepaint* inner_;
  };

  void Progress(int steps) {
    if (mode_ == PaintMode::Print && options_.advancePrintProgress) {
      options_.advancePrintProgress(steps);
    }
  }

  void SelectBlack() {
    canvas_.SetPen(kBlackPen);
    canvas_.SetBrush(kBlackBrush);
  }

  // A path mark shows blue in any case, a block mark only while the block is in progress, and a
  // segment end only where the caller asks, which PaintType2 does for lines.
  bool ShowsBlue(int mark, bool segmentEndMark) const {
    return mark == model::kMarkPath || (mark == model::kMarkBlock && options_.blockInProgress) ||
           (segmentEndMark && mark == kMarkSegmentEnd);
  }

  // Selects the pen (and, where `markFill`, the fill) of a symbol's shape; returns the colour
  // index in force, 0 for none.
  int SelectShapeColour(std::uint8_t attr, bool markFill, bool segmentEndMark) {
    // Black comes first, so that the early returns below leave a complete selection.
    SelectBlack();
    state_.drawingShape = true;
    if (ShowsBlue(model::MarkState(attr), segmentEndMark)) {
      canvas_.SetPen(kBluePen);
      if (markFill) canvas_.SetBrush(kBlueBrush);
      // A mark wins over the symbol's own colour, so index 0 is returned even when the symbol has
      // one.
      return 0;
    }
    const int colour = model::ColourIndex(attr);
    if (!options_.showColours || colour == 0) return 0;
    canvas_.SetPen(state_.palette.PenOf(colour));
    canvas_.SetBrush(state_.palette.BrushOf(colour));
    return colour;
  }

  void AddLink(const model::TextRecord& record, double column, double row) {
    if (!options_.linkList) return;
    model::TextRecord link = record;
    // The copy's offsets are overwritten with the chart position: a text with dx 0.5 on a symbol
    // in column 12 is listed at 12.5. The record in the chart keeps its offset.
    link.dx = static_cast<float>(column);
    link.dy = static_cast<float>(row);
    options_.linkList->push_back(link);
  }

  void DrawText(std::string_view text, double x, double y, char type, bool large) {
    const double k = large ? 3 : 1;
    TextStyle style{1, k * area_.textHeight, k * area_.textWidth, k * area_.textSpacing};
    // Only the screen has an edge to clip at; the overview and print draw the text whole.
    if (mode_ == PaintMode::Screen) style.clipRight = RightEdge();
    DrawChartText(canvas_, font_, text, x, y, style, kProportional, true, type);
  }

  // How far right of its start a text of n characters can reach: the font's widest advance
  // and glyph, or the width a link click is tested over, whichever is more.
  double Reach(std::size_t n, bool large) const {
    return (static_cast<double>(n) * reachPerCharacter_ + reachOverhang_) * (large ? 3 : 1);
  }

  // Works out once per painting what Reach and Overhang need for each text. Glyph units are
  // fortieths of a glyph width, so an advance of 60 is 1.5. With text width 10 and spacing 2 that
  // gives 1.5 * 0.9 * 10 + 2.2 = 15.7 per character, more than the click width of 12. At an extent
  // of 1 the overhang is 9, so five characters reach 87.5, or 262.5 when large.
  void MeasureReach() {
    // The floor of 1 keeps a narrow font from giving less than a glyph width.
    double advance = 1, extent = 1, back = 0;  // in glyph widths
    for (const std::int8_t a : font_.Advance) advance = std::max(advance, a / 40.0);
    for (const std::int8_t x : font_.PointX) {
      extent = std::max(extent, x / 40.0);
      back = std::max(back, -x / 40.0);
    }
    const double w = area_.textWidth, p = area_.textSpacing;
    reachPerCharacter_ = std::max(advance * 0.9 * w + 1.1 * p, w + p);
    reachOverhang_ = extent * 0.9 * w;
    reachBack_ = back * 0.9 * w + 1;
  }

  // How far left of its start a text can reach, with a unit to spare for truncation.
  double Overhang(bool large) const { return reachBack_ * (large ? 3 : 1); }

  // The right edge of the view: a text starting there or beyond draws nothing visible.
  double RightEdge() const { return (area_.lastColumn - area_.firstColumn) * area_.cell; }

  // The table a text belongs to decides its size, the line types passed on and what counts as a
  // link: Steps is Type1Table, Lines is Type2Table and Elements is Type3Table.
  enum class TextTable { Steps, Lines, Elements };

  // Where a symbol's texts hang: their offsets count from (column, row); a text is above the
  // area when visibleRow plus its dy is.
  struct TextAnchor {
    double column = 0;
    double row = 0;
    double visibleRow = 0;
  };

  static bool IsLink(TextTable table, const model::TextRecord& t, std::string_view text) {
    switch (table) {
      case TextTable::Steps: return t.lineType == '~' || t.lineType == '&';
      case TextTable::Lines: return t.lineType == '~' || text.starts_with('[');
      case TextTable::Elements: return t.lineType == '~' || t.lineType == '&' || t.lineType == 'c';
    }
    return false;
  }

  // Draws the lines of a symbol's text chain (bounded and loop-safe) that can show, and lists
  // the links among them. Steps draw "L" and "l" lines three times as large; the other tables
  // draw every line at the normal size and only "^" lines bold. A Connector's first line may
  // be shown in the interface's words.
  void PaintTexts(int textRef, const TextAnchor& anchor, TextTable table, bool connector) {
    SelectBlack();
    state_.drawingShape = false;
    const bool screen = mode_ != PaintMode::Print;
    int index = 0;
    model::WalkChain<model::kMaxTextChain>(
        chart_.text.texts, textRef, [&](int, const model::TextRecord& t) {
          const bool first = index++ == 0;
          const double column = anchor.column + t.dx, row = anchor.row + t.dy;
          if (anchor.visibleRow + t.dy < area_.firstRow - 0.5 || row >= area_.lastRow + 1) return;
          const std::string_view stored = LineOf(t);
          std::string connectorLine;
          std::string_view text = stored;
          if (connector && first) text = connectorLine = ConnectorLine(t, stored);
          const bool large = table == TextTable::Steps && (t.lineType == 'L' || t.lineType == 'l');
          const double x = (column - area_.firstColumn + 0.5) * area_.cell;
          if (screen && x + Reach(text.size(), large) < 0) return;
          if (mode_ == PaintMode::Screen && x - Overhang(large) >= RightEdge()) return;
          const double y = (row - area_.firstRow + 0.5) * area_.cell * area_.scaleY + area_.top;
          DrawText(text, x, y, table == TextTable::Steps ? t.lineType : PlainSizeType(t.lineType),
                   large);
          if (IsLink(table, t, stored)) AddLink(t, column, row);
        });
  }

  void PaintType1() {
    const int first = area_.firstColumn;
    for (auto [slot, s] : chart_.Type1Table) {
      // Stopping here relies on the table being walked in ascending column order; out of order,
      // symbols after this one would be lost. The other two walks rely on the same.
      if (s.column > area_.lastColumn + 2) break;
      // With the area starting at column 20, a free-text anchor is kept from column 7 on and other
      // symbols from column 18 on.
      const bool leftOfArea =
          IsFreeTextAnchor(s.kind) ? s.column <= first - kFreeTextReach : s.column < first - 2;
      if (leftOfArea || s.row < area_.firstRow - 1) continue;
      state_.ownerKind = s.kind;
      PaintTexts(s.textRef, {double(s.column), double(s.row), double(s.row)}, TextTable::Steps,
                 false);
      // Tested only after the texts, as a symbol below the area can have texts with a negative dy
      // that reach up into it.
      if (s.row > area_.lastRow + 1) continue;
      // Must follow PaintTexts, which leaves black selected and drawingShape off.
      const int colour = SelectShapeColour(s.attr, true, false);
      // Only the symbol is left out of the print; its texts have been drawn already.
      if (!(mode_ == PaintMode::Print && s.kind == model::kFreeTextDeletedOnPrint)) {
        DrawType1Symbol(canvas_, s.kind, s.column, s.row, frame_, colour);
      }
    }
  }

  // Tests the left and upper sides only; PaintType2 handles the right and lower ones. Horizontal
  // lines pass in any case, since one that starts far to the left may cross the whole area. A kind
  // that fits no case is skipped together with its texts.
  bool Type2Shown(const model::Type2Symbol& l) const {
    const int firstColumn = area_.firstColumn, firstRow = area_.firstRow;
    if (IsHorizontalLine(l.kind)) return true;
    if (l.kind == model::kEffect) {
      return l.column1 >= firstColumn && (l.row2 >= firstRow - 2 || l.row1 >= firstRow);
    }
    if (IsConnectionLine(l.kind)) {
      return l.column1 >= firstColumn - 3 && (l.row1 >= firstRow || l.row2 >= firstRow);
    }
    return false;
  }

  void PaintType2() {
    for (auto [slot, l] : chart_.Type2Table) {
      if (l.column1 > area_.lastColumn + 1) break;
      if (!Type2Shown(l)) continue;
      state_.ownerKind = l.kind;
      const int colour = SelectShapeColour(l.attr, false, true);
      // Long lines are cut to just outside the area: columns 3 to 500 in an area of 20 to 40 are
      // drawn from 18 to 42. A line from 3 to 9 becomes 18 to 9, which the test below rejects.
      const int column1 = std::max<int>(l.column1, area_.firstColumn - 2);
      const int column2 = std::min<int>(l.column2, area_.lastColumn + 2);
      if (column1 <= column2 && std::min(l.row1, l.row2) <= area_.lastRow + 1) {
        DrawType2Symbol(canvas_, l.kind, column1, l.row1, column2, l.row2, frame_, colour);
      }
      // A branch line's texts hang one column right of column1 on its second row, those of other
      // lines at its start.
      const bool fromEnd = IsBranchLine(l.kind);
      // A line's text is visible while either of its rows is.
      const TextAnchor anchor{fromEnd ? l.column1 + 1.0 : l.column1,
                              double(fromEnd ? l.row2 : l.row1),
                              double(std::max(l.row1, l.row2))};
      PaintTexts(l.textRef, anchor, TextTable::Lines, false);
    }
  }

  // Lines and row elements draw every text at the normal size and only "^" lines bold.
  static char PlainSizeType(char type) { return type == 'L' || type == 'l' ? 0 : type; }

  // A Connector's first line as shown; a GOTO connector's with the cell of its target after
  // it, once the connector check has found it.
  std::string ConnectorLine(const model::TextRecord& t, std::string_view text) const {
    std::string shown(text);
    if (options_.connectorTexts && text == model::kTargetLine)
      shown = options_.connectorTexts->target;
    if (text != model::kGoToLine) return shown;
    if (options_.connectorTexts) shown = options_.connectorTexts->goTo;
    const std::string cell = model::GoToTargetCell(t);
    return cell.empty() ? shown : shown + " " + cell;
  }

  bool Type3Shown(const model::Type3Symbol& e) const {
    if (IsRowElement(e.kind)) return e.column >= area_.firstColumn - 3 && e.row >= area_.firstRow;
    // The bottom row decides for a bracket, so one that begins above the area and reaches into it
    // is still drawn.
    return IsBracket(e.kind) && e.bottomRow >= area_.firstRow && e.column >= area_.firstColumn;
  }

  void PaintType3() {
    for (auto [slot, e] : chart_.Type3Table) {
      if (e.column > area_.lastColumn + 1) break;
      if (!Type3Shown(e)) continue;
      state_.ownerKind = e.kind;
      // A bracket's texts count their offsets from its top row.
      const double anchorRow = IsBracket(e.kind) ? e.topRow : e.row;
      PaintTexts(e.textRef, {double(e.column), anchorRow, anchorRow}, TextTable::Elements,
                 e.kind == model::kConnector);
      if (anchorRow > area_.lastRow + 1) continue;
      SelectShapeColour(e.attr, false, false);
      DrawType3Symbol(canvas_, e.kind, e.column, e.row, e.topRow, e.bottomRow, frame_);
    }
  }

  void PaintPlacement() {
    const PendingPlacement& p = options_.placement;
    // A negative kind means that nothing is being placed.
    if (p.kind < 0) return;
    SelectBlack();
    state_.drawingShape = true;
    // A branch line shows only the mark at its start; effects and brackets show a preview reaching
    // to the second row. Other kinds draw nothing.
    if (IsBranchLine(p.kind)) {
      DrawLineStartMark(canvas_, p.first.column, p.first.row, frame_);
    } else if (p.kind == model::kEffect || IsBracket(p.kind)) {
      DrawPlacementPreview(canvas_, p.kind, p.first.column, p.first.row, p.secondRow, frame_);
    }
  }

  Canvas& canvas_;
  RenderState& state_;
  const VectorFont& font_;
  const model::Chart& chart_;
  PaintMode mode_;
  const PaintArea& area_;
  const PaintOptions& options_;
  WithoutToolBar noToolBar_;
  ShapeFrame frame_;
  double reachPerCharacter_ = 0;
  double reachOverhang_ = 0;
  double reachBack_ = 0;
};

// Digits of a column number: 99 gives 2, 100 gives 3, and from 1000 on it is 4.
int DigitCount(int n) { return n > 999 ? 4 : n > 99 ? 3 : n > 9 ? 2 : 1; }

TextStyle LabelStyle(const PaintArea& area) {
  return {1.2, area.textHeight, area.textWidth, area.textSpacing};
}

}  // namespace

// The area is a copy of the view's values, so it must be made anew after scrolling or a change of
// size. A scaleY of 1 keeps the cells square.
PaintArea ScreenPaintArea(const ViewState& view) {
  PaintArea area;
  area.cell = view.cellSize;
  area.scaleY = 1;
  area.top = view.chartTop;
  area.textHeight = view.textHeight;
  area.textWidth = view.textWidth;
  area.textSpacing = view.textSpacing;
  area.firstColumn = view.ViewOrigin.column;
  area.firstRow = view.ViewOrigin.row;
  area.lastColumn = view.ViewOrigin.column + view.ColumnsAcross;
  area.lastRow = view.ViewOrigin.row + view.visibleRows;
  return area;
}

int PaintChart(Canvas& canvas, const VectorFont& font, const model::Chart& chart, PaintMode mode,
               const PaintArea& area, const PaintOptions& options) {
  // The painter keeps references to the area and options, so it lives for this statement only.
  ChartPainter(canvas, font, chart, mode, area, options).Paint();
  return 1;
}

void DrawGridDots(Canvas& canvas, const ViewState& view) {
  const double c = view.cellSize;
  for (int r = 0; r < view.visibleRows; ++r) {
    const double y = (r + 0.5) * c + view.chartTop;
    for (int k = 0; k < view.visibleColumns; ++k) {
      const double x = (k + 0.5) * c;
      // A dot is a segment one unit long, because a Canvas drops segments of zero length.
      DrawSegment(canvas, x, y, x + 1, y);
    }
  }
}

void RedrawGridDots(Canvas& canvas, const ViewState& view, int fromColumn, int toColumn,
                    int row) {
  // Grid dots belong to the screen, so shapes that ask for a repaint while printing get none.
  if (canvas.state().printing) return;
  // This must be a copy: pen() returns a reference to the canvas's own pen, which SetPen
  // overwrites.
  const platform::Pen pen = canvas.pen();
  canvas.SetPen(kBlackPen);
  const double c = view.cellSize;
  // Rows and columns are chart positions here, so the view's origin is subtracted: column 12 with
  // origin 10 and a cell of 20 gives x = 50. Both end columns are included.
  const double y = (row - view.ViewOrigin.row + 0.5) * c + view.chartTop;
  for (int column = fromColumn; column <= toColumn; ++column) {
    const double x = (column - view.ViewOrigin.column + 0.5) * c;
    DrawSegment(canvas, x, y, x + 1, y);
  }
  canvas.SetPen(pen);
}

void DrawRowLabels(Canvas& canvas, const VectorFont& font, const PaintArea& area, int count) {
  canvas.SetPen(kBlackPen);
  const TextStyle style = LabelStyle(area);
  for (int i = 0; i < count; ++i) {
    // Raised from the row's centre by the text height: with a cell of 20, top 30 and height 8 the
    // first label is at 32.
    const double y = (i + 0.5) * area.cell * area.scaleY + area.top - area.textHeight;
    DrawChartText(canvas, font, model::FormatGridPos(area.firstRow + i), 0.1 * area.cell, y,
                  style, kProportional, false);
  }
}

void DrawColumnLabels(Canvas& canvas, const VectorFont& font, const PaintArea& area, int count) {
  const TextStyle style = LabelStyle(area);
  const int first = std::max(area.firstColumn, 1);
  const double y = area.top + 0.1 * area.cell * area.scaleY;
  for (int i = 0; i < count; ++i) {
    const int n = first + i;
    // Moves the label left by half its estimated width to centre it: for 100 with text width 6
    // that is 9, so a cell of 40 gives x = 11. Spacing between the digits is not counted.
    const double x = (i + 0.5) * area.cell - DigitCount(n) * area.textWidth / 2;
    DrawChartText(canvas, font, std::to_string(n), x, y, style, kProportional, false);
  }
}

}  // namespace render
