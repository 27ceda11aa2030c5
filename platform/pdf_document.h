#pragma once
// A PDF file assembled in memory: its pages' content streams (compressed where zlib is at
// hand), the fonts they show, and at the end the file with its cross-reference table.
//
// Texts of the single-stroke font use a Type 3 font per glyph size and stroke width, whose
// glyphs are the font's strokes; each holds only the glyphs the document shows, and a
// ToUnicode map lets readers extract the text. Platform-font texts use the standard Helvetica
// and Times fonts in the Windows-1252 (WinAnsi) encoding the texts are in.
#include <array>
#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/surface.h"

namespace platform {

class PdfDocument {
 public:
  // A font of the document: its resource name and the size it is selected at.
  struct FontUse {
    std::string name;
    double size = 1;
    // Of a stroke font, the advance of each code in text space units at that size.
    const std::array<double, 256>* advances = nullptr;
  };

  // The Type 3 font of the glyphs' size and stroke width, holding from now on the glyphs of
  // `codes`.
  FontUse StrokeFont(const StrokeGlyphs& glyphs, int lineWidth, std::span<const std::uint8_t> codes);
  // The standard font nearest a platform font (serif faces take Times, others Helvetica).
  FontUse StandardFont(const FontSpec& font);

  // Adds a page of the size in points whose content stream is `content`.
  void AddPage(double widthPoints, double heightPoints, std::string_view content);
  int pageCount() const { return static_cast<int>(pages_.size()); }

  // The whole file.
  std::string Finish() const;

 private:
  struct Glyphs {
    double width = 0, height = 0;
    int lineWidth = 1;
    std::string name;
    std::array<bool, 256> held{};
    std::array<double, 256> advance{};
    std::array<std::string, 256> procs;  // the content stream drawing each held glyph
    double left = 0, bottom = 0, right = 0, top = 0;  // the glyphs' box, in glyph space
  };
  struct Page {
    double width = 0, height = 0;
    std::string content;
    bool compressed = false;
  };

  void AddGlyph(Glyphs& font, const StrokeGlyphs& glyphs, int code);

  std::deque<Glyphs> strokeFonts_;  // a deque: FontUse points into its entries
  std::size_t lastStrokeFont_ = 0;
  std::array<bool, 4> standardUsed_{};  // Helvetica, Helvetica-Bold, Times-Roman, Times-Bold
  std::vector<Page> pages_;
};

}  // namespace platform
