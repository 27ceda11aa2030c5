#pragma once
// The chart view window: the tool bar band, the chart and both scroll bars. Everything is
// drawn into a backing image, so that drawing outside a paint event (button states, status
// texts, exclusive-or previews) works as on a window; a paint event only shows the image.
// The image has the screen's pixel density, and shapes on it are antialiased.
// Mouse presses are turned into tool bar presses and grid cells for a handler.
#include <QAbstractScrollArea>
#include <QImage>
#include <QRect>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "gui/mouse_button.h"
#include "model/chart.h"
#include "render/canvas.h"
#include "render/chart_view.h"
#include "render/render_state.h"
#include "render/vector_font.h"
#include "render/view_geometry.h"

namespace gui {

// A mouse press in the chart view, in client pixels.
struct ChartPress {
  int x = 0;
  int y = 0;
  MouseButton button = MouseButton::kLeft;
  // On a tool bar button: within the band and left of the status field.
  bool onToolBar = false;
  // The cell under the point; none for a point at or past the last usable column or row.
  std::optional<render::CellPoint> cell;
};

// Receives what the pointer does in the chart view (the mouse editing engine).
class ChartPointerHandler {
 public:
  virtual ~ChartPointerHandler() = default;
  virtual void Pressed(const ChartPress& press) = 0;
  virtual void Released(int x, int y, MouseButton button) = 0;
  virtual void Moved(int x, int y, bool leftButtonDown) = 0;
};

// The editor's view has the tool bar band, the status field and the link list; the viewer's
// has the chart alone, from the top of the client area.
enum class ChartViewKind { Editor, Viewer };

class ChartWidget : public QAbstractScrollArea {
  Q_OBJECT

 public:
  // The chart, view state, drawing state and font belong to the program and must outlive the
  // widget.
  ChartWidget(model::Chart& chart, render::ViewState& view, render::RenderState& state,
              const render::VectorFont& font, ChartViewKind kind, QWidget* parent = nullptr);

  void SetPointerHandler(ChartPointerHandler* handler) { handler_ = handler; }
  // What the next repaints draw besides the chart: paint options, layers, the target arrow.
  render::ScreenPaint& screenPaint() { return paint_; }
  // The texts shown for Connector lines and for a press outside the usable grid
  // (Windows-1252).
  void SetConnectorTexts(const render::ConnectorTexts& texts) { connectorTexts_ = texts; }
  void SetOutsideGridText(std::string text) { outsideGridText_ = std::move(text); }

  // Repaints the whole client area, or the chart area below the tool bar band, now.
  void RepaintWindow();
  void RepaintChartArea();
  // Draws the tool bar band again with no button pressed.
  void RedrawToolBar();
  // Draws on the view now, outside any paint; exclusive-or drawing inverts what is shown.
  void DrawOnView(const std::function<void(render::Canvas&)>& draw);

  // The status field, text in Windows-1252; an empty text clears it.
  void ShowStatus(std::string_view text);
  const render::StatusField& statusField() const { return status_; }
  render::ToolBar& toolBar() { return toolBar_; }
  void PressToolButton(int button);
  void RaiseToolButton(int button);
  void ReleaseToolButton(int button);
  // render::ShowCurrentToolButton and render::ReleaseToolButtons on the view.
  void ShowCurrentToolButton(int button);
  void ReleaseToolButtons();
  // render::ToolBarPress and render::ToolBarRelease on the view.
  int ToolBarPress(int x, int y);
  int ToolBarRelease(int x, int y, int& button);
  // Shows the text for a press outside the usable grid.
  void ShowOutsideGrid() { ShowStatus(outsideGridText_); }

  // Keyboard pointer operations.
  void SnapPointerToCell();
  void MovePointerByCells(int dx, int dy);
  void ClickAtPointer(MouseButton button);

  // Scrolls like the scroll bars do and repaints the chart area when the view moved.
  bool ScrollView(int columns, int rows);

  // The backing image, in the viewport's device pixels.
  const QImage& image() const { return image_; }

 signals:
  // The view moved along the axis through a scroll bar or ScrollView.
  void viewScrolled(render::ScrollAxis axis);
  // The chart was painted into the backing image (windows that follow the view paint then).
  void painted();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void scrollContentsBy(int, int) override {}  // the view scrolls by cells, not pixels

 private:
  void Repaint(const QRect& area);
  void PaintImage(const QRect& area);
  void UpdateClientSize();
  bool ImageFitsViewport() const;
  void MoveThumbs();
  void OnScrollAction(render::ScrollAxis axis, int action);
  void OnThumbReleased(render::ScrollAxis axis);
  QScrollBar* BarOf(render::ScrollAxis axis) const;

  model::Chart& chart_;
  render::ViewState& view_;
  render::RenderState& state_;
  const render::VectorFont& font_;
  ChartViewKind kind_;
  ChartPointerHandler* handler_ = nullptr;
  QImage image_;
  render::ScreenPaint paint_;
  render::ConnectorTexts connectorTexts_;
  std::string outsideGridText_ = "Outside the usable grid (column 1499, row 199 at most)";
  render::ToolBar toolBar_;
  render::StatusField status_;
};

}  // namespace gui
