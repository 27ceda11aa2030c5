#pragma once
// `druvan6 --report links CHART`: the connector check of the chart on standard output, a line
// of the report a line. The chart file is not changed.
#include <span>
#include <string>

namespace editor {

// Exit code 0 also when the check finds broken connectors or links.
int RunLinksReportForm(std::span<const std::string> arguments);

}  // namespace editor
