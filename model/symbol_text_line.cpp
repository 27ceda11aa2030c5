/*
 * Joins the captions of a symbol's text chain into one report line, except for a go-to Connector,
 * which is described from its parsed connector data.
 */
#include "model/symbol_text_line.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "model/chart.h"
#include "model/connector_texts.h"
#include "model/symbol_refs.h"
#include "model/text_store.h"

namespace model {
namespace {

std::string GoToLine(const Chart& chart, int slot) {
  const ConnectorData data = ReadConnectorData(chart, slot);
  std::string name = data.targetName;
  std::transform(name.begin(), name.end(), name.begin(),
                 [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); });
  return std::string(kGoToLine) + " " + name + "\r\n" + data.folder + data.file;
}

// An empty prefix must match nothing: every text starts with it, so the walk would end at once.
bool StartsWithPrefix(const std::string& text, const std::string& prefix) {
  return !prefix.empty() && text.starts_with(prefix);
}

}  // namespace

std::string TextLineCaption(const std::string& text) {
  // The second character decides, not the line type: "~[Plan]" gives "Plan", and so does "~[Plan".
  if (text.size() < 2 || text[1] != '[') return text;
  const std::size_t close = text.find(']', 2);
  return text.substr(2, close == std::string::npos ? std::string::npos : close - 2);
}

std::string SymbolTextLine(const Chart& chart, int kind, int slot) {
  const std::vector<TextRecord> lines = SymbolTextLines(chart, TextRefOfKind(chart, kind, slot));
  if (kind == kConnector && !lines.empty() && lines.front().text() == kGoToLine) {
    return GoToLine(chart, slot);
  }
  std::string line;
  for (const TextRecord& r : lines) {
    // Tested before the empty check, so an empty continuation line does not end the walk.
    if (r.lineType == 'c') continue;
    const std::string text = r.text();
    if (text.empty() || StartsWithPrefix(text, chart.texts.actorPrefix) ||
        StartsWithPrefix(text, chart.texts.locationPrefix)) {
      break;
    }
    line += TextLineCaption(text) + " ";
  }
  // The cast keeps bytes above 127 from comparing below '!' where char is signed.
  for (char& c : line) {
    if (static_cast<unsigned char>(c) >= '!') break;
    c = ' ';
  }
  return line;
}

}  // namespace model
