#include "model/text_placement.h"

#include <algorithm>
#include <string>

#include "model/chart.h"
#include "model/kind_roles.h"

namespace model {
namespace {

// Advance of a typical glyph in font units, for the estimate used without a measure.
constexpr double kNominalAdvance = 30;

bool IsVisible(const TextRecord& line) { return line.lineType != 'c' && line.lineType != 'h'; }
bool IsLarge(char type) { return type == 'L' || type == 'l'; }

int VisibleCount(std::span<const TextRecord> lines) {
  int v = 0;
  for (const TextRecord& line : lines) v += IsVisible(line) ? 1 : 0;
  return v;
}

bool StartsLarge(std::span<const TextRecord> lines) {
  return !lines.empty() && IsLarge(lines[0].lineType);
}

// The step between stacked lines: wider for a free text in large print.
double LineStep(int kind, std::span<const TextRecord> lines) {
  return IsFreeTextAnchor(kind) && StartsLarge(lines) ? 0.6 : 0.2;
}

// The step between remembered positions: wider for any text in large print.
double RememberedStep(std::span<const TextRecord> lines) { return StartsLarge(lines) ? 0.6 : 0.2; }

// Extents of the symbol that the base offsets of lines and brackets depend on.
struct SymbolSpan {
  double columns = 0;  // column2 - column1 of a line
  double rows = 0;     // row2 - row1 of a line, bottomRow - topRow of a bracket
};

SymbolSpan SpanOf(const Chart& chart, int kind, int slot) {
  SymbolSpan span;
  if ((IsHorizontalLine(kind) || kind == kEffect) && chart.Type2Table.IsRecordSlot(slot)) {
    const Type2Symbol& s = chart.Type2Table[slot];
    span.columns = s.column2 - s.column1;
    span.rows = s.row2 - s.row1;
  } else if (IsBracket(kind) && chart.Type3Table.IsRecordSlot(slot)) {
    const Type3Symbol& s = chart.Type3Table[slot];
    span.rows = s.bottomRow - s.topRow;
  }
  return span;
}

struct BaseOffset {
  double dx0;
  double dy0;
};

// Where the first line goes, by kind, for a left or centred text below or above the symbol;
// v is the number of visible lines, which an "above" text is raised by.
BaseOffset BaseOffsetOf(int kind, bool centred, bool above, int v, SymbolSpan span) {
  const double raise = 0.2 * v;
  switch (kind) {
    case kFreeText:
    case kFreeTextDeletedOnPrint:
      return {0.1, above ? -0.1 - raise : 0.1};
    case kLabel:
    case kStopStart:
      return {centred ? 1.0 : -0.1, above ? -0.35 - raise : -0.35};
    case kConnector:
      return {centred ? 1.0 : -0.1, above ? -0.2 - raise : -0.15};
    case kAlternative:
    case kCorrection:
      return {centred ? 0.5 : 0.05, -0.25};
    case kSolidLine:
    case kDottedLine:
      return {centred ? span.columns / 2 : 0.5, centred ? -0.16 : -0.17};
    case kEffect:
      return {centred ? 0.8 : 0.3, span.rows / 2};
    case kRejoin:
    case kDottedRejoin:
      return {-0.5, -0.5};
    case kOpeningBracket:
    case kClosingBracket:
      return {0, above ? -0.25 - raise : span.rows + 0.25};
    default:  // the other Type1 kinds
      return {centred ? 0.0 : -0.5, above ? (centred ? -0.27 : -0.3) - raise : 0.3};
  }
}

// Line 0 at dy0, each later visible line one step below the line before; hidden and
// continuation lines stay level with it. Alternative and Correction texts put 0.37 between
// their first two visible lines.
void StackLines(int kind, std::span<TextRecord> lines, double dy0, double step) {
  const bool branch = IsBranchLine(kind);
  int visibleBefore = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    double dy = dy0;
    if (i > 0) {
      dy = lines[i - 1].dy;
      if (IsVisible(lines[i])) dy += branch && visibleBefore == 1 ? 0.37 : step;
    }
    lines[i].dy = static_cast<float>(dy);
    if (IsVisible(lines[i])) ++visibleBefore;
  }
}

// Spreads the lines of a Label or Stop/Start inside the symbol; c is the line count used.
void SpreadInside(std::span<TextRecord> lines, int c, double dy0, double step) {
  if (c <= 0 || lines.empty()) return;
  if (c == 1) {
    lines[0].dy = static_cast<float>(1.1 * step + dy0);
    return;
  }
  const double factor = c == 2 ? 1.5 : c == 3 ? 1.2 : 1.38;
  const double offset = c == 2 ? 0.4 : 0.1;
  int k = 0;
  for (TextRecord& line : lines) {
    if (!IsVisible(line)) {
      line.dy = static_cast<float>(dy0 - step);
      continue;
    }
    line.dy = static_cast<float>(factor * step * k + offset * step + dy0);
    ++k;
  }
}

// The part of a line the chart view draws, for the estimate.
std::string DrawnPart(std::string text, char type) {
  if (text.rfind("::", 0) == 0) text.erase(0, 2);
  if (type == '~' || type == '&') {
    const std::size_t open = text.find('[');
    if (open == std::string::npos) return text;
    const std::size_t close = text.find(']', open + 1);
    return text.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
  }
  return text;
}

// The vector font's width formula with one nominal advance for every character.
double EstimatedWidth(const std::string& text, char type, double widthFactor,
                      double spacingFactor) {
  const double glyph = widthFactor * 0.9;
  const double spacing = spacingFactor * 1.1;
  const double characters = static_cast<double>(DrawnPart(text, type).size());
  return spacing + glyph + characters * (kNominalAdvance * glyph * 0.025 + spacing);
}

double LineWidth(const Chart& chart, int kind, const TextRecord& line, double widthFactor,
                 double spacingFactor) {
  std::string text = line.text();
  const std::string& prefix = chart.texts.locationPrefix;
  // A Transport shows its location under another word, which is what the width must be of.
  if (kind == kTransport && !prefix.empty() && text.rfind(prefix, 0) == 0)
    text = chart.texts.transportLocationText + text.substr(prefix.size());
  if (chart.measure != nullptr)
    return chart.measure->WidthInCells(text, line.lineType, widthFactor, spacingFactor);
  return EstimatedWidth(text, line.lineType, widthFactor, spacingFactor);
}

void CentreLines(const Chart& chart, int kind, std::span<TextRecord> lines, double dx0) {
  double widthFactor = kTextWidthFactor;
  double spacingFactor = kTextSpacingFactor;
  if (!lines.empty() && lines[0].lineType == 'L') {
    widthFactor *= kLargeWidthScale;
    spacingFactor *= kLargeSpacingScale;
  }
  for (TextRecord& line : lines) {
    const double w = LineWidth(chart, kind, line, widthFactor, spacingFactor);
    line.dx = static_cast<float>(dx0 + 0.1 - w / 2);
  }
}

LinePosition RememberedSlot(const TextStore& store, int k, double step) {
  if (k < kRememberedSlots) return store.rememberedPositions[k];
  const LinePosition last = store.rememberedPositions[kRememberedSlots - 1];
  return {last.dx, static_cast<float>(last.dy + step * (k - kRememberedSlots + 1))};
}

// The k-th visible line goes to the k-th remembered position; a hidden or continuation line
// to the position of the visible line before it.
void PlaceRemembered(const TextStore& store, std::span<TextRecord> lines, double step) {
  LinePosition previous = store.rememberedPositions[0];
  int k = 0;
  for (TextRecord& line : lines) {
    const LinePosition p = IsVisible(line) ? RememberedSlot(store, k++, step) : previous;
    line.dx = p.dx;
    line.dy = p.dy;
    previous = p;
  }
}

}  // namespace

void PlaceTextLines(const Chart& chart, int kind, int slot, int mode, std::span<TextRecord> lines) {
  if (lines.empty() || mode < kPlaceLeftBelow || mode > kPlaceRemembered) return;
  if (mode == kPlaceRemembered) {
    PlaceRemembered(chart.text, lines, RememberedStep(lines));
    return;
  }
  const double step = LineStep(kind, lines);
  const bool centred = mode == kPlaceCentredBelow || mode == kPlaceCentredAbove;
  const bool above = mode == kPlaceLeftAbove || mode == kPlaceCentredAbove;
  const int v = VisibleCount(lines);
  const BaseOffset base = BaseOffsetOf(kind, centred, above, v, SpanOf(chart, kind, slot));

  if (centred) {
    CentreLines(chart, kind, lines, base.dx0);
  } else {
    for (TextRecord& line : lines) line.dx = static_cast<float>(base.dx0);
  }
  StackLines(kind, lines, base.dy0, step);
  if ((kind == kLabel || kind == kStopStart) && !above)
    SpreadInside(lines, centred ? static_cast<int>(lines.size()) : v, base.dy0, step);
}

void RememberLinePositions(TextStore& store) {
  const int loaded = std::clamp(store.LoadedLineCount, 0, kWorkingLines);
  std::span<const TextRecord> lines(store.workingLines.data(), loaded);
  const double step = RememberedStep(lines);
  store.rememberedPositions.fill(LinePosition{});
  int k = 0;
  for (const TextRecord& line : lines) {
    if (k < kRememberedSlots && IsVisible(line))
      store.rememberedPositions[k++] = {line.dx, line.dy};
  }
  for (int slot = std::max(k, 1); slot < kRememberedSlots; ++slot) {
    const LinePosition before = store.rememberedPositions[slot - 1];
    store.rememberedPositions[slot] = {before.dx, static_cast<float>(before.dy + step)};
  }
}

}  // namespace model
