#include "editor/shell/keys.h"

#include <Qt>
#include <algorithm>
#include <cctype>
#include <iterator>

#include "model/chart_extent.h"
#include "editor/shell/commands.h"
#include "editor/shell/help.h"
#include "editor/shell/modes.h"
#include "editor/shell/shell.h"

namespace editor {
namespace {

using Action = bool (*)(Shell&);

// Each command becomes a function of its own, so that the tables can hold plain function pointers.
// The command's result is dropped: the key counts as handled even when nothing was done.
template <int kCommand>
bool RunCommand(Shell& shell) {
  ExecuteCommand(shell, kCommand);
  return true;
}

template <int kCommand, int kParameter>
bool RunCommandWith(Shell& shell) {
  ExecuteCommand(shell, kCommand, kParameter);
  return true;
}

bool ContextHelp(Shell& shell) {
  ShowHelp(shell, HelpContext(shell.state()));
  return true;
}

// Drops a pending placement but leaves an active mode running; the refresh command ends the modes
// itself before it presses F12.
bool Refresh(Shell& shell) {
  shell.state().placement.step = 0;
  shell.RepaintWindow();
  shell.RedrawToolBar();
  return true;
}

template <int kColumns, int kRows>
bool Scroll(Shell& shell) {
  // The repaint depends on ScrollBy's result, but the key counts as handled either way.
  if (render::ScrollBy(shell.state().view, shell.chart(), kColumns, kRows)) {
    shell.RepaintChartArea();
  }
  return true;
}

template <int kDirection>
bool ScrollPage(Shell& shell) {
  // Pages move sideways by one column less than is visible, so that one column stays in view: 20
  // visible columns give a step of 19. The minimum of 1 keeps the key working in a very narrow
  // view.
  const int page = std::max(shell.state().view.visibleColumns - 1, 1);
  if (render::ScrollBy(shell.state().view, shell.chart(), kDirection * page, 0)) {
    shell.RepaintChartArea();
  }
  return true;
}

bool Home(Shell& shell) {
  render::ViewState& view = shell.state().view;
  view.ViewOrigin = {1, 1};
  render::UpdateScrollBars(view, shell.chart());
  shell.ViewHomed();
  shell.RepaintWindow();
  return true;
}

// Puts the last column at the right edge: with lastColumn 50 and 20 columns across, the origin is
// column 31. The origin row lies 0.7 of the column count above the last row, so lastRow 40 gives
// 26. A chart smaller than the view gives 1. The origin is set directly, so the scroll bars have
// to be updated afterwards.
bool End(Shell& shell) {
  render::ViewState& view = shell.state().view;
  const model::ChartExtent extent = model::ComputeChartExtent(shell.chart());
  view.ViewOrigin.column = std::max(extent.lastColumn - view.ColumnsAcross + 1, 1);
  view.ViewOrigin.row =
      std::max(static_cast<int>(extent.lastRow - 0.7 * view.ColumnsAcross), 1);
  render::UpdateScrollBars(view, shell.chart());
  shell.RepaintWindow();
  return true;
}

// Esc ends the modes and a pending placement; it never acts on a cell.
bool Escape(Shell& shell) {
  CancelModes(shell);
  return true;
}

struct KeyEntry {
  int key;
  Action action;
};

constexpr KeyEntry kKeyTable[] = {
    {Qt::Key_F1, ContextHelp},
    {Qt::Key_F2, RunCommand<kCmdOverview>},
    {Qt::Key_F3, RunCommand<kCmdLeaveSummaryChart>},
    {Qt::Key_F4, RunCommand<kCmdTextMoving>},
    {Qt::Key_F5, RunCommand<kCmdEndTextMoving>},
    {Qt::Key_F6, RunCommand<kCmdSymbolColouring>},
    {Qt::Key_F7, RunCommand<kCmdSave>},
    {Qt::Key_F8, RunCommandWith<kCmdLabelTrace, kStepFromKeyboard>},
    {Qt::Key_F9, RunCommandWith<kCmdTextView, kStepFromKeyboard>},
    {Qt::Key_F11, RunCommandWith<kCmdAttributeView, kToggleAttributeView>},
    {Qt::Key_F12, Refresh},
    {Qt::Key_Left, Scroll<-1, 0>},
    {Qt::Key_Period, Scroll<-1, 0>},  // the main keyboard's "." (not the keypad's)
    {Qt::Key_Right, Scroll<1, 0>},
    {Qt::Key_Up, Scroll<0, -1>},
    {Qt::Key_Down, Scroll<0, 1>},
    {Qt::Key_PageUp, ScrollPage<-1>},
    {Qt::Key_PageDown, ScrollPage<1>},
    {Qt::Key_Home, Home},
    {Qt::Key_End, End},
    {Qt::Key_Escape, Escape},
};

// 'Z' gives 26, the character that Ctrl+Z types.
constexpr int Ctrl(char letter) { return letter - 'A' + 1; }

template <int kCommand>
bool CommandThenCursor(Shell& shell) {
  ExecuteCommand(shell, kCommand);
  // Comes after the command, so that the cursor shows the tool the command left selected.
  shell.ShowToolCursor();
  return true;
}

template <int kColumns, int kRows>
bool MovePointer(Shell& shell) {
  shell.MovePointerByCells(kColumns, kRows);
  return true;
}

template <gui::MouseButton kButton>
bool ClickPointer(Shell& shell) {
  shell.ClickAtPointer(kButton);
  return true;
}

bool PageBreakOverlay(Shell& shell) {
  shell.state().pageBreakOverlay = !shell.state().pageBreakOverlay;
  shell.RepaintWindow();
  return true;
}

struct CharacterEntry {
  int character;
  Action action;
};

// Plain letters never reach this table, because TypeCharacter hands them to Letter first.
constexpr CharacterEntry kCharacterTable[] = {
    {Ctrl('P'), PageBreakOverlay},
    {'!', CommandThenCursor<kCmdInsertRows>},
    {'@', CommandThenCursor<kCmdInsertColumns>},
    {'#', CommandThenCursor<kCmdDeleteRows>},
    {'$', CommandThenCursor<kCmdDeleteColumns>},
    {'%', CommandThenCursor<kCmdMoveSegment>},
    {'^', CommandThenCursor<kCmdInsertItem>},
    {'&', CommandThenCursor<kCmdDeleteItem>},
    {'*', CommandThenCursor<kCmdDeleteSegment>},
    {'5', MovePointer<0, 0>},
    {'4', MovePointer<-1, 0>},
    {'6', MovePointer<1, 0>},
    {'8', MovePointer<0, -1>},
    {'2', MovePointer<0, 1>},
    {'0', ClickPointer<gui::MouseButton::kLeft>},
    {'.', ClickPointer<gui::MouseButton::kRight>},
    {Ctrl('B'), RunCommandWith<kCmdBack, kStepFromKeyboard>},
    {Ctrl('F'), RunCommandWith<kCmdForward, kStepFromKeyboard>},
    {Ctrl('Z'), RunCommand<kCmdUndo>},
    {Ctrl('Y'), RunCommand<kCmdRedo>},
    {Ctrl('X'), RunCommand<kCmdCutBlock>},
    {Ctrl('C'), RunCommand<kCmdCopyBlock>},
    {Ctrl('V'), RunCommand<kCmdPasteBlock>},
    {Ctrl('S'), RunCommand<kCmdBlockSelect>},
    {Ctrl('G'), RunCommand<kCmdGoToGrid>},
};

// Sets all three tools together. The letters X and G change currentTool alone, so the last symbol
// tool and the placement tool stay as they were.
void SelectTool(EditorState& s, ToolId tool) {
  s.currentTool = tool;
  s.lastSymbolTool = tool;
  s.placementTool = tool;
}

// A letter ends the modes and then selects its tool: a letter that names a pair selects the
// second tool when the first is the current one.
void Letter(Shell& shell, char letter) {
  EditorState& s = shell.state();
  // N is the F11 key: it switches the attribute view off as well as on.
  if (letter == 'N') {
    PressKey(shell, Qt::Key_F11);
    return;
  }
  CancelModes(shell);
  const std::string_view symbolLetters = kToolLetters.substr(0, kSymbolToolPlaces);
  const std::size_t place = symbolLetters.find(letter);
  if (place != std::string_view::npos && letter != 'I') {
    int tool = static_cast<int>(place);
    if (s.currentTool == tool && tool + 1 < kSymbolToolPlaces &&
        symbolLetters[static_cast<std::size_t>(tool + 1)] == letter) {
      ++tool;
    }
    SelectTool(s, static_cast<ToolId>(tool));
  } else {
    switch (letter) {
      case 'F': SelectTool(s, kToolFreeText); break;
      case 'I': SelectTool(s, s.currentTool == kToolInspect ? kToolInspectAddAlter : kToolInspect);
        break;
      case 'X': s.currentTool = kToolPointer; break;
      case 'G': s.currentTool = kToolGoToConnector; break;
      case 'M': PressKey(shell, Qt::Key_F4); return;
      default: return;  // letters without a tool only end the modes
    }
  }
  shell.ShowToolCursor();
}

}  // namespace

bool PressKey(Shell& shell, int key, bool keypad) {
  // The keypad's period stops here, before the mode sees it, so that only its character acts.
  if (key == Qt::Key_Period && keypad) return false;
  if (const auto mode = shell.state().mode.get(); mode && mode->Key(key)) return true;
  const auto* entry = std::find_if(std::begin(kKeyTable), std::end(kKeyTable),
                                   [key](const KeyEntry& e) { return e.key == key; });
  return entry != std::end(kKeyTable) && entry->action(shell);
}

bool TypeCharacter(Shell& shell, int character) {
  // The range test comes first because isalpha is defined only for unsigned char values and EOF.
  if (character > 0 && character < 128 && std::isalpha(character)) {
    Letter(shell, static_cast<char>(std::toupper(character)));
    return true;
  }
  const auto* entry =
      std::find_if(std::begin(kCharacterTable), std::end(kCharacterTable),
                   [character](const CharacterEntry& e) { return e.character == character; });
  return entry != std::end(kCharacterTable) && entry->action(shell);
}

void KeyEvent(Shell& shell, int key, bool keypad, int character) {
  EditorState& s = shell.state();
  if (s.splashShown) {
    s.splashShown = false;
    shell.RepaintWindow();
    return;
  }
  PressKey(shell, key, keypad);
  if (character != 0) TypeCharacter(shell, character);
}

}  // namespace editor
