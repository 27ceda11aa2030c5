#pragma once
// Where the settings file is read at start-up and written at shut-down. The settings part
// fills them in (EditorSettingsHooks); without them the editor starts from its defaults and
// writes nothing.
#include <functional>

namespace editor {

class StartUpHost;

struct SettingsHooks {
  std::function<void(StartUpHost&)> read;
  std::function<void(StartUpHost&)> write;
};

}  // namespace editor
