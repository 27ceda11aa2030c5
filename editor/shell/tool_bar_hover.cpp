/*
 * Decides when a tool bar button explains itself and puts the explanation together.
 * TrackToolBarHover turns each pointer position into an effect and keeps its memory in the
 * caller's ToolBarHover; when it answers ShowText, the caller passes the button to
 * ToolBarHoverText, which looks up the tool, its name and its key letter.
 */
#include "editor/shell/tool_bar_hover.h"

#include <algorithm>
#include <string_view>

#include "editor/shell/editor_state.h"
#include "platform/lang_table.h"
#include "render/tool_bar.h"

namespace editor {
namespace {

constexpr std::string_view kPairLetters = "AQRKBI";

constexpr int kFirstKindName = 71;
constexpr int kFreeTextName = 94;
constexpr int kInspectAddAlterName = 229;
constexpr int kPairHint = 455;
constexpr int kGoToConnectorName = 121;
constexpr int kTextMovingName = 325;
constexpr int kHelpHint = 135;
constexpr int kPointerButton = 25;
constexpr int kTextMovingButton = 26;
constexpr int kAttributeViewButton = 27;
constexpr int kGoToConnectorButton = 28;

}  // namespace

char ToolLetter(int tool) {
  // Only the first 23 places of kToolLetters are tool numbers. Place 23 holds F, while tool 23 is
  // the pointer with X, so the remaining tools need the switch.
  if (tool >= 0 && tool < kSymbolToolPlaces) return kToolLetters[static_cast<std::size_t>(tool)];
  switch (tool) {
    case kToolFreeText: return 'F';
    case kToolInspectAddAlter: return 'I';
    case kToolPointer: return 'X';
    case kToolTextMoving: return 'M';
    case kToolAttributeView: return 'N';
    case kToolGoToConnector: return 'G';
    default: return 0;
  }
}

std::string ToolName(const platform::LangTable& lang, int tool) {
  if (tool >= kToolLabel && tool <= kToolDoOperation) return lang.LangText(kFirstKindName + tool);
  if (tool == kToolFreeText) return lang.LangText(kFreeTextName);
  if (tool == kToolInspectAddAlter) return lang.LangText(kInspectAddAlterName);
  return {};
}

std::string ToolBarHoverText(const platform::LangTable& lang, int button) {
  if (button >= render::kToolButtons) return lang.LangText(kHelpHint);
  const int tool = render::ButtonTool(button);
  const std::string letter(1, ToolLetter(tool));
  switch (button) {
    // The pointer and attribute view buttons have texts of their own (record 70 + button);
    // the record of button 26 belongs to the grid status, so text moving shows its status
    // hint.
    case kPointerButton:
    case kAttributeViewButton:
      return lang.LangText(70 + button) + " (" + letter + ")";
    case kTextMovingButton: return lang.LangText(kTextMovingName) + " (" + letter + ")";
    case kGoToConnectorButton: return lang.LangText(kGoToConnectorName) + " (" + letter + ")";
    default: break;
  }
  // Tool 12 gives record 83, then " (Q -", the pair hint and the closing bracket.
  std::string text = ToolName(lang, tool) + " (" + letter;
  if (kPairLetters.find(letter[0]) != std::string_view::npos) {
    text += " -" + lang.LangText(kPairHint);
  }
  return text + ")";
}

HoverEffect TrackToolBarHover(ToolBarHover& hover, int x, int y, int& button) {
  if (y >= kHoverBandHeight) {
    // Resetting here makes a return to the same button count as a new one. `button` stays unset on
    // this path, so callers may use it only with the effects of the band.
    hover = {};
    return y < kHoverReleaseDepth ? HoverEffect::ClearAndRelease : HoverEffect::None;
  }
  button = std::min(x / render::kToolButtonPitch, render::kToolButtons);
  if (button != hover.button) {
    hover.button = button;
    // The first report over a button counts as 1 and clears the old text; the second and third do
    // nothing, and the fourth shows the new text.
    hover.reports = 1;
    return HoverEffect::ClearStatus;
  }
  ++hover.reports;
  return hover.reports >= kReportsBeforeText ? HoverEffect::ShowText : HoverEffect::None;
}

}  // namespace editor
