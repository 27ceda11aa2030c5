/*
 * Converts the written name to UTF-8 before resolving it against the folder part of the chart's
 * path.
 */
#include "editor/connectors/linked_files.h"

#include "model/chart_paths.h"
#include "model/link_paths.h"
#include "platform/codepage.h"

namespace editor {

std::string LinkedFile(const std::string& chartPath, const std::string& written) {
  return model::LinkedFilePath(platform::Cp1252ToUtf8(written), model::DirectoryPart(chartPath));
}

}  // namespace editor
