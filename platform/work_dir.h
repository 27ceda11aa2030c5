#pragma once
// WorkDir: the folder for the scratch and report files, taken from the environment variable
// "WST", with the per-user data folder as the fallback.
#include <string>

#include "platform/ui.h"

namespace platform {

// The per-user data folder: $XDG_DATA_HOME/druvan, else ~/.local/share/druvan; created with
// mode 0700 when missing. Ends with "/".
std::string DefaultWorkDir();

// WorkDir from the value of WST (null when it is not set): the folder it names, made absolute
// and ending with "/", when that is a folder the user can read, write and enter. An unset WST
// gives DefaultWorkDir() silently; an unusable one gives it after an "Error" box that names
// the value and the folder used instead.
std::string ResolveWorkDir(Ui& ui, const char* wst);

// The text of that box, from the value of WST and the folder used instead.
using WorkDirWarning = std::string (*)(const std::string& value, const std::string& fallback);
// The same with a box text of the program's own.
std::string ResolveWorkDir(Ui& ui, const char* wst, WorkDirWarning warning);

}  // namespace platform
