#include "editor/shell/menu_layout.h"

#include <algorithm>
#include <fstream>

#include "editor/shell/command_ids.h"

namespace editor {
namespace {

constexpr MenuItem kSeparator{0, 0};

const std::vector<MenuLayout>& Layout() {
  static const std::vector<MenuLayout> menus = {
      {1,  // file
       {{kCmdNewChart, 2}, {kCmdOpen, 3}, {kCmdSave, 4}, {kCmdSaveAs, 5}, kSeparator,
        {kCmdPrint, 6}, {kCmdSummaryKey, 7}, {kCmdPreferences, 50}, kSeparator,
        {kCmdExit, 8}, kSeparator}},
      {28,  // edit
       {{kCmdInsertRows, 29}, {kCmdInsertColumns, 30}, {kCmdDeleteRows, 31},
        {kCmdDeleteColumns, 32}, kSeparator, {kCmdMoveSegment, 33}, kSeparator,
        {kCmdInsertItem, 34}, {kCmdDeleteItem, 35}, {kCmdDeleteSegment, 36}, kSeparator,
        {kCmdUndo, 26}, {kCmdRedo, 10}}},
      {11,  // view
       {{kCmdZoomClose, 12}, {kCmdZoomNear, 13}, {kCmdZoomNormal, 14}, {kCmdZoomFar, 15},
        {kCmdZoomDistant, 16}, kSeparator, {kCmdShowAll, 17}, kSeparator, {kCmdZoomUser, 18},
        {kCmdUserZoomNumber, 19}, kSeparator, {kCmdOverviewZoom, 27}}},
      {9,  // text
       {{kCmdLabelTrace, 45}, {kCmdTextView, 46}, {kCmdAttributeView, 608}, {kCmdOverview, 69},
        kSeparator, {kCmdSymbolCounts, 654}, {kCmdLimits, 40}, kSeparator, {kCmdVersionHistory, 41}, kSeparator,
        {kCmdLabelDatabase, 652}, {kCmdLabelDatabaseList, 653}, kSeparator,
        {kCmdRefresh, 48}}},
      {21,  // block
       {{kCmdBlockSelect, 22}, {kCmdCutBlock, 23}, {kCmdCopyBlock, 24}, {kCmdPasteBlock, 25}}},
      {38,  // tools
       {{kCmdSymbolColouring, 58}, kSeparator, {kCmdSpellCheck, 297},
        {kCmdGlobalReplace, 298}, kSeparator, {kCmdBack, 56}, {kCmdForward, 68},
        {kCmdConnectorDiagnostics, 57}, kSeparator, {kCmdAutosave, 44},
        {kCmdGoToGrid, 70}}},
      {64,  // reports
       {{kCmdPlayscript, 49}, kSeparator, {kCmdDataAnalysis, 53}, kSeparator,
        {kCmdTableOfContents, 65}, kSeparator, {kCmdSummaryChart, 66},
        {kCmdLeaveSummaryChart, 67}, kSeparator, {kCmdChartAnalysis, 37}}},
      {60,  // help
       {{kCmdHelpContents, 61}, {kCmdHelpTopics, 62}, {kCmdHelpContextMenu, 155}, kSeparator,
        {kCmdAbout, 63}}},
  };
  return menus;
}

// These commands also stand in the menu bar, with the same text records. CommandTextRecord
// searches the bar alone, so a command listed only here would give 0.
constexpr MenuItem kContextMenu[] = {
    {kCmdHelpContextMenu, 155}, {kCmdGoToGrid, 70}, {kCmdSpellCheck, 297},
    {kCmdGlobalReplace, 298},   {kCmdTableOfContents, 65}, {kCmdSave, 4},
    {kCmdSaveAs, 5},
};

// Read as binary with trailing carriage returns stripped, so files with either line ending give
// the same lines. Blank lines are kept and count in the numbering; a file that cannot be opened
// gives an empty list.
std::vector<std::string> ReadLines(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream in(path, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

bool IsBlank(const std::string& line) {
  return std::all_of(line.begin(), line.end(),
                     [](char c) { return c == ' ' || c == '\t'; });
}

// Offsets of the UTF-8 characters of `text` (continuation bytes are not starts).
std::vector<std::size_t> CharacterStarts(const std::string& text) {
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The top two bits of a continuation byte are 10. For the bytes C3 A9, C3 masks to C0 and is a
    // start, while A9 masks to 80 and is skipped, so the pair counts as one character.
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
  }
  return starts;
}

}  // namespace

std::span<const MenuLayout> MenuBarLayout() { return Layout(); }

std::span<const MenuItem> ContextMenuLayout() { return kContextMenu; }

int CommandTextRecord(int command) {
  for (const MenuLayout& menu : Layout()) {
    for (const MenuItem& item : menu.items) {
      if (item.command == command) return item.textRecord;
    }
  }
  return 0;
}

std::vector<std::string> PrepareRecentCharts(const std::string& workDir) {
  // A missing list returns before dflist.tmp is opened, while an existing but empty one still
  // rewrites dflist.tmp as empty.
  std::ifstream probe(workDir + "dflist.xxx");
  if (!probe) return {};
  std::vector<std::string> lines = ReadLines(workDir + "dflist.xxx");
  std::erase_if(lines, IsBlank);
  if (lines.size() > kMaxRecentCharts) lines.erase(lines.begin(), lines.end() - kMaxRecentCharts);
  std::reverse(lines.begin(), lines.end());
  std::ofstream out(workDir + "dflist.tmp", std::ios::binary | std::ios::trunc);
  for (const std::string& line : lines) out << line << '\n';
  return lines;
}

std::string RecentChartLine(const std::string& workDir, int n) {
  const std::vector<std::string> lines = ReadLines(workDir + "dflist.tmp");
  if (n < 0 || n >= static_cast<int>(lines.size())) return {};
  return lines[static_cast<std::size_t>(n)];
}

std::string ShortenRecentPath(const std::string& path) {
  constexpr std::size_t kLongest = 30, kHead = 3, kTail = 24;
  const std::vector<std::size_t> starts = CharacterStarts(path);
  if (starts.size() <= kLongest) return path;
  // 3 + 3 + 24 makes exactly the 30 allowed. A path of 40 characters keeps characters 0 to 2 and
  // continues from character 16. Cutting at character starts never splits a UTF-8 sequence.
  return path.substr(0, starts[kHead]) + "..." + path.substr(starts[starts.size() - kTail]);
}

}  // namespace editor
