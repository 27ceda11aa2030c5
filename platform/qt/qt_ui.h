#pragma once
// The real dialogs and desktop services, with Qt.
#include <string>

#include "platform/qt/help_window.h"
#include "platform/ui.h"

class QWidget;

namespace platform {

class QtUi final : public Ui {
 public:
  // parent: the main window the dialogs belong to (may be null).
  // helpFolder: the folder of HTML help pages, one "<context>.html" a page.
  QtUi(QWidget* parent, const std::string& helpFolder);
  ~QtUi() override;

  void setParent(QWidget* parent) { parent_ = parent; }

  Answer MessageBox(const std::string& caption, const std::string& text, Buttons buttons,
                    Icon icon) override;
  std::optional<FileDialogResult> OpenFileDialog(const FileDialogRequest& request) override;
  std::optional<FileDialogResult> SaveFileDialog(const FileDialogRequest& request) override;
  std::optional<Rgb> ChooseColour(Rgb initial, std::vector<Rgb>& custom) override;
  std::unique_ptr<PrintJob> PrintDialog(PrintSettings& settings) override;
  ProgramStart StartProgram(const std::string& program,
                            const std::vector<std::string>& args) override;
  bool OpenDocument(const std::string& path) override;
  bool HasDefaultApplication(const std::string& path) override;
  bool ShowHelp(int context) override;
  bool SearchHelp(const std::string& word) override;

 private:
  // The window the user works in (a modeless report or tool window as much as the main
  // window), so that a dialog opened from it sits over it and gives the keyboard back to it;
  // the main window when no window of the program is active.
  QWidget* DialogParent() const;

  QWidget* parent_;
  HelpWindow help_;
};

}  // namespace platform
