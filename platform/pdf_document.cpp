/*
 * Gathers fonts and pages in memory and writes them out as one PDF file. StrokeFont and
 * StandardFont note which font, and for stroke fonts which glyphs, a page needs and return the
 * name and size to write in its content; AddPage stores the finished content. Finish then numbers
 * the objects, writes them and adds the cross-reference table. All pages share one resource
 * dictionary, so a font keeps one name throughout the document. A font must be asked for before
 * Finish, or the content names something the file does not hold.
 */
#include "platform/pdf_document.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "platform/codepage.h"
#include "platform/pdf_syntax.h"

#if defined(DRUVAN_HAVE_ZLIB)
#include <zlib.h>
#endif

namespace platform {
namespace {

// StandardFont computes the index into this list, so the order is fixed: 2 is added for a serif
// face and 1 for bold. These are among the fonts a PDF viewer supplies, so no font file is
// embedded.
constexpr std::string_view kStandardFonts[] = {"Helvetica", "Helvetica-Bold", "Times-Roman",
                                               "Times-Bold"};

// The compressed stream, or nothing when it cannot be compressed. The fastest level: page
// streams are repetitive enough that it gains nearly all that the slower levels would.
std::optional<std::string> Deflate(std::string_view bytes) {
#if defined(DRUVAN_HAVE_ZLIB)
  // compressBound gives the largest size the result can have. compress2 reads `size` as the room
  // available and replaces it with the length used, to which the string is then cut.
  uLongf size = compressBound(static_cast<uLong>(bytes.size()));
  std::string out(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uLong>(bytes.size()),
                Z_BEST_SPEED) != Z_OK) {
    return std::nullopt;
  }
  out.resize(size);
  return out;
#else
  // Without zlib the caller stores its stream as it is.
  return std::nullopt;
#endif
}

// The Unicode character the glyph of a font code shows (code page 850 positions).
char32_t GlyphCodePoint(int code) {
  const std::string utf8 = Cp850ToUtf8(std::string(1, static_cast<char>(code)));
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
  if (utf8.size() == 1) return byte(0);
  // Puts the character together from its UTF-8 bytes. U+00E9 arrives as C3 A9, which gives (3 <<
  // 6) | 0x29 = 0xE9.
  if (utf8.size() == 2) return ((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F);
  if (utf8.size() == 3) return ((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
  return U'?';
}

void AppendHex(std::string& out, unsigned value, int digits) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  // Goes from the highest digit down and keeps leading zeros: 0x41 with 4 digits is "0041". Bits
  // above the digits asked for are dropped.
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) out += kDigits[(value >> shift) & 0xF];
}

// CharProcs and the encoding's Differences both take their names from here, and a viewer joins the
// two by name. Code 65 is "g41".
std::string GlyphName(int code) {
  std::string name = "g";
  AppendHex(name, static_cast<unsigned>(code), 2);
  return name;
}

// The map from a stroke font's codes to the characters their glyphs show.
std::string ToUnicodeMap(const std::array<bool, 256>& held) {
  std::string map =
      "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
      "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
      "1 begincodespacerange\n<00> <FF>\nendcodespacerange\n";
  std::vector<int> codes;
  for (int code = 0; code < 256; ++code) {
    if (held[code]) codes.push_back(code);
  }
  // At most 100 entries to a block.
  for (std::size_t first = 0; first < codes.size(); first += 100) {
    const std::size_t end = std::min(codes.size(), first + 100);
    map += std::to_string(end - first) + " beginbfchar\n";
    for (std::size_t i = first; i < end; ++i) {
      map += '<';
      AppendHex(map, static_cast<unsigned>(codes[i]), 2);
      map += "> <";
      AppendHex(map, static_cast<unsigned>(GlyphCodePoint(codes[i])), 4);
      map += ">\n";
    }
    map += "endbfchar\n";
  }
  map += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
  return map;
}

// Writes numbered objects and remembers where each begins, for the cross-reference table.
class ObjectWriter {
 public:
  // `objects` is the highest object number. Entry 0 belongs to the head of the free list that the
  // table must begin with, so object n has its offset at index n.
  explicit ObjectWriter(int objects) : offsets_(static_cast<std::size_t>(objects) + 1, 0) {
    // The comment line of four bytes above 127 tells transfer programs that the file is binary.
    out_ = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
  }
  void Object(int number, std::string_view body) {
    Begin(number);
    out_ += body;
    out_ += "\nendobj\n";
  }
  // `dictionary` holds further entries and must begin with a blank, as it follows the length
  // directly. The length counts the data alone, without the line break before "endstream".
  void Stream(int number, std::string_view dictionary, std::string_view data) {
    Begin(number);
    out_ += "<< /Length ";
    out_ += std::to_string(data.size());
    out_ += dictionary;
    out_ += " >>\nstream\n";
    out_ += data;
    out_ += "\nendstream\nendobj\n";
  }
  // Each number must have been written by now, in whatever order, or its entry would keep offset
  // 0. The text is moved out, so the writer is used up afterwards.
  std::string Finish(int catalog, int info) {
    const std::size_t xref = out_.size();
    out_ += "xref\n0 " + std::to_string(offsets_.size()) + "\n0000000000 65535 f \n";
    char entry[32];
    for (std::size_t i = 1; i < offsets_.size(); ++i) {
      // An entry must be exactly 20 bytes long, because readers compute its position; the blank
      // before the line break is the twentieth.
      std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offsets_[i]);
      out_ += entry;
    }
    out_ += "trailer\n<< /Size " + std::to_string(offsets_.size()) + " /Root " +
            std::to_string(catalog) + " 0 R /Info " + std::to_string(info) +
            " 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return std::move(out_);
  }

 private:
  void Begin(int number) {
    // The offset must be taken before the object's first character is added.
    offsets_[static_cast<std::size_t>(number)] = out_.size();
    out_ += std::to_string(number);
    out_ += " 0 obj\n";
  }

  std::string out_;
  std::vector<std::size_t> offsets_;
};

std::string Reference(int number) { return std::to_string(number) + " 0 R"; }

}  // namespace

PdfDocument::FontUse PdfDocument::StrokeFont(const StrokeGlyphs& glyphs, int lineWidth,
                                             std::span<const std::uint8_t> codes) {
  const double width = glyphs.Width(), height = glyphs.Height();
  // Fonts are told apart by these three numbers alone.
  const auto same = [&](const Glyphs& f) {
    return f.width == width && f.height == height && f.lineWidth == lineWidth;
  };
  // Text tends to stay in one font, so the last one is tried before the search. The bounds test
  // also covers the first call, when there is no font yet.
  if (lastStrokeFont_ >= strokeFonts_.size() || !same(strokeFonts_[lastStrokeFont_])) {
    const auto found = std::find_if(strokeFonts_.begin(), strokeFonts_.end(), same);
    // When nothing is found this is the size of the list, which is the index of the font added
    // next. With two fonts held, the new one gets index 2 and the name "V2".
    lastStrokeFont_ = static_cast<std::size_t>(found - strokeFonts_.begin());
    if (found == strokeFonts_.end()) {
      Glyphs& font = strokeFonts_.emplace_back();
      font.width = width;
      font.height = height;
      font.lineWidth = lineWidth;
      font.name = "V" + std::to_string(lastStrokeFont_);
    }
  }
  Glyphs& font = strokeFonts_[lastStrokeFont_];
  for (const std::uint8_t code : codes) {
    // A glyph is described at its first use, so the file holds only those that were asked for.
    if (!font.held[code]) AddGlyph(font, glyphs, code);
  }
  // Finish scales by 1 over this same size, with the same fallback to 1, so glyph units come out
  // as device units on the page.
  return {font.name, font.height > 0 ? font.height : 1, &font.advance};
}

void PdfDocument::AddGlyph(Glyphs& font, const StrokeGlyphs& glyphs, int code) {
  // Marked and measured before the strokes are looked at, because a blank has none but still needs
  // its advance. Its procedure ends after the "d0" operator, which states the width.
  font.held[code] = true;
  const double advance = glyphs.Advance(code);
  font.advance[code] = advance;
  std::string& proc = font.procs[code];
  AppendPdfNumber(proc, advance);
  proc += " 0 d0";
  const std::vector<LineF> strokes = glyphs.Strokes(code);
  if (strokes.empty()) return;
  // Glyph space is device units upwards from the pen position on the text's top.
  proc += ' ';
  proc += std::to_string(font.lineWidth);
  // Round caps and round joins.
  proc += " w 1 J 1 j";
  const double half = 0.5 * font.lineWidth;
  // NaN equals nothing, so the first stroke always begins with a move.
  PointF end{NAN, NAN};
  for (const LineF& s : strokes) {
    // Strokes count downwards and PDF upwards, so y changes its sign: a stroke from (2, 3) to (2,
    // 9) is drawn from (2, -3) to (2, -9).
    const PointF from{s.from.x, -s.from.y}, to{s.to.x, -s.to.y};
    // A stroke that begins where the last one ended continues the path, which joins the corner and
    // saves a move.
    if (!(from == end)) {
      proc += ' ';
      AppendPdfNumber(proc, from.x);
      proc += ' ';
      AppendPdfNumber(proc, from.y);
      proc += " m";
    }
    proc += ' ';
    AppendPdfNumber(proc, to.x);
    proc += ' ';
    AppendPdfNumber(proc, to.y);
    proc += " l";
    end = to;
    for (const PointF& p : {from, to}) {
      // The box is widened by half the pen's width, since the line reaches that far to each side
      // of its path.
      font.left = std::min(font.left, p.x - half);
      font.right = std::max(font.right, p.x + half);
      font.bottom = std::min(font.bottom, p.y - half);
      font.top = std::max(font.top, p.y + half);
    }
  }
  proc += " S";
}

PdfDocument::FontUse PdfDocument::StandardFont(const FontSpec& font) {
  const bool serif = font.face.find("Times") != std::string::npos ||
                     font.face.find("Serif") != std::string::npos;
  // A bold Times face gives 2 + 1 = 3, so it is "H3" and Times-Bold; a face matching neither word
  // falls to Helvetica. The null pointer says that no advances are known here.
  const int index = (serif ? 2 : 0) + (font.bold ? 1 : 0);
  standardUsed_[static_cast<std::size_t>(index)] = true;
  return {"H" + std::to_string(index), static_cast<double>(std::max(font.height, 1)), nullptr};
}

void PdfDocument::AddPage(double widthPoints, double heightPoints, std::string_view content) {
  Page& page = pages_.emplace_back();
  page.width = widthPoints;
  page.height = heightPoints;
  if (std::optional<std::string> compressed = Deflate(content)) {
    page.content = std::move(*compressed);
    // Finish names the filter by this flag, so it must agree with what `content` holds.
    page.compressed = true;
  } else {
    page.content = content;
  }
}

std::string PdfDocument::Finish() const {
  // Numbers: the catalog, the page tree, the shared resources, the information, two for each
  // page (itself and its content), then the fonts.
  constexpr int kCatalog = 1, kPageTree = 2, kResources = 3, kInfo = 4, kFirstPage = 5;
  const int pages = static_cast<int>(pages_.size());
  // Page i is object 5 + 2i and its content the one after. Two pages take 5 to 8, and the fonts
  // start at 9.
  int next = kFirstPage + 2 * pages;
  // All numbers are given out before anything is written, because the resources refer to fonts
  // that come later in the file. Zero means no object, as no object here has that number.
  struct Numbered {
    int font = 0, toUnicode = 0;
    std::array<int, 256> procs{};
  };
  std::vector<Numbered> strokeNumbers(strokeFonts_.size());
  for (std::size_t f = 0; f < strokeFonts_.size(); ++f) {
    strokeNumbers[f].font = next++;
    strokeNumbers[f].toUnicode = next++;
    for (int code = 0; code < 256; ++code) {
      if (strokeFonts_[f].held[code]) strokeNumbers[f].procs[code] = next++;
    }
  }
  std::array<int, 4> standardNumbers{};
  for (std::size_t i = 0; i < standardNumbers.size(); ++i) {
    if (standardUsed_[i]) standardNumbers[i] = next++;
  }

  // `next` is one past the last number given out.
  ObjectWriter out(next - 1);
  out.Object(kCatalog, "<< /Type /Catalog /Pages " + Reference(kPageTree) + " >>");
  std::string kids;
  for (int i = 0; i < pages; ++i) kids += Reference(kFirstPage + 2 * i) + ' ';
  out.Object(kPageTree, "<< /Type /Pages /Kids [ " + kids + "] /Count " + std::to_string(pages) +
                            " >>");
  std::string fonts;
  for (std::size_t f = 0; f < strokeFonts_.size(); ++f) {
    // These names must be the ones StrokeFont and StandardFont returned, since the page contents
    // already use them.
    fonts += '/' + strokeFonts_[f].name + ' ' + Reference(strokeNumbers[f].font) + ' ';
  }
  for (std::size_t i = 0; i < standardNumbers.size(); ++i) {
    if (standardNumbers[i]) fonts += "/H" + std::to_string(i) + ' ' + Reference(standardNumbers[i]) + ' ';
  }
  out.Object(kResources, "<< /ProcSet [ /PDF /Text ] /Font << " + fonts + ">> >>");
  out.Object(kInfo, "<< /Producer (druvan6) /Creator (druvan6) >>");

  for (int i = 0; i < pages; ++i) {
    const Page& page = pages_[static_cast<std::size_t>(i)];
    std::string box;
    AppendPdfNumber(box, page.width);
    box += ' ';
    AppendPdfNumber(box, page.height);
    out.Object(kFirstPage + 2 * i, "<< /Type /Page /Parent " + Reference(kPageTree) +
                                       " /MediaBox [ 0 0 " + box + " ] /Resources " +
                                       Reference(kResources) + " /Contents " +
                                       Reference(kFirstPage + 2 * i + 1) + " >>");
    out.Stream(kFirstPage + 2 * i + 1, page.compressed ? " /Filter /FlateDecode" : "",
               page.content);
  }

  for (std::size_t f = 0; f < strokeFonts_.size(); ++f) {
    const Glyphs& font = strokeFonts_[f];
    const Numbered& numbers = strokeNumbers[f];
    // The range starts out reversed so that the first held code sets both ends.
    int first = 256, last = -1;
    for (int code = 0; code < 256; ++code) {
      if (!font.held[code]) continue;
      first = std::min(first, code);
      last = std::max(last, code);
    }
    // Glyph space is device units; the font is selected at the glyph box's height.
    const double size = font.height > 0 ? font.height : 1;
    std::string scale;
    AppendPdfNumber(scale, 1 / size, 9);
    std::string body = "<< /Type /Font /Subtype /Type3 /FontBBox [ ";
    // The order is that of a PDF rectangle: lower left corner, then upper right.
    for (const double v : {font.left, font.bottom, font.right, font.top}) {
      AppendPdfNumber(body, v);
      body += ' ';
    }
    body += "] /FontMatrix [ " + scale + " 0 0 " + scale + " 0 0 ] /CharProcs << ";
    for (int code = first; code <= last; ++code) {
      if (font.held[code]) body += '/' + GlyphName(code) + ' ' + Reference(numbers.procs[code]) + ' ';
    }
    body += ">> /Encoding << /Type /Encoding /Differences [ ";
    // A code number opens each run and the names after it count upwards from there. Codes 65, 66
    // and 70 give "65 /g41 /g42 70 /g46".
    bool inSequence = false;
    for (int code = first; code <= last; ++code) {
      if (!font.held[code]) {
        inSequence = false;
        continue;
      }
      if (!inSequence) body += std::to_string(code) + ' ';
      body += '/' + GlyphName(code) + ' ';
      inSequence = true;
    }
    body += "] >> /FirstChar " + std::to_string(std::max(first, 0)) + " /LastChar " +
            std::to_string(std::max(last, 0)) + " /Widths [ ";
    for (int code = first; code <= last; ++code) {
      // Widths needs an entry for each code from first to last, so the gaps are filled with 0:
      // codes 65 to 70 take six entries. The values are in glyph units and match those before
      // "d0".
      AppendPdfNumber(body, font.held[code] ? font.advance[code] : 0);
      body += ' ';
    }
    // The glyph procedures only draw paths, so their resources can stay empty.
    body += "] /ToUnicode " + Reference(numbers.toUnicode) + " /Resources << >> >>";
    out.Object(numbers.font, body);
    out.Stream(numbers.toUnicode, "", ToUnicodeMap(font.held));
    for (int code = first; code <= last; ++code) {
      if (font.held[code]) out.Stream(numbers.procs[code], "", font.procs[code]);
    }
  }
  for (std::size_t i = 0; i < standardNumbers.size(); ++i) {
    if (!standardNumbers[i]) continue;
    // With this encoding, text in a standard font must be Windows-1252 bytes, while the stroke
    // fonts take code page 850 codes.
    out.Object(standardNumbers[i], "<< /Type /Font /Subtype /Type1 /BaseFont /" +
                                       std::string(kStandardFonts[i]) +
                                       " /Encoding /WinAnsiEncoding >>");
  }
  return out.Finish(kCatalog, kInfo);
}

}  // namespace platform
