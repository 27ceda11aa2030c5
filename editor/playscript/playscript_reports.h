#pragma once
// The playscript reports in the editor: the playscript window's Print Report, Reprint Report
// and Build Report write their data file (reports/playscript_print, playscript_multi_path) and
// start the playscript program with it. What a print took is discarded whenever another chart
// takes the window's and follows the chart through a save's reload, so that a reprint only
// ever repeats steps of the chart in the window.
#include <string>

namespace model {
class PathSelection;
}

namespace editor {

class Shell;

class PlayscriptReports {
 public:
  explicit PlayscriptReports(Shell& shell);

  // Each shows the builder's messages; the program starts when the data file was written.
  void Print(model::PathSelection& selection);
  void Reprint(const model::PathSelection& selection);
  void BuildMultiPath(model::PathSelection& selection);

 private:
  Shell& shell_;
};

// Starts the playscript program beside the editor with the data file as its one argument;
// a start that fails is told with the message for its cause (81 to 95).
void StartPlayscriptProgram(Shell& shell, const std::string& dataFile);

// Deletes what the last print took (dvoldpsc.dat in WorkDir): the edit operations and block
// operations call it before each of their clicks changes the chart.
void DiscardPlayscriptOutput(Shell& shell);

}  // namespace editor
