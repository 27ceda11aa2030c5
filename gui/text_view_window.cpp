/*
 * Shows a heading and a fixed set of text lines in a dialog that leaves every decision to its
 * owner. ShowForMode blanks the content and brings the window up, and ShowContent then fills it
 * after a click. The buttons, Esc and the close box just emit signals; none of them hides the
 * window, so whoever receives closeClicked has to do it.
 */
#include "gui/text_view_window.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/codepage.h"

namespace gui {
namespace {

// Chart texts are Windows-1252 and must be converted before Qt sees them; button and mode texts
// arrive as UTF-8 and skip this step.
QString FromChart(const std::string& cp1252) {
  return QString::fromStdString(platform::Cp1252ToUtf8(cp1252));
}

}  // namespace

TextViewWindow::TextViewWindow(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TEXTVUDLG"));
  setModal(false);
  auto* layout = new QVBoxLayout(this);
  headingLabel_ = new QLabel(this);
  QFont bold = headingLabel_->font();
  bold.setBold(true);
  headingLabel_->setFont(bold);
  layout->addWidget(headingLabel_);
  QFont fixed("Monospace");
  fixed.setStyleHint(QFont::TypeWriter);
  for (QLabel*& label : lineLabels_) {
    label = new QLabel(this);
    label->setFont(fixed);
    // Keeps chart text containing characters such as < from being taken for markup.
    label->setTextFormat(Qt::PlainText);
    // Reserves room for 41 characters, so the window does not change width with short texts.
    label->setMinimumWidth(QFontMetrics(fixed).horizontalAdvance(QString(41, 'M')));
    layout->addWidget(label);
  }
  auto* buttons = new QHBoxLayout;
  close_ = new QPushButton("Close", this);
  help_ = new QPushButton("Help", this);
  goTo_ = new QPushButton("Go To", this);
  for (QPushButton* b : {goTo_, close_, help_}) {
    // Otherwise QDialog would let Enter press one of these buttons.
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  layout->addLayout(buttons);
  connect(close_, &QPushButton::clicked, this, &TextViewWindow::closeClicked);
  connect(help_, &QPushButton::clicked, this, &TextViewWindow::helpClicked);
  connect(goTo_, &QPushButton::clicked, this, &TextViewWindow::goToClicked);
}

void TextViewWindow::SetButtonTexts(const std::string& close, const std::string& help) {
  close_->setText(QString::fromStdString(close));
  help_->setText(QString::fromStdString(help));
}

void TextViewWindow::ShowForMode(const std::string& title, const std::string& goToText) {
  setWindowTitle(QString::fromStdString(title));
  goTo_->setText(QString::fromStdString(goToText));
  // The empty title argument keeps the title set just above.
  ShowContent({}, {});
  // Placement happens once, while the window is still hidden. adjustSize must come before width()
  // is read; with a parent's right edge at 1279 and a width of 300, the left edge lands at 1279 -
  // 300 - 24 = 955.
  if (!isVisible() && !placed_ && parentWidget() != nullptr) {
    // At the top right of the main window, clear of the chart's first columns.
    adjustSize();
    const QRect frame = parentWidget()->geometry();
    move(frame.right() - width() - 24, frame.top() + 48);
    placed_ = true;
  }
  show();
  raise();
  activateWindow();
  close_->setFocus();
}

void TextViewWindow::ShowContent(const std::string& heading, const std::vector<std::string>& lines,
                                 const std::string& title) {
  heading_ = heading;
  lines_ = lines;
  headingLabel_->setText(FromChart(heading));
  for (std::size_t i = 0; i < lineLabels_.size(); ++i) {
    // Labels beyond the given lines are cleared, so no text of an earlier click remains.
    lineLabels_[i]->setText(i < lines.size() ? FromChart(lines[i]) : QString());
  }
  if (!title.empty()) setWindowTitle(FromChart(title));
}

void TextViewWindow::keyPressEvent(QKeyEvent* event) {
  // The handler gets the key first and returns true to consume it; Esc reaches reject() only when
  // the handler declines it.
  if (keys_ && keys_(*event)) return;
  QDialog::keyPressEvent(event);
}

void TextViewWindow::reject() { emit closeClicked(); }

void TextViewWindow::closeEvent(QCloseEvent* event) {
  // Ignoring the event keeps Qt from closing the window by itself.
  event->ignore();
  emit closeClicked();
}

}  // namespace gui
