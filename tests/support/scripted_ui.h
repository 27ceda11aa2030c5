#pragma once
// A Ui that answers from queues the test fills and records what was shown.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/messages.h"
#include "platform/ui.h"

namespace testing_support {

struct ShownBox {
  std::string caption;
  std::string text;
  platform::Buttons buttons;
  platform::Icon icon;
};

class ScriptedUi final : public platform::Ui {
 public:
  // Answers for the next message boxes; an empty queue answers OK, or Cancel for questions.
  std::deque<platform::Answer> answers;
  // Paths for the next file dialogs; an empty string (or an empty queue) is a cancelled dialog.
  std::deque<std::string> openPaths;
  std::deque<std::string> savePaths;
  std::deque<std::optional<platform::Rgb>> colours;
  // What the next print dialogs answer: a print job for the settings, or none (cancelled). An
  // empty queue cancels.
  std::deque<std::function<std::unique_ptr<platform::PrintJob>(platform::PrintSettings&)>>
      printers;

  std::vector<ShownBox> boxes;
  std::vector<platform::FileDialogRequest> fileDialogs;
  std::vector<std::pair<std::string, std::vector<std::string>>> started;
  std::vector<std::string> openedDocuments;
  // The file extensions (".txt") the desktop has a default application for.
  std::vector<std::string> defaultApplicationTypes{".txt"};
  std::vector<int> helpContexts;
  std::vector<std::string> helpSearches;
  bool helpAvailable = true;
  // What a start of a program answers: 0 started, else an errno. With runPrograms the
  // programs are started for real and the answer is the system's.
  int startError = 0;
  bool runPrograms = false;
  bool documentOpens = true;
  int printDialogs = 0;

  platform::Answer MessageBox(const std::string& caption, const std::string& text,
                              platform::Buttons buttons, platform::Icon icon) override;
  std::optional<platform::FileDialogResult> OpenFileDialog(
      const platform::FileDialogRequest& request) override;
  std::optional<platform::FileDialogResult> SaveFileDialog(
      const platform::FileDialogRequest& request) override;
  std::optional<platform::Rgb> ChooseColour(platform::Rgb initial,
                                            std::vector<platform::Rgb>& custom) override;
  std::unique_ptr<platform::PrintJob> PrintDialog(platform::PrintSettings& settings) override;
  platform::ProgramStart StartProgram(const std::string& program,
                                      const std::vector<std::string>& args) override;
  bool OpenDocument(const std::string& path) override;
  bool HasDefaultApplication(const std::string& path) override;
  bool ShowHelp(int context) override;
  bool SearchHelp(const std::string& word) override;
};

// Numbered messages as they were asked for, without a catalogue.
struct ShownMessage {
  int number;
  platform::Severity severity;
  platform::Buttons buttons;
  std::string insert;
};

class RecordingMessages final : public platform::Messages {
 public:
  std::deque<platform::Answer> answers;
  std::vector<ShownMessage> shown;

  platform::Answer ShowMessage(int number, platform::Severity severity, platform::Buttons buttons,
                               std::string_view insert) override;
  std::vector<int> numbers() const;
};

}  // namespace testing_support
