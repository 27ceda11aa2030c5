#pragma once
// The Version History dialog ("VersHist", command 163): the chart's approved versions.
class QWidget;

namespace editor {

class Shell;

// Shows the dialog modal. Returns 1.
int ShowVersionHistory(Shell& shell, QWidget* parent);

}  // namespace editor
