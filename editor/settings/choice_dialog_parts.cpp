/*
 * Supplies the pieces from which the settings dialogs are put together, so that control names,
 * button order and help behave alike in them. The widgets and rows are handed out for the caller
 * to place in a layout, which then gives them their parent.
 */
#include "editor/settings/choice_dialog_parts.h"

#include <QButtonGroup>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>

#include "editor/shell/help.h"
#include "editor/shell/shell.h"
#include "editor/text_dialogs/text_dialog_parts.h"

namespace editor {

void Name(QDialog& dialog, const platform::LangTable& lang, const char* name, int captionRecord) {
  dialog.setObjectName(QString::fromLatin1(name));
  dialog.setWindowTitle(LangString(lang, captionRecord));
}

QRadioButton* Radio(QButtonGroup& group, int id, const QString& text, bool checked) {
  auto* radio = new QRadioButton(text);
  radio->setObjectName(ControlName(id));
  radio->setChecked(checked);
  // The id given here is the one the group's idClicked reports, so handlers can work from control
  // numbers.
  group.addButton(radio, id);
  return radio;
}

QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons) {
  auto* row = new QHBoxLayout;
  row->addStretch();
  for (QPushButton* button : buttons) row->addWidget(button);
  return row;
}

QPushButton* HelpButton(Shell& shell, QDialog& dialog, int context) {
  QPushButton* help = MakeButton(&dialog, 9, LangString(shell.lang(), kLangHelp));
  // The context is copied because the parameter is gone by the time of a click; the shell is held
  // by reference and must outlive the dialog.
  QObject::connect(help, &QPushButton::clicked, &dialog,
                   [&shell, context] { ShowHelp(shell, context); });
  return help;
}

Swatch::Swatch(const render::Palette& palette, int index, QSize size)
    : palette_(palette), index_(index) {
  setFixedSize(size);
  Refresh();
}

void Swatch::Refresh() {
  // The style sheet holds a fixed colour, so a palette change shows only after another call. The
  // palette is read by reference and must outlive the swatch.
  const platform::Rgb c = palette_.Colour(index_);
  setStyleSheet(QStringLiteral("background-color: rgb(%1,%2,%3); border: 1px solid gray;")
                    .arg(c.r)
                    .arg(c.g)
                    .arg(c.b));
}

}  // namespace editor
