#pragma once
// The symbol counts dialog ("ICON_COUNT", command 151) and the symbol types versus limits
// dialog ("SYM_VS_LIM", command 152). Both only show figures; a key or a click in them
// closes them.
#include <QDialog>

namespace editor {

class Shell;

class FigureDialog : public QDialog {
 public:
  using QDialog::QDialog;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
};

// Shows the dialogs modal. Each returns 1.
int ShowSymbolCounts(Shell& shell, QWidget* parent);
int ShowSymbolLimits(Shell& shell, QWidget* parent);

}  // namespace editor
