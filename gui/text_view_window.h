#pragma once
// The text view window: a small modeless window beside the chart that shows the texts found by
// a trace to label (F8) or a text view click (F9), with Close, Help and Go To. Both programs
// show it; each fills it with its own texts.
#include <QDialog>
#include <array>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class QPushButton;

namespace gui {

class TextViewWindow final : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kShownLines = 7;

  explicit TextViewWindow(QWidget* parent);

  // The Close and Help buttons' texts (UTF-8); "Close" and "Help" until set.
  void SetButtonTexts(const std::string& close, const std::string& help);

  // Shows the window for a mode: its title, the Go To button's text, heading and lines blank.
  void ShowForMode(const std::string& title, const std::string& goToText);
  // The heading and lines (Windows-1252) after a click; lines past the seventh are kept but not
  // shown. A non-empty title replaces the window's.
  void ShowContent(const std::string& heading, const std::vector<std::string>& lines,
                   const std::string& title = {});

  // What the window holds, in Windows-1252.
  const std::string& heading() const { return heading_; }
  const std::vector<std::string>& lines() const { return lines_; }
  QPushButton* closeButton() const { return close_; }
  QPushButton* helpButton() const { return help_; }
  QPushButton* goToButton() const { return goTo_; }

  // Keys the window does not use itself go to the main window's key handling.
  void SetKeyHandler(std::function<bool(QKeyEvent&)> handler) { keys_ = std::move(handler); }

 signals:
  void closeClicked();
  void helpClicked();
  void goToClicked();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void reject() override;  // Esc and the close box: as Close
  void closeEvent(QCloseEvent* event) override;

 private:
  std::string heading_;
  std::vector<std::string> lines_;
  QLabel* headingLabel_;
  std::array<QLabel*, kShownLines> lineLabels_{};
  QPushButton* close_;
  QPushButton* help_;
  QPushButton* goTo_;
  std::function<bool(QKeyEvent&)> keys_;
  bool placed_ = false;  // moved beside the chart once; the user's moves hold after that
};

}  // namespace gui
