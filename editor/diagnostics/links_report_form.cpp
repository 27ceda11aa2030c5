/*
 * Prints the connector check of one chart, line by line, through a callback given to
 * RunReportForm.
 */
#include "editor/diagnostics/links_report_form.h"

#include <iostream>

#include "editor/shell/report_forms.h"
#include "platform/default_applications.h"
#include "platform/program_dir.h"
#include "reports/connector_check.h"

namespace editor {

int RunLinksReportForm(std::span<const std::string> arguments) {
  // The span must hold at least one argument: the first is passed by itself, and with only one the
  // rest is an empty span.
  return RunReportForm(
      arguments[0], arguments.subspan(1), platform::ProgramDir(), std::cout, std::cerr,
      [](ReportFormInput& input, std::ostream& out, std::ostream&) {
        const reports::ConnectorCheck check = reports::CheckConnectors(
            input.chart, input.lang, platform::DesktopDefaultApplications());
        for (const std::string& line : check.lines) out << line << '\n';
        return 0;
      });
}

}  // namespace editor
