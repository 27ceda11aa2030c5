/*
 * Turns a chart's path into the capitals name shown for it, and joins that name to the viewer's
 * title.
 */
#include "viewer/chart_name.h"

#include "viewer/elided_text.h"

namespace viewer {
namespace {

constexpr std::size_t kLongestName = 48;
constexpr std::size_t kShortestName = 5;
constexpr std::size_t kNameHead = 20;  // characters kept before "..." in a long name

std::string InCapitals(std::string text) {
  for (char& c : text) {
    // Bytes of multi-byte UTF-8 characters fall outside a to z, so accented letters pass through
    // unchanged.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

}  // namespace

std::string ShownChartName(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  const std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
  if (Utf8Length(name) < kShortestName) return {};
  // The tail is 48 - 20 - 3 = 25 characters, which with the head and the dots makes 48.
  return InCapitals(ElideMiddle(name, kLongestName, kNameHead, kLongestName - kNameHead - 3));
}

std::string CaptionText(bool chartShown, const std::string& shownName) {
  if (!chartShown) return kViewerTitle;
  return std::string(kViewerTitle) + " -- " + shownName + " ";
}

}  // namespace viewer
