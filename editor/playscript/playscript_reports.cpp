/*
 * Turns a selection of chart steps into a data file through the report builders and hands that
 * file to the companion program. The three report methods each pass the chart, the selection and
 * WorkDir to a builder, and all end in the same helper, which shows the message and starts the
 * program. The constructor hooks into the document's replacement, so that the record of printed
 * steps in WorkDir keeps up with the chart.
 */
#include "editor/playscript/playscript_reports.h"

#include "editor/connectors/text_links.h"
#include "editor/shell/shell.h"
#include "model/path_selection.h"
#include "platform/program_dir.h"
#include "reports/playscript_multi_path.h"
#include "reports/playscript_print.h"
#include "reports/printed_steps.h"

namespace editor {
namespace {

constexpr char kPlayscriptProgram[] = "playscript";

void Tell(Shell& shell, const model::SelectionMessage& message) {
  if (message) {
    shell.messages().ShowMessage(message.number, message.severity, platform::Buttons::Ok,
                                 message.insert);
  }
}

// The message and the data file are handled apart: with both set, the program starts after the
// message is shown. Only an empty dataFile keeps it from starting.
void Finish(Shell& shell, const reports::PlayscriptBuild& built) {
  Tell(shell, built.message);
  if (!built.dataFile.empty()) StartPlayscriptProgram(shell, built.dataFile);
}

}  // namespace

PlayscriptReports::PlayscriptReports(Shell& shell) : shell_(shell) {
  // The callback keeps this object's address, so the object must stay in place while the document
  // can still call it.
  shell_.document().OnReplaced([this](const model::SlotMap* carried) {
    // A save's reload keeps the chart, in other slots; any other chart has none of its steps.
    const std::string& workDir = shell_.state().WorkDir;
    if (carried) {
      reports::RenumberPrintedSteps(workDir + std::string(reports::kPrintedStepsFile), *carried);
    } else {
      reports::DiscardPlayscriptOutput(workDir);
    }
  });
}

void PlayscriptReports::Print(model::PathSelection& selection) {
  Finish(shell_, reports::BuildPlayscriptPrint(shell_.chart(), selection, shell_.state().WorkDir));
}

void PlayscriptReports::Reprint(const model::PathSelection& selection) {
  Finish(shell_,
         reports::BuildPlayscriptReprint(shell_.chart(), selection, shell_.state().WorkDir));
}

void PlayscriptReports::BuildMultiPath(model::PathSelection& selection) {
  Finish(shell_,
         reports::BuildPlayscriptMultiPath(shell_.chart(), selection, shell_.state().WorkDir));
}

void StartPlayscriptProgram(Shell& shell, const std::string& dataFile) {
  const std::string program = platform::CompanionProgram(kPlayscriptProgram);
  const platform::ProgramStart start = shell.ui().StartProgram(program, {dataFile});
  if (!start) {
    shell.messages().ShowMessage(ProgramStartMessage(start.error), platform::Severity::Error,
                                 platform::Buttons::Ok, program);
  }
}

void DiscardPlayscriptOutput(Shell& shell) {
  reports::DiscardPlayscriptOutput(shell.state().WorkDir);
}

}  // namespace editor
