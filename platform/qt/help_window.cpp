#include "platform/qt/help_window.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>

namespace platform {

HelpWindow::HelpWindow(QString folder) : folder_(std::move(folder)) {}

HelpWindow::~HelpWindow() { delete browser_; }

bool HelpWindow::Show(int context) {
  QString page = QString("%1/%2.html").arg(folder_).arg(context);
  if (!QFileInfo::exists(page)) page = QString("%1/1.html").arg(folder_);
  if (!QFileInfo::exists(page)) return false;
  if (browser_ == nullptr) {
    browser_ = new QTextBrowser();
    browser_->setWindowTitle(QObject::tr("Help"));
    browser_->resize(640, 560);
    browser_->setOpenExternalLinks(false);
    browser_->setSearchPaths({folder_});
  }
  browser_->setSource(QUrl::fromLocalFile(page));
  browser_->show();
  browser_->raise();
  browser_->activateWindow();
  return true;
}

}  // namespace platform
