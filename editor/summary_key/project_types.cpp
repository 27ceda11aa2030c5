/*
 * Translates between project type numbers and their interface texts, and supplies the year around
 * which dates are accepted. Both summary key dialogs share these functions, so they agree on names
 * and years.
 */
#include "editor/summary_key/project_types.h"

#include <algorithm>

#include "editor/shell/editor_state.h"
#include "model/today.h"
#include "platform/lang_table.h"

namespace editor {
namespace {

constexpr std::size_t kYearAt = 6;  // in "MM/DD/YYYY"

// The year of a "MM/DD/YYYY" date; 0 when it has none.
int YearOf(const std::string& date) {
  // Only the length and the four characters from position 6 are checked: "03/15/2024" gives 2024,
  // whatever separators it has.
  if (date.size() < kYearAt + 4) return 0;
  int year = 0;
  for (std::size_t i = kYearAt; i < kYearAt + 4; ++i) {
    if (date[i] < '0' || date[i] > '9') return 0;
    year = year * 10 + (date[i] - '0');
  }
  return year;
}

}  // namespace

ProjectTypeNames LoadProjectTypeNames(const platform::LangTable& lang) {
  ProjectTypeNames names;
  for (int t = 1; t <= model::kProjectTypes; ++t)
    names[static_cast<std::size_t>(t - 1)] =
        lang.LangText(model::kProjectTypeRecord + t).substr(0, model::kProjectTypeNameLength);
  return names;
}

int ProjectTypeNumber(const ProjectTypeNames& names, const std::string& text) {
  const auto found = std::find(names.begin(), names.end(), text);
  // Position 2 gives type 3; of equal names the first one wins.
  return found == names.end() ? 0 : static_cast<int>(found - names.begin()) + 1;
}

model::YearWindow CurrentYears(const EditorState& state) {
  const int year = YearOf(state.todayDate);
  // Without a readable year in todayDate, the year comes from model::TodayDate().
  return {year != 0 ? year : YearOf(model::TodayDate())};
}

}  // namespace editor
