#pragma once
// Drives modal dialogs in a test: each dialog that comes up runs the next step the test gave,
// typing, ticking and pressing its controls (named "c" and their number) as a user does.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "editor/text_dialogs/text_dialog_parts.h"

namespace testing_support {

// Runs one step for each modal dialog as it comes up; a dialog with no step left is closed
// and reported.
class DialogDriver {
 public:
  using Step = std::function<void(QDialog&)>;

  DialogDriver() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start();
  }
  void Then(Step step) { steps_.push_back(std::move(step)); }
  std::vector<std::string> shown;  // the object names of the dialogs, in order
  bool finished() const { return steps_.empty(); }

 private:
  void Poll() {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    if (dialog->property("driven").toBool()) {
      // A dialog its step left open would wait for ever.
      if (++idlePolls_ * timer_.interval() > 5000) {
        ADD_FAILURE() << "dialog left open: " << dialog->objectName().toStdString();
        dialog->reject();
      }
      return;
    }
    idlePolls_ = 0;
    dialog->setProperty("driven", true);
    shown.push_back(dialog->objectName().toStdString());
    if (steps_.empty()) {
      ADD_FAILURE() << "unexpected dialog " << shown.back();
      dialog->reject();
      return;
    }
    // Run apart from the poll, so that a dialog the step opens is polled too.
    QTimer::singleShot(0, dialog, [dialog, step = std::move(steps_.front())] { step(*dialog); });
    steps_.pop_front();
  }

  QTimer timer_;
  std::deque<Step> steps_;
  int idlePolls_ = 0;
};

template <class W>
W* Control(QDialog& d, int id) {
  W* w = d.findChild<W*>(editor::ControlName(id));
  EXPECT_NE(w, nullptr) << "control " << id << " of " << d.objectName().toStdString();
  return w;
}

// Types into a field as keys, or, for characters beyond ASCII that QTest has no keys for,
// as a paste.
inline void Type(QDialog& d, int id, const QString& text) {
  QLineEdit* field = Control<QLineEdit>(d, id);
  field->selectAll();
  const bool ascii =
      std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 128; });
  if (ascii) {
    QTest::keyClicks(field, text);
  } else {
    field->insert(text);
  }
}

inline void TypeChoice(QDialog& d, int id, const QString& text) {
  QComboBox* choice = Control<QComboBox>(d, id);
  choice->lineEdit()->selectAll();
  QTest::keyClicks(choice->lineEdit(), text);
}

inline void Press(QDialog& d, int id) {
  QTest::mouseClick(Control<QPushButton>(d, id), Qt::LeftButton);
}

inline void Tick(QDialog& d, int id) {
  QCheckBox* box = Control<QCheckBox>(d, id);
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

}  // namespace testing_support
