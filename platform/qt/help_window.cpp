/*
 * Shows help pages from a folder in one browser window, made when first needed and then reused.
 * Show and Search look for pages in the folder before they call Raise, so a call that returns
 * false neither creates nor raises the window. Search reads the pages afresh on each call and
 * builds its result list as an HTML page of links.
 */
#include "platform/qt/help_window.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <algorithm>

namespace platform {
namespace {

// A page's title and its text without markup.
struct PageText {
  QString title;
  QString text;
};

PageText ReadPage(const QString& path) {
  QFile file(path);
  // A page that cannot be read comes back empty, so Search finds no match in it and leaves it out.
  if (!file.open(QIODevice::ReadOnly)) return {};
  QTextDocument document;
  // Parsing the HTML first lets a search match the words a reader sees, not tag names or
  // attributes.
  document.setHtml(QString::fromUtf8(file.readAll()));
  return {document.metaInformation(QTextDocument::DocumentTitle), document.toPlainText()};
}

// The pages, closed by Escape as the program's dialogs are.
class HelpBrowser final : public QTextBrowser {
 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Escape) {
      // Hiding keeps the browser alive, so browser_ stays valid for the next Raise.
      hide();
      return;
    }
    QTextBrowser::keyPressEvent(event);
  }
};

// The context number of a page name "<context>.html"; pages sort by it.
int ContextOf(const QString& name) { return QFileInfo(name).baseName().toInt(); }

}  // namespace

HelpWindow::HelpWindow(QString folder) : folder_(std::move(folder)) {}

// The browser is made without a parent, so this object owns it; when it was never made, deleting
// null does nothing.
HelpWindow::~HelpWindow() { delete browser_; }

void HelpWindow::Raise() {
  if (browser_ == nullptr) {
    browser_ = new HelpBrowser();
    browser_->setWindowTitle(QObject::tr("Help"));
    browser_->resize(640, 560);
    browser_->setOpenExternalLinks(false);
    browser_->setSearchPaths({folder_});
  }
  browser_->show();
  browser_->raise();
  browser_->activateWindow();
}

bool HelpWindow::Show(int context) {
  QString page = QString("%1/%2.html").arg(folder_).arg(context);
  if (!QFileInfo::exists(page)) page = QString("%1/1.html").arg(folder_);
  if (!QFileInfo::exists(page)) return false;
  Raise();
  browser_->setSource(QUrl::fromLocalFile(page));
  return true;
}

bool HelpWindow::Search(const QString& word) {
  QStringList pages = QDir(folder_).entryList({"*.html"}, QDir::Files);
  if (pages.isEmpty()) return false;
  // Sorted by number, 2.html comes before 10.html; a name that is not a number counts as 0 and
  // goes first.
  std::sort(pages.begin(), pages.end(),
            [](const QString& a, const QString& b) { return ContextOf(a) < ContextOf(b); });
  const QString wanted = word.trimmed();
  QString list;
  for (const QString& name : pages) {
    const QString path = QDir(folder_).filePath(name);
    const PageText page = ReadPage(path);
    // An empty word would be found in every text, so a blank search matches nothing and ends with
    // the "No help page" message.
    if (wanted.isEmpty() || !page.text.contains(wanted, Qt::CaseInsensitive)) continue;
    list += QString("<li><a href=\"%1\">%2</a></li>")
                .arg(QUrl::fromLocalFile(path).toString(),
                     (page.title.isEmpty() ? name : page.title).toHtmlEscaped());
  }
  const QString heading = QObject::tr("Help pages that mention \"%1\"").arg(wanted).toHtmlEscaped();
  const QString body = list.isEmpty()
                           ? QString("<p>%1</p>").arg(QObject::tr("No help page mentions it."))
                           : QString("<ul>%1</ul>").arg(list);
  Raise();
  // Heading and body go in with a single arg call, so a "%2" typed in the searched word stays text
  // and is not replaced by the body.
  browser_->setHtml(QString("<html><body><h1>%1</h1>%2</body></html>").arg(heading, body));
  return true;
}

}  // namespace platform
