/*
 * Shows a print job's progress in a label as a percentage and a word.
 */
#include "gui/print_progress.h"

#include <cstdio>

namespace gui {

PrintProgress::PrintProgress(std::string word, QWidget* parent)
    : QLabel(parent), word_(std::move(word)) {
  setMinimumWidth(fontMetrics().horizontalAdvance(QString::fromStdString("100 % " + word_)) + 8);
}

void PrintProgress::Show(int done, int total) {
  char text[96];
  // A total of 0 or less shows 0 %, avoiding the division; 1 of 4 shows 25 %.
  std::snprintf(text, sizeof text, "%3.0f %c %s", total > 0 ? 100.0 * done / total : 0.0, '%',
                word_.c_str());
  setText(QString::fromUtf8(text));
  repaint();
}

void PrintProgress::Clear() { clear(); }

}  // namespace gui
