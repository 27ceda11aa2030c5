/*
 * Connects two button windows, the chart's clicks and one shared path selection. A button starts
 * or changes a step of the selection, Tell shows what the selection has to say, and FollowClick
 * then brings the editor's mode in line with the click the selection expects next. While that mode
 * is on, chart presses come back through Click and take the same route. Both windows work on the
 * same selection, so closing either one ends it. When the chart is replaced, the selection is
 * renumbered or reset.
 */
#include "editor/path_selection/path_selection_feature.h"

#include <QWidget>

#include "editor/data_analysis/data_report_dialog.h"
#include "editor/data_analysis/multi_path_report_dialog.h"
#include "editor/data_analysis/time_units_dialog.h"
#include "editor/path_selection/selection_click_mode.h"
#include "editor/path_selection/selection_window.h"
#include "editor/shell/commands.h"
#include "editor/shell/help.h"
#include "editor/shell/modes.h"
#include "editor/shell/shell.h"

namespace editor {
namespace {

using model::SelectionClick;

constexpr int kMsgNoPlayscriptProgram = 106;
constexpr int kHelpDataSelection = 200;
constexpr int kHelpExclusion = 206;

// LangTable records of the two windows.
constexpr int kLangClose = 109;
constexpr int kLangHelp = 120;
// The data window's Close button uses this record, the playscript window's uses kLangClose.
constexpr int kLangCloseWindow = 151;
constexpr int kLangDataTitle = 232;
constexpr int kLangReprint = 354;
constexpr int kLangSelectPath = 368;
constexpr int kLangExclude = 369;
constexpr int kLangPrintReport = 370;
constexpr int kLangStartSegment = 371;
constexpr int kLangEndSegment = 372;
constexpr int kLangCreateReport = 373;
constexpr int kLangSinglePath = 374;
constexpr int kLangMultiplePaths = 375;
constexpr int kLangPlayscriptTitle = 376;
constexpr int kLangSetUnits = 412;

// The data analysis window stands this far left of the window's middle and above its bottom.
constexpr int kDataWindowLeftOfCentre = 150;
constexpr int kDataWindowAboveBottom = 160;
// The playscript window keeps this far from the window's right edge and top.
constexpr int kPlayscriptWindowMargin = 20;
constexpr int kPlayscriptWindowTop = 60;

}  // namespace

PathSelectionFeature::PathSelectionFeature(Shell& shell, QWidget* windowParent)
    : shell_(shell), windowParent_(windowParent), playscript_(shell) {
  // The callback holds `this` and nothing here takes it back, so the feature has to live as long
  // as the document can replace its chart.
  shell_.document().OnReplaced(
      [this](const model::SlotMap* carried) { ChartReplaced(carried); });
}

PathSelectionFeature::~PathSelectionFeature() = default;

void PathSelectionFeature::RegisterCommands(CommandTable& table) {
  table.Set(kCmdPlayscript, [this](Shell&, int, int) { return ShowPlayscriptWindow(); });
  table.Set(kCmdDataAnalysis, [this](Shell&, int, int) { return ShowDataWindow(); });
}

model::PathSelection& PathSelectionFeature::selection() {
  // The chart and WorkDir are looked up at the first call, not when the feature is constructed.
  // Code that must not create a selection tests selection_ directly, as ChartReplaced and the
  // const methods do.
  if (!selection_) selection_.emplace(shell_.chart(), shell_.state().WorkDir);
  return *selection_;
}

int PathSelectionFeature::ShowPlayscriptWindow() {
  if (!PlayscriptProgramThere()) return 0;
  if (playscriptWindow_ == nullptr) {
    // In each entry the control id comes first and the text record second. The handlers read
    // playscriptWindow_ when a button is pressed, so it does not matter that it is still null
    // while the layout is built.
    SelectionLayout layout{
        .name = "PLAYSEL",
        .titleRecord = kLangPlayscriptTitle,
        .groups = {{104, kLangSinglePath,
                    {{101, kLangSelectPath, [this] { SelectPlayscript(); }},
                     {102, kLangExclude, [this] { Exclude(); }},
                     {103, kLangPrintReport, [this] { PrintPlayscript(); }},
                     {105, kLangReprint, [this] { ReprintPlayscript(); }}}},
                   {106, kLangMultiplePaths,
                    {{2107, kLangStartSegment, [this] { PickStart(kHelpPlayscript); }},
                     {2108, kLangEndSegment, [this] { PickEnd(kHelpPlayscript); }},
                     {1109, kLangCreateReport, [this] { BuildMultiPathPlayscript(); }}}}},
        .close = {2, kLangClose, [this] { CloseWindow(playscriptWindow_); }},
        .help = {9, kLangHelp, [this] { ShowHelp(shell_, kHelpPlayscript); }},
    };
    playscriptWindow_ = new SelectionWindow(layout, shell_.lang(), windowParent_);
  }
  // Worked out at each showing, so the window returns to its place after the user or a resize has
  // moved things. With a parent 1000 wide and a window 220 wide, the left edge is at 760.
  const int right = windowParent_->width() - playscriptWindow_->width() - kPlayscriptWindowMargin;
  playscriptWindow_->ShowAt(windowParent_->mapToGlobal(QPoint(right, kPlayscriptWindowTop)));
  return 1;
}

int PathSelectionFeature::ShowDataWindow() {
  if (dataWindow_ == nullptr) {
    SelectionLayout layout{
        .name = "DATASEL",
        .titleRecord = kLangDataTitle,
        .groups = {{0, 0, {{101, kLangSetUnits, [this] { ShowTimeUnitsDialog(shell_, dataWindow_); }}}},
                   {105, kLangSinglePath,
                    {{103, kLangSelectPath, [this] { SelectDataPath(); }},
                     {104, kLangCreateReport, [this] { CreateSinglePathReport(); }}}},
                   {102, kLangMultiplePaths,
                    {{106, kLangStartSegment, [this] { PickStart(kHelpDataSelection); }},
                     {4107, kLangEndSegment, [this] { PickEnd(kHelpDataSelection); }},
                     {108, kLangCreateReport,
                      [this] {
                        CreateMultiPathReport(shell_, selection().group(), windowParent_,
                                              reportPrinter_);
                      }}}}},
        .close = {2, kLangCloseWindow, [this] { CloseWindow(dataWindow_); }},
        .help = {9, kLangHelp, [this] { ShowHelp(shell_, kHelpDataSelection); }},
    };
    dataWindow_ = new SelectionWindow(layout, shell_.lang(), windowParent_);
  }
  // In a parent of 1000 by 700 the top left corner lands at (350, 540).
  const QPoint place(windowParent_->width() / 2 - kDataWindowLeftOfCentre,
                     windowParent_->height() - kDataWindowAboveBottom);
  dataWindow_->ShowAt(windowParent_->mapToGlobal(place));
  return 1;
}

void PathSelectionFeature::CloseWindow(SelectionWindow* window) {
  CancelModes(shell_);
  // A segment group stays marked once its clicks are over; closing takes that down too.
  selection().End();
  // It has to be hide() and not close(): the window's closeEvent calls its Close handler, which
  // leads back here, so close() would recurse. The hidden window is kept and shown again next
  // time.
  window->hide();
  shell_.RepaintChartArea();
}

bool PathSelectionFeature::PlayscriptProgramThere() {
  if (shell_.state().playscriptProgramPresent) return true;
  const platform::Answer answer = shell_.messages().ShowMessage(
      kMsgNoPlayscriptProgram, platform::Severity::Warning, platform::Buttons::OkCancel);
  // OK opens the help page but the answer is still false, so the caller's action is given up
  // either way.
  if (answer == platform::Answer::Ok) ShowHelp(shell_, kHelpPlayscript);
  return false;
}

void PathSelectionFeature::NotAvailable(int record) {
  ShowNotAvailable(shell_, TextAsName(shell_, record));
}

void PathSelectionFeature::SelectPlayscript() {
  // Pressing the button again while the path is being picked changes nothing; going on would
  // cancel the path picked so far.
  if (!PlayscriptProgramThere() || selection().click() == SelectionClick::Playscript) return;
  // Old modes have to end before the new selection starts, because cancelling afterwards would end
  // the clicks just begun.
  CancelModes(shell_);
  Tell(selection().StartPlayscript());
  FollowClick();
}

void PathSelectionFeature::Exclude() {
  if (!PlayscriptProgramThere()) return;
  // Unlike SelectPlayscript this does not cancel the modes first, since that would unmark the path
  // already chosen.
  Tell(selection().StartExclusion());
  FollowClick();
}

void PathSelectionFeature::PrintPlayscript() {
  if (!PlayscriptProgramThere()) return;
  if (!selection().playscriptPathOn()) {
    Tell(model::SelectionMessage::Error(model::kMsgSelectPathFirst));
    return;
  }
  playscript_.Print(selection());
  // Printing works on the selection and may change which click it expects, so the mode is checked
  // again afterwards.
  FollowClick();
  shell_.RepaintChartArea();
}

void PathSelectionFeature::ReprintPlayscript() {
  if (!PlayscriptProgramThere()) return;
  playscript_.Reprint(selection());
  FollowClick();
}

void PathSelectionFeature::BuildMultiPathPlayscript() {
  playscript_.BuildMultiPath(selection());
  FollowClick();
}

void PathSelectionFeature::SelectDataPath() {
  if (selection().click() == SelectionClick::DataPath) return;
  CancelModes(shell_);
  Tell(selection().StartDataPath());
  FollowClick();
}

void PathSelectionFeature::CreateSinglePathReport() {
  const model::DataPathSelection& path = selection().dataPath();
  // A path that was not started is passed on as an empty file name; CreateDataReport is called all
  // the same.
  const std::string pathFile = path.started() ? path.pathFile() : std::string();
  // With a result other than 1 the selection stays as it is, so the picked path is not lost.
  if (CreateDataReport(shell_, pathFile, path.reportTime(), windowParent_, reportPrinter_) != 1)
    return;
  CancelModes(shell_);
  shell_.RepaintChartArea();
}

void PathSelectionFeature::PickStart(int helpContext) {
  // Both windows have start and end buttons, and the click state does not tell which window was
  // used. The help context is therefore kept here for ClickHelpContext.
  pickHelpContext_ = helpContext;
  selection().PickStartSegment();
  FollowClick();
}

void PathSelectionFeature::PickEnd(int helpContext) {
  const model::SelectionMessage refused = selection().PickEndSegment();
  // A refusal returns before the help context and the mode are touched, so a pick already under
  // way goes on unchanged.
  if (refused) {
    Tell(refused);
    return;
  }
  pickHelpContext_ = helpContext;
  FollowClick();
}

void PathSelectionFeature::Click(const ClickCell& click) {
  // The messages come first because an answer given in Tell can change the next click, which
  // FollowClick then reads.
  Tell(selection().Click(click.column, click.row, click.fx, click.fy));
  FollowClick();
  shell_.RepaintChartArea();
}

void PathSelectionFeature::Tell(model::SelectionMessage message) {
  // The answer to a question can bring up another message, which may be a question as well. The
  // loop ends at an empty message or at one that asks nothing.
  while (message) {
    const platform::Answer answer = shell_.messages().ShowMessage(
        message.number, message.severity,
        message.asks ? platform::Buttons::OkCancel : platform::Buttons::Ok, message.insert);
    if (!message.asks) return;
    message = selection().Answer(answer == platform::Answer::Ok);
  }
}

void PathSelectionFeature::FollowClick() {
  EditorState& s = shell_.state();
  const bool active = s.mode.As<SelectionClickMode>() != nullptr;
  // Four cases: no click expected ends a running mode or does nothing, and an expected click
  // updates a running mode or starts one. Going from a start segment to an end segment thus keeps
  // the mode object and changes just the tool and cursor.
  if (selection().click() == SelectionClick::None) {
    if (active) EndMode(shell_);
  } else if (active) {
    s.currentTool = ClickTool();
    shell_.ShowToolCursor();
  } else {
    StartMode(shell_, std::make_shared<SelectionClickMode>(shell_, *this));
  }
}

void PathSelectionFeature::ChartReplaced(const model::SlotMap* carried) {
  if (!selection_) return;
  if (carried) {
    // The same chart came back with its slots renumbered, so the selection and any running click
    // mode carry on.
    selection_->Renumber(*carried);
    return;
  }
  // The selection was made on another chart.
  selection_->Reset();
  // Without this the mode would go on sending presses to a selection that was just reset.
  if (shell_.state().mode.As<SelectionClickMode>()) EndMode(shell_);
}

ToolId PathSelectionFeature::ClickTool() const {
  switch (selection_ ? selection_->click() : SelectionClick::None) {
    case SelectionClick::Playscript: return kToolPathZoomTarget;
    case SelectionClick::Exclude: return kToolExclude;
    case SelectionClick::DataPath: return kToolDataPath;
    case SelectionClick::StartSegment: return kToolStartSegment;
    case SelectionClick::EndSegment: return kToolEndSegment;
    case SelectionClick::None: break;
  }
  // Reached when no click is expected, including before the selection has been made.
  return shell_.state().lastSymbolTool;
}

int PathSelectionFeature::ClickHelpContext() const {
  switch (selection_ ? selection_->click() : SelectionClick::None) {
    case SelectionClick::Playscript: return kHelpPlayscript;
    case SelectionClick::Exclude: return kHelpExclusion;
    case SelectionClick::DataPath: return kHelpDataSelection;
    // Start and end segments use the context of the window they were picked from; it is 0 until
    // the first pick.
    default: return pickHelpContext_;
  }
}

}  // namespace editor
