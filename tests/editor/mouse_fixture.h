#pragma once
// Mouse editing without a window: a shell that records what it is asked to do, a display
// that records previews and repaints, and charts written as short record lists.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "editor/shell/click_cell.h"
#include "editor/shell/commands.h"
#include "editor/mouse/edit_display.h"
#include "editor/mouse/text_moving.h"
#include "editor/shell/shell.h"
#include "model/chart.h"
#include "model/symbol_tables.h"
#include "model/undo_journal.h"
#include "platform/lang_table.h"
#include "tests/support/scripted_ui.h"

namespace testing_support {

// Interface texts in which record n reads "text n", except the ones mouse editing shows
// whole.
inline std::string MouseLangBytes() {
  std::string bytes;
  for (int n = 1; n <= 460; ++n) {
    std::string text = "text " + std::to_string(n);
    if (n == 98) text = "Delete Rows";
    if (n == 198) text = "symbols will be deleted";
    text.resize(platform::LangTable::kRecordSize, '\0');
    bytes += text;
  }
  return bytes;
}

class RecordingShell final : public editor::Shell {
 public:
  RecordingShell() : document_(messages_), lang_(MouseLangBytes()) {
    editor::RegisterShellCommands(commands_);
    editor::RegisterTextMovingCommands(commands_, nullptr);
    state_.view.clientWidth = 900;
    state_.view.clientHeight = 700;
    render::SetZoom(state_.view, 30);  // 30 pixels a cell
  }

  editor::ChartDocument& document() override { return document_; }
  editor::EditorState& state() override { return state_; }
  const platform::LangTable& lang() const override { return lang_; }
  platform::Ui& ui() override { return ui_; }
  platform::Messages& messages() override { return messages_; }
  editor::CommandTable& commands() override { return commands_; }
  void RepaintChartArea() override { ++chartRepaints; }
  void RepaintWindow() override { ++chartRepaints; }
  void RedrawToolBar() override {}
  void ShowStatus(const std::string& text) override { status = text; }
  void ShowToolCursor() override {}
  void SetCaption(const std::string&) override {}
  void CheckZoomItem(int) override {}
  void RequestClose() override {}
  void ShowAbout() override {}
  void ClickAtPointer(gui::MouseButton) override {}
  void MovePointerByCells(int, int) override {}
  void ShowReportedCell(int, int) override {}

  void SelectTool(int tool) {
    state_.currentTool = state_.lastSymbolTool = state_.placementTool =
        static_cast<editor::ToolId>(tool);
  }

  RecordingMessages messages_;
  ScriptedUi ui_;
  int chartRepaints = 0;
  std::string status;

 private:
  editor::ChartDocument document_;
  editor::EditorState state_;
  platform::LangTable lang_;
  editor::CommandTable commands_;
};

class RecordingDisplay final : public editor::EditDisplay {
 public:
  void ShowPreview(const editor::Preview& preview) override { previews.push_back(preview); }
  void RepaintCells(int, int, int, int) override { ++cellRepaints; }
  void RepaintOverview() override {}
  int ChooseContextMenuCommand(int x, int y) override {
    contextMenus.push_back({x, y});
    return contextMenuAnswer;
  }

  std::vector<editor::Preview> previews;
  int cellRepaints = 0;
  std::vector<std::pair<int, int>> contextMenus;
  int contextMenuAnswer = 0;
};

// Adds the records of a list to a chart through the model's add operations, one record a
// line or separated by ';':
//   "S4 15,8"        an icon of kind 4 at (15, 8)
//   "L12 10,8 20,8"  a line from (10, 8) to (20, 8)
//   "E0 7,8"         a row element at (7, 8) (topRow and bottomRow may follow, as for brackets)
//   "B16 12,8 6,11"  a bracket at column 12, tick row 8, rows 6 to 11
// and "#n" at the end of a record gives it attribute n.
inline void AddRecords(model::Chart& chart, const std::string& records) {
  std::stringstream list(records);
  std::string record;
  while (std::getline(list, record, ';')) {
    if (record.find_first_not_of(' ') == std::string::npos) continue;
    char type = 0;
    int kind = 0, a = 0, b = 0, c = 0, d = 0, attr = model::kUnmarked;
    const std::size_t hash = record.find('#');
    if (hash != std::string::npos) attr = std::stoi(record.substr(hash + 1));
    const int read = std::sscanf(record.c_str(), " %c%d %d,%d %d,%d", &type, &kind, &a, &b, &c, &d);
    int added = 0;
    switch (type) {
      case 'S': added = read >= 4 && model::AddType1Symbol(chart, kind, attr, a, b, -1, -1); break;
      case 'L':
        added = read >= 6 && model::AddType2Symbol(chart, kind, attr, a, b, c, d, -1, -1);
        break;
      case 'E':  // the last column and the row are kept in topRow and bottomRow
        if (read < 6) c = a + 2, d = b;
        added = read >= 4 && model::AddType3Symbol(chart, kind, attr, a, b, c, d, -1, -1);
        break;
      case 'B':
        added = read >= 6 && model::AddType3Symbol(chart, kind, attr, a, b, c, d, -1, -1);
        break;
      default: break;
    }
    ASSERT_TRUE(added) << "record \"" << record << "\" was not added";
  }
}

// Undoes every journalled change.
inline void UndoAll(model::Chart& chart) {
  for (int guard = 0; chart.journal.JournalCount > 0 && guard < 1000; ++guard) {
    if (model::UndoOnce(chart) != 1) break;
  }
}

}  // namespace testing_support
