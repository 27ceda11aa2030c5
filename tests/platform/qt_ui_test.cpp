// The real dialogs of QtUi: a dialog for programs filters its listing through a model of its
// own, which goes with the dialog when it closes; a dialog belongs to the window the user works
// in, so that one opened from a modeless tool window sits over it and gives the keyboard back
// to it when it closes, not to the main window.
#include "platform/qt/qt_ui.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QAbstractProxyModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <fstream>

#include "tests/support/test_application.h"

namespace {

namespace fs = std::filesystem;

TEST(QtUiTest, AProgramDialogFiltersItsListingAndClosesWhole) {
  testing_support::TestApplication();
  const fs::path folder = fs::temp_directory_path() / ("druvan_qtui_" + std::to_string(getpid()));
  fs::create_directories(folder);
  const fs::path tool = folder / "tool";
  std::ofstream(tool) << "#!/bin/sh\n";
  fs::permissions(tool, fs::perms::owner_all);
  std::ofstream(folder / "notes.txt") << "text\n";

  platform::QtUi ui(nullptr, "");
  platform::FileDialogRequest request;
  request.directory = folder.string();
  request.filters = {{"Programs", {"*"}}};
  request.executablesOnly = true;
  bool filtered = false;
  // Closes the dialog once it is up.
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* dialog = qobject_cast<QFileDialog*>(w);
      if (dialog == nullptr || !dialog->isVisible()) continue;
      filtered = dialog->proxyModel() != nullptr;
      dialog->reject();
    }
  });
  poll.start(20);
  EXPECT_FALSE(ui.OpenFileDialog(request).has_value());
  EXPECT_TRUE(filtered);
  fs::remove_all(folder);
}

// Runs the event loop until `window` is the active window (or a second has passed).
bool WaitActive(QWidget* window) {
  QElapsedTimer clock;
  clock.start();
  while (QApplication::activeWindow() != window && clock.elapsed() < 1000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return QApplication::activeWindow() == window;
}

// Shows a message box through `ui` and answers it; the widget the box was parented to.
QWidget* MessageBoxParent(platform::QtUi& ui) {
  QWidget* parent = nullptr;
  QTimer::singleShot(0, [&parent] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      parent = box->parentWidget();
      box->accept();
    }
  });
  ui.MessageBox("Caption", "Text", platform::Buttons::Ok, platform::Icon::Information);
  return parent;
}

TEST(QtUiTest, ADialogBelongsToTheActiveWindowOrElseToTheMainWindow) {
  testing_support::TestApplication();
  QWidget main;
  QWidget tool(&main, Qt::Tool);
  platform::QtUi ui(&main, "");
  main.show();
  tool.show();

  tool.activateWindow();
  ASSERT_TRUE(WaitActive(&tool));
  EXPECT_EQ(MessageBoxParent(ui), &tool);

  tool.hide();
  main.hide();
  ASSERT_TRUE(WaitActive(nullptr));
  EXPECT_EQ(MessageBoxParent(ui), &main);
}

}  // namespace
