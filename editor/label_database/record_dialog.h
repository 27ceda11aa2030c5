#pragma once
// The record dialogs of the label database: "DB_RECORD" adds records (Save and Clear for
// Another Record, Save and Exit, Clear, Close) and "DB_RECORD_EDIT" changes one (OK, Cancel).
// Table names come from the names already used, field types from the type list (Edit Type
// List changes it).
#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "model/label_database.h"

class QComboBox;
class QLineEdit;

namespace editor {

class Shell;

class RecordDialog final : public QDialog {
 public:
  // Each save hands the record (its number unset) to `save`; editing shows `shown`.
  using Save = std::function<void(const model::DatabaseRecord&)>;
  RecordDialog(Shell& shell, const std::vector<std::string>& tables, bool editing,
               const model::DatabaseRecord& shown, Save save, QWidget* parent);

 private:
  // False, after message 132, when the field name is missing.
  bool SaveRecord();
  void Clear();
  // "TLstEdit", then the type list again.
  void EditTypes();

  Shell& shell_;
  Save save_;
  QComboBox* table_ = nullptr;  // 101
  QLineEdit* field_ = nullptr;  // 102
  QComboBox* type_ = nullptr;   // 103
  QLineEdit* length_ = nullptr; // 111
};

}  // namespace editor
