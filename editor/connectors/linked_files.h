#pragma once
// The files that connectors and text links name, on this system.
#include <string>

namespace editor {

// The path of the file a connector or link names: `written` is chart bytes (Windows-1252),
// with either separator; a relative name counts from the folder of `chartPath`. Empty when it
// cannot name a file here (empty, or beginning with a drive letter).
std::string LinkedFile(const std::string& chartPath, const std::string& written);

// Whether two paths name the same file (also through different spellings of its folder).
bool SameFile(const std::string& a, const std::string& b);

}  // namespace editor
