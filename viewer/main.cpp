#include <QApplication>
#include <QScreen>
#include <iostream>

#include "platform/program_dir.h"
#include "platform/qt/qt_ui.h"
#include "viewer/viewer_forms.h"
#include "viewer/viewer_start_up.h"
#include "viewer/viewer_window.h"

int main(int argc, char** argv) {
  if (const auto code =
          platform::RunCommandForm(viewer::ViewerForms(), argc, argv, std::cout, std::cerr))
    return *code;
  QApplication app(argc, argv);  // takes the options of Qt itself off argv
  const std::string programDir = platform::ProgramDir();
  platform::QtUi ui(nullptr, programDir + "druvan.hlp");
  viewer::ViewerWindow window(ui, programDir, viewer::ChartArgument(argc, argv));
  if (window.startUpStatus() < 0) return 1;
  ui.setParent(&window);
  QObject::connect(&window, &viewer::ViewerWindow::closed, &app,
                   [] { QCoreApplication::exit(0); });
  // Without a window manager a maximised window keeps its small default size: start it as
  // large as the screen's free area anyway.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    window.setGeometry(screen->availableGeometry());
  }
  window.showMaximized();
  return app.exec();
}
