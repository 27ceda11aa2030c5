#pragma once
// The chart analysis as the editor runs it (Reports > Chart Analysis): the findings of
// reports::AnalyzeChart in the Chart Analysis Report window and in the report file
// dsegrpt.xxx of WorkDir, which Print prints and Copy to File copies under a header. Goto Sel
// Msg brings the cell of the chosen finding into the view (Shell::ShowReportedCell).
#include <memory>
#include <vector>

#include "platform/ui.h"
#include "reports/chart_analysis.h"

class QWidget;

namespace editor {

class CommandTable;
class ReportListDialog;
class Shell;

class ChartAnalysisFeature {
 public:
  ChartAnalysisFeature(Shell& shell, QWidget* parent);
  ~ChartAnalysisFeature();

  // Command 180, Reports > Chart Analysis.
  void RegisterCommands(CommandTable& table);

  // Analyses the chart, writes the report file and shows the window. Returns 1.
  int Run();
  // The Chart Analysis Report window; null before the first analysis.
  ReportListDialog* window() const { return window_.get(); }

 private:
  void GoTo();
  void Print();
  void Copy();
  std::string ReportPath() const;

  Shell& shell_;
  QWidget* parent_;
  void Create();

  std::unique_ptr<ReportListDialog> window_;  // made by the first analysis
  std::vector<reports::AnalysisLine> lines_;
  platform::PrintSettings printSettings_;
};

}  // namespace editor
