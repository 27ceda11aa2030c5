#pragma once
// The table of contents dialog ("TabContents", command 177): the chart's Labels by name, from
// which the user goes to one or saves the list as a text file.
#include <QDialog>
#include <functional>
#include <vector>

#include "render/view_geometry.h"
#include "reports/table_of_contents.h"

class QListWidget;

namespace editor {

class Shell;

class TableOfContentsDialog : public QDialog {
 public:
  // `markTarget` marks a cell for the target arrow of the next paint.
  TableOfContentsDialog(Shell& shell, QWidget* parent,
                        std::function<void(render::GridCell)> markTarget);

 private:
  // Shows the selected Label four columns and rows in, marked by the arrow; closes.
  void GoToItem();
  // Writes the list under a name the user chooses; the dialog stays open.
  void SaveReport();

  Shell& shell_;
  std::function<void(render::GridCell)> markTarget_;
  std::vector<reports::TocEntry> entries_;
  std::vector<std::string> lines_;
  QListWidget* list_;
};

// Shows the dialog modal. Returns 1.
int ShowTableOfContents(Shell& shell, QWidget* parent,
                        const std::function<void(render::GridCell)>& markTarget);

}  // namespace editor
