#pragma once
// Replacing the chart in the editor with another one: open with the file dialog (102), a
// recent chart (99), reload (98), a step through the navigation history (108), a connector
// target in another chart (100) and a text link into another chart (109), with Back and
// Forward (290, 291) around them; and ChooseFile, the file dialog every part asks for file
// names with.
#include <string>
#include <vector>

namespace editor {

class Shell;
class CommandTable;

// Messages of the open family.
inline constexpr int kMsgOpenCancelled = 35;
inline constexpr int kMsgFirstInHistory = 118;
inline constexpr int kMsgLastInHistory = 119;
inline constexpr int kMsgChartNotOpened = 146;
inline constexpr int kSummaryStatusRecord = 323;

// The parameter of command 109: where the view goes in the linked chart.
inline constexpr int kLinkToCell = 0;         // the cell the link names (linkPosition)
inline constexpr int kLinkToLabel = 1;        // the Label whose first line is linkName
inline constexpr int kLinkToTarget = 2;       // the connector whose target name is linkName

// The parameter of Back and Forward: the menu steps leave the stored views alone, the
// keyboard steps (Ctrl+B, Ctrl+F) first remember where the user was.
inline constexpr int kStepFromMenu = 0;
inline constexpr int kStepFromKeyboard = 1;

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

enum class FileDialogMode { Open, Save };

struct ChosenFile {
  bool confirmed = false;
  std::string path;  // the full path
  std::string name;  // its file-name part
};

// The platform's file dialog for a type: its filters (each extension listed in both cases,
// since file names are case-sensitive here; "*.*" lists every file), its initial name and
// the folder of the chart as the starting folder. `proposed` replaces the type's initial name
// when given.
ChosenFile ChooseFile(Shell& shell, int type, FileDialogMode mode,
                      const std::string& proposed = {});

// Command k of the open family with its parameter. Returns 1 when a chart was opened, 0
// otherwise; a chart that does not load leaves the current chart, its path and the view as
// they were (message 146).
int OpenChart(Shell& shell, int command, int parameter);

// Commands 290 and 291 (parameter: kStepFromMenu or kStepFromKeyboard).
int StepBack(Shell& shell, int parameter);
int StepForward(Shell& shell, int parameter);

// Gives the open family, Back and Forward their handlers.
void InstallOpenCommands(CommandTable& table);

}  // namespace editor
