/*
 * Collects a chart's Labels, builds a name for each from its text lines and sorts them by a folded
 * key. The display lines are made from the sorted entries, and the report text from those display
 * lines, so the order is settled once in TableOfContents.
 */
#include "reports/table_of_contents.h"

#include <algorithm>

#include "model/chart.h"
#include "model/grid_pos.h"
#include "model/text_store.h"

namespace reports {
namespace {

constexpr char kContinuationLine = 'c';
constexpr char kLinkLine = '&';
constexpr std::size_t kLinkCaptionStart = 2;  // after the link letter and "["
constexpr std::size_t kLinkCaptionLength = 33;
constexpr std::size_t kShownNameLength = 80;
constexpr int kPositionWidth = 6;

// The text is cut to 33 characters before the bracket is sought: "&[Order]C5" gives "Order".
// Without a "]" in that stretch the whole stretch is the caption, and a text of two characters or
// fewer gives none.
std::string LinkCaption(const std::string& text) {
  if (text.size() <= kLinkCaptionStart) return {};
  const std::string caption = text.substr(kLinkCaptionStart, kLinkCaptionLength);
  return caption.substr(0, caption.find(']'));
}

// Lower case for sorting: ASCII and the Windows-1252 capitals with accents.
char Folded(char c) {
  const auto u = static_cast<unsigned char>(c);
  // 0xD7 is the multiplication sign; adding 0x20 would turn it into the division sign.
  if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7))
    return static_cast<char>(u + 0x20);
  return c;
}

std::string SortKey(const TocEntry& entry) {
  // "#" sorts before digits and letters, so "Pay" comes before "Pay bill". Positions compare as
  // text, which puts "C12" before "C2".
  std::string key = entry.name + "##" + entry.position;
  std::transform(key.begin(), key.end(), key.begin(), Folded);
  return key;
}

}  // namespace

std::string LabelName(const std::vector<model::TextRecord>& lines) {
  std::string name;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const model::TextRecord& line = lines[i];
    if (line.lineType == kContinuationLine) continue;
    const std::string text = line.text();
    const std::string gap = i > 0 ? " " : "";
    if (line.lineType == kLinkLine) {
      name += gap + LinkCaption(text);
    } else if (text.starts_with("::")) {
      // The lines "Order" and "::Part" give "Order - Part"; as the first line, "::Part" gives "
      // -Part".
      name += " -" + gap + text.substr(2);
    } else {
      name += gap + text;
    }
  }
  return name;
}

std::vector<TocEntry> TableOfContents(const model::Chart& chart) {
  std::vector<TocEntry> entries;
  for (auto [slot, s] : chart.Type3Table) {
    if (s.kind != model::kLabel) continue;
    entries.push_back({LabelName(model::SymbolTextLines(chart, s.textRef)) + " ",
                       model::FormatCell(s.column, s.row), slot, s.column, s.row});
  }
  std::vector<std::string> keys;
  // Indices are sorted instead of entries, so each key is built once and stays matched to its
  // entry by index.
  std::vector<std::size_t> order(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    keys.push_back(SortKey(entries[i]));
    order[i] = i;
  }
  std::stable_sort(order.begin(), order.end(),
                   [&keys](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
  std::vector<TocEntry> sorted;
  sorted.reserve(entries.size());
  // Each index occurs once in the order, so no entry is moved from twice.
  for (std::size_t i : order) sorted.push_back(std::move(entries[i]));
  return sorted;
}

std::string TocDisplayLine(const TocEntry& entry) {
  const std::string& position = entry.position;
  // "C12" gets 6 blanks, "I12" gets 7 and "W12" gets 5.
  int pad = 2 * (kPositionWidth - static_cast<int>(position.size()));
  if (!position.empty() && (position[0] == 'I' || position[0] == 'J' || position[0] == 'F'))
    ++pad;
  if (!position.empty() && position[0] == 'W') --pad;
  // A position longer than six characters makes the pad negative; unclamped, the cast would turn
  // it into a huge length.
  return position + std::string(static_cast<std::size_t>(std::max(pad, 0)), ' ') +
         entry.name.substr(0, kShownNameLength);
}

std::vector<std::string> TocDisplayLines(const std::vector<TocEntry>& entries) {
  std::vector<std::string> lines;
  lines.reserve(entries.size());
  for (const TocEntry& entry : entries) lines.push_back(TocDisplayLine(entry));
  return lines;
}

std::string TocReportText(const std::vector<std::string>& displayLines,
                          const std::string& chartFileName, const std::string& today) {
  std::string text = "Table of Contents(" + chartFileName + ")\n Printed " + today + "\n\n";
  for (const std::string& line : displayLines) text += line + "\n";
  return text;
}

}  // namespace reports
