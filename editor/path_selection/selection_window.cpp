#include "editor/path_selection/selection_window.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "editor/shell/window_place.h"
#include "editor/text_dialogs/text_dialog_parts.h"

namespace editor {
namespace {

// Room beside the title for a window frame's icon and buttons, in pixels.
constexpr int kTitleRoom = 120;

}  // namespace

SelectionWindow::SelectionWindow(const SelectionLayout& layout, const platform::LangTable& lang,
                                 QWidget* parent)
    : QDialog(parent), close_(layout.close.press) {
  setObjectName(QString::fromLatin1(layout.name));
  setWindowTitle(LangString(lang, layout.titleRecord));
  setModal(false);
  auto* column = new QVBoxLayout(this);
  auto button = [&](QWidget* parent, const SelectionButton& b) {
    QPushButton* made = MakeButton(parent, b.id, LangString(lang, b.record));
    made->setAutoDefault(false);
    connect(made, &QPushButton::clicked, this, [press = b.press] { press(); });
    return made;
  };
  for (const SelectionGroup& group : layout.groups) {
    if (group.record == 0) {
      for (const SelectionButton& b : group.buttons) column->addWidget(button(this, b));
      continue;
    }
    auto* box = new QGroupBox(LangString(lang, group.record), this);
    box->setObjectName(ControlName(group.id));
    auto* buttons = new QVBoxLayout(box);
    for (const SelectionButton& b : group.buttons) buttons->addWidget(button(box, b));
    column->addWidget(box);
  }
  auto* row = new QHBoxLayout;
  row->addWidget(button(this, layout.close));
  row->addWidget(button(this, layout.help));
  column->addLayout(row);
  // The buttons alone make a window too narrow for its whole title beside a frame's buttons.
  QSize size = sizeHint();
  QFont titleFont = font();  // frames draw their titles in bold
  titleFont.setBold(true);
  size.setWidth(std::max(size.width(),
                         QFontMetrics(titleFont).horizontalAdvance(windowTitle()) + kTitleRoom));
  setFixedSize(size);
}

void SelectionWindow::ShowAt(QPoint topLeft) {
  ShowWindowAt(*this, topLeft);
  // The first button takes the keys, so that Space presses it at once.
  if (auto* first = findChild<QPushButton*>()) first->setFocus(Qt::ActiveWindowFocusReason);
}

void SelectionWindow::closeEvent(QCloseEvent* event) {
  // An accepted close event would let Qt hide the window before the callback has its say.
  event->ignore();
  close_();
}

void SelectionWindow::reject() { close_(); }

}  // namespace editor
