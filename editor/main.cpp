#include <QApplication>
#include <QScreen>
#include <iostream>

#include "editor/settings/settings_store.h"
#include "editor/shell/command_line.h"
#include "editor/shell/main_window.h"
#include "editor/shell/start_up.h"
#include "platform/program_dir.h"
#include "platform/qt/qt_ui.h"

int main(int argc, char** argv) {
  // The forms with an option run before any QApplication exists, so they need no display.
  if (const auto code =
          platform::RunCommandForm(editor::EditorForms(), argc, argv, std::cout, std::cerr))
    return *code;
  QApplication app(argc, argv);  // takes the options of Qt itself off argv
  const std::string programDir = platform::ProgramDir();
  platform::QtUi ui(nullptr, programDir + "druvan.hlp");
  editor::MainWindow window(ui, programDir, editor::StartUpChartArgument(argc, argv),
                            editor::EditorSettingsHooks());
  if (window.startUpStatus() < 0) return 1;
  ui.setParent(&window);
  QObject::connect(&window, &editor::MainWindow::closed, &app, [] { QCoreApplication::exit(0); });
  // Without a window manager a maximised window keeps its small default size: start it as
  // large as the screen's free area anyway.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    window.setGeometry(screen->availableGeometry());
  }
  window.showMaximized();
  return app.exec();
}
