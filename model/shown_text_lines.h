#pragma once
// A symbol's text lines as the text view window lists them: hidden lines left out, a link
// line by its caption.
#include <string>
#include <vector>

namespace model {

struct Chart;

struct ShownLineRules {
  // Hidden lines ("h": an actor or location kept off the chart) are left out too; link
  // continuation lines ("c") always are.
  bool skipHidden = true;
  // A line beginning with "::" (a Label's item type) shows the text after the colons.
  bool itemTypeAfterColons = false;
  // At most this many lines.
  int limit = 18;
};

// The lines of the text chain from textRef: a link line ("~" or "&") shows its caption, the
// text from its third character (after the link letter and "[") up to its first "]".
std::vector<std::string> ShownTextLines(const Chart& chart, int textRef,
                                        const ShownLineRules& rules);

}  // namespace model
