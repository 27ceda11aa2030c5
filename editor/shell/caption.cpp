/*
 * Derives the short name from the document's path and builds the caption from it, storing the name
 * in the editor state first because CaptionText reads it there and the next update may fall back
 * on it.
 */
#include "editor/shell/caption.h"

#include "editor/shell/shell.h"

namespace editor {
namespace {

constexpr std::size_t kLongestShortName = 48;
constexpr std::size_t kShortestShortName = 5;
constexpr int kApprovedRecord = 227;
constexpr int kInProgressRecord = 228;

std::size_t NameStart(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? 0 : slash + 1;
}

}  // namespace

std::string ShortNameFor(const std::string& chartPath, const std::string& previous) {
  std::string name = chartPath.substr(NameStart(chartPath));
  // The fallback still goes through the length test below, so an empty `previous` ends as "NEW
  // CHART". A name like "a.dv6", with exactly 5 characters, is kept.
  if (name.size() > kLongestShortName) name = previous;
  if (name.size() < kShortestShortName) name = "NEW CHART";
  return name;
}

std::string CaptionText(const EditorState& state, bool approved, const platform::LangTable& lang) {
  return state.appTitle + " --  " + state.shortName + "  --  " +
         lang.LangTextUtf8(approved ? kApprovedRecord : kInProgressRecord);
}

void UpdateTitle(Shell& shell) {
  EditorState& s = shell.state();
  s.shortName = ShortNameFor(shell.document().path(), s.shortName);
  shell.SetCaption(CaptionText(s, shell.document().approved(), shell.lang()));
}

}  // namespace editor
