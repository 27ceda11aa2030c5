/*
 * Stands in for the user: each call is answered from queues and flags the test set beforehand, and
 * most calls are also recorded for it to check. Queued answers are used up from the front, one per
 * call, and an empty queue gives a fixed default, so no call waits for input.
 */
#include "support/scripted_ui.h"

#include <algorithm>
#include <filesystem>

#include "platform/program_start.h"

namespace testing_support {
namespace {

// Used when no answer is queued: Ok where it is the only button, Cancel for every other set.
platform::Answer DefaultAnswer(platform::Buttons buttons) {
  return buttons == platform::Buttons::Ok ? platform::Answer::Ok : platform::Answer::Cancel;
}

std::optional<platform::FileDialogResult> NextPath(std::deque<std::string>& queue,
                                                   const platform::FileDialogRequest& request) {
  if (queue.empty()) return std::nullopt;
  std::string path = queue.front();
  queue.pop_front();
  // An empty path stands for one cancelled dialog. It is already taken from the queue, so the next
  // dialog gets the entry behind it.
  if (path.empty()) return std::nullopt;
  // The filter comes back as the request had it, as if the user left it alone.
  return platform::FileDialogResult{path, request.filterIndex};
}

}  // namespace

platform::Answer ScriptedUi::MessageBox(const std::string& caption, const std::string& text,
                                        platform::Buttons buttons, platform::Icon icon) {
  boxes.push_back({caption, text, buttons, icon});
  if (answers.empty()) return DefaultAnswer(buttons);
  const platform::Answer a = answers.front();
  answers.pop_front();
  return a;
}

std::optional<platform::FileDialogResult> ScriptedUi::OpenFileDialog(
    const platform::FileDialogRequest& request) {
  fileDialogs.push_back(request);
  return NextPath(openPaths, request);
}

std::optional<platform::FileDialogResult> ScriptedUi::SaveFileDialog(
    const platform::FileDialogRequest& request) {
  fileDialogs.push_back(request);
  return NextPath(savePaths, request);
}

// Leaves the caller's list of colours unchanged and records nothing.
std::optional<platform::Rgb> ScriptedUi::ChooseColour(platform::Rgb, std::vector<platform::Rgb>&) {
  if (colours.empty()) return std::nullopt;
  auto c = colours.front();
  colours.pop_front();
  return c;
}

std::unique_ptr<platform::PrintJob> ScriptedUi::PrintDialog(platform::PrintSettings& settings) {
  ++printDialogs;
  if (printers.empty()) return nullptr;
  // Moved out before the pop, which destroys the front entry. An empty entry acts as a cancelled
  // dialog.
  const auto printer = std::move(printers.front());
  printers.pop_front();
  return printer ? printer(settings) : nullptr;
}

platform::ProgramStart ScriptedUi::StartProgram(const std::string& program,
                                                const std::vector<std::string>& args) {
  started.emplace_back(program, args);
  // Starts a real process only when runPrograms is set; otherwise the result is made from
  // startError.
  return {runPrograms ? platform::StartDetached(program, args) : startError};
}

bool ScriptedUi::HasDefaultApplication(const std::string& path) {
  // The extension includes its dot and is compared with case: "a.PDF" gives ".PDF", which does not
  // match a listed ".pdf".
  const std::string extension = std::filesystem::path(path).extension().string();
  return std::find(defaultApplicationTypes.begin(), defaultApplicationTypes.end(), extension) !=
         defaultApplicationTypes.end();
}

bool ScriptedUi::OpenDocument(const std::string& path) {
  openedDocuments.push_back(path);
  return documentOpens;
}

bool ScriptedUi::ShowHelp(int context) {
  helpContexts.push_back(context);
  return helpAvailable;
}

bool ScriptedUi::SearchHelp(const std::string& word) {
  helpSearches.push_back(word);
  return helpAvailable;
}

// Copies the insert, since the view may not outlive the call, and answers from a queue of its own
// in the same way as MessageBox.
platform::Answer RecordingMessages::ShowMessage(int number, platform::Severity severity,
                                                platform::Buttons buttons,
                                                std::string_view insert) {
  shown.push_back({number, severity, buttons, std::string(insert)});
  if (answers.empty()) return DefaultAnswer(buttons);
  const platform::Answer a = answers.front();
  answers.pop_front();
  return a;
}

std::vector<int> RecordingMessages::numbers() const {
  std::vector<int> out;
  for (const ShownMessage& m : shown) out.push_back(m.number);
  return out;
}

}  // namespace testing_support
