#pragma once
// The menu bar and the context menu, built at run time from the interface texts.
#include <functional>
#include <map>
#include <string>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace platform {
class LangTable;
}

namespace editor {

class Shell;

// The items of the built menus by command.
class MenuActions {
 public:
  QAction* Find(int command) const;
  void Add(int command, QAction* action);
  void Clear() { actions_.clear(); }
  // Moves the check mark of the zoom items to `command`.
  void CheckZoom(int command);

 private:
  std::multimap<int, QAction*> actions_;
};

// Replaces the menus of `bar` by the eight menus of the editor, with the recent charts of
// `workDir` at the end of the file menu. Each item runs `run` with its command; opening a
// menu runs `opened` first.
void BuildMenus(QMenuBar& bar, const platform::LangTable& lang, const std::string& workDir,
                const std::function<void(int)>& run, const std::function<void()>& opened,
                MenuActions& actions);

// The context menu of a right-button press: its items carry their command as data and run
// nothing themselves.
QMenu* BuildContextMenu(QWidget* parent, const platform::LangTable& lang);
// The command of a built menu item; 0 for none.
int ItemCommand(const QAction* action);

// Enables the items that depend on the editor's state, each time a menu opens: cut and copy
// only with a selected block, undo only with something to undo, paste only with a paste
// block in WorkDir, the summary chart items by whether one is shown. Also sets
// menuJustOpened.
void UpdateMenuStates(Shell& shell, MenuActions& actions);

}  // namespace editor
