/*
 * Runs the unknown-word check over a chart without any dialog and turns each entry it returns into
 * one line. The line is joined first and converted to UTF-8 as a whole at the end.
 */
#include "reports/spelling_listing.h"

#include "model/grid_pos.h"
#include "model/kinds.h"
#include "platform/codepage.h"
#include "reports/chart_spelling.h"

namespace reports {

std::vector<std::string> SpellingListing(const model::Chart& chart, const WordLists& lists) {
  std::vector<std::string> lines;
  for (const UnknownWordEntry& entry : ListUnknownWords(chart, lists, {})) {
    const TextPlace& place = entry.place;
    std::string line = model::FormatCell(place.column, place.row) + '\t' +
                       model::KindName(chart, place.kind) + '\t' +
                       (place.part == TextPart::NoteText ? "note" : "text") + '\t' + entry.word +
                       '\t';
    // The blank goes before every suggestion but the first, so a word without suggestions leaves
    // an empty last field.
    for (std::size_t i = 0; i < entry.suggestions.size(); ++i)
      line += (i > 0 ? " " : "") + entry.suggestions[i];
    lines.push_back(platform::Cp1252ToUtf8(line));
  }
  return lines;
}

}  // namespace reports
