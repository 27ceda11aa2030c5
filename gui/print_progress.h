#pragma once
// The line of a print dialog that shows how far a print job has come: "%3.0f % <word>". The
// job blocks the program, so each step is painted at once.
#include <QLabel>
#include <string>

namespace gui {

class PrintProgress final : public QLabel {
 public:
  // word: what follows the percentage (UTF-8), "Complete".
  explicit PrintProgress(std::string word, QWidget* parent = nullptr);

  void Show(int done, int total);
  void Clear();

 private:
  std::string word_;
};

}  // namespace gui
