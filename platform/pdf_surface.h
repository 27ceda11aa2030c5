#pragma once
// A page of a PDF document as a drawing surface. Device units are dots of kPdfResolution per
// inch, y downwards from the top-left of the printable area, which also clips the page.
//
// Strokes are gathered per pen, joined where one starts at the end of the last, and each
// pen's are written as one path; texts are gathered with them. What fills an area (filled
// shapes, FillRect) is written in its place, after the strokes and texts drawn before it.
// Strokes wholly outside the page are left out.
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/pdf_document.h"
#include "platform/surface.h"

namespace platform {

inline constexpr int kPdfResolution = 300;

// The widths and ascent of platform-font texts, as the fonts a PDF reader shows them with.
class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  virtual Extent Measure(const FontSpec& font, std::string_view cp1252) = 0;
  // From the top of a line of text to its baseline.
  virtual double Ascent(const FontSpec& font) = 0;
};

// Where a page lies on its paper, in points.
struct PdfPagePlacement {
  double paperWidth = 612, paperHeight = 792;
  double left = 18, top = 18;  // of the printable area
  Extent printable;            // in dots
};

class PdfSurface final : public Surface {
 public:
  // metrics may be null: platform-font texts are then measured as a fixed fraction of their
  // height per character.
  PdfSurface(PdfDocument& document, const PdfPagePlacement& placement, TextMetrics* metrics);

  void SetPen(const Pen& pen) override;
  void SetBrush(const Brush& brush) override { brush_ = brush; }
  void MoveTo(double x, double y) override { current_ = {x, y}; }
  void LineTo(double x, double y) override;
  void DrawSegments(std::span<const LineF> segments) override;
  // On paper a stroke drawn back covers nothing more: each is written once.
  void DrawSegmentsAndBack(std::span<const LineF> segments,
                           std::span<const std::uint8_t> back) override {
    DrawSegments(segments);
  }
  void Ellipse(const Rect& box) override;
  void Arc(const Rect& box, PointF start, PointF end) override;
  void Polygon(std::span<const PointF> points) override;
  void Rectangle(const Rect& box) override;
  void FillRect(const Rect& box, Rgb colour) override;
  bool TakesStrokeText() const override { return true; }
  void DrawStrokeText(const StrokeText& text) override;
  void SetFont(const FontSpec& font) override { font_ = font; }
  void SetTextColour(Rgb colour) override { textColour_ = colour; }
  void DrawText(double x, double y, std::string_view cp1252) override;
  Extent MeasureText(std::string_view cp1252) override;
  void SetXorMode(bool on) override {}
  void CopyArea(const Rect& source, int destX, int destY) override {}
  bool IsPrinter() const override { return true; }
  Extent Size() const override { return placement_.printable; }

  // Writes what is pending and adds the page to the document.
  void EndPage();

 private:
  // The strokes and texts of one pen, waiting to be written.
  struct Batch {
    Pen pen;
    std::string path;
    std::string text;
    PointF end{NAN, NAN};  // where the path's last segment ended
    // The text state written into `text` so far.
    std::string font;
    double fontSize = 0, charSpacing = 0, wordSpacing = 0;
  };

  Batch& BatchOf(const Pen& pen);
  void AddSegment(Batch& batch, PointF from, PointF to);
  // Whether both points lie beyond the same edge of the page by more than `reach`.
  bool OutsidePage(PointF a, PointF b, double reach) const;
  // Writes every pending batch, in the order their pens were first used since the last write.
  void Flush();
  void SelectStroke(const Pen& pen);
  void SelectFill(Rgb colour);
  // Writes a closed path already in `path_` filled with the brush and outlined with the pen.
  void PaintShape(std::string_view path);
  void SetTextFont(Batch& batch, const PdfDocument::FontUse& font);
  void SetSpacing(Batch& batch, double charSpacing, double wordSpacing);

  PdfDocument& document_;
  PdfPagePlacement placement_;
  TextMetrics* metrics_;
  std::string content_;
  std::vector<Batch> batches_;
  Batch* batch_ = nullptr;  // the current pen's, once used
  Pen pen_;
  Brush brush_;
  FontSpec font_;
  Rgb textColour_ = kBlack;
  PointF current_;
  // The state written into content_.
  std::optional<Pen> strokeState_;
  std::optional<Rgb> fillState_;
};

}  // namespace platform
