#pragma once
// What the connector dialogs and jumps share while the editor runs, and what they act on.
#include <string>

class QWidget;

namespace editor {

class Shell;

struct ConnectorSession {
  // Set by a confirmed GOTO dialog and by a jump that offers to place its missing target;
  // the next Connector dialog takes it (a TARGET dialog shows it) and forgets it.
  std::string proposedTargetName;
};

struct ConnectorContext {
  Shell& shell;
  ConnectorSession& session;
  QWidget* parent = nullptr;  // the dialogs' parent window
};

}  // namespace editor
