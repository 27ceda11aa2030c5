/*
 * Builds two modal dialogs with their texts from the language table, runs them and returns a zoom
 * value. The first passes each click on at once and returns the last choice. The second hands its
 * text to ReadUserZoomEntry when OK is pressed, and closes if the text is not refused. Both return
 * a value however they are closed, so the caller has no separate cancelled case.
 */
#include "editor/overview/zoom_dialogs.h"

#include <QButtonGroup>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cctype>
#include <string>

#include "editor/settings/choice_dialog_parts.h"
#include "editor/shell/shell.h"
#include "editor/text_dialogs/text_dialog_parts.h"
#include "render/overview_geometry.h"

namespace editor {
namespace {

constexpr int kOverviewZoomTitle = 271;
constexpr int kFirstZoomChoiceRecord = 272;
constexpr int kFirstZoomChoiceId = 1842;
constexpr int kUserZoomTitle = 19;
constexpr int kUserZoomLabel = 20;
constexpr int kEntryId = 101;
constexpr int kOkRecord = 118;
constexpr int kCancelRecord = 119;
constexpr int kHelpUserZoom = 390;
constexpr int kHelpOverviewZoom = 391;
constexpr int kMsgDigitsOnly = 65;
constexpr int kEntryCharacters = 4;
constexpr int kFallbackUserZoom = 40;

void PlaceBelowToolBar(QDialog& dialog, QWidget* parent) {
  if (parent == nullptr) return;
  // The size has to be settled before the width is used for centring: a dialog 300 wide in a
  // parent 1000 wide starts 350 from its left edge.
  dialog.adjustSize();
  dialog.move(parent->mapToGlobal(QPoint((parent->width() - dialog.width()) / 2, 120)));
}

}  // namespace

int ShowOverviewZoomDialog(Shell& shell, QWidget* parent, int zoom,
                           const std::function<void(int)>& chosen) {
  const platform::LangTable& lang = shell.lang();
  QDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("BirdZoom"));
  dialog.setWindowTitle(LangString(lang, kOverviewZoomTitle));
  auto* layout = new QVBoxLayout(&dialog);
  auto* choices = new QButtonGroup(&dialog);
  for (int i = 0; i < render::kOverviewZooms; ++i) {
    // Records and control ids both run in step with the zoom index, so choice 2 takes record 274
    // and id 1844.
    auto* choice = new QRadioButton(LangString(lang, kFirstZoomChoiceRecord + i));
    choice->setObjectName(ControlName(kFirstZoomChoiceId + i));
    choices->addButton(choice, i);
    layout->addWidget(choice);
  }
  int current = zoom >= 0 && zoom < render::kOverviewZooms ? zoom : render::kShowAllOverviewZoom;
  choices->button(current)->setChecked(true);
  // idClicked comes from clicks and not from setChecked, so opening the dialog does not call
  // `chosen`. The captured references hold because exec() returns before these locals end.
  QObject::connect(choices, &QButtonGroup::idClicked, [&current, &chosen](int i) {
    current = i;
    chosen(i);
  });

  QPushButton* ok = MakeButton(&dialog, 1, LangString(lang, kOkRecord));
  ok->setDefault(true);
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  layout->addLayout(ButtonRow({ok, HelpButton(shell, dialog, kHelpOverviewZoom)}));
  PlaceBelowToolBar(dialog, parent);
  choices->button(current)->setFocus();
  dialog.exec();
  // How the dialog was closed does not matter here, since the choices have already taken effect.
  return current;
}

UserZoomEntry ReadUserZoomEntry(const std::string& text) {
  UserZoomEntry entry;
  // Characters past the fourth are not looked at: "12345" reads as 1234. Four digits at most also
  // keep std::stoi within the range of int.
  const std::string read = text.substr(0, kEntryCharacters);
  for (char c : read) {
    // The cast is needed because isdigit is undefined for negative values, which bytes of
    // non-ASCII text can be where char is signed.
    if (!std::isdigit(static_cast<unsigned char>(c))) {
      entry.refused = true;
      return entry;
    }
  }
  if (!read.empty()) entry.columns = std::stoi(read);
  return entry;
}

int ShowUserZoomDialog(Shell& shell, QWidget* parent, int columns) {
  const platform::LangTable& lang = shell.lang();
  // The replaced value is also what Cancel returns: called with 250, the dialog shows 40 and gives
  // back 40.
  if (columns < 4 || columns > 200) columns = kFallbackUserZoom;
  QDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("ZoomNbr"));
  QString title = LangString(lang, kUserZoomTitle);
  // A window title would show the ampersand of a keyboard mnemonic as a plain character.
  title.remove('&');
  dialog.setWindowTitle(title);
  auto* layout = new QVBoxLayout(&dialog);
  auto* row = new QHBoxLayout;
  auto* label = new QLabel(LangString(lang, kUserZoomLabel), &dialog);
  auto* entry = new QLineEdit(QString::number(columns), &dialog);
  entry->setObjectName(ControlName(kEntryId));
  entry->setMaxLength(kEntryCharacters);
  label->setBuddy(entry);
  row->addWidget(label);
  row->addWidget(entry);
  layout->addLayout(row);

  QPushButton* ok = MakeButton(&dialog, 1, LangString(lang, kOkRecord));
  QPushButton* cancel = MakeButton(&dialog, 2, LangString(lang, kCancelRecord));
  ok->setDefault(true);
  layout->addLayout(ButtonRow({ok, cancel, HelpButton(shell, dialog, kHelpUserZoom)}));
  int result = columns;
  QObject::connect(ok, &QPushButton::clicked, &dialog, [&] {
    const UserZoomEntry read = ReadUserZoomEntry(entry->text().toStdString());
    if (read.refused) {
      shell.messages().ShowMessage(kMsgDigitsOnly, platform::Severity::Error);
      entry->setFocus();
      entry->selectAll();
      return;
    }
    // An entry of "0" gives 0 columns just as an empty one does, so it too keeps the value.
    if (read.columns != 0) result = read.columns;
    dialog.accept();
  });
  QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
  PlaceBelowToolBar(dialog, parent);
  entry->setFocus();
  entry->selectAll();
  return dialog.exec() == QDialog::Accepted ? result : columns;
}

}  // namespace editor
