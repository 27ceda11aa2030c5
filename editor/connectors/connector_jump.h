#pragma once
// JumpFromConnector: the go-to tool's click on a GOTO connector carries the view to its
// target, in this chart or in the chart file the connector names, and records the jump in the
// navigation history so that Back returns to where it started.

namespace editor {

struct ConnectorContext;

// Jumps from the Connector at `slot`. A TARGET connector (message 45) or one not set up (46)
// does nothing; a modified chart is offered to be saved first (message 34), since the target
// is found in the saved file. A missing target the user chooses to place opens its chart at
// the top left with the Connector tool. Returns 1 when the view moved, else 0 (the view, the
// chart and the history as they were).
int JumpFromConnector(ConnectorContext& context, int slot);

}  // namespace editor
