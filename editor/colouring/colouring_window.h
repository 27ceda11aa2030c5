#pragma once
// The symbol colouring window (layout SymColor), modeless: the colour the next colouring click
// gives, the selection method, whether the chart shows its colours, and the buttons that colour
// every symbol of a type and clear the chart's colours. A choice, or the pointer passing over
// the window, turns the colouring mode on; Cancel, Hide and the close box turn it off and hide
// the window. Keys pressed in it are ignored.
#include <QDialog>
#include <vector>

class QButtonGroup;

namespace render {
struct Palette;
}

namespace editor {

class Shell;
class Swatch;

class ColouringWindow final : public QDialog {
  Q_OBJECT

 public:
  ColouringWindow(Shell& shell, const render::Palette& palette, QWidget* parent);

  // Shows the window with its top-left corner at the main window's client point (right - 110,
  // top + 30), moved into the screen.
  void ShowBesideChart();
  // The window is hidden: the colouring mode ends.
  void Dismiss();
  // The radio buttons show the chart's colour, method and display; the swatches its palette.
  void Refresh();

 protected:
  void enterEvent(QEnterEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void ChooseColour(int colour);
  void ChooseMethod(int method);
  void ShowColours(bool shown);
  void ClearColours();
  void ColourByKind();

  Shell& shell_;
  const render::Palette& palette_;
  QButtonGroup* colours_;
  QButtonGroup* methods_;
  QButtonGroup* display_;
  std::vector<Swatch*> swatches_;
};

}  // namespace editor
