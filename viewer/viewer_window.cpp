/*
 * Runs the viewer's main window: it joins the chart, its view, the text view window and printing,
 * and routes menu items, keys and clicks to them. Menu items and the mode keys meet in one command
 * dispatcher, while a click is interpreted by what is waiting in the shared state: a pending zoom,
 * then the trace mode, then the view mode. Handlers change that state first and repaint last, and
 * the painting calls back for the title block and page boundaries. Start-up must succeed before
 * the menus exist, and closing writes the settings once.
 */
#include "viewer/viewer_window.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <filesystem>

#include "viewer/chart_name.h"
#include "model/recent_list.h"
#include "render/title_block.h"
#include "viewer/chart_opening.h"
#include "viewer/printing/print_texts.h"
#include "viewer/recent_charts.h"
#include "viewer/text_view_content.h"
#include "viewer/viewer_commands.h"
#include "viewer/viewer_settings.h"
#include "viewer/viewer_start_up.h"
#include "viewer/viewer_zoom.h"

namespace viewer {
namespace {

// For a found cell at column 10, row 3 the view starts at column 6, row 1: 3 - 4 is below the grid
// and is raised to 1.
constexpr int kGoToMargin = 4;  // Go To shows the found cell this many cells from the corner

struct ZoomItem {
  int command;
  const char* text;
};
constexpr ZoomItem kZoomItems[] = {
    {render::kZoomClose, "&Close"}, {render::kZoomNear, "&Near"},
    {render::kZoomNormal, "N&ormal"}, {render::kZoomFar, "&Far"},
    {render::kZoomDistant, "&Distant"}, {render::kZoomShowAll, "Show &All"},
};

// File names are appended to the result directly, so the slash must be there. The empty test comes
// first because back() on an empty string is undefined.
std::string WithSlash(std::string folder) {
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

// Decodes the bytes the way Qt decodes file names, for texts built from paths as well as for the
// paths themselves.
QString PathText(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

// The chart file dialog's types: charts in either case, and every file.
platform::FileDialogRequest ChartDialogRequest(const std::string& chartPath) {
  platform::FileDialogRequest request;
  request.caption = "Open";
  request.filters = {{"Druvan Charts", {"*.[Dd][Vv]*"}}, {" All Files", {"*"}}};
  // With a chart shown the dialog starts in that chart's folder: "a/b/c.dv" gives "a/b". Otherwise
  // the request keeps its default directory.
  if (!chartPath.empty()) {
    request.directory = std::filesystem::path(chartPath).parent_path().string();
  }
  return request;
}

}  // namespace

ViewerWindow::ViewerWindow(platform::Ui& ui, const std::string& programDir,
                           const std::string& chartArgument)
    : ui_(ui),
      messages_(ui),
      chart_(messages_),
      chartWidget_(new gui::ChartWidget(chart_, state_.view, render_, font_,
                                        gui::ChartViewKind::Viewer, this)),
      textView_(new gui::TextViewWindow(this)),
      printing_(ui, render_, font_) {
  setWindowTitle(kViewerTitle);
  setCentralWidget(chartWidget_);
  // Actor and location texts in red and blue, every text in capitals, no Transport place text.
  render_.textRules = render::kViewerTextRules;
  render_.actorColour = 3;
  render_.locationColour = 1;
  render_.transportLocationText = render_.locationPrefix;
  chartWidget_->SetPointerHandler(this);
  chartWidget_->screenPaint().layers = this;
  chartWidget_->setFocusPolicy(Qt::StrongFocus);
  // Keys pressed in the chart widget or its viewport pass through eventFilter first, and the text
  // view window hands its keys to the same HandleKey, so the shortcuts work from either window.
  chartWidget_->installEventFilter(this);
  chartWidget_->viewport()->installEventFilter(this);
  textView_->SetKeyHandler([this](QKeyEvent& event) { return HandleKey(event); });
  connect(textView_, &gui::TextViewWindow::closeClicked, this, [this] { EndModes(); });
  connect(textView_, &gui::TextViewWindow::helpClicked, this, [this] { ShowTextViewHelp(); });
  connect(textView_, &gui::TextViewWindow::goToClicked, this, [this] { GoToFound(); });

  // Must be set before the start-up runs, which relies on it to find the shipped files.
  state_.programDir = WithSlash(programDir);
  startUpStatus_ = RunViewerStartUp({chart_, state_, ui_, messages_, font_}, chartArgument);
  // The menus are not built on this path, so the window must not be used; main reads the status
  // and ends the program.
  if (startUpStatus_ < 0) {
    closedDown_ = true;  // nothing of a failed start-up is written
    return;
  }
  // The start-up is not given the printing object, so a chart it loaded is announced here, before
  // the first repaint asks for the layout.
  if (!state_.chartPath.empty()) printing_.ChartLoaded(chart_);
  // The menus come before ShowLoadedChart, which checks an item of the zoom group made here.
  BuildMenus();
  ShowLoadedChart();
  chartWidget_->setFocus();
}

ViewerWindow::~ViewerWindow() = default;

void ViewerWindow::BuildMenus() {
  QMenuBar* bar = menuBar();
  const auto item = [this](QMenu* menu, const char* text, int command) {
    QAction* action = menu->addAction(text);
    connect(action, &QAction::triggered, this, [this, command] { RunCommand(command); });
    return action;
  };
  fileMenu_ = bar->addMenu("File");
  item(fileMenu_, "&Open", kCmdOpen);
  item(fileMenu_, "&Print", kCmdPrint);
  fileMenu_->addSeparator();
  item(fileMenu_, "E&xit", kCmdExit);
  fileMenu_->addSeparator();
  // The recent items are appended at the end of the File menu, so they have to stay its last
  // group. The list's path needs workDir, which the start-up has set by now.
  RebuildRecentItems();

  QMenu* zoom = bar->addMenu("Zoom");
  zoomGroup_ = new QActionGroup(this);
  // ExclusiveOptional lets the group have no checked item, which CheckZoomItem needs for a zoom
  // that is not in the menu.
  zoomGroup_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
  for (const ZoomItem& z : kZoomItems) {
    if (z.command == render::kZoomShowAll) zoom->addSeparator();
    QAction* action = item(zoom, z.text, z.command);
    action->setCheckable(true);
    zoomGroup_->addAction(action);
    zoomItems_[z.command] = action;
  }

  QMenu* displays = bar->addMenu("&Displays");
  item(displays, "&Trace to Label (F8)", kCmdTraceToLabel);
  item(displays, "&View Text (F9)", kCmdViewText);
  QMenu* help = bar->addMenu("Help");
  item(help, "&About", kCmdAbout);
}

// Replaces the menu items and recentCharts_ together, because each item carries just its index
// into that list. OpenRecent does not come here, so a recent item is not deleted while its own
// triggered signal is running.
void ViewerWindow::RebuildRecentItems() {
  for (QAction* action : recentItems_) {
    fileMenu_->removeAction(action);
    delete action;
  }
  recentItems_.clear();
  recentCharts_ = NewestRecentCharts(state_.workDir + kRecentChartsFile);
  for (int n = 0; n < static_cast<int>(recentCharts_.size()); ++n) {
    const std::string& path = recentCharts_[static_cast<std::size_t>(n)];
    QAction* action = fileMenu_->addAction(PathText(RecentMenuText(n, path)));
    action->setToolTip(PathText(path));
    connect(action, &QAction::triggered, this, [this, n] { RunCommand(kCmdRecentFirst + n); });
    recentItems_.push_back(action);
  }
}

void ViewerWindow::RunCommand(int command) {
  // Recent items are numbered from 40, so command 43 opens entry 3, the fourth newest.
  if (command >= kCmdRecentFirst && command <= kCmdRecentLast) {
    OpenRecent(command - kCmdRecentFirst);
    return;
  }
  // A zoom level with a column count only waits here; Pressed applies it around the next cell
  // clicked. Show All needs no centre and is carried out at once in the switch below.
  if (ZoomLevelColumns(command) != 0) {
    state_.zoomPending = command;
    return;
  }
  switch (command) {
    case kCmdOpen: OpenFromDialog(); break;
    case kCmdPrint: Print(); break;
    case kCmdExit: close(); break;
    case render::kZoomShowAll: ZoomAtOnce(command); break;
    case kCmdTraceToLabel: ToggleTraceMode(); break;
    case kCmdViewText: ToggleViewMode(); break;
    case kCmdAbout: ShowAbout(); break;
    default: break;
  }
}

void ViewerWindow::Repaint() {
  // Taken from the header at each repaint, so a newly loaded chart's own colour setting applies
  // without a separate step.
  chartWidget_->screenPaint().options.showColours = chart_.header.showChartColours != 0;
  chartWidget_->RepaintWindow();
}

// setChecked does not emit triggered, so marking an item here does not run its command again. A
// command without an item, such as the settings' default of 30, clears the mark instead.
void ViewerWindow::CheckZoomItem(int command) {
  const auto found = zoomItems_.find(command);
  if (found != zoomItems_.end()) {
    found->second->setChecked(true);
  } else if (QAction* checked = zoomGroup_->checkedAction()) {
    checked->setChecked(false);
  }
}

void ViewerWindow::ShowLoadedChart() {
  setWindowTitle(PathText(CaptionText(!state_.chartPath.empty(), state_.shownName)));
  CheckZoomItem(state_.zoomCommand);
  Repaint();
}

void ViewerWindow::OpenFromDialog() {
  const auto chosen = ui_.OpenFileDialog(ChartDialogRequest(state_.chartPath));
  if (!chosen) {
    ui_.MessageBox("File Open Message", "File was not opened", platform::Buttons::Ok,
                   platform::Icon::Information);
    return;
  }
  // A refused chart leaves the recent list and its menu as they were.
  if (!OpenChart(chosen->path)) return;
  // Records the path the loader stored in the state. The file must be written before
  // RebuildRecentItems, which reads the menu's entries back from it.
  model::RecordRecentChart(state_.workDir + kRecentChartsFile, state_.chartPath);
  RebuildRecentItems();
}

void ViewerWindow::OpenRecent(int n) {
  // Commands 40 to 49 exist even when the list is shorter, so the index is checked here.
  if (n < 0 || n >= static_cast<int>(recentCharts_.size())) return;
  OpenChart(recentCharts_[static_cast<std::size_t>(n)]);
}

// The single way to load a chart once the window is up. On failure the old chart stays shown. On
// success printing takes over the chart's grid size and page selection before the repaint, which
// may draw page boundaries from that layout.
bool ViewerWindow::OpenChart(const std::string& path) {
  if (!LoadViewerChart(chart_, state_, ui_, path)) return false;
  printing_.ChartLoaded(chart_);
  ShowLoadedChart();
  return true;
}

void ViewerWindow::Print() {
  // Printing expects all of the chart to be shown, and the dialog's page boundaries are then
  // visible over the whole of it. The view stays at Show All afterwards.
  ZoomAtOnce(render::kZoomShowAll);
  printing_.Run(this, chart_, state_, [this] { Repaint(); });
}

void ViewerWindow::ZoomAtOnce(int command) {
  render::ApplyZoomCommand(state_.view, chart_, command, 0);
  state_.zoomCommand = command;
  // Drops a level still waiting for its click, which would otherwise replace this zoom at the next
  // press.
  state_.zoomPending.reset();
  CheckZoomItem(command);
  Repaint();
}

void ViewerWindow::Pressed(const gui::ChartPress& press) {
  // Other buttons and presses outside the grid do nothing; a pending zoom goes on waiting.
  if (press.button != gui::MouseButton::kLeft || !press.cell) return;
  const render::CellPoint& cell = *press.cell;
  // The pending zoom comes first, so in trace or view mode that one click centres the zoom and the
  // next one traces or shows texts again.
  if (state_.zoomPending) {
    const int command = *state_.zoomPending;
    ZoomAtCell(state_.view, ZoomLevelColumns(command), cell.column, cell.row);
    state_.zoomCommand = command;
    state_.zoomPending.reset();
    CheckZoomItem(command);
    render::UpdateScrollBars(state_.view, chart_);
    Repaint();
  } else if (state_.traceMode) {
    const TextViewContent content = TraceContent(chart_, cell);
    // Overwritten by every trace: a failed one clears the cell, so Go To cannot lead to an earlier
    // result.
    state_.foundCell = content.foundCell;
    textView_->ShowContent(content.heading, content.lines);
  } else if (state_.viewMode) {
    const TextViewContent content = ViewContent(chart_, cell);
    textView_->ShowContent(content.heading, content.lines, content.title);
  }
}

// At most one of the two modes is on. From the view mode this switches straight to tracing; from
// the trace mode it turns tracing off.
void ViewerWindow::ToggleTraceMode() {
  if (state_.traceMode) {
    EndModes();
    return;
  }
  state_.viewMode = false;
  state_.traceMode = true;
  textView_->ShowForMode("Label Trace Window", "Go To");
}

void ViewerWindow::ToggleViewMode() {
  // Either mode being on ends here, so F9 during a trace closes the window and a second F9 starts
  // the view mode.
  if (state_.traceMode || state_.viewMode) {
    EndModes();
    return;
  }
  state_.viewMode = true;
  textView_->ShowForMode("Text View Window", "---");
}

// Hiding the text window would leave the keyboard without a clear target, so the main window is
// activated and the chart takes the focus.
void ViewerWindow::EndModes() {
  state_.traceMode = false;
  state_.viewMode = false;
  textView_->hide();
  activateWindow();
  chartWidget_->setFocus();
}

void ViewerWindow::GoToFound() {
  // The text window's button also exists in the view mode, where it is labelled "---" and must do
  // nothing.
  if (!state_.traceMode || !state_.foundCell) return;
  const render::GridCell found = *state_.foundCell;
  chartWidget_->screenPaint().targetArrow = found;
  state_.view.ViewOrigin = {std::max(found.column - kGoToMargin, 1),
                            std::max(found.row - kGoToMargin, 1)};
  render::UpdateScrollBars(state_.view, chart_);
  Repaint();
}

void ViewerWindow::ShowTextViewHelp() {
  if (ui_.ShowHelp(state_.traceMode ? kHelpTrace : kHelpTextView)) return;
  ui_.MessageBox("Help", "Help File is not available with this Viewer Version",
                 platform::Buttons::Ok, platform::Icon::Information);
}

void ViewerWindow::ShowAbout() {
  ui_.MessageBox("About",
                 "Druvan Divuraz Chart View and Print\n\n"
                 "druvan6view shows, traces and prints process charts made with druvan6.\n"
                 "It never changes a chart file.",
                 platform::Buttons::Ok, platform::Icon::Information);
}

// Returns true when the key was used, which tells the callers to stop passing it on. Scrolling
// keys return at once through ScrollView; Home, End and F12 leave the switch for the shared scroll
// bar update and repaint at the end.
bool ViewerWindow::HandleKey(const QKeyEvent& event) {
  render::ViewState& view = state_.view;
  // A page is one column less than the view, so 30 visible columns move by 29 and one stays in
  // sight. The lower bound of 1 keeps the keys moving in a very narrow view.
  const int page = std::max(view.visibleColumns - 1, 1);
  const auto scroll = [this](int columns, int rows) {
    chartWidget_->ScrollView(columns, rows);
    return true;
  };
  // Handled before the switch, so combinations such as Ctrl+Home are left to Qt and do not act
  // like the plain key.
  if (event.modifiers() & Qt::ControlModifier) {
    if (event.key() != Qt::Key_P) return false;
    state_.pageOverlayOn = !state_.pageOverlayOn;
    Repaint();
    return true;
  }
  switch (event.key()) {
    case Qt::Key_PageUp: return scroll(-page, 0);
    case Qt::Key_PageDown: return scroll(page, 0);
    case Qt::Key_Left: return scroll(-1, 0);
    case Qt::Key_Right: return scroll(1, 0);
    case Qt::Key_Up: return scroll(0, -1);
    case Qt::Key_Down: return scroll(0, 1);
    case Qt::Key_Home:
      view.ViewOrigin = {1, 1};
      break;
    case Qt::Key_End:
      ShowFarEnd(view, chart_);
      break;
    case Qt::Key_F1:
      ui_.MessageBox("Not Available",
                     "Context Help is not provided with this abbreviated chart display version.",
                     platform::Buttons::Ok, platform::Icon::Information);
      return true;
    case Qt::Key_F8: RunCommand(kCmdTraceToLabel); return true;
    case Qt::Key_F9: RunCommand(kCmdViewText); return true;
    // F12 changes nothing in the view and just redraws it.
    case Qt::Key_F12: break;
    default: return false;
  }
  render::UpdateScrollBars(view, chart_);
  Repaint();
  return true;
}

void ViewerWindow::keyPressEvent(QKeyEvent* event) {
  if (!HandleKey(*event)) QMainWindow::keyPressEvent(event);
}

bool ViewerWindow::eventFilter(QObject* watched, QEvent* event) {
  // The type test must come first: it is what makes the cast to QKeyEvent valid. Returning true
  // keeps the watched widget from handling the same key a second time.
  if (event->type() == QEvent::KeyPress && HandleKey(static_cast<const QKeyEvent&>(*event))) {
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

void ViewerWindow::DrawTitleBlock(render::Canvas& canvas) {
  if (state_.chartPath.empty()) return;
  render::DrawTitleBlock(canvas, font_, render::TitleBlockMode::Screen,
                         render::ScreenPaintArea(state_.view),
                         ViewerTitleTexts(chart_, state_.shownName));
}

void ViewerWindow::DrawOverlays(render::Canvas& canvas) {
  // Both must hold: the user's Ctrl+P switch and the layout's own flag.
  if (state_.pageOverlayOn && printing_.layout().overlayOn) {
    render::DrawPageOverlay(canvas, printing_.layout(), state_.view);
  }
}

void ViewerWindow::closeEvent(QCloseEvent* event) {
  // A window can receive more than one close event; the flag keeps the settings from being written
  // again, and after a failed start-up from being written at all.
  if (!closedDown_) {
    textView_->hide();
    WriteViewerSettings(state_.workDir + kSettingsFile, state_);
    closedDown_ = true;
  }
  event->accept();
  // main ends the event loop on this signal, so it comes after the settings are written.
  emit closed();
}

}  // namespace viewer
