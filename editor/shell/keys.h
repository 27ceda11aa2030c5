#pragma once
// The key table and the typed-character table of the main window.

namespace editor {

class Shell;

// One key event of the main window: the Qt key code, whether it came from the numeric
// keypad, and the character it types (0 for none; Ctrl with a letter types the control
// character, Ctrl+A = 1). While the splash screen is shown the event only dismisses it;
// otherwise the key runs its action from the key table and then the character its action
// from the typed-character table.
void KeyEvent(Shell& shell, int key, bool keypad, int character);

// The key table alone. True when the key has an action.
bool PressKey(Shell& shell, int key, bool keypad = false);
// The typed-character table alone. True when the character has an action.
bool TypeCharacter(Shell& shell, int character);

}  // namespace editor
