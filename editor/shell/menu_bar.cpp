/*
 * Turns the menu tables into Qt menus and keeps the built actions reachable by command. BuildMenus
 * registers every bar item in MenuActions, and a chosen action comes back through ItemCommand as
 * the number given to `run`. UpdateMenuStates and CheckZoom later work on those registered
 * actions, so they do not touch the context menu, which is built without registration.
 */
#include "editor/shell/menu_bar.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "editor/block/block_commands.h"
#include "editor/shell/command_ids.h"
#include "editor/shell/menu_layout.h"
#include "editor/shell/shell.h"
#include "platform/codepage.h"
#include "model/paste_buffer.h"
#include "platform/lang_table.h"

namespace editor {
namespace {

constexpr int kTitlePadding = 3;

QString ItemText(const platform::LangTable& lang, int record) {
  return QString::fromStdString(lang.LangTextUtf8(record));
}

QString TitleText(const platform::LangTable& lang, int record) {
  return QString::fromStdString(platform::Cp1252ToUtf8(lang.LangTextPadded(record, kTitlePadding)));
}

// Every id numbered from kCmdZoomClose to kCmdShowAll counts as a zoom item, so a command given a
// number in that range becomes checkable and joins the exclusive check mark.
bool IsZoomItem(int command) {
  return (command >= kCmdZoomClose && command <= kCmdShowAll) || command == kCmdZoomUser;
}

QAction* AddItem(QMenu& menu, const QString& text, int command) {
  QAction* action = menu.addAction(text);
  action->setData(command);
  return action;
}

void AddItems(QMenu& menu, std::span<const MenuItem> items, const platform::LangTable& lang,
              MenuActions* actions) {
  for (const MenuItem& item : items) {
    if (item.command == 0) {
      menu.addSeparator();
      continue;
    }
    QAction* action = AddItem(menu, ItemText(lang, item.textRecord), item.command);
    if (IsZoomItem(item.command)) action->setCheckable(true);
    if (actions != nullptr) actions->Add(item.command, action);
  }
}

// "&n path": the access digit, then the path with its own "&" kept as text.
QString RecentItemText(int n, const std::string& path) {
  // Shortened before the "&" is doubled, so the doubled signs neither count towards the length nor
  // get cut apart.
  QString text = QString::fromStdString(ShortenRecentPath(path));
  text.replace('&', "&&");
  // The path goes in last, so a "%1" inside a file name is not taken for a placeholder.
  return QString("&%1 %2").arg(n).arg(text);
}

}  // namespace

QAction* MenuActions::Find(int command) const {
  const auto found = actions_.find(command);
  return found == actions_.end() ? nullptr : found->second;
}

void MenuActions::Add(int command, QAction* action) { actions_.emplace(command, action); }

// At most one zoom command stays checked; a `command` that is no zoom item clears them all.
void MenuActions::CheckZoom(int command) {
  for (const auto& [id, action] : actions_) {
    if (IsZoomItem(id)) action->setChecked(id == command);
  }
}

void BuildMenus(QMenuBar& bar, const platform::LangTable& lang, const std::string& workDir,
                const std::function<void(int)>& run, const std::function<void()>& opened,
                MenuActions& actions) {
  // The bar and the action table are emptied together, so Find cannot return an action of the
  // replaced menus.
  bar.clear();
  actions.Clear();
  bool fileMenu = true;
  for (const MenuLayout& layout : MenuBarLayout()) {
    QMenu* menu = bar.addMenu(TitleText(lang, layout.titleRecord));
    QObject::connect(menu, &QMenu::aboutToShow, menu, opened);
    // `run` is captured by value because the connection outlives this call.
    QObject::connect(menu, &QMenu::triggered, menu,
                     [run](QAction* action) { run(ItemCommand(action)); });
    AddItems(*menu, layout.items, lang, &actions);
    if (!fileMenu) continue;
    fileMenu = false;
    // Only the first menu of the layout gets the recent charts. At most ten come back, so n stays
    // within 0 to 9 and gives a single access digit.
    const std::vector<std::string> recent = PrepareRecentCharts(workDir);
    for (int n = 0; n < static_cast<int>(recent.size()); ++n) {
      const int command = kCmdRecentFirst + n;
      actions.Add(command,
                  AddItem(*menu, RecentItemText(n, recent[static_cast<std::size_t>(n)]), command));
    }
  }
}

// With a parent, the menu lives until the parent is destroyed unless the caller deletes it sooner;
// without one, the caller owns it.
QMenu* BuildContextMenu(QWidget* parent, const platform::LangTable& lang) {
  auto* menu = new QMenu(parent);
  AddItems(*menu, ContextMenuLayout(), lang, nullptr);
  return menu;
}

// An action without data, such as a separator, also gives 0.
int ItemCommand(const QAction* action) { return action != nullptr ? action->data().toInt() : 0; }

void UpdateMenuStates(Shell& shell, MenuActions& actions) {
  EditorState& s = shell.state();
  s.menuJustOpened = true;
  const auto enable = [&actions](int command, bool on) {
    if (QAction* action = actions.Find(command)) action->setEnabled(on);
  };
  enable(kCmdCutBlock, BlockSelected(s));
  enable(kCmdCopyBlock, BlockSelected(s));
  enable(kCmdUndo, shell.chart().journal.JournalCount > 0);
  enable(kCmdPasteBlock, model::PasteBufferExists(s.WorkDir));
  enable(kCmdSummaryChart, !s.summaryShown);
  enable(kCmdLeaveSummaryChart, s.summaryShown);
}

}  // namespace editor
