#pragma once
// The small modeless windows the path selections are started from (layouts PLAYSEL and
// DATASEL): groups of buttons under their captions, then Close and Help, every text from
// LangTable. The window's close box and Esc act as its Close button.
#include <QDialog>
#include <QPoint>
#include <functional>
#include <vector>

namespace platform {
class LangTable;
}

namespace editor {

struct SelectionButton {
  int id = 0;
  int record = 0;  // LangTable record of its text
  std::function<void()> press;
};

struct SelectionGroup {
  int id = 0;
  int record = 0;  // of its caption; 0: the buttons stand on their own
  std::vector<SelectionButton> buttons;
};

struct SelectionLayout {
  const char* name = "";  // the object name, the layout's name
  int titleRecord = 0;
  std::vector<SelectionGroup> groups;
  SelectionButton close;  // control 2
  SelectionButton help;   // control 9
};

class SelectionWindow final : public QDialog {
  Q_OBJECT

 public:
  SelectionWindow(const SelectionLayout& layout, const platform::LangTable& lang, QWidget* parent);

  // Shows the window with its top left corner at `topLeft` (global coordinates), moved into
  // the screen where it would reach past it, raised and with the keyboard focus.
  void ShowAt(QPoint topLeft);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  std::function<void()> close_;
};

}  // namespace editor
