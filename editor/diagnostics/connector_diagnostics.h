#pragma once
// Connector diagnostics in the editor (Tools menu, command 161): the connector check of the
// open chart (reports::CheckConnectors) written to chktargs.xxx in WorkDir and shown in the
// Connector Diagnostics window (layout CONNECTDIAGNOSTICS), from which it is printed or saved
// as "(LinkErrors).txt".
#include <vector>
#include <string>

class QWidget;

namespace platform {
struct PrintSettings;
}

namespace editor {

class CommandTable;
class Shell;

// Checks the chart, writes the report and shows its window; a report file that cannot be
// written gives message 18 and no window. The GOTO connectors' first texts get their
// targets' cells, and the chart area repaints. Returns the number of GOTO errors.
int RunConnectorDiagnostics(Shell& shell, QWidget* parent, platform::PrintSettings& printSettings);

// Gives command 161 its handler; the print settings are kept from one print to the next.
void RegisterConnectorDiagnostics(CommandTable& table, QWidget* parent);

}  // namespace editor
