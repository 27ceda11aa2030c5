/*
 * Turns drawing calls into the operators of one page's content stream. Strokes, hollow outlines
 * and texts collect in a batch per pen, while filled shapes and FillRect flush the batches first
 * and then write straight to content_, so they cover what was drawn before them. Two records of
 * state keep operators from being repeated: each batch remembers its own text state, and the
 * surface remembers the stroke and fill state of content_. EndPage comes last and once, as it
 * flushes, closes the graphics state and hands the content to the document.
 */
#include "platform/pdf_surface.h"

#include <algorithm>
#include <numbers>

#include "platform/pdf_syntax.h"

namespace platform {
namespace {

// The control points of a quarter ellipse's Bézier curves, as a fraction of the radius.
constexpr double kKappa = 0.5522847498;
// Positions of a text's glyphs closer than this to where the font's widths place them are
// left to the widths.
constexpr double kPlacementTolerance = 0.01;

// Starts with a space, so points and operators can be strung together without further separators.
void AppendPoint(std::string& out, double x, double y) {
  out += ' ';
  AppendPdfNumber(out, x);
  out += ' ';
  AppendPdfNumber(out, y);
}

void AppendColour(std::string& out, Rgb c) {
  for (const std::uint8_t v : {c.r, c.g, c.b}) {
    out += ' ';
    AppendPdfNumber(out, v / 255.0);
  }
}

// To thousandths, so that spacings differing by floating-point noise compare equal in SetSpacing
// and write no new operator.
double Rounded(double v) { return std::round(v * 1000) / 1000; }

// A closed ellipse path inscribed in the box's outline (right and bottom inclusive).
std::string EllipsePath(const Rect& box) {
  // A box from 0 to 11 gives edges 0 and 10, hence centre 5 and radius 5.
  const double left = box.left, top = box.top, right = box.right - 1, bottom = box.bottom - 1;
  const double cx = (left + right) / 2, cy = (top + bottom) / 2;
  const double rx = (right - left) / 2, ry = (bottom - top) / 2;
  const double kx = kKappa * rx, ky = kKappa * ry;
  std::string path;
  AppendPoint(path, right, cy);
  path += " m";
  const auto curve = [&](double x1, double y1, double x2, double y2, double x3, double y3) {
    AppendPoint(path, x1, y1);
    AppendPoint(path, x2, y2);
    AppendPoint(path, x3, y3);
    path += " c";
  };
  // With y downwards the four quarters run from the rightmost point through the bottom, left and
  // top, and back.
  curve(right, cy + ky, cx + kx, bottom, cx, bottom);
  curve(cx - kx, bottom, left, cy + ky, left, cy);
  curve(left, cy - ky, cx - kx, top, cx, top);
  curve(cx + kx, top, right, cy - ky, right, cy);
  path += " h";
  return path;
}

}  // namespace

PdfSurface::PdfSurface(PdfDocument& document, const PdfPagePlacement& placement,
                       TextMetrics* metrics)
    : document_(document), placement_(placement), metrics_(metrics) {
  // Device units: dots from the printable area's top-left, y downwards; clipped to that area.
  const double scale = 72.0 / kPdfResolution;
  // This q is matched by the Q in EndPage.
  content_ = "q ";
  // One dot is 72 / 300 = 0.24 points, and the negative y scale turns PDF's upward axis down. With
  // the default placement the origin is at (18, 774) points, so a dot at y = 100 lands at 774 - 24
  // = 750.
  AppendPdfNumber(content_, scale, 6);
  content_ += " 0 0 ";
  AppendPdfNumber(content_, -scale, 6);
  AppendPoint(content_, placement.left, placement.paperHeight - placement.top);
  content_ += " cm 0 0";
  AppendPoint(content_, placement.printable.width, placement.printable.height);
  // Square caps: a stroke covers its end units, as on a raster, and corners close.
  content_ += " re W n 2 J\n";
  // A PDF page starts with black, solid lines one unit wide. Recording the starting state lets the
  // first selection write just what differs from it.
  strokeState_ = Pen{};
  fillState_ = kBlack;
}

// Dropping the cached batch makes the next stroke look up the one for the new pen.
void PdfSurface::SetPen(const Pen& pen) {
  if (pen == pen_) return;
  pen_ = pen;
  batch_ = nullptr;
}

PdfSurface::Batch& PdfSurface::BatchOf(const Pen& pen) {
  // The pen has to be compared even with a cached batch, because DrawText asks for a batch by the
  // text colour and leaves that one cached.
  if (batch_ && batch_->pen == pen) return *batch_;
  auto found = std::find_if(batches_.begin(), batches_.end(),
                            [&](const Batch& b) { return b.pen == pen; });
  if (found == batches_.end()) {
    // This may move the batches in memory, so a Batch reference must not be kept across a BatchOf
    // call for another pen.
    batches_.push_back(Batch{pen});
    found = batches_.end() - 1;
  }
  batch_ = &*found;
  return *batch_;
}

// A segment that passes a corner without touching the page may be kept, since its ends lie beyond
// different edges; one that crosses the page is never dropped.
bool PdfSurface::OutsidePage(PointF a, PointF b, double reach) const {
  const double right = placement_.printable.width + reach;
  const double bottom = placement_.printable.height + reach;
  return (a.x < -reach && b.x < -reach) || (a.x > right && b.x > right) ||
         (a.y < -reach && b.y < -reach) || (a.y > bottom && b.y > bottom);
}

void PdfSurface::AddSegment(Batch& batch, PointF from, PointF to) {
  if (OutsidePage(from, to, batch.pen.width)) return;
  // A segment that ends where the path stands is drawn backwards to continue it: with the end at
  // (5, 5), the segment (9, 5) to (5, 5) adds just a line to (9, 5).
  if (to == batch.end) std::swap(from, to);
  // After a NAN end this holds for whatever comes next, as NAN equals nothing, so a new subpath
  // begins.
  if (!(from == batch.end)) {
    AppendPoint(batch.path, from.x, from.y);
    batch.path += " m";
  }
  AppendPoint(batch.path, to.x, to.y);
  batch.path += " l";
  batch.end = to;
}

void PdfSurface::LineTo(double x, double y) {
  AddSegment(BatchOf(pen_), current_, {x, y});
  // Moves on even when the segment was left out, so the next line starts from the right place.
  current_ = {x, y};
}

void PdfSurface::DrawSegments(std::span<const LineF> segments) {
  Batch& batch = BatchOf(pen_);
  for (const LineF& s : segments) AddSegment(batch, s.from, s.to);
}

void PdfSurface::Ellipse(const Rect& box) {
  if (!brush_.hollow) {
    PaintShape(EllipsePath(box));
    return;
  }
  Batch& batch = BatchOf(pen_);
  batch.path += EllipsePath(box);
  // The closed path leaves the current point at its start, so no later segment may be joined to it
  // without its own move.
  batch.end = {NAN, NAN};
}

// Draws counter-clockwise as seen on the page, from the ray through `start` to the ray through
// `end`, as Bézier pieces of at most a quarter turn.
void PdfSurface::Arc(const Rect& box, PointF start, PointF end) {
  const double left = box.left, top = box.top, right = box.right - 1, bottom = box.bottom - 1;
  const double cx = (left + right) / 2, cy = (top + bottom) / 2;
  // The least radius keeps the divisions in `angle` from dividing by zero for a box one dot wide
  // or high.
  const double rx = std::max(0.5, (right - left) / 2), ry = std::max(0.5, (bottom - top) / 2);
  // Angles on the ellipse counter-clockwise, as the ray's direction scaled by the radii.
  const auto angle = [&](PointF p) { return std::atan2((cy - p.y) / ry, (p.x - cx) / rx); };
  const double from = angle(start);
  double span = angle(end) - from;
  // Brings the span above 0 and up to a full turn, so equal rays give the whole ellipse. From 90
  // to 0 degrees the difference of -90 becomes 270, drawn in three pieces.
  if (span <= 0) span += 2 * std::numbers::pi;
  const int pieces = std::max(1, static_cast<int>(std::ceil(span / (std::numbers::pi / 2))));
  const double step = span / pieces;
  // The length of the control handles as a fraction of the tangent; for a quarter turn it is 4/3 *
  // tan(22.5°) = 0.5523, the same as kKappa.
  const double alpha = 4.0 / 3.0 * std::tan(step / 4);
  const auto point = [&](double t) { return PointF{cx + rx * std::cos(t), cy - ry * std::sin(t)}; };
  // The derivative of `point`, with y already turned downwards.
  const auto tangent = [&](double t) { return PointF{-rx * std::sin(t), -ry * std::cos(t)}; };
  Batch& batch = BatchOf(pen_);
  PointF p0 = point(from);
  AppendPoint(batch.path, p0.x, p0.y);
  batch.path += " m";
  for (int i = 0; i < pieces; ++i) {
    const double t0 = from + i * step, t1 = t0 + step;
    const PointF p3 = point(t1), d0 = tangent(t0), d1 = tangent(t1);
    AppendPoint(batch.path, p0.x + alpha * d0.x, p0.y + alpha * d0.y);
    AppendPoint(batch.path, p3.x - alpha * d1.x, p3.y - alpha * d1.y);
    AppendPoint(batch.path, p3.x, p3.y);
    batch.path += " c";
    p0 = p3;
  }
  // The arc stays open, so a segment touching this end can carry on from it.
  batch.end = p0;
}

void PdfSurface::Polygon(std::span<const PointF> points) {
  if (points.empty()) return;
  std::string path;
  for (std::size_t i = 0; i < points.size(); ++i) {
    AppendPoint(path, points[i].x, points[i].y);
    path += i == 0 ? " m" : " l";
  }
  path += " h";
  if (!brush_.hollow) {
    PaintShape(path);
    return;
  }
  Batch& batch = BatchOf(pen_);
  batch.path += path;
  batch.end = {NAN, NAN};
}

void PdfSurface::Rectangle(const Rect& box) {
  std::string path;
  AppendPoint(path, box.left, box.top);
  // Right and bottom are exclusive: a box from 10 to 20 is outlined from 10 to 19, whereas
  // FillRect covers the full 10 units.
  AppendPoint(path, box.right - box.left - 1, box.bottom - box.top - 1);
  path += " re";
  if (!brush_.hollow) {
    PaintShape(path);
    return;
  }
  Batch& batch = BatchOf(pen_);
  batch.path += path;
  batch.end = {NAN, NAN};
}

void PdfSurface::FillRect(const Rect& box, Rgb colour) {
  // Pending strokes and texts were drawn earlier and must lie beneath the fill.
  Flush();
  SelectFill(colour);
  AppendPoint(content_, box.left, box.top);
  AppendPoint(content_, box.right - box.left, box.bottom - box.top);
  content_ += " re f\n";
}

void PdfSurface::PaintShape(std::string_view path) {
  Flush();
  // Colours and line state have to be set before the path, as PDF allows no such operators between
  // building a path and painting it.
  SelectStroke(pen_);
  SelectFill(brush_.colour);
  content_ += path;
  content_ += " b\n";
}

void PdfSurface::SelectStroke(const Pen& pen) {
  if (strokeState_ && *strokeState_ == pen) return;
  if (!strokeState_ || strokeState_->colour != pen.colour) {
    AppendColour(content_, pen.colour);
    content_ += " RG";
  }
  // A width below 1 is drawn as 1, so changing between such widths writes no new width.
  const int width = std::max(pen.width, 1);
  if (!strokeState_ || std::max(strokeState_->width, 1) != width) {
    content_ += ' ' + std::to_string(width) + " w";
  }
  // The dash lengths are multiples of the width, so a new width needs a new pattern too. At width
  // 3, dots are [3 6] and dashes [12 6].
  if (!strokeState_ || strokeState_->style != pen.style || strokeState_->width != pen.width) {
    // Dots and dashes keep their lengths: their ends are not squared on.
    switch (pen.style) {
      case PenStyle::Solid: content_ += " [] 0 d 2 J"; break;
      case PenStyle::Dotted:
        content_ += " [" + std::to_string(width) + ' ' + std::to_string(2 * width) + "] 0 d 0 J";
        break;
      case PenStyle::Dashed:
        content_ += " [" + std::to_string(4 * width) + ' ' + std::to_string(2 * width) + "] 0 d 0 J";
        break;
    }
  }
  content_ += '\n';
  strokeState_ = pen;
}

// Texts and filled areas share this colour, since PDF paints text with the fill colour.
void PdfSurface::SelectFill(Rgb colour) {
  if (fillState_ == colour) return;
  AppendColour(content_, colour);
  content_ += " rg\n";
  fillState_ = colour;
}

// Within a batch the path goes before the texts whatever the order of the calls; both have the
// pen's colour.
void PdfSurface::Flush() {
  for (Batch& batch : batches_) {
    if (batch.path.empty() && batch.text.empty()) continue;
    SelectStroke(batch.pen);
    if (!batch.path.empty()) {
      content_ += batch.path;
      content_ += " S\n";
    }
    if (!batch.text.empty()) {
      SelectFill(batch.pen.colour);
      // Each batch's texts are written from this text state.
      content_ += "BT 0 Tc 0 Tw";
      content_ += batch.text;
      content_ += " ET\n";
    }
    const Pen pen = batch.pen;
    // Moving the strings out and back can keep their storage for reuse, while the rest of the
    // batch returns to its defaults: no end to join and no font selected.
    std::string path = std::move(batch.path), text = std::move(batch.text);
    path.clear();
    text.clear();
    batch = Batch{pen, std::move(path), std::move(text)};
  }
}

void PdfSurface::SetTextFont(Batch& batch, const PdfDocument::FontUse& font) {
  if (batch.font == font.name && batch.fontSize == font.size) return;
  batch.text += " /" + font.name + ' ';
  AppendPdfNumber(batch.text, font.size);
  batch.text += " Tf";
  batch.font = font.name;
  batch.fontSize = font.size;
}

void PdfSurface::SetSpacing(Batch& batch, double charSpacing, double wordSpacing) {
  if (batch.charSpacing != charSpacing) {
    batch.text += ' ';
    AppendPdfNumber(batch.text, charSpacing);
    batch.text += " Tc";
    batch.charSpacing = charSpacing;
  }
  if (batch.wordSpacing != wordSpacing) {
    batch.text += ' ';
    AppendPdfNumber(batch.text, wordSpacing);
    batch.text += " Tw";
    batch.wordSpacing = wordSpacing;
  }
}

// Shows the text as one string where the font's advances and two spacings reproduce the pen
// positions, and as pieces with adjustments where they do not. It takes the colour of the current
// pen, not the text colour.
void PdfSurface::DrawStrokeText(const StrokeText& text) {
  const std::size_t count = std::min(text.codes.size(), text.penX.size());
  if (count == 0) return;
  // A text wholly off the page is left out; its glyphs stay within twice their height.
  const double reach = 2 * std::max(1.0, text.glyphs->Height()) + text.lineWidth;
  // The reach is already in both corners, hence the 0. Leaving here also keeps the glyphs of
  // unseen texts out of the font.
  if (OutsidePage({text.penX.front() - reach, text.top - reach},
                  {text.penX[count - 1] + reach, text.top + reach}, 0)) {
    return;
  }
  Batch& batch = BatchOf(pen_);
  const PdfDocument::FontUse font =
      document_.StrokeFont(*text.glyphs, text.lineWidth, text.codes.first(count));
  const std::array<double, 256>& advance = *font.advances;
  // The spacing between letters and the spacing after a space, from the first of each.
  std::optional<double> charSpacing, wordSpacing;
  // PDF adds the character spacing after every glyph and the word spacing on top after a space.
  // With advances of 10 and pens at 0, 12 and 29 for "A B", the gaps are 2 and 7, giving spacings
  // of 2 and 5.
  for (std::size_t i = 0; i + 1 < count; ++i) {
    const double gap = text.penX[i + 1] - text.penX[i] - advance[text.codes[i]];
    if (text.codes[i] != ' ' && !charSpacing) charSpacing = Rounded(gap);
    if (text.codes[i] == ' ' && !wordSpacing) wordSpacing = gap;
  }
  // A text that cannot tell a spacing keeps the batch's current one, which saves an operator.
  const double tc = charSpacing.value_or(batch.charSpacing);
  const double tw = wordSpacing ? Rounded(*wordSpacing - tc) : batch.wordSpacing;
  SetTextFont(batch, font);
  SetSpacing(batch, tc, tw);

  std::string& out = batch.text;
  // The -1 undoes the page's flipped y axis, so the glyphs stand upright.
  out += " 1 0 0 -1";
  AppendPoint(out, text.penX[0], text.top);
  out += " Tm ";
  // The glyphs as strings, with an adjustment wherever a glyph is not where the widths and
  // spacings place it.
  std::string shown, run;
  // Follows where a reader would place the next glyph, not where it is wanted.
  double pen = text.penX[0];
  bool adjusted = false;
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t code = text.codes[i];
    run += static_cast<char>(code);
    if (i + 1 == count) break;
    pen += advance[code] + tc + (code == ' ' ? tw : 0);
    const double off = text.penX[i + 1] - pen;
    if (std::fabs(off) <= kPlacementTolerance) continue;
    AppendPdfString(shown, run);
    run.clear();
    shown += ' ';
    // TJ takes thousandths of the font size and subtracts them, so a move to the right is
    // negative: 0.5 at size 20 becomes -25.
    AppendPdfNumber(shown, -off * 1000 / font.size, 2);
    // Restarting from the true position keeps small differences from adding up beyond the
    // tolerance.
    pen = text.penX[i + 1];
    adjusted = true;
  }
  AppendPdfString(shown, run);
  if (adjusted) {
    out += '[';
    out += shown;
    out += "] TJ";
  } else {
    out += shown;
    out += " Tj";
  }
}

void PdfSurface::DrawText(double x, double y, std::string_view cp1252) {
  if (cp1252.empty()) return;
  Batch& batch = BatchOf(Pen{textColour_});
  const PdfDocument::FontUse font = document_.StandardFont(font_);
  SetTextFont(batch, font);
  // Stroke texts in the same batch may have left spacings behind.
  SetSpacing(batch, 0, 0);
  // `y` is the top of the line but PDF places the baseline, hence the ascent; without metrics a
  // size of 50 puts it 40 lower.
  const double ascent = metrics_ ? metrics_->Ascent(font_) : 0.8 * font.size;
  batch.text += " 1 0 0 -1";
  AppendPoint(batch.text, x, y + ascent);
  batch.text += " Tm ";
  AppendPdfString(batch.text, cp1252);
  batch.text += " Tj";
}

Extent PdfSurface::MeasureText(std::string_view cp1252) {
  if (metrics_) return metrics_->Measure(font_, cp1252);
  const int height = std::max(font_.height, 1);
  // Half the height per character: 7 characters at height 20 measure 70 by 20.
  return {static_cast<int>(0.5 * height * static_cast<double>(cp1252.size())), height};
}

void PdfSurface::EndPage() {
  Flush();
  content_ += "Q\n";
  document_.AddPage(placement_.paperWidth, placement_.paperHeight, content_);
}

}  // namespace platform
