/*
 * Shows two modal windows of figures about the current chart: how many symbols of each kind it
 * has, and its length, height and symbol count beside their limits. Each function takes its
 * figures from the reports code once, lays them out, adds the shared Close and Help buttons and
 * waits in exec. FigureDialog ends on a key or a left or right click that reaches it, and both
 * functions return 1 however it ended.
 */
#include "editor/listings/chart_counts_dialogs.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor/shell/help.h"
#include "editor/shell/shell.h"
#include "editor/text_dialogs/text_dialog_parts.h"
#include "reports/symbol_counts.h"

namespace editor {
namespace {

constexpr int kLangCountsTitle = 134;
constexpr int kLangLimitsTitle = 212;
constexpr int kLangClose = 109;
constexpr int kLangKindNames = 71;  // kind k is named by record 71 + k
constexpr int kLangLength = 544, kLangHeight = 545, kLangThisChart = 546, kLangLimit = 547;
constexpr int kHelpCounts = 335;
constexpr int kHelpLimits = 340;
constexpr int kCountColumns = 3;
// Label and value i get 1501 + i and 1531 + i, so the numbers stay apart for up to 30 kinds.
constexpr int kFirstCountLabel = 1501, kFirstCountValue = 1531;

QLabel* Figure(int id, const QString& text) {
  auto* label = new QLabel(text);
  label->setObjectName(ControlName(id));
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return label;
}

// The dialog's Close and Help buttons under its figures.
void AddButtons(FigureDialog& dialog, Shell& shell, QVBoxLayout* layout, int closeId,
                int helpContext) {
  const platform::LangTable& lang = shell.lang();
  auto* close = MakeButton(&dialog, closeId, LangString(lang, kLangClose));
  close->setDefault(true);
  auto* help = MakeButton(&dialog, 9, LangString(lang, kLangHelp));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(close);
  buttons->addWidget(help);
  layout->addLayout(buttons);
  QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::accept);
  // helpContext is captured by value because the click comes after AddButtons has returned; the
  // shell is held by reference, as the caller's shell outlasts the dialog's exec.
  QObject::connect(help, &QPushButton::clicked, &dialog,
                   [&shell, helpContext] { ShowHelp(shell, helpContext); });
}

}  // namespace

// A key that a focused button uses itself does not get here.
void FigureDialog::keyPressEvent(QKeyEvent*) { accept(); }

// Presses on the plain labels pass on to the dialog, so clicking a figure closes it too; the
// middle button does nothing.
void FigureDialog::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton) accept();
}

int ShowSymbolCounts(Shell& shell, QWidget* parent) {
  FigureDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("ICON_COUNT"));
  const platform::LangTable& lang = shell.lang();
  dialog.setWindowTitle(LangString(lang, kLangCountsTitle));
  auto* layout = new QVBoxLayout(&dialog);
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(12);
  int i = 0;
  for (const reports::KindCount& c : reports::SymbolCounts(shell.chart())) {
    auto* name = new QLabel(LangString(lang, kLangKindNames + c.kind));
    name->setObjectName(ControlName(kFirstCountLabel + i));
    // Each kind takes two columns, three kinds to a row: i = 4 gives row 1 and column 2, with its
    // count in column 3.
    const int row = i / kCountColumns, column = 2 * (i % kCountColumns);
    grid->addWidget(name, row, column);
    grid->addWidget(Figure(kFirstCountValue + i, QString::asprintf("%3d", c.count)), row,
                    column + 1);
    ++i;
  }
  // Joining the dialog's layout makes the dialog the parent of the grid's labels, which it then
  // deletes with itself.
  layout->addLayout(grid);
  AddButtons(dialog, shell, layout, 101, kHelpCounts);
  dialog.exec();
  return 1;
}

int ShowSymbolLimits(Shell& shell, QWidget* parent) {
  FigureDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("SYM_VS_LIM"));
  const platform::LangTable& lang = shell.lang();
  dialog.setWindowTitle(LangString(lang, kLangLimitsTitle));
  const reports::ChartLimits limits = reports::SymbolLimits(shell.chart());
  auto* layout = new QVBoxLayout(&dialog);
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(16);
  auto heading = [&](int id, int record, int column) {
    auto* label = Figure(id, LangString(lang, record));
    grid->addWidget(label, 0, column);
  };
  heading(101, kLangThisChart, 1);
  heading(102, kLangLimit, 2);
  // A row: its label, the chart's value and the limit, each with its control number.
  auto row = [&](int r, int labelId, const QString& name, int valueId, int value, int limitId,
                 const QString& limit) {
    auto* label = new QLabel(name);
    label->setObjectName(ControlName(labelId));
    grid->addWidget(label, r, 0);
    grid->addWidget(Figure(valueId, QString::asprintf("%4d", value)), r, 1);
    grid->addWidget(Figure(limitId, limit), r, 2);
  };
  row(1, 103, LangString(lang, kLangLength), 107, limits.length, 104,
      QString::number(reports::kLengthLimit));
  row(2, 106, LangString(lang, kLangHeight), 108, limits.height, 105,
      QString::number(reports::kHeightLimit));
  // The star points to the note below: this limit comes with the chart's own figures, while length
  // and height have fixed ones.
  row(3, 109, QStringLiteral("Symbols"), 110, limits.steps, 111,
      QString::asprintf("%4d*", limits.symbolLimit));
  layout->addLayout(grid);
  layout->addWidget(new QLabel(QStringLiteral(
      "* Approximate limit based on ratios of symbols and conventions in this chart.")));
  AddButtons(dialog, shell, layout, 2, kHelpLimits);
  if (parent != nullptr) {
    // Left edge at half the window's width less 150, 200 below the top of its client area.
    const QPoint origin = parent->mapToGlobal(QPoint(parent->width() / 2 - 150, 200));
    dialog.move(origin);
  }
  dialog.exec();
  return 1;
}

}  // namespace editor
