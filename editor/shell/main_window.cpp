#include "editor/shell/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <chrono>

#include "editor/attributes/attribute_feature.h"
#include "editor/block/block_commands.h"
#include "editor/chart_analysis/chart_analysis_feature.h"
#include "editor/diagnostics/connector_diagnostics.h"
#include "editor/files/open_commands.h"
#include "editor/files/save_commands.h"
#include "editor/listings/listings_feature.h"
#include "editor/summary_key/summary_key_feature.h"
#include "editor/path_selection/path_selection_feature.h"
#include "editor/path_selection/selection_window.h"
#include "editor/settings/recent_charts.h"
#include "editor/settings/settings_commands.h"
#include "editor/shell/clear_of_cell.h"
#include "editor/shell/keys.h"
#include "editor/shell/modes.h"
#include "editor/shell/shut_down.h"
#include "editor/label_database/database_list.h"
#include "editor/text_tools/global_replace.h"
#include "editor/text_tools/spell_check.h"
#include "model/symbols.h"
#include "render/splash.h"
#include "render/tool_bar.h"

namespace editor {
namespace {

constexpr const char* kInitialCaption = "Druvan Divuraz Rarozodi Version 6";
constexpr int kConnectorTargetRecord = 453;
constexpr int kConnectorGoToRecord = 454;
constexpr int kOutsideGridRecord = 96;
constexpr int kFallbackColumns = 10;

std::string WithTrailingSlash(std::string folder) {
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

}  // namespace

MainWindow::MainWindow(platform::Ui& ui, std::string dataFolder, std::string chartArgument,
                       SettingsHooks settings)
    : ui_(ui),
      dataFolder_(WithTrailingSlash(std::move(dataFolder))),
      chartArgument_(std::move(chartArgument)),
      settings_(std::move(settings)),
      messages_(files_.catalog, files_.lang, ui_),
      document_(messages_),
      chartWidget_(new gui::ChartWidget(document_.chart(), state_.view, render_, font_, gui::ChartViewKind::Editor,
                                   this)),
      pointer_(*this, *chartWidget_),
      mouse_(*this, *chartWidget_,
             [this](int x, int y) { return ChooseContextMenuCommand(x, y); }),
      overview_(*this, *chartWidget_, render_, font_),
      connectors_(*this, textDialogs_, this, FlashAtNextPaint()),
      colouring_(*this, render_.palette, this),
      textView_(
          *this, this, FlashAtNextPaint(),
          [this](const model::CellHit& hit) { connectors_.OpenSymbolAt(hit); },
          [this](QKeyEvent& event) { return HandleWindowKey(event); }),
      pathSelection_(std::make_unique<PathSelectionFeature>(*this, this)),
      chartAnalysis_(std::make_unique<ChartAnalysisFeature>(*this, this)),
      attributes_(std::make_unique<AttributeFeature>(*this, this, chartWidget_)) {
  print_.font = &font_;
  print_.renderState = &render_;
  setWindowTitle(kInitialCaption);
  setCentralWidget(chartWidget_);
  chartWidget_->SetPointerHandler(&pointer_);
  pointer_.SetNext(&mouse_);
  RegisterShellCommands(commands_);
  RegisterOpenCommands(commands_);
  RegisterSaveCommands(commands_);
  RegisterBlockCommands(commands_);
  RegisterSettingsCommands(commands_, *this, render_);
  RegisterPrintCommands(commands_, print_);
  mouse_.RegisterCommands(commands_);
  overview_.RegisterCommands(commands_);
  RegisterTextMovingCommands(commands_, &overview_);
  textView_.RegisterCommands(commands_);
  RegisterSpellCheck(commands_, *chartWidget_);
  RegisterGlobalReplace(commands_, *chartWidget_);
  RegisterLabelDatabase(commands_, *this, this);
  connectors_.Install(commands_, mouse_);
  pathSelection_->RegisterCommands(commands_);
  colouring_.RegisterCommands(commands_);
  chartAnalysis_->RegisterCommands(commands_);
  attributes_->RegisterCommands(commands_);
  RegisterConnectorDiagnostics(commands_, this);
  RegisterListings(commands_, *this, [this](render::GridCell cell) {
    chartWidget_->screenPaint().targetArrow = cell;
  });
  RegisterSummaryKey(commands_, *this);
  chartWidget_->screenPaint().layers = this;
  chartWidget_->setFocusPolicy(Qt::StrongFocus);
  chartWidget_->installEventFilter(this);
  chartWidget_->viewport()->installEventFilter(this);
  connect(chartWidget_, &gui::ChartWidget::viewScrolled, this, [this](render::ScrollAxis axis) {
    mouse_.ViewScrolled(axis);
    if (ClampView()) chartWidget_->RepaintWindow();
  });

  startUpStatus_ = RunStartUp(*this);
  if (startUpStatus_ < 0) {
    // The close request of a failed start-up: nothing of the user's is written.
    ShutDown(*this, settings_);
    shutDown_ = true;
    return;
  }
  document_.chart().measure = &measure_;
  chartWidget_->SetConnectorTexts(
      {lang().LangText(kConnectorTargetRecord), lang().LangText(kConnectorGoToRecord)});
  chartWidget_->SetOutsideGridText(lang().LangText(kOutsideGridRecord));
  ShowToolCursor();
  chartWidget_->setFocus();
}

// Defined here, where PathSelectionFeature is a complete type, as the smart pointer that owns it
// needs in order to delete it.
MainWindow::~MainWindow() = default;

std::function<void(render::GridCell)> MainWindow::FlashAtNextPaint() {
  return [this](render::GridCell cell) { chartWidget_->screenPaint().targetArrow = cell; };
}

// Brings the zoom and the origin into range and tells whether either changed. The upper limits
// come first and the minimum of 1 last, so that 1 wins when the view is larger than the grid. With
// 20 columns across, the origin row may be at most kMaxAddRow - 10. A column count of 0 becomes
// 10, which also counts as a change.
bool MainWindow::ClampView() {
  render::ViewState& view = state_.view;
  const render::ViewState before = view;
  if (view.ColumnsAcross <= 0) {
    view.ColumnsAcross = kFallbackColumns;
    state_.zoomCommand = render::kZoomClose;
  }
  view.ViewOrigin.column =
      std::min(view.ViewOrigin.column, model::kMaxAddColumn - view.ColumnsAcross);
  view.ViewOrigin.row =
      std::min(view.ViewOrigin.row, model::kMaxAddRow - static_cast<int>(view.ColumnsAcross * 0.5));
  view.ViewOrigin.column = std::max(view.ViewOrigin.column, 1);
  view.ViewOrigin.row = std::max(view.ViewOrigin.row, 1);
  return view.ColumnsAcross != before.ColumnsAcross || view.ViewOrigin != before.ViewOrigin;
}

void MainWindow::PrepareRepaint() {
  ClampView();
  if (state_.summaryShown) ShowStatus(lang().LangText(kSummaryStatusRecord));
  mouse_.ShowPendingPlacement();
  // Block selection shows its marks blue and every other symbol black. The chart's colours
  // are hidden while a block or a path is being selected and come back when that ends.
  render::PaintOptions& options = chartWidget_->screenPaint().options;
  options.blockInProgress = BlockSelectionOn(state_);
  options.showColours = document_.chart().header.showChartColours != 0 &&
                        !options.blockInProgress && !PathSelectionWindowOpen();
}

bool MainWindow::PathSelectionWindowOpen() const {
  const auto open = [](const QWidget* window) { return window != nullptr && window->isVisible(); };
  return open(pathSelection_->playscriptWindow()) || open(pathSelection_->dataWindow());
}

void MainWindow::RepaintChartArea() {
  PrepareRepaint();
  chartWidget_->RepaintChartArea();
}

void MainWindow::RepaintWindow() {
  PrepareRepaint();
  chartWidget_->RepaintWindow();
}

void MainWindow::RedrawToolBar() { chartWidget_->RedrawToolBar(); }

void MainWindow::ShowStatus(const std::string& text) { chartWidget_->ShowStatus(text); }

void MainWindow::ShowToolCursor() {
  chartWidget_->viewport()->setCursor(cursors_.For(state_.currentTool));
  chartWidget_->ShowCurrentToolButton(render::ToolButton(state_.currentTool));
}

void MainWindow::SetCaption(const std::string& caption) {
  setWindowTitle(QString::fromStdString(caption));
}

void MainWindow::CheckZoomItem(int command) { menuActions_.CheckZoom(command); }

void MainWindow::RequestClose() { close(); }

void MainWindow::ShowAbout() {
  ui_.MessageBox(state_.appTitle,
                 "druvan6, the process chart editor\nDruvan Divuraz Chart, version 6",
                 platform::Buttons::Ok, platform::Icon::Information);
}

void MainWindow::ClickAtPointer(gui::MouseButton button) {
  chartWidget_->ClickAtPointer(button);
}

void MainWindow::MovePointerByCells(int columns, int rows) {
  chartWidget_->MovePointerByCells(columns, rows);
}

void MainWindow::ViewHomed() { overview_.Home(); }

void MainWindow::ShowReportedCell(int column, int row) {
  constexpr int kInside = 4;
  FlashAtNextPaint()({column, row});
  state_.view.ViewOrigin = {std::max(column - kInside, 1), std::max(row - kInside, 1)};
  RepaintWindow();
  // The report clicked in moves off the cell and the text below it.
  QWidget* report = QApplication::activeWindow();
  if (report == nullptr || report == this) return;
  const render::ViewState& view = state_.view;
  const int cell = static_cast<int>(view.cellSize);
  const QPoint at((column - view.ViewOrigin.column - 1) * cell,
                  (row - view.ViewOrigin.row - 1) * cell + view.chartTop);
  MoveClearOfCell(*report,
                  QRect(chartWidget_->viewport()->mapToGlobal(at), QSize(3 * cell, 4 * cell)),
                  frameGeometry());
}

void MainWindow::LoadCursors() { cursors_.Load(render_); }

void MainWindow::InstallMenus() {
  BuildMenus(
      *menuBar(), lang(), state_.WorkDir, [this](int command) { ExecuteCommand(*this, command); },
      [this] { UpdateMenuStates(*this, menuActions_); }, menuActions_);
}

// The chart is recorded before the menus are rebuilt, so that the new menus can list it. The zoom
// item is checked again afterwards because the rebuild makes the menu items anew.
void MainWindow::AddRecentChart(const std::string& path) {
  RecordRecentChart(state_.WorkDir, path);
  InstallMenus();
  CheckZoomItem(state_.zoomCommand);
}

int MainWindow::ChooseContextMenuCommand(int x, int y) {
  // The menu has to live until ItemCommand has read the chosen action, which belongs to it.
  // Dismissing the menu makes exec return null, and ItemCommand receives that.
  std::unique_ptr<QMenu> menu(BuildContextMenu(this, lang()));
  const QPoint at = chartWidget_->viewport()->mapToGlobal(QPoint(x, y));
  return ItemCommand(menu->exec(at));
}

void MainWindow::DrawTitleBlock(render::Canvas& canvas) {
  DrawViewTitleBlock(canvas, *this, print_);
}

void MainWindow::DrawOverlays(render::Canvas& canvas) {
  if (const auto mode = state_.mode.get()) mode->DrawOverlay(canvas);
  DrawViewPageOverlay(canvas, *this, print_);
  overview_.DrawMagnifierFrame(canvas);
  if (!state_.splashShown) return;
  render::DrawSplash(canvas, font_, state_.view.clientWidth, state_.view.clientHeight);
  state_.startTicks = std::chrono::steady_clock::now();
}

// Works out the typed character and passes it on with the key. Ctrl with a letter is computed from
// the key code: Ctrl+Z gives 26, which matches Ctrl('Z') in the character table. Otherwise only a
// single printable ASCII character counts; Enter, Esc and accented letters give 0, which leaves
// just the key's own action.
void MainWindow::HandleKey(const QKeyEvent& event) {
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  const int key = event.key();
  int character = 0;
  if (modifiers & Qt::AltModifier) {
    character = 0;  // Alt with a letter belongs to the menu bar
  } else if ((modifiers & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z) {
    character = key - Qt::Key_A + 1;
  } else if (event.text().size() == 1 && event.text()[0].unicode() >= ' ' &&
             event.text()[0].unicode() < 0x7F) {
    character = event.text()[0].unicode();
  }
  KeyEvent(*this, key, modifiers & Qt::KeypadModifier, character);
}

void MainWindow::keyPressEvent(QKeyEvent* event) { HandleKey(*event); }

bool MainWindow::HandleWindowKey(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: return false;
    default: HandleKey(event); return true;
  }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    HandleKey(static_cast<const QKeyEvent&>(*event));
    // Returning true keeps the chart widget from handling the same key as well.
    return true;
  }
  if (event->type() == QEvent::Leave && watched == chartWidget_->viewport() &&
      startUpStatus_ > 0) {
    pointer_.Left();
  }
  return QMainWindow::eventFilter(watched, event);
}

// Runs when the window is resized or loses activation. Only a mode that asks to end when the view
// changes is cancelled, but the pending placement is always dropped. Resize events can arrive
// before the start-up is complete, hence the status test.
void MainWindow::EndPendingClicks() {
  if (startUpStatus_ <= 0) return;
  if (const auto mode = state_.mode.get(); mode && mode->endsWhenViewChanges()) {
    CancelModes(*this);
  }
  state_.placement.step = 0;
  RedrawToolBar();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  EndPendingClicks();
}

void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::ActivationChange) return;
  if (isActiveWindow()) {
    if (startUpStatus_ > 0) RedrawToolBar();
  } else {
    EndPendingClicks();
  }
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // ShutDown returning false keeps the window open. Once it has succeeded, shutDown_ lets a
  // repeated close through without running it again.
  if (!shutDown_ && !ShutDown(*this, settings_)) {
    event->ignore();
    return;
  }
  shutDown_ = true;
  event->accept();
  emit closed();
}

}  // namespace editor
