#pragma once
// Where the settings file is read at start-up and written at shut-down. The settings part
// fills them in; without them the editor starts from its defaults and writes nothing.
#include <functional>

namespace editor {

struct EditorState;

struct SettingsHooks {
  std::function<void(EditorState&)> read;
  std::function<void(const EditorState&)> write;
};

}  // namespace editor
