#pragma once
// The multi-path data report in the editor: DATASEL's Create Report of the multiple paths builds
// it over the segment group picked (reports::BuildMultiPathReport) and shows it in its window
// (layout DATARPTMULTI, MDRptDlgProc), from which it is printed or copied to a text file.
class QWidget;

namespace model {
class SegmentGroup;
}
namespace platform {
struct PrintSettings;
}

namespace editor {

class Shell;

// Builds the report of the group and, when it is written, shows its window. 1 when shown, 0
// after the report's message. The copy leaves mrpt.xxx in WorkDir, so Print still has it.
int CreateMultiPathReport(Shell& shell, const model::SegmentGroup& group, QWidget* parent,
                          platform::PrintSettings& printSettings);

}  // namespace editor
