#pragma once
// Names of chart files: the file-name part of a path, its extension, the backup beside it and
// the name a save writes to. Extensions are compared without regard to case, and a
// replacement keeps the case of the extension it replaces, so "plan.dv5" saves as "plan.dv6"
// and "PLAN.DV5" as "PLAN.DV6"; only the backup's extension is always "bak".
#include <string>
#include <string_view>

namespace model {

// Everything after the last "/" (the whole path when there is none).
std::string_view FileNamePart(std::string_view path);
// Everything up to and including the last "/"; empty when there is none.
std::string_view DirectoryPart(std::string_view path);

// The characters after the last "." of the file-name part; empty when it has none.
std::string_view FileExtension(std::string_view path);
// Whether the path's extension is `extension`, compared without regard to case.
bool HasExtension(std::string_view path, std::string_view extension);

// The path with its extension replaced by `extension`, in upper case when the old one has
// letters and all of them are upper case, else in lower case; without an extension the path
// gets "." and `extension` as given.
std::string WithExtension(std::string_view path, std::string_view extension);

// The backup of a chart: its extension, when a "." stands among the last five characters of
// the file name, replaced by "bak"; otherwise "UNTITLED.BAK" in the chart's folder.
std::string BackupPathFor(std::string_view chartPath);

// Where a save of the chart at `path` writes: the path with every "^" among its first 200
// characters made "~", and an extension other than "dv6" replaced by "DV6" (a path without
// one gets ".DV6"). A chart read from an older version is so written beside its old file.
std::string ChartSavePath(std::string_view path);

}  // namespace model
