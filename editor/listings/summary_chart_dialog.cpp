/*
 * Asks which kinds of step to keep and reduces the chart in memory to them. MakeSummaryChart
 * settles unsaved changes before the dialog opens, and passes Choice() to BuildSummaryChart once
 * the dialog is accepted. The shell state's summaryShown flag records that a reduced chart is on
 * view and blocks a second reduction. The check boxes are tied to reports::kSummaryKinds by index
 * alone, both when they are built and when they are read.
 */
#include "editor/listings/summary_chart_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor/shell/caption.h"
#include "editor/shell/help.h"
#include "editor/shell/modes.h"
#include "editor/shell/save_question.h"
#include "editor/shell/shell.h"
#include "editor/text_dialogs/text_dialog_parts.h"
#include "model/chart.h"

namespace editor {
namespace {

constexpr int kLangTitle = 239;
constexpr int kLangGroup = 402;
constexpr int kLangCompress = 245;
constexpr int kLangSummaryStatus = 323;
// Context 360 shows the help of a step kind; the summary chart has a page of its own.
constexpr int kHelpSummaryChart = 396;
constexpr int kMsgSummaryShown = 102;
constexpr int kGroupId = 145;
constexpr int kCompressId = 854;

// The box of each kind of reports::kSummaryKinds: its control and its label's record (0: the
// label of its own).
struct KindBox {
  int id;
  int record;
};
// The order must follow reports::kSummaryKinds, as Choice() takes box i for kind i. The size comes
// from that list too: a kind added there without an entry here would get a zero-filled one, and so
// control 0 and the "Inspect/Correct" label.
constexpr std::array<KindBox, reports::kSummaryKinds.size()> kKindBoxes = {{
    {852, 75}, {853, 76}, {803, 72}, {804, 73}, {805, 74}, {806, 93}, {807, 77}, {101, 0}}};
constexpr const char* kInspectCorrectLabel = "Inspect/Correct";

}  // namespace

SummaryChartDialog::SummaryChartDialog(Shell& shell, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("SumChtSel"));
  const platform::LangTable& lang = shell.lang();
  setWindowTitle(LangString(lang, kLangTitle));
  auto* group = new QGroupBox(LangString(lang, kLangGroup));
  group->setObjectName(ControlName(kGroupId));
  auto* grid = new QGridLayout(group);
  for (std::size_t i = 0; i < kKindBoxes.size(); ++i) {
    const KindBox& box = kKindBoxes[i];
    kindBoxes_[i] = new QCheckBox(box.record != 0 ? LangString(lang, box.record)
                                                  : QString::fromLatin1(kInspectCorrectLabel));
    kindBoxes_[i]->setObjectName(ControlName(box.id));
    // Two boxes to a row: box 5 goes to row 2, column 1, counted from 0.
    grid->addWidget(kindBoxes_[i], static_cast<int>(i) / 2, static_cast<int>(i) % 2);
  }
  compress_ = new QCheckBox(LangString(lang, kLangCompress));
  compress_->setObjectName(ControlName(kCompressId));
  auto* ok = MakeButton(this, 1, LangString(lang, kLangOk));
  ok->setDefault(true);
  auto* cancel = MakeButton(this, 2, LangString(lang, kLangCancel));
  auto* help = MakeButton(this, 9, LangString(lang, kLangHelp));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(group);
  layout->addWidget(compress_);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  buttons->addWidget(help);
  layout->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(help, &QPushButton::clicked, this,
          [&shell] { ShowHelp(shell, kHelpSummaryChart); });
  kindBoxes_[0]->setFocus();
}

// Turns the ticks into kinds by index. The boxes start unticked, so accepting the dialog untouched
// adds no kind to the choice.
reports::SummaryChoice SummaryChartDialog::Choice() const {
  reports::SummaryChoice choice;
  for (std::size_t i = 0; i < kindBoxes_.size(); ++i)
    if (kindBoxes_[i]->isChecked()) choice.keptKinds.set(reports::kSummaryKinds[i]);
  choice.compress = compress_->isChecked();
  return choice;
}

int MakeSummaryChart(Shell& shell, QWidget* parent) {
  EditorState& s = shell.state();
  if (s.summaryShown) {
    shell.messages().ShowMessage(kMsgSummaryShown, platform::Severity::Warning);
    return 0;
  }
  // A mode or placement begun on the full chart must not carry on in the reduced one.
  CancelModes(shell);
  // A false result stops here, before the modified count is cleared and before the dialog opens.
  if (!ResolveUnsavedChanges(shell, kMsgSaveBeforeReplacing, SaveQuestionUse::Replacing))
    return 0;
  model::Chart& chart = shell.chart();
  // Changes the user chose not to save are given up: leaving the summary reopens the file.
  chart.ModifiedCount = 0;
  SummaryChartDialog dialog(shell, parent);
  if (dialog.exec() != QDialog::Accepted) return 0;
  // Emptied before the build, so that no move pending on the full chart is carried into the
  // summary.
  chart.PendingMove = {};
  reports::BuildSummaryChart(chart, dialog.Choice());
  // Zeroed again because the build works on the chart itself: whatever it adds to the count must
  // not make the summary look like unsaved work.
  chart.ModifiedCount = 0;
  s.summaryShown = true;
  s.summarySourcePath = shell.document().path();
  UpdateTitle(shell);
  shell.RepaintWindow();
  shell.ShowStatus(shell.lang().LangText(kLangSummaryStatus));
  return 1;
}

}  // namespace editor
