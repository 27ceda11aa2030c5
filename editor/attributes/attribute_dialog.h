#pragma once
// The attribute dialog of one attribute class: the fields the class edits (times with their
// unit, distance, frequency, volume, the action text), the actor and location shown, the
// action code buttons, and Save (623), Cancel (622), Close Window (624) and Help (9). Every
// control is named by its number. The buttons, the close box, Esc and F1 go to the one
// routing function the dialog is made with; the other function keys are the editor's (F11
// ends the attribute view from here too) and go to the window the dialog belongs to.
#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "reports/attribute_notes.h"

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace platform {
class LangTable;
}

namespace editor {

// The dialogs' controls.
inline constexpr int kHelpControl = 9;
inline constexpr int kCancelControl = 622;
inline constexpr int kSaveControl = 623;
inline constexpr int kCloseWindowControl = 624;

class AttributeDialog final : public QDialog {
  Q_OBJECT

 public:
  using Route = std::function<void(int control)>;
  AttributeDialog(int attributeClass, const platform::LangTable& lang, Route route,
                  QWidget* parent);

  int attributeClass() const { return class_; }
  // Fills the fields; `volumeUnits` are offered in the volume unit choice.
  void Load(const reports::AttributeValues& values, const std::vector<std::string>& volumeUnits);
  // What the fields hold now, as chart texts.
  reports::AttributeValues Values() const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void reject() override;

 private:
  int class_;
  Route route_;
  reports::AttributeValues shown_;  // the values last loaded, for what the dialog only shows
  QLineEdit* actor_ = nullptr;
  QLineEdit* location_ = nullptr;
  QLineEdit* time_ = nullptr;
  QComboBox* timeUnit_ = nullptr;
  QLineEdit* distance_ = nullptr;
  QLineEdit* frequency_ = nullptr;
  QLineEdit* volume_ = nullptr;
  QComboBox* volumeUnit_ = nullptr;
  QPlainTextEdit* action_ = nullptr;
  QButtonGroup* codes_ = nullptr;
};

}  // namespace editor
