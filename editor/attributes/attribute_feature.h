#pragma once
// The attribute view (F11, the N key, tool bar button 27, the Text menu's Attribute View,
// command 159): while it is on, a click on a step shows the attribute dialog of its kind with
// the step's note, and the step is drawn highlighted. A click on another step first stores
// what was changed in the dialog of the step before, and so does the end of the view; Close
// Window drops it. The seven dialogs are made hidden on
// first use and live as long as the editor; their buttons are routed by PlaySDlg.
#include <QPoint>
#include <array>
#include <optional>

#include "editor/shell/click_cell.h"
#include "reports/attribute_notes.h"

class QWidget;

namespace model {
class SlotMap;
}

namespace editor {

class AttributeDialog;
class CommandTable;
class Shell;

class AttributeFeature {
 public:
  // The dialogs are made as children of `windowParent`; Close Window gives the keyboard back
  // to `chartView`.
  AttributeFeature(Shell& shell, QWidget* windowParent, QWidget* chartView);
  ~AttributeFeature();

  // Gives command 159 its handler.
  void RegisterCommands(CommandTable& table);

  // A press in the chart while the view is on.
  void Click(const ClickCell& click);
  // The view has ended: what was changed in the dialog is stored, the dialog hides and the
  // step is no longer highlighted.
  void ViewEnded();

  // The dialog procedure of the seven dialogs: Help (9), Cancel (622), Save (623) and Close
  // Window (624, also the close box and Esc) for the step shown.
  void PlaySDlg(int control);

  // The dialog of the class, made on first use; null for class 0.
  AttributeDialog* dialog(int attributeClass);
  // The dialog showing a step's note now; null when none is shown.
  AttributeDialog* shownDialog() const;

 private:
  struct ShownStep {
    int kind = -1;
    int slot = -1;
    int attributeClass = reports::kNoAttributes;
    reports::AttributeValues loaded;  // as the dialog was filled, to see what the user changed
  };

  int Run(int param);
  // Stores the dialog of the step shown when the user changed it; false when the note was
  // refused, and the step stays shown.
  bool FinishShownStep();
  void Show(int kind, int slot);
  // Moves the dialog shown off the step clicked when it covers it.
  void KeepStepInSight(const ClickCell& click);
  void LoadShownStep();
  int Save();
  // Hides the dialog and forgets the step, taking its highlight off.
  void HideShownStep();
  void SetHighlight(bool on);
  void ChartReplaced(const model::SlotMap* carried);

  Shell& shell_;
  QWidget* windowParent_;
  QWidget* chartView_;
  std::array<AttributeDialog*, reports::kAttributeClasses> dialogs_{};
  std::optional<ShownStep> shown_;
  std::optional<QPoint> dialogPlace_;  // where the user left the last dialog shown
};

}  // namespace editor
