#pragma once
// The help window both programs show: the HTML page of a help context from the folder of
// help pages, one "<context>.html" a page, falling back to the contents page 1; and a list of
// the pages that mention a word.
#include <QString>

class QTextBrowser;

namespace platform {

class HelpWindow {
 public:
  explicit HelpWindow(QString folder);
  ~HelpWindow();
  HelpWindow(const HelpWindow&) = delete;
  HelpWindow& operator=(const HelpWindow&) = delete;

  // Shows the page of the context, raised and active. False when neither that page nor the
  // contents page exists.
  bool Show(int context);
  // Lists the pages whose text holds the word (without regard to case), each a link to its
  // page, raised and active. False when the folder holds no pages.
  bool Search(const QString& word);

 private:
  void Raise();

  QString folder_;
  QTextBrowser* browser_ = nullptr;  // made on first use
};

}  // namespace platform
