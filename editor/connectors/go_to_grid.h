#pragma once
// GoToGrid: the go-to-grid dialog ("GOTOGRID", command 165 and Ctrl+G) moves the view to a
// cell typed as its row letters and column ("h143"), and flashes the symbol there.
#include <QDialog>
#include <functional>
#include <optional>
#include <string>

#include "render/view_geometry.h"

class QLineEdit;

namespace editor {

class Shell;

// Where an entry of the dialog takes the view: the cell it names, read after its leading
// blanks from at most six characters in upper case. A leading number is the new left column
// with the top row 5; one letter is a row from 1 to 26, two letters a higher row (as row
// letters are written), and the number after them the column (without one, the left column).
struct GridEntry {
  std::optional<render::GridCell> origin;  // a leading number: the view's new origin
  std::optional<render::GridCell> cell;    // the cell named by the letters
};
GridEntry ReadGridEntry(const std::string& text, int leftColumn);

class GoToGridDialog : public QDialog {
 public:
  // `flash` marks a cell for the next repaint to flash.
  GoToGridDialog(Shell& shell, QWidget* parent, std::function<void(render::GridCell)> flash);

 private:
  void Go();

  Shell& shell_;
  std::function<void(render::GridCell)> flash_;
  QLineEdit* entry_;
};

// Shows the dialog modal. Returns 1.
int GoToGrid(Shell& shell, QWidget* parent, const std::function<void(render::GridCell)>& flash);

}  // namespace editor
