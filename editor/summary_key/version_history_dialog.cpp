/*
 * Builds and runs a modal window that lists the lines reports::VersionHistoryLines makes from the
 * chart's header, under a row of captions from the language table. The window lives on the stack
 * for one call. Close ends it through accept(), while Help opens a help page and leaves the window
 * open.
 */
#include "editor/summary_key/version_history_dialog.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor/shell/help.h"
#include "editor/shell/shell.h"
#include "editor/summary_key/project_types.h"
#include "editor/text_dialogs/text_dialog_parts.h"
#include "reports/version_history.h"

namespace editor {
namespace {

constexpr int kLangTitle = 200;
constexpr int kLangClose = 109;
constexpr int kHelpVersionHistory = 380;
constexpr int kListId = 101;
// The column headings: control and record.
constexpr struct {
  int id;
  int record;
} kHeadings[] = {{3201, 201}, {102, 403}, {3202, 202}, {3203, 203}, {3204, 204}};

}  // namespace

int ShowVersionHistory(Shell& shell, QWidget* parent) {
  QDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("VersHist"));
  const platform::LangTable& lang = shell.lang();
  dialog.setWindowTitle(LangString(lang, kLangTitle));
  // The labels and the list are made without a parent; the layouts hand them to the dialog, which
  // deletes them when it goes out of scope.
  auto* layout = new QVBoxLayout(&dialog);
  auto* headings = new QHBoxLayout;
  // The entry {102, 403}, for instance, gives a label named after control 102 with the text of
  // record 403.
  for (const auto& h : kHeadings) {
    auto* label = new QLabel(LangString(lang, h.record));
    label->setObjectName(ControlName(h.id));
    headings->addWidget(label);
  }
  layout->addLayout(headings);
  auto* list = new QListWidget;
  list->setObjectName(ControlName(kListId));
  list->setMinimumWidth(520);
  for (const std::string& line :
       reports::VersionHistoryLines(shell.chart().header, LoadProjectTypeNames(lang)))
    list->addItem(FromChartText(line));
  layout->addWidget(list);
  auto* ok = MakeButton(&dialog, 1, LangString(lang, kLangClose));
  ok->setDefault(true);
  auto* help = MakeButton(&dialog, 9, LangString(lang, kLangHelp));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(help);
  layout->addLayout(buttons);
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  QObject::connect(help, &QPushButton::clicked, &dialog,
                   [&shell] { ShowHelp(shell, kHelpVersionHistory); });
  list->setFocus();
  dialog.exec();
  return 1;
}

}  // namespace editor
