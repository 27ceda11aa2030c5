#include <QApplication>
#include <QMainWindow>
#include <iostream>

#include "viewer/viewer_forms.h"

int main(int argc, char** argv) {
  if (const auto code =
          platform::RunCommandForm(viewer::ViewerForms(), argc, argv, std::cout, std::cerr))
    return *code;
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle("druvan6view");
  window.resize(1024, 720);
  window.show();
  return app.exec();
}
