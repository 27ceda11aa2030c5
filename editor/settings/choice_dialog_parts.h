#pragma once
// Parts of the small choice dialogs and windows of the settings and of symbol colouring: the
// layout name and caption, radio buttons named by their control ids, palette swatches, the
// button row at the foot and the Help button.
#include <QLabel>
#include <QString>
#include <initializer_list>

#include "render/palette.h"

class QButtonGroup;
class QDialog;
class QHBoxLayout;
class QPushButton;
class QRadioButton;

namespace platform {
class LangTable;
}

namespace editor {

class Shell;

// Gives a dialog its layout name and its caption record.
void Name(QDialog& dialog, const platform::LangTable& lang, const char* name, int captionRecord);

// A radio button named by its control id, in the group under that id.
QRadioButton* Radio(QButtonGroup& group, int id, const QString& text, bool checked);

// A row of buttons at the foot of a dialog, right-aligned.
QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons);

// Help (control 9): opens the help context.
QPushButton* HelpButton(Shell& shell, QDialog& dialog, int context);

// A rectangle filled with a palette colour; Refresh after the colour changed.
class Swatch : public QLabel {
 public:
  Swatch(const render::Palette& palette, int index, QSize size = QSize(30, 14));
  void Refresh();

 private:
  const render::Palette& palette_;
  int index_;
};

}  // namespace editor
