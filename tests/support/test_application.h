#pragma once
// The one QApplication of a Qt test program, made on first use (on the offscreen platform
// unless the environment names another).
#include <QApplication>
#include <QByteArray>

namespace testing_support {

inline QApplication& TestApplication() {
  static QApplication* app = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "test";
    static char* argv[] = {name, nullptr};
    return new QApplication(argc, argv);  // lives to the end of the tests
  }();
  return *app;
}

}  // namespace testing_support
