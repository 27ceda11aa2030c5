#pragma once
// The six project types of the summary key and the approval, by their names, and the years
// the dates of both accept.
#include "model/approval.h"
#include "reports/version_history.h"

namespace platform {
class LangTable;
}

namespace editor {

struct EditorState;

using reports::ProjectTypeNames;

// The interface texts of project types 1 to 6, at most 15 characters each.
ProjectTypeNames LoadProjectTypeNames(const platform::LangTable& lang);

// The number (1 to 6) of the type whose name the text is exactly; 0 for none.
int ProjectTypeNumber(const ProjectTypeNames& names, const std::string& text);

// The window of years around the year of the editor's todayDate.
model::YearWindow CurrentYears(const EditorState& state);

}  // namespace editor
