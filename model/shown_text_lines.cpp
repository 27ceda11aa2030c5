/*
 * Walks a symbol's text chain once, filtering and rewriting each line by its type before
 * collecting it.
 */
#include "model/shown_text_lines.h"

#include "model/chart.h"
#include "model/text_store.h"

namespace model {
namespace {

bool IsLinkLine(char type) { return type == '~' || type == '&'; }

std::string LinkCaption(const std::string& text) {
  // Guards substr, which throws on a text shorter than two characters; "~[Plan]x" gives "Plan".
  if (text.size() <= 2) return {};
  const std::size_t close = text.find(']', 2);
  return text.substr(2, close == std::string::npos ? std::string::npos : close - 2);
}

}  // namespace

std::vector<std::string> ShownTextLines(const Chart& chart, int textRef,
                                        const ShownLineRules& rules) {
  std::vector<std::string> lines;
  for (const TextRecord& r : SymbolTextLines(chart, textRef)) {
    // Skipped lines don't count: the limit is compared with the lines kept so far.
    if (static_cast<int>(lines.size()) == rules.limit) break;
    if (r.lineType == 'c' || (rules.skipHidden && r.lineType == 'h')) continue;
    std::string text = r.text();
    if (IsLinkLine(r.lineType)) {
      text = LinkCaption(text);
    } else if (rules.itemTypeAfterColons && text.starts_with("::")) {
      // A text of colons alone becomes empty but is still listed.
      text.erase(0, text.find_first_not_of(':'));
    }
    lines.push_back(std::move(text));
  }
  return lines;
}

}  // namespace model
