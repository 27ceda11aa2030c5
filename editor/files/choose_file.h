#pragma once
// ChooseFile: the file dialog every part of the editor asks for file names with, and its
// fixed table of file types.
#include <string>
#include <vector>

namespace editor {

class Shell;

// File types of ChooseFile.
enum FileType : int {
  kFileChartSave = 0,
  kFileChartOpen = 1,
  kFilePlayscript = 2,
  kFileText = 3,
  kFileContents = 4,
  kFileProgram = 5,
  kFileHelp = 6,
  kFileDatabase = 7,
  kFileDelimited = 8,
  kFileDocument = 9,
};

struct FileTypeFilter {
  std::string description;  // shown as written, blanks included
  std::string pattern;      // "*.DV6"; "*.*" is every file
};

// The filter list of a type (0 to 9), and its initial file name ("*.DV6" and the like for
// the types that propose none).
const std::vector<FileTypeFilter>& FileTypeFilters(int type);
std::string FileTypeInitialName(int type, const std::string& chartPath);

// Save: the dialog asks before an existing file is chosen. SaveCallerAsks: the caller asks
// once it knows the final name.
enum class FileDialogMode { Open, Save, SaveCallerAsks };

struct ChosenFile {
  bool confirmed = false;
  std::string path;  // the full path
  std::string name;  // its file-name part
};

// The platform's file dialog for a type: its filters (each extension listed in both cases,
// since file names are case-sensitive here; "*.*" lists every file), its initial name and
// the folder of the chart as the starting folder. Programs are the files the user may run. `proposed` replaces the type's initial name
// when given.
ChosenFile ChooseFile(Shell& shell, int type, FileDialogMode mode,
                      const std::string& proposed = {});

}  // namespace editor
