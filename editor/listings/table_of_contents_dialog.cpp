/*
 * Lists the chart's Labels in a modal dialog, from which the view jumps to one or the list is
 * written to a text file. The constructor reads the entries from the chart once and derives the
 * display lines from them. The list widget and the report both use lines_, while going to an item
 * finds its cell in entries_ by the row number. That lookup relies on line i and entry i standing
 * for the same Label.
 */
#include "editor/listings/table_of_contents_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <fstream>

#include "editor/files/choose_file.h"
#include "editor/shell/commands.h"
#include "editor/shell/help.h"
#include "editor/shell/shell.h"
#include "editor/text_dialogs/text_dialog_parts.h"
#include "model/chart_paths.h"

namespace editor {
namespace {

constexpr int kLangTitle = 230;
constexpr int kLangListLabel = 231;
constexpr int kLangGoToItem = 407;
constexpr int kLangSaveReport = 235;
constexpr int kLangClose = 109;
// Context 375 is the Label database's; the table of contents has a page of its own.
constexpr int kHelpTableOfContents = 395;
constexpr int kMsgReportNotCreated = 18;
constexpr int kListId = 822, kLabelId = 821, kGoToId = 823, kSaveId = 802;
constexpr int kViewMargin = 4;  // the Label stands this many columns and rows in

// Returns true only if opening, writing and flushing all worked, since a failure at one stage
// stays in the stream's state until the test at the end. The flush has to come before that test:
// buffered text might otherwise fail to reach the disk after success was reported. Binary mode
// keeps the line ends as the text has them, and an existing file is overwritten.
bool WriteText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  out.flush();
  return static_cast<bool>(out);
}

}  // namespace

// Members are initialised in the order the class declares them, so entries_ must stay declared
// before lines_, which is built from it.
TableOfContentsDialog::TableOfContentsDialog(Shell& shell, QWidget* parent,
                                             std::function<void(render::GridCell)> markTarget)
    : QDialog(parent),
      shell_(shell),
      markTarget_(std::move(markTarget)),
      entries_(reports::TableOfContents(shell.chart())),
      lines_(reports::TocDisplayLines(entries_)) {
  setObjectName(QStringLiteral("TabContents"));
  const platform::LangTable& lang = shell.lang();
  setWindowTitle(LangString(lang, kLangTitle));
  auto* label = new QLabel(LangString(lang, kLangListLabel));
  label->setObjectName(ControlName(kLabelId));
  list_ = new QListWidget;
  list_->setObjectName(ControlName(kListId));
  for (const std::string& line : lines_) list_->addItem(FromChartText(line));
  list_->setMinimumWidth(420);
  auto* go = MakeButton(this, kGoToId, LangString(lang, kLangGoToItem));
  go->setDefault(true);
  auto* save = MakeButton(this, kSaveId, LangString(lang, kLangSaveReport));
  auto* cancel = MakeButton(this, 2, LangString(lang, kLangClose));
  auto* help = MakeButton(this, 9, LangString(lang, kLangHelp));

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(list_);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(go);
  buttons->addWidget(save);
  buttons->addStretch();
  buttons->addWidget(cancel);
  buttons->addWidget(help);
  layout->addLayout(buttons);
  connect(go, &QPushButton::clicked, this, [this] { GoToItem(); });
  connect(list_, &QListWidget::itemDoubleClicked, this, [this] { GoToItem(); });
  connect(save, &QPushButton::clicked, this, [this] { SaveReport(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(help, &QPushButton::clicked, this,
          [this] { ShowHelp(shell_, kHelpTableOfContents); });
  // With no lines there is no row to select; the current row stays -1 and GoToItem() merely closes
  // the dialog.
  if (!lines_.empty()) list_->setCurrentRow(0);
  list_->setFocus();
}

void TableOfContentsDialog::GoToItem() {
  const int row = list_->currentRow();
  // The range test must come first, as it makes sure there is a current item before isSelected()
  // is called on it. A row can be current without being selected, and then the dialog closes
  // without moving the view.
  if (row >= 0 && row < static_cast<int>(entries_.size()) && list_->currentItem()->isSelected()) {
    const reports::TocEntry& entry = entries_[static_cast<std::size_t>(row)];
    // Marked before the refresh below, because the arrow belongs to the next paint.
    markTarget_({entry.column, entry.row});
    // The origin never goes below 1, so a Label near the edge stands less far in: column 10, row 3
    // gives origin column 6, row 1.
    shell_.state().view.ViewOrigin = {std::max(entry.column - kViewMargin, 1),
                                      std::max(entry.row - kViewMargin, 1)};
    ExecuteCommand(shell_, kCmdRefresh);
  }
  accept();
}

void TableOfContentsDialog::SaveReport() {
  const ChosenFile chosen = ChooseFile(shell_, kFileContents, FileDialogMode::Save);
  // A cancelled file dialog leaves everything as it was, with no message.
  if (!chosen.confirmed) return;
  const std::string chartName(model::FileNamePart(shell_.document().path()));
  if (!WriteText(chosen.path,
                 reports::TocReportText(lines_, chartName, shell_.state().todayDate))) {
    shell_.messages().ShowMessage(kMsgReportNotCreated, platform::Severity::Error,
                                  platform::Buttons::Ok, chosen.path);
  }
}

int ShowTableOfContents(Shell& shell, QWidget* parent,
                        const std::function<void(render::GridCell)>& markTarget) {
  TableOfContentsDialog dialog(shell, parent, markTarget);
  dialog.exec();
  return 1;
}

}  // namespace editor
