#pragma once
// The single-path data report in the editor: DATASEL's Create Report builds it over the data
// path selected (reports::BuildSinglePathReport) and shows it in its window (layout
// DATAREPORT, DRptDlgProc): the summary or the detail, printed, or copied to a text file or as
// comma-separated values.
#include <ctime>
#include <string>

#include "reports/time_figures.h"

class QWidget;

namespace platform {
struct PrintSettings;
}

namespace editor {

class Shell;

// Builds the report over the path file `pathFile` (empty when no path was selected) and, when
// it is written, shows its window. 1 when shown, 0 after the report's message.
int CreateDataReport(Shell& shell, const std::string& pathFile, std::time_t reportTime,
                     QWidget* parent, platform::PrintSettings& printSettings);

// The window over the report files in WorkDir, with the path's figures beside the lines and on
// a page after them in print. Print goes through `printSettings`, kept by the caller between
// prints.
void ShowDataReportDialog(Shell& shell, QWidget* parent, platform::PrintSettings& printSettings,
                          const reports::TimeFigures& figures);

}  // namespace editor
