#pragma once
// The summary chart (command 178): the "SumChtSel" dialog chooses the kinds of step to keep,
// then the chart in memory is reduced to them and shown in summary mode until the user
// leaves it (command 179, F3), which reopens the chart from its file.
#include <QDialog>
#include <array>

#include "reports/summary_chart.h"

class QCheckBox;

namespace editor {

class Shell;

class SummaryChartDialog : public QDialog {
 public:
  SummaryChartDialog(Shell& shell, QWidget* parent);
  // What the boxes say: the kinds ticked, and whether to compress.
  reports::SummaryChoice Choice() const;

 private:
  std::array<QCheckBox*, reports::kSummaryKinds.size()> kindBoxes_{};
  QCheckBox* compress_ = nullptr;
};

// Command 178: refused with message 102 while a summary chart is shown; otherwise settles
// unsaved changes (message 34; No discards them), asks for the choice and reduces the chart,
// which then counts as unchanged. Returns 1 when a summary chart is shown, else 0.
int MakeSummaryChart(Shell& shell, QWidget* parent);

}  // namespace editor
