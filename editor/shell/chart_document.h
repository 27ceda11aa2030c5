#pragma once
// The chart being edited, as a document: the chart itself, the file it belongs to, whether it
// has changes not yet saved, and the name its file's backup takes. The caption, the save
// commands and the recent chart list read them here; opening, saving and starting a new chart
// change them here.
#include <string>

#include "model/chart.h"

namespace editor {

class ChartDocument {
 public:
  explicit ChartDocument(platform::Messages& messages) : chart_(messages) {}

  model::Chart& chart() { return chart_; }
  const model::Chart& chart() const { return chart_; }

  // The file the chart was opened from or last saved to, as an absolute path; empty for a
  // chart that has never had a name.
  const std::string& path() const { return chart_.path; }
  bool unnamed() const { return chart_.path.empty(); }
  // The backup the next save of the chart under its own name keeps (model::BackupPathFor).
  std::string backupPath() const;
  bool approved() const { return chart_.header.ApprovedFlag != 0; }

  // Whether the chart has changes that are not saved. Every edit of the model marks them; a
  // step that counts as an edit without changing the chart marks them with MarkModified.
  bool modified() const { return chart_.ModifiedCount != 0; }
  void MarkModified() { ++chart_.ModifiedCount; }

  // Replaces the chart by the one in the file at `path` (LoadChart; with keepView the view
  // stays as it is). Returns 1 when it loaded: the document is then that file's, without
  // changes. Otherwise 0, and the document is as it was.
  int Open(const std::string& path, bool keepView = false);
  // Replaces the chart by an empty one without a name and without undo steps.
  void New();
  // The chart has been written whole to `path`: the document is that file's, without changes.
  void Saved(const std::string& path);

 private:
  model::Chart chart_;
};

}  // namespace editor
