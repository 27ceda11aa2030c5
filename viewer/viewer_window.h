#pragma once
// The viewer's main window: the menus, the chart view with its scroll bars, the keys, the
// clicks of the zoom, trace and view modes, the text view window, and the start-up and
// shut-down around them.
#include <QMainWindow>
#include <map>
#include <string>
#include <vector>

#include "gui/chart_widget.h"
#include "model/chart.h"
#include "platform/ui.h"
#include "render/render_state.h"
#include "render/vector_font.h"
#include "viewer/printing/viewer_printing.h"
#include "gui/text_view_window.h"
#include "viewer/viewer_messages.h"
#include "viewer/viewer_state.h"

class QAction;
class QActionGroup;
class QMenu;

namespace viewer {

class ViewerWindow final : public QMainWindow,
                           private gui::ChartPointerHandler,
                           private render::ScreenLayers {
  Q_OBJECT

 public:
  // Runs the start-up. `ui` shows the dialogs and must outlive the window; `programDir` holds
  // the shipped files; `chartArgument` is the command line's chart (ChartArgument).
  ViewerWindow(platform::Ui& ui, const std::string& programDir, const std::string& chartArgument);
  ~ViewerWindow() override;

  // 1 after a complete start-up; negative when it failed and the program must end.
  int startUpStatus() const { return startUpStatus_; }

  model::Chart& chart() { return chart_; }
  ViewerState& state() { return state_; }
  gui::ChartWidget& chartWidget() { return *chartWidget_; }
  gui::TextViewWindow& textView() { return *textView_; }
  const ViewerPrinting& printing() const { return printing_; }

  // Runs a menu command, as its menu item does.
  void RunCommand(int command);

 signals:
  // The window closed and wrote its settings: the program's event loop ends.
  void closed();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // ChartPointerHandler: a left click zooms, traces or views; nothing else acts.
  void Pressed(const gui::ChartPress& press) override;
  void Released(int, int, gui::MouseButton) override {}
  void Moved(int, int, bool) override {}
  // ScreenLayers: the title block and the page overlay.
  void DrawTitleBlock(render::Canvas& canvas) override;
  void DrawOverlays(render::Canvas& canvas) override;

  void BuildMenus();
  void RebuildRecentItems();
  bool HandleKey(const QKeyEvent& event);
  void Repaint();
  void CheckZoomItem(int command);
  // After a chart was loaded: caption, zoom check and the whole window.
  void ShowLoadedChart();
  // Loads the chart at the path as every open does; true when it is shown.
  bool OpenChart(const std::string& path);

  void OpenFromDialog();
  void OpenRecent(int n);
  void ZoomAtOnce(int command);
  void ToggleTraceMode();
  void ToggleViewMode();
  void EndModes();
  void GoToFound();
  void ShowTextViewHelp();
  void Print();
  void ShowAbout();

  platform::Ui& ui_;
  ViewerMessages messages_;
  model::Chart chart_;
  ViewerState state_;
  render::RenderState render_;
  render::VectorFont font_;
  gui::ChartWidget* chartWidget_;
  gui::TextViewWindow* textView_;
  ViewerPrinting printing_;
  QMenu* fileMenu_ = nullptr;
  std::vector<QAction*> recentItems_;
  std::vector<std::string> recentCharts_;  // the paths of the recent items, newest first
  QActionGroup* zoomGroup_ = nullptr;
  std::map<int, QAction*> zoomItems_;
  int startUpStatus_ = 0;
  bool closedDown_ = false;
};

}  // namespace viewer
