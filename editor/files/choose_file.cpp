/*
 * Turns a file type number into a file dialog request and the user's answer into a ChosenFile. Two
 * tables indexed by that number supply the filters and the initial name. ChooseFile combines them
 * with the chart's folder and the mode, then runs the platform's open or save dialog. Nothing is
 * kept between calls.
 */
#include "editor/files/choose_file.h"

#include <algorithm>
#include <cctype>

#include "editor/shell/shell.h"
#include "model/chart_paths.h"

namespace editor {
namespace {

// Rows are in the order of the FileType values, which index them directly, so moving a row changes
// what a type offers.
const std::vector<FileTypeFilter> kFileTypes[] = {
    {{"Druvan Chart", "*.DV6"}},
    {{"Druvan Charts ", "*.*"},
     {" All Files (*.*)", "*.*"},
     {"Druvan Charts Version 6", "*.DV6"},
     {"Druvan Charts Version 5", "*.DV5"},
     {"Druvan Charts Version 4", "*.DV4"},
     {"Druvan Charts Version 3", "*.DV3"},
     {"Druvan Charts Version 2", "*.DV2"}},
    {{"PlayScript Reports", "*.PLS"}, {" All Files (*.*)", "*.*"}},
    {{"Text Files (*.txt)", "*.txt"}, {" All Files (*.*)", "*.*"}},
    {{"Text Docs", "*.txt"}, {" All Files (*.*)", "*.*"}},
    {{"Programs", "*.*"}},
    {{"Help Files (*.hlp)", "*.HLP"}, {" All Files (*.*)", "*.*"}},
    {{"Database(.dbl) ", "*.DBL"}, {" All Files (*.*)", "*.*"}},
    {{"Comma Delimited (*.csv) ", "*.csv"}, {" All Files (*.*)", "*.*"}},
    {{"All Files (*.*)", "*.*"},
     {"Text Files (*.txt)", "*.txt"},
     {"Documents (*.doc)", "*.doc"},
     {"Adobe Acrobat Files (*.pdf)", "*.pdf"}},
};

// Runs parallel to kFileTypes. Its size sets the clamp limit for both tables, so a new type needs
// an entry in each. The entry for kFileContents is empty because FileTypeInitialName builds that
// name from the chart's.
constexpr const char* kInitialNames[] = {"*.DV6", "*.DV*", "*.pls", "*.txt", "",
                                         "*.*", "*.hlp", "*.dbl", "*.csv", "*.*"};
constexpr int kFileTypeCount = static_cast<int>(std::size(kInitialNames));

std::string Cased(std::string text, int (*convert)(int)) {
  // The cast to unsigned char matters: toupper and tolower are undefined for negative values other
  // than EOF.
  for (char& c : text) c = static_cast<char>(convert(static_cast<unsigned char>(c)));
  return text;
}

// A pattern as the dialog lists it: "*.*" is every file, and an extension in both cases.
std::vector<std::string> DialogPatterns(const std::string& pattern) {
  if (pattern == "*.*") return {"*"};
  std::vector<std::string> out = {pattern};
  // A case variant equal to one already listed is skipped: "*.DV6" gives "*.DV6" and "*.dv6",
  // "*.txt" gives "*.txt" and "*.TXT".
  for (const std::string& other : {Cased(pattern, ::toupper), Cased(pattern, ::tolower)})
    if (std::find(out.begin(), out.end(), other) == out.end()) out.push_back(other);
  return out;
}

bool IsPattern(const std::string& name) { return name.find('*') != std::string::npos; }

}  // namespace

const std::vector<FileTypeFilter>& FileTypeFilters(int type) {
  // A type out of range takes the nearest row, so 12 gives row 9 and -1 gives row 0.
  return kFileTypes[std::clamp(type, 0, kFileTypeCount - 1)];
}

std::string FileTypeInitialName(int type, const std::string& chartPath) {
  if (type != kFileContents) return kInitialNames[std::clamp(type, 0, kFileTypeCount - 1)];
  const std::string name(model::FileNamePart(chartPath));
  // Cuts at the first dot, not the last: "plan.v2.dv6" gives "plan(TOC).txt". Without a dot the
  // whole name is kept.
  return name.substr(0, name.find('.')) + "(TOC).txt";
}

ChosenFile ChooseFile(Shell& shell, int type, FileDialogMode mode, const std::string& proposed) {
  const std::string& chartPath = shell.document().path();
  platform::FileDialogRequest request;
  request.directory = std::string(model::DirectoryPart(chartPath));
  // A name pattern filters the listing in some dialogs; here the filters do that, so only a
  // real name is proposed.
  const std::string initial = proposed.empty() ? FileTypeInitialName(type, chartPath) : proposed;
  if (!IsPattern(initial)) request.fileName = initial;
  for (const FileTypeFilter& f : FileTypeFilters(type))
    request.filters.push_back({f.description, DialogPatterns(f.pattern)});
  request.confirmOverwrite = mode == FileDialogMode::Save;
  request.executablesOnly = type == kFileProgram;

  platform::Ui& ui = shell.ui();
  const auto result =
      mode == FileDialogMode::Open ? ui.OpenFileDialog(request) : ui.SaveFileDialog(request);
  // A cancelled dialog and an empty path both come back as unconfirmed with empty strings.
  if (!result || result->path.empty()) return {};
  return {true, result->path, std::string(model::FileNamePart(result->path))};
}

}  // namespace editor
