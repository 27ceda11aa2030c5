#pragma once
// The files that connectors and text links name, on this system.
#include <string>

#include "model/link_paths.h"

namespace editor {

// The path of the file a connector or link names: `written` is chart bytes (Windows-1252),
// with either separator; a relative name counts from the folder of `chartPath`. Empty when it
// cannot name a file here (empty, or beginning with a drive letter).
std::string LinkedFile(const std::string& chartPath, const std::string& written);

using model::SameFile;

}  // namespace editor
