#pragma once
// Starts the editor's main window in a test: the shipped data files from the build's bin
// folder (or a folder the test makes), a fresh working folder as WST, scripted dialogs and
// settings hooks that record what would be written.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <QMenu>
#include <QMenuBar>

#include "editor/settings/settings_store.h"
#include "editor/shell/main_window.h"
#include "editor/shell/menu_bar.h"
#include "tests/support/test_application.h"
#include "tests/support/scripted_ui.h"
#include "support/shipped_files.h"

namespace testing_support {

namespace fs = std::filesystem;

inline fs::path ShippedDataFolder() {
  return testing_support::ShippedFilesFolder();
}

// Whether a box shows message `number` of the catalogue (its heading is "Msg#<number>").
inline bool ShowsMessage(const ShownBox& box, int number) {
  const std::string heading = "Msg#" + std::to_string(number);
  return box.text.compare(0, heading.size(), heading) == 0 &&
         (box.text.size() == heading.size() || !std::isdigit(static_cast<unsigned char>(
                                                   box.text[heading.size()])));
}

inline bool SaysNotAvailable(const ShownBox& box) {
  return box.text.find("is not available yet") != std::string::npos;
}

class ShellFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    TestApplication();
    static int serial = 0;
    root_ = fs::temp_directory_path() /
            ("druvan_shell_" + std::to_string(getpid()) + "_" + std::to_string(++serial));
    workDir_ = root_ / "work";
    fs::create_directories(workDir_);
    setenv("WST", workDir_.c_str(), 1);
  }

  void TearDown() override {
    window_.reset();
    unsetenv("WST");
    fs::remove_all(root_);
  }

  editor::SettingsHooks RecordingSettings() {
    editor::SettingsHooks hooks;
    hooks.read = [this](editor::StartUpHost&) { ++settingsReads_; };
    hooks.write = [this](editor::StartUpHost&) { ++settingsWrites_; };
    return hooks;
  }

  // Starts the window with `chartArgument` as the command line's chart, shown at a fixed size.
  editor::MainWindow& Start(const std::string& chartArgument = {},
                            const fs::path& dataFolder = ShippedDataFolder()) {
    window_ = std::make_unique<editor::MainWindow>(
        ui_, dataFolder.string(), chartArgument,
        editorSettings_ ? editor::EditorSettingsHooks() : RecordingSettings());
    if (window_->startUpStatus() > 0) {
      window_->resize(1000, 700);
      window_->show();
      QApplication::processEvents();
    }
    return *window_;
  }

  // Starts the window as Start does, checks that the start-up ran and dismisses the splash:
  // the editor as a user finds it, ready for work.
  void StartEditing(const std::string& chartArgument = {},
                    const fs::path& dataFolder = ShippedDataFolder()) {
    Start(chartArgument, dataFolder);
    ASSERT_EQ(window_->startUpStatus(), 1);
    DismissSplash();
  }

  // A copy of the shipped data files without the named ones.
  fs::path DataFolderWithout(std::initializer_list<const char*> missing) {
    const fs::path folder = root_ / "data";
    fs::create_directories(folder);
    for (const char* name : {"lang6.xxx", "derwn6.xxx", "vectors1.fnt"}) {
      if (std::find_if(missing.begin(), missing.end(), [name](const char* m) {
            return std::string(m) == name;
          }) == missing.end()) {
        fs::copy_file(ShippedDataFolder() / name, folder / name,
                      fs::copy_options::overwrite_existing);
      }
    }
    return folder;
  }

  // Chooses the menu item of a command, as the user does.
  void Menu(int command) {
    for (QAction* title : window_->menuBar()->actions()) {
      QMenu* menu = title->menu();
      if (menu == nullptr) continue;
      emit menu->aboutToShow();
      for (QAction* item : menu->actions()) {
        if (editor::ItemCommand(item) != command) continue;
        item->trigger();
        QApplication::processEvents();
        return;
      }
    }
    ADD_FAILURE() << "no menu item runs command " << command;
  }

  // Dismisses the splash screen the way a key does.
  void DismissSplash() {
    window_->state().splashShown = false;
    window_->RepaintWindow();
  }

  fs::path root_;
  fs::path workDir_;
  ScriptedUi ui_;
  std::unique_ptr<editor::MainWindow> window_;
  bool editorSettings_ = false;  // the editor's own settings file instead of the recording hooks
  int settingsReads_ = 0;
  int settingsWrites_ = 0;
};

}  // namespace testing_support
