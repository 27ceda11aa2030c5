#pragma once
// The window a report is shown in: its lines in a list in a fixed-pitch font, so that columns
// stay aligned as in the file, with the report's view choices above and its buttons below.
// Controls are named by their numbers, as the report's layout gives them.
#include <QDialog>
#include <functional>
#include <string>

class QButtonGroup;
class QHBoxLayout;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace editor {

class ReportListDialog final : public QDialog {
  Q_OBJECT

 public:
  // `layoutName` is the object name; the list gets control number `listId`.
  ReportListDialog(const char* layoutName, const QString& title, int listId, QWidget* parent);

  QRadioButton* AddChoice(int id, const QString& text, std::function<void()> chosen);
  QPushButton* AddButton(int id, const QString& text, std::function<void()> pressed);

  // Shows the lines of a report file (UTF-8) without their line ends. A file that cannot be
  // read leaves the list empty; false then.
  bool ShowFile(const std::string& path);
  QListWidget* list() const { return list_; }

  // Shows the report's figures (a FigureView) beside the list.
  void ShowFigures(QWidget* figures);

 private:
  QListWidget* list_;
  QHBoxLayout* body_;
  QHBoxLayout* choices_;
  QHBoxLayout* buttons_;
  QButtonGroup* choiceGroup_;
};

}  // namespace editor
