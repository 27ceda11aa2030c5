/*
 * Builds a report window whose rows exist from the start but are empty, so that choices, buttons
 * and figures can be added in the order they should appear. The callbacks passed in do the
 * report's own work, typically calling ShowFile again for another view. The button group keeps one
 * choice checked at a time.
 */
#include "editor/report_files/report_list_dialog.h"

#include <QButtonGroup>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "editor/text_dialogs/text_dialog_parts.h"
#include "model/text_files.h"

namespace editor {
namespace {

constexpr int kWidth = 680;
constexpr int kHeight = 460;

}  // namespace

ReportListDialog::ReportListDialog(const char* layoutName, const QString& title, int listId,
                                   QWidget* parent)
    : QDialog(parent),
      list_(new QListWidget(this)),
      body_(new QHBoxLayout),
      choices_(new QHBoxLayout),
      buttons_(new QHBoxLayout),
      choiceGroup_(new QButtonGroup(this)) {
  setObjectName(QString::fromLatin1(layoutName));
  setWindowTitle(title);
  list_->setObjectName(ControlName(listId));
  list_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(choices_);
  body_->addWidget(list_, 3);
  layout->addLayout(body_, 1);
  layout->addLayout(buttons_);
  choices_->addStretch();
  resize(kWidth, kHeight);
}

QRadioButton* ReportListDialog::AddChoice(int id, const QString& text, std::function<void()> chosen) {
  auto* choice = new QRadioButton(text, this);
  choice->setObjectName(ControlName(id));
  choiceGroup_->addButton(choice, id);
  // The stretch stays last and holds the choices to the left: with two choices the count is 3, so
  // a third goes in at 2.
  choices_->insertWidget(choices_->count() - 1, choice);
  // Qt emits clicked for a user's click but not for setChecked, so preselecting a choice does not
  // run its callback.
  connect(choice, &QRadioButton::clicked, this, std::move(chosen));
  return choice;
}

QPushButton* ReportListDialog::AddButton(int id, const QString& text, std::function<void()> pressed) {
  QPushButton* button = MakeButton(this, id, text);
  // Otherwise Enter in the list would press one of these buttons.
  button->setAutoDefault(false);
  buttons_->addWidget(button);
  connect(button, &QPushButton::clicked, this, std::move(pressed));
  return button;
}

void ReportListDialog::ShowFigures(QWidget* figures) {
  figures->setParent(this);
  body_->addWidget(figures, 2);
  // Widens for the figures but never narrows a window already wider: a hint of 300 asks for 980.
  resize(std::max(width(), kWidth + figures->sizeHint().width()), height());
}

bool ReportListDialog::ShowFile(const std::string& path) {
  list_->clear();
  const std::optional<std::vector<std::string>> lines = model::ReadTextLines(path);
  if (!lines) return false;
  for (const std::string& line : *lines) list_->addItem(QString::fromStdString(line));
  if (list_->count() > 0) list_->setCurrentRow(0);
  return true;
}

}  // namespace editor
