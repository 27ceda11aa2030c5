#pragma once
// EditConnector: the two connector dialogs, "ConnectDlgG" for a GOTO connector (its target
// name, the chart that holds the target, and whether its texts are hidden) and "ConnectDlgT"
// for a TARGET connector (its name). Both are modal; OK rewrites the Connector's texts as one
// change that Undo reverses, Cancel changes nothing.
#include <QDialog>

#include "model/connector_texts.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace editor {

struct ConnectorContext;

class GoToConnectorDialog : public QDialog {
 public:
  GoToConnectorDialog(ConnectorContext& context, int slot);

 private:
  void Browse();
  void ThisFile();
  void RefreshTargets();
  void Confirm();

  ConnectorContext& context_;
  int slot_;
  QComboBox* targetName_;
  QLineEdit* file_;
  QLineEdit* path_;
  QCheckBox* hide_;
};

class TargetConnectorDialog : public QDialog {
 public:
  TargetConnectorDialog(ConnectorContext& context, int slot, const std::string& proposedName);

 private:
  void Confirm();

  ConnectorContext& context_;
  int slot_;
  QLineEdit* targetName_;
};

// Shows the dialog of the role for the Connector at `slot`. The proposed target name is taken
// either way. Returns 1 when OK stored the texts, else 0.
int EditConnector(ConnectorContext& context, int slot, model::ConnectorRole role);

}  // namespace editor
