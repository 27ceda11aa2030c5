// The help window: its word search lists the pages that mention the word; Escape closes it.
#include "platform/qt/help_window.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QTest>
#include <QTextBrowser>
#include <filesystem>
#include <fstream>

#include "support/test_application.h"

namespace {

namespace fs = std::filesystem;

// Finds the window through the application's top-level widgets and returns the text of the first
// visible browser. An empty result stands for no visible browser, which is how the test sees that
// the window has closed.
QString ShownText() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* browser = qobject_cast<QTextBrowser*>(w); browser && browser->isVisible())
      return browser->toPlainText();
  return {};
}

TEST(HelpWindowTest, ASearchListsThePagesThatMentionTheWord) {
  testing_support::TestApplication();
  // The process id keeps test runs at the same time out of each other's folder.
  const fs::path folder = fs::temp_directory_path() / ("druvan_help_" + std::to_string(getpid()));
  fs::create_directories(folder);
  // Each stream is a temporary that closes at the end of its statement, so the pages are on disk
  // before the window is made.
  std::ofstream(folder / "1.html") << "<html><head><title>Contents</title></head><body>All "
                                      "pages</body></html>";
  std::ofstream(folder / "315.html") << "<html><head><title>Go to connector</title></head>"
                                        "<body>A GOTO Connector jumps.</body></html>";
  std::ofstream(folder / "376.html") << "<html><head><title>Go to grid</title></head>"
                                        "<body>Type a cell.</body></html>";
  {
    // The inner block destroys this window before the second one is made and the folder is
    // removed.
    platform::HelpWindow help(QString::fromStdString(folder.string()));
    ASSERT_TRUE(help.Search("connector"));
    const QString shown = ShownText();
    EXPECT_TRUE(shown.contains("Go to connector")) << shown.toStdString();
    EXPECT_FALSE(shown.contains("Go to grid"));
    EXPECT_FALSE(shown.contains("Contents"));

    // A search without hits still succeeds and shows a page that says so.
    ASSERT_TRUE(help.Search("nowhere"));
    EXPECT_TRUE(ShownText().contains("No help page")) << ShownText().toStdString();

    // Escape closes the window; the next page shows it again.
    QWidget* browser = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<QTextBrowser*>(w) && w->isVisible()) browser = w;
    ASSERT_NE(browser, nullptr);
    // The key goes to the browser itself, the top-level widget found above.
    QTest::keyClick(browser, Qt::Key_Escape);
    EXPECT_TRUE(ShownText().isEmpty());
    ASSERT_TRUE(help.Show(315));
    EXPECT_TRUE(ShownText().contains("jumps"));
  }
  // The folder "none" is never created, and without pages to search the result is false, unlike a
  // word that no page mentions.
  platform::HelpWindow empty(QString::fromStdString((folder / "none").string()));
  EXPECT_FALSE(empty.Search("connector"));
  fs::remove_all(folder);
}

}  // namespace
