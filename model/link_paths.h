#pragma once
// Paths that connectors and text links name. A chart may have been drawn on another system, so
// a written path may use backslashes as separators or begin with a drive letter ("C:\charts").
#include <cstddef>
#include <string>
#include <string_view>

namespace model {

// Whether the character separates folders in a written path: '/' or '\'.
bool IsPathSeparator(char c);
// The position of the last separator in the path; npos when it has none.
std::size_t LastSeparator(std::string_view path);
// The written path's file-name part: everything after its last separator.
std::string_view WrittenFileName(std::string_view path);
// Whether the path begins with a drive letter and a colon: it names nothing on this system.
bool HasDriveLetter(std::string_view path);

// The file a written path names on this system: backslashes become "/", and a relative path
// counts from `baseFolder` (ending in "/"; empty for the current folder). Empty for an empty
// path and for one with a drive letter, which cannot exist here.
std::string LinkedFilePath(std::string_view written, std::string_view baseFolder);

// Whether two paths name the same file (also through different spellings of its folder).
bool SameFile(const std::string& a, const std::string& b);

}  // namespace model
