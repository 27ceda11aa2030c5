#pragma once
// The editor's main window: the menu bar built from the interface texts, the chart view with
// its tool bar, status field and scroll bars, the caption, the keys, and the start-up and
// shut-down around them.
#include <QMainWindow>
#include <functional>
#include <memory>
#include <string>

#include "editor/colouring/colouring_feature.h"
#include "editor/connectors/connector_feature.h"
#include "editor/mouse/chart_mouse.h"
#include "editor/overview/overview_feature.h"
#include "editor/printing/print_session.h"
#include "gui/chart_widget.h"
#include "editor/shell/commands.h"
#include "editor/shell/menu_bar.h"
#include "editor/shell/settings_hooks.h"
#include "editor/shell/shell_pointer.h"
#include "editor/shell/start_up.h"
#include "editor/text_dialogs/text_dialog.h"
#include "editor/text_view/text_view_feature.h"
#include "editor/shell/tool_cursors.h"
#include "platform/catalog_messages.h"
#include "platform/qt/window_activation.h"
#include "render/vector_text_measure.h"

class QMenu;

namespace editor {

class AttributeFeature;
class ChartAnalysisFeature;
class PathSelectionFeature;

class MainWindow final : public QMainWindow,
                         public StartUpHost,
                         private render::ScreenLayers {
  Q_OBJECT

 public:
  // Runs the start-up. `ui` shows the dialogs (the real ones, or scripted ones in tests) and
  // must outlive the window; `dataFolder` holds the shipped data files; `chartArgument` is
  // the command line's chart (StartUpChartArgument).
  MainWindow(platform::Ui& ui, std::string dataFolder, std::string chartArgument,
             SettingsHooks settings = {});
  ~MainWindow() override;

  // 1 after a complete start-up; negative when it failed and the program must end.
  int startUpStatus() const { return startUpStatus_; }

  gui::ChartWidget& chartWidget() { return *chartWidget_; }
  // The shell's own pointer handling; mouse editing chains onto it with SetNext.
  ShellPointer& pointer() { return pointer_; }
  // Mouse editing; a feature gives its tool a press there (ChartMouse::SetToolPress).
  ChartMouse& mouse() { return mouse_; }
  // The overview window (F2).
  OverviewFeature& overview() { return overview_; }
  // The label trace and text view modes with their window (F8, F9).
  TextViewFeature& textView() { return textView_; }
  // The path selections of the Reports menu.
  PathSelectionFeature& pathSelection() { return *pathSelection_; }
  ChartAnalysisFeature& chartAnalysis() { return *chartAnalysis_; }
  void ShowReportedCell(int column, int row) override;
  // The attribute view and its dialogs.
  AttributeFeature& attributes() { return *attributes_; }
  // Shows the context menu at a client point of the chart view; the command chosen, 0 for
  // none.
  int ChooseContextMenuCommand(int x, int y);

  // Shell
  ChartDocument& document() override { return document_; }
  EditorState& state() override { return state_; }
  const platform::LangTable& lang() const override { return files_.lang; }
  platform::Ui& ui() override { return ui_; }
  platform::Messages& messages() override { return messages_; }
  CommandTable& commands() override { return commands_; }
  void RepaintChartArea() override;
  void RepaintWindow() override;
  void RedrawToolBar() override;
  void ShowStatus(const std::string& text) override;
  void ShowToolCursor() override;
  void SetCaption(const std::string& caption) override;
  void CheckZoomItem(int command) override;
  void RequestClose() override;
  void ShowAbout() override;
  void AddRecentChart(const std::string& path) override;
  void ClickAtPointer(gui::MouseButton button) override;
  void MovePointerByCells(int columns, int rows) override;
  void ViewHomed() override;

  // StartUpHost
  const std::string& commandLineChart() const override { return chartArgument_; }
  const std::string& dataFolder() const override { return dataFolder_; }
  platform::DataFiles& dataFiles() override { return files_; }
  render::VectorFont& vectorFont() override { return font_; }
  render::RenderState& renderState() override { return render_; }
  SettingsHooks& settings() override { return settings_; }
  render::PrintPreferences& printPreferences() override { return print_.preferences; }
  void LoadCursors() override;
  void InstallMenus() override;

 signals:
  // The shut-down ran to its end: the program's event loop ends.
  void closed();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // ScreenLayers: the splash screen over the chart while it is shown.
  void DrawTitleBlock(render::Canvas& canvas) override;
  void DrawOverlays(render::Canvas& canvas) override;

  // What a feature calls to have a cell flashed by the next paint of the chart view.
  std::function<void(render::GridCell)> FlashAtNextPaint();
  void HandleKey(const QKeyEvent& event);
  // A key pressed in one of the editor's modeless windows: what the window's own controls do
  // not use goes to the editor's keys.
  bool HandleWindowKey(const QKeyEvent& event);
  // A size change or the loss of the keyboard focus ends a pending placement and operation.
  void EndPendingClicks();
  // Keeps the view inside the grid before it is drawn; true when it had to move.
  bool ClampView();
  // What every repaint the shell asks for sets up first: the view kept inside the grid, the
  // pending placement, the drawing of block marks and of the symbols' colours.
  void PrepareRepaint();
  // Whether a playscript or data selection window is open.
  bool PathSelectionWindowOpen() const;

  platform::Ui& ui_;
  // The dialogs and windows the editor opens take the keyboard as they show.
  platform::WindowActivation windowActivation_;
  std::string dataFolder_;
  std::string chartArgument_;
  SettingsHooks settings_;
  platform::DataFiles files_;
  platform::CatalogMessages messages_;
  ChartDocument document_;
  EditorState state_;
  render::RenderState render_;
  render::VectorFont font_;
  PrintSession print_;
  render::VectorTextMeasure measure_{font_};
  CommandTable commands_;
  gui::ChartWidget* chartWidget_;
  ShellPointer pointer_;
  ChartMouse mouse_;
  OverviewFeature overview_;
  TextDialogSession textDialogs_;
  ConnectorFeature connectors_;
  ColouringFeature colouring_;
  TextViewFeature textView_;
  ToolCursors cursors_;
  MenuActions menuActions_;
  std::unique_ptr<PathSelectionFeature> pathSelection_;
  std::unique_ptr<ChartAnalysisFeature> chartAnalysis_;
  std::unique_ptr<AttributeFeature> attributes_;
  int startUpStatus_ = 0;
  bool shutDown_ = false;
};

}  // namespace editor
