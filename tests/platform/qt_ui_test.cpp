// The real file dialog of QtUi: a dialog for programs filters its listing through a model of its
// own, which goes with the dialog when it closes.
#include "platform/qt/qt_ui.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QAbstractProxyModel>
#include <QApplication>
#include <QFileDialog>
#include <QTimer>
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

}  // namespace
