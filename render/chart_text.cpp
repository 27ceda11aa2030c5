#include "render/chart_text.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

#include "model/symbols.h"
#include "platform/codepage.h"
#include "render/strokes.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace render {
namespace {

constexpr std::size_t kWorkBytes = 127;  // the work buffer holds 128 bytes with its NUL
constexpr std::size_t kMeasuredBytes = 40;
constexpr int kFullAdvance = 40;

// Text colours of a platform font; the pens of the vector font are in pens.h.
constexpr platform::Rgb kTextLinkGreen{0, 255, 0};
constexpr platform::Rgb kTextLinkTeal{0, 125, 125};

struct GlyphMetrics {
  double height;   // H: the glyph box is this tall
  double width;    // W: the nominal glyph width
  double spacing;  // S: the gap after a letter
};

GlyphMetrics MetricsOf(const TextStyle& style) {
  return {style.scale * style.height, style.scale * style.width * 0.9,
          style.scale * style.spacing * 1.1};
}

bool BeginsWith(std::string_view text, std::string_view prefix) {
  return !prefix.empty() && text.starts_with(prefix);
}

bool IsLinkType(char type) { return type == '~' || type == '&'; }

// The text up to its first NUL and at most kWorkBytes long, into `work`.
void WorkCopy(std::string_view text, std::string& work) {
  const std::string_view bytes = text.substr(0, text.find('\0'));
  work.assign(bytes.substr(0, kWorkBytes));
}

// "||" at the start, or as the third and fourth characters, keeps the text's case and is
// removed; any other text is drawn in capitals unless the PREFCASE setting is on. Without
// the case escapes every text is drawn in capitals.
void ApplyCase(std::string& work, bool prefCase, bool caseEscapes) {
  if (caseEscapes) {
    if (prefCase) return;
    if (work.starts_with("||")) {
      work.erase(0, 2);
      return;
    }
    if (work.size() >= 4 && work.compare(2, 2, "||") == 0) {
      work.erase(2, 2);
      return;
    }
  }
  for (char& c : work) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
}

// Windows-1252 characters 192..255 are looked up at their code page 850 positions, except
// × Ø Þ ß ÷ ø þ, which are drawn as "0".
unsigned char GlyphCode(unsigned char byte) {
  if (byte < 192) return byte;
  switch (byte) {
    case 215: case 216: case 222: case 223: case 247: case 248: case 254:
      return '0';
    default:
      return platform::Cp1252ToCp850(byte);
  }
}

void TranslateHighCodes(std::string& work) {
  for (char& c : work) c = static_cast<char>(GlyphCode(static_cast<unsigned char>(c)));
}

int AdvanceOf(const VectorFont& font, int glyph) {
  return glyph >= 0 && glyph < VectorFont::kGlyphs ? font.Advance[glyph] : 0;
}

// The pen of a link's letter, or `current` for a letter that names none.
platform::Pen LinkPen(char letter, const platform::Pen& current) {
  switch (letter) {
    case 'H': return kGreenPen;
    case 'E': case 'O': return kBluePen;
    case 'C': return kTealPen;
    default: return current;
  }
}

// The text colour of a link's letter with a platform font, none for a letter that names none.
std::optional<platform::Rgb> LinkTextColour(char letter) {
  switch (letter) {
    case 'H': return kTextLinkGreen;
    case 'E': case 'O': return kBlue;
    case 'C': return kTextLinkTeal;
    default: return std::nullopt;
  }
}

// On screen a glyph stroke is one plain segment between truncated points (DrawStroke thickens
// only on paper), made here directly because texts are most of what a chart view draws.
// Truncation toward zero through an integer, which is much quicker than std::trunc without
// the newer instruction sets; values too large for that (or not numbers) take std::trunc.
double TruncateQuickly(double v) {
  return std::fabs(v) < 1e15 ? static_cast<double>(static_cast<std::int64_t>(v)) : std::trunc(v);
}

// Truncation through an integer for a value known to lie within +-2e15.
double TruncateInRange(double v) { return static_cast<double>(static_cast<std::int64_t>(v)); }

// Each stroke runs from a drawing point back to the point before it, and then forward again
// unless singlePass. The strokes are written straight into the batch; one that truncates to a
// point is written and then overwritten, as a branch on its length would mispredict.
// kInRange: every coordinate is known to lie within +-2e15.
template <bool kInRange>
void WriteGlyphStrokes(Canvas& canvas, std::span<const GlyphStroke> strokes, double penX,
                       double top, bool singlePass) {
  const auto truncate = [](double v) {
    return kInRange ? TruncateInRange(v) : TruncateQuickly(v);
  };
  platform::LineF* out = canvas.BeginSegments(strokes.size(), !singlePass);
  std::size_t written = 0;
  for (const GlyphStroke& s : strokes) {
    const double x0 = truncate(penX + s.toX), y0 = truncate(top + s.toY);
    const double x1 = truncate(penX + s.fromX), y1 = truncate(top + s.fromY);
    platform::LineF& line = out[written];
    line.from.x = x0;
    line.from.y = y0;
    line.to.x = x1;
    line.to.y = y1;
    written += (x0 != x1) | (y0 != y1);
  }
  canvas.EndSegments(written);
}

#if defined(__SSE2__)
// WriteGlyphStrokes for coordinates known to lie within +-2e9: a point's two coordinates are
// truncated together through 32-bit integers, which gives the same values.
void WriteGlyphStrokesPacked(Canvas& canvas, std::span<const GlyphStroke> strokes, double penX,
                             double top, bool singlePass) {
  platform::LineF* out = canvas.BeginSegments(strokes.size(), !singlePass);
  const __m128d origin = _mm_set_pd(top, penX);
  std::size_t written = 0;
  for (const GlyphStroke& s : strokes) {
    const __m128i to = _mm_cvttpd_epi32(_mm_add_pd(origin, _mm_loadu_pd(&s.toX)));
    const __m128i from = _mm_cvttpd_epi32(_mm_add_pd(origin, _mm_loadu_pd(&s.fromX)));
    platform::LineF& line = out[written];
    _mm_storeu_pd(&line.from.x, _mm_cvtepi32_pd(to));
    _mm_storeu_pd(&line.to.x, _mm_cvtepi32_pd(from));
    // The low two lanes hold the point; both equal means the stroke is a point.
    written += (_mm_movemask_epi8(_mm_cmpeq_epi32(to, from)) & 0xFF) != 0xFF;
  }
  canvas.EndSegments(written);
}
#endif

void StrokeGlyphOnScreen(Canvas& canvas, std::span<const GlyphStroke> strokes, double reach,
                         double penX, double top, bool singlePass) {
#if defined(__SSE2__)
  if (std::fabs(penX) < 1e9 && std::fabs(top) < 1e9 && reach < 1e9) {
    WriteGlyphStrokesPacked(canvas, strokes, penX, top, singlePass);
    return;
  }
#endif
  if (std::fabs(penX) < 1e15 && std::fabs(top) < 1e15 && reach < 1e15) {
    WriteGlyphStrokes<true>(canvas, strokes, penX, top, singlePass);
  } else {
    WriteGlyphStrokes<false>(canvas, strokes, penX, top, singlePass);
  }
}

void StrokeGlyphOnPaper(Canvas& canvas, std::span<const GlyphStroke> strokes, double penX,
                        double top) {
  for (const GlyphStroke& s : strokes) {
    const double toX = penX + s.toX, toY = top + s.toY;
    const double fromX = penX + s.fromX, fromY = top + s.fromY;
    // On paper a stroke drawn back covers nothing more: each goes to the printer once.
    DrawStroke(canvas, toX, toY, fromX, fromY);
  }
}

void StrokeGlyph(Canvas& canvas, const ScaledGlyphs& glyphs, int glyph, double penX, double top,
                 bool singlePass) {
  const GlyphRange range = glyphs.Strokes(glyph);
  const std::span<const GlyphStroke> strokes(glyphs.strokes.data() + range.first,
                                             glyphs.strokes.data() + range.end);
  if (canvas.state().printing) {
    StrokeGlyphOnPaper(canvas, strokes, penX, top);
  } else {
    StrokeGlyphOnScreen(canvas, strokes, glyphs.reach, penX, top, singlePass);
  }
}

// Selects the pen of an actor, location or label-type text; drops the colons of a label type.
// Returns the pen of an actor or location text, when the text rules keep it through braces.
std::optional<platform::Pen> ApplyPrefixPen(Canvas& canvas, std::string& work) {
  const RenderState& state = canvas.state();
  std::optional<platform::Pen> pen;
  if (state.textRules.labelTypes && work.starts_with("::")) {
    canvas.SetPen(state.palette.PenOf(state.labelTypeColour));
    work.erase(0, 2);
    return std::nullopt;
  }
  if (BeginsWith(work, state.actorPrefix)) {
    pen = state.palette.PenOf(state.actorColour);
  } else if (BeginsWith(work, state.locationPrefix)) {
    if (state.ownerKind == model::kTransport) ReplaceLocationPrefix(work, state);
    pen = state.palette.PenOf(state.locationColour);
  }
  if (pen) canvas.SetPen(*pen);
  return state.textRules.prefixColourHolds ? pen : std::nullopt;
}

// The scaled glyphs as a surface takes them: codes are character codes, glyph + 1.
class SurfaceGlyphs final : public platform::StrokeGlyphs {
 public:
  explicit SurfaceGlyphs(const ScaledGlyphs& glyphs) : glyphs_(glyphs) {}
  double Width() const override { return glyphs_.width; }
  double Height() const override { return glyphs_.height; }
  std::vector<platform::LineF> Strokes(int code) const override {
    const GlyphRange range = glyphs_.Strokes(code - 1);
    std::vector<platform::LineF> lines;
    for (int i = range.first; i < range.end; ++i) {
      const GlyphStroke& s = glyphs_.strokes[i];
      lines.push_back({{s.fromX, s.fromY}, {s.toX, s.toY}});
    }
    return lines;
  }
  double Advance(int code) const override { return glyphs_.Advance(code - 1); }

 private:
  const ScaledGlyphs& glyphs_;
};

// The glyphs of a text gathered for a surface that takes them as text: a run per pen, drawn
// before the pen (or the boldness that thickens it) changes.
class GlyphRun {
 public:
  GlyphRun(Canvas& canvas, const ScaledGlyphs& glyphs, double top)
      : canvas_(canvas), glyphs_(glyphs), top_(top) {}
  void Add(int code, double penX) {
    codes_.push_back(static_cast<std::uint8_t>(code));
    penX_.push_back(penX);
  }
  void Draw() {
    if (codes_.empty()) return;
    canvas_.DrawStrokeText({&glyphs_, codes_, penX_, top_, StrokeWidth(canvas_.state())});
    codes_.clear();
    penX_.clear();
  }

 private:
  Canvas& canvas_;
  SurfaceGlyphs glyphs_;
  double top_;
  std::vector<std::uint8_t> codes_;
  std::vector<double> penX_;
};

void DrawVectorText(Canvas& canvas, const VectorFont& font, std::string& work, double x, double y,
                    const TextStyle& style, PitchMode pitch, bool link, bool boldSet) {
  RenderState& state = canvas.state();
  const bool singlePass = pitch == kSinglePass;
  const bool fixed = pitch != kProportional && !singlePass;
  const GlyphMetrics m = MetricsOf(style);
  const ScaledGlyphs& glyphs = canvas.glyphs().At(font, m.width, m.height);
  std::optional<GlyphRun> run;
  if (state.printing && canvas.TakesStrokeText()) run.emplace(canvas, glyphs, y);
  const auto setPen = [&](const platform::Pen& pen) {
    if (run) run->Draw();
    canvas.SetPen(pen);
  };
  const std::optional<platform::Pen> heldPen = ApplyPrefixPen(canvas, work);
  TranslateHighCodes(work);

  double penX = x;
  bool linkOpen = false;
  const int count = static_cast<int>(work.size());
  for (int i = 0; i < count; ++i) {
    if (link && i == 0) {
      // The link letter is never drawn; "[" after it opens the visible text.
      i = 1;
      if (i >= count) break;
      if (work[1] == '[') {
        setPen(LinkPen(work[0], canvas.pen()));
        linkOpen = true;
        continue;
      }
    }
    const char c = work[i];
    if (c == '{') {
      setPen(heldPen.value_or(kRedPen));
      state.boldText = true;
      boldSet = true;
      continue;
    }
    if (c == '}') {
      setPen(heldPen.value_or(kBlackPen));
      state.boldText = false;
      continue;
    }
    if (linkOpen && c == ']') break;

    const int code = static_cast<unsigned char>(c);
    const int glyph = code - 1;
    if (fixed && AdvanceOf(font, glyph) < kFullAdvance) penX += 0.25 * (m.spacing + m.width);
    // No stroke reaches further left than `reach`, less one for truncation.
    if (!(penX - glyphs.reach - 1 >= style.clipRight)) {
      if (run) {
        run->Add(code, penX);
      } else {
        StrokeGlyph(canvas, glyphs, glyph, penX, y, singlePass);
      }
    }
    if (fixed) {
      penX = x + (i + 1) * (m.spacing + m.width);
    } else {
      penX += glyphs.Advance(glyph) + (code == ' ' ? 0.0 : m.spacing);
    }
  }
  if (run) run->Draw();
  if (boldSet || linkOpen) canvas.SetPen(heldPen.value_or(kBlackPen));
}

// Draws a platform-font text whose "{" ... "}" runs are red; the braces are not drawn.
void DrawBraceRuns(platform::Surface& surface, std::string_view work, double x, double y) {
  if (work.find('{') == std::string_view::npos) {
    surface.DrawText(x, y, work);
    return;
  }
  double offset = 0;
  std::size_t runStart = 0;
  const auto drawRun = [&](std::size_t end) {
    const std::string_view run = work.substr(runStart, end - runStart);
    surface.DrawText(x + offset, y, run);
    offset += surface.MeasureText(run).width;
  };
  for (std::size_t i = 0; i < work.size(); ++i) {
    if (work[i] == '{') {
      if (i > runStart) drawRun(i);
      surface.SetTextColour(kRed);
      runStart = i + 1;
    } else if (work[i] == '}') {
      drawRun(i);
      surface.SetTextColour(platform::kBlack);
      runStart = i + 1;
    }
  }
  if (runStart < work.size()) drawRun(work.size());
  surface.SetTextColour(platform::kBlack);
}

// The colour of an actor or location text with a platform font; none for other texts.
std::optional<platform::Rgb> PrefixTextColour(const RenderState& state, std::string_view text) {
  if (BeginsWith(text, state.locationPrefix)) return state.palette.Colour(state.locationColour);
  if (BeginsWith(text, state.actorPrefix)) return state.palette.Colour(state.actorColour);
  return std::nullopt;
}

// The print job's platform font in place of the vector font; callerText is the text as given.
void DrawPlatformText(Canvas& canvas, std::string& work, std::string_view callerText, double x,
                      double y, bool placed, char type) {
  const RenderState& state = canvas.state();
  platform::Surface& surface = canvas.surface();
  surface.SetFont(state.printFont);
  const auto drawInColour = [&](platform::Rgb colour, std::string_view shown) {
    surface.SetTextColour(colour);
    surface.DrawText(x, y, shown);
    surface.SetTextColour(platform::kBlack);
  };
  const std::string_view whole = work;
  if (placed && type == '^') {
    drawInColour(kRed, whole);
  } else if (placed && IsLinkType(type)) {
    if (const auto colour = whole.empty() ? std::nullopt : LinkTextColour(whole[0])) {
      surface.SetTextColour(*colour);
    } else if (const auto prefix = PrefixTextColour(state, callerText);
               prefix && state.textRules.prefixColourHolds) {
      surface.SetTextColour(*prefix);
    }
    const std::string_view upToCut = whole.substr(0, whole.find(']', 1));
    surface.DrawText(x, y, upToCut.substr(std::min<std::size_t>(2, upToCut.size())));
    surface.SetTextColour(platform::kBlack);
  } else if (placed && type == 'L') {
    surface.SetFont(state.largePrintFont);
    drawInColour(kRed, whole);
    surface.SetFont(state.printFont);
  } else if (placed && state.textRules.labelTypes && callerText.starts_with("::")) {
    drawInColour(state.palette.Colour(state.labelTypeColour),
                 whole.substr(std::min<std::size_t>(2, whole.size())));
  } else if (placed && BeginsWith(callerText, state.locationPrefix)) {
    if (state.ownerKind == model::kTransport) ReplaceLocationPrefix(work, state);
    drawInColour(state.palette.Colour(state.locationColour), work);
  } else if (placed && BeginsWith(callerText, state.actorPrefix)) {
    drawInColour(state.palette.Colour(state.actorColour), whole);
  } else {
    if (placed && type == 'l') surface.SetFont(state.largePrintFont);
    DrawBraceRuns(surface, whole, x, y);
  }
}

// The visible part of a link text: after the letter and "[" up to the first "]"; without a
// "[" after the letter, everything but the letter.
std::string_view LinkVisibleText(std::string_view text) {
  if (text.size() > 1 && text[1] == '[') return text.substr(2, text.find(']', 2) - 2);
  return text.substr(std::min<std::size_t>(1, text.size()));
}

}  // namespace

void ReplaceLocationPrefix(std::string& text, const RenderState& state) {
  if (BeginsWith(text, state.locationPrefix)) {
    text.replace(0, state.locationPrefix.size(), state.transportLocationText);
  }
}

double MeasureChartText(const VectorFont& font, std::string_view text, char lineType, double s,
                        double w, double p, double cellSize) {
  if (!(cellSize > 0)) return 0;
  std::string measured;
  WorkCopy(text.substr(0, kMeasuredBytes), measured);
  if (measured.starts_with("::")) measured.erase(0, 2);
  if (IsLinkType(lineType)) measured = std::string(LinkVisibleText(measured));
  TranslateHighCodes(measured);
  const double width = s * w * 0.9;
  const double spacing = s * p * 1.1;
  double total = spacing + width;
  for (char c : measured) {
    total += AdvanceOf(font, static_cast<unsigned char>(c) - 1) * width * 0.025 + spacing;
  }
  return total / cellSize;
}

platform::FontSpec PrintFont(int fontChoice, double textHeight, bool large) {
  const bool serif = fontChoice == kFontSerif || fontChoice == kFontSerifBold;
  const bool bold = fontChoice == kFontSansBold || fontChoice == kFontSerifBold;
  const double height = (large ? 3.2 : 1.6) * textHeight;
  return {serif ? "Times New Roman" : "Arial", static_cast<int>(height), bold};
}

void DrawChartText(Canvas& canvas, const VectorFont& font, std::string_view text, double x,
                   double y, const TextStyle& style, PitchMode pitch, bool placed,
                   char lineType) {
  RenderState& state = canvas.state();
  // Kept between calls, so that a line's copy needs no allocation.
  thread_local std::string work;
  WorkCopy(text, work);
  state.boldText = false;
  const char type = placed ? lineType : 0;
  ApplyCase(work, state.prefCase, state.textRules.caseEscapes);
  if (type == 'c' || type == 'h') return;
  const bool bold = type == '^' || type == 'L';
  if (bold) {
    state.boldText = true;
    canvas.SetPen(kRedPen);
  }
  if (state.printing && state.fontChoice >= kFontSans && state.fontChoice <= kFontSerifBold) {
    DrawPlatformText(canvas, work, text, x, y, placed, type);
    if (bold) canvas.SetPen(kBlackPen);
    return;
  }
  // Glyph strokes stay on whole pixels: texts a few pixels high read better unsmoothed.
  const bool smoothing = canvas.smoothing();
  canvas.SetSmoothing(false);
  DrawVectorText(canvas, font, work, x, y, style, pitch, IsLinkType(type), bold);
  canvas.SetSmoothing(smoothing);
}

}  // namespace render
