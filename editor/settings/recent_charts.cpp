/*
 * Both functions append the list's file name to the work directory, adding no separator, and pass
 * the work on to the model.
 */
#include "editor/settings/recent_charts.h"

#include "model/recent_list.h"

namespace editor {

void CleanRecentList(const std::string& workDir) {
  model::CleanRecentList(workDir + kRecentListFileName);
}

void RecordRecentChart(const std::string& workDir, const std::string& path) {
  model::RecordRecentChart(workDir + kRecentListFileName, path);
}

}  // namespace editor
