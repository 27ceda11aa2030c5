#pragma once
// The chart being edited, as a document: the chart itself, the file it belongs to, whether it
// has changes not yet saved, and the name its file's backup takes. The caption, the save
// commands and the recent chart list read them here; opening, saving and starting a new chart
// change them here.
#include <functional>
#include <string>
#include <vector>

#include "model/chart.h"
#include "model/record_places.h"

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
  // Loads the chart back from its own file just saved, so that its references are the file's.
  // The records keep their path marks; the listeners learn the slots they have now. Returns 1
  // when it loaded; otherwise 0 and the chart is as it was.
  int Reload();

  // Told each time the chart is replaced in place: with the slots its records had and have
  // now after a Reload, with null when another chart or a new one took its place.
  using ReplacedListener = std::function<void(const model::SlotMap* carried)>;
  void OnReplaced(ReplacedListener listener) { listeners_.push_back(std::move(listener)); }

 private:
  void TellReplaced(const model::SlotMap* carried);

  model::Chart chart_;
  std::vector<ReplacedListener> listeners_;
};

}  // namespace editor
