#pragma once
// Following the text links of symbols: the go-to tool's click on a link drawn on the chart
// opens a help page (H), another chart at a place in it (C), a document with the desktop's
// default application (O), or starts a program (E) once the user has seen and allowed its
// exact command.
#include <string>

namespace editor {

class Shell;

// Catalogue message that asks before a link starts a program.
inline constexpr int kMsgStartLinkedProgram = 159;

// Finds the link drawn under the client point (x, y) in the link list of the last repaint and
// follows it with its continuation texts. True when a link was there.
bool LinkAtPoint(Shell& shell, int x, int y);

// Follows a link text: a type letter, "[", its caption, "]", any "&", and its body (chart
// bytes). A text of another form says so (message 47).
void FollowLink(Shell& shell, const std::string& text);

// The message of a program start that failed with the system's error number `error`: 81 to
// 95 by meaning, 81 for any other.
int ProgramStartMessage(int error);

}  // namespace editor
