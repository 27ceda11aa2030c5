#pragma once
// ListChartTargets: the names a chart link can go to in the chart it names, for the text link
// dialog's target and Label lists.
#include <string>
#include <vector>

namespace editor {

class Shell;

// The connector target names ('T') or the Label names ('L') of the chart `written` (chart
// bytes, written with either separator; a relative name counts from the chart's folder). An
// empty name, or one of the chart being edited, lists the chart in memory; another is read
// from its file, version 5 or 6, no more of it than a chart file can hold. A file that cannot
// be read or is no such chart lists nothing.
std::vector<std::string> ListChartTargets(Shell& shell, const std::string& written, char which);

}  // namespace editor
