/*
 * Runs a second view of the chart in a child window of the chart view, as an overview or a
 * magnifier depending on what ComputeView returns. Each paint of the chart view triggers Repaint
 * through a signal, so code here that changes the origin or the zoom often just asks for a chart
 * repaint. Paint keeps the view it drew in shown_, and a frame drag in the window is converted
 * with that. A magnifier drag in the main view instead sets origin_ when it ends.
 */
#include "editor/overview/overview_feature.h"

#include <QPainter>

#include "editor/overview/overview_window.h"
#include "editor/overview/zoom_dialogs.h"
#include "editor/shell/command_ids.h"
#include "editor/shell/command_table.h"
#include "editor/shell/modes.h"
#include "editor/shell/shell.h"
#include "platform/qt/qt_surface.h"
#include "render/overview_paint.h"
#include "render/pens.h"

namespace editor {
namespace {

constexpr int kMsgZoomEqual = 115;
constexpr int kOverviewShownStatus = 324;
constexpr int kReshowInside = 50;   // a corner this close to the edges is moved back in
constexpr int kReshowPlace = 150;   // to this far inside them
constexpr int kFrameLowestTop = 27;  // a dragged magnifier frame stays below the tool bar

const char* const kOverviewCaption = "Overview Window";
const char* const kMagnifierCaption = "Magnified Window";

platform::Rect Moved(platform::Rect r, int dx, int dy) {
  return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

// Both zoom dialogs end a zoom that waits for its centre.
void EndZoomPending(Shell& shell) {
  const ToolId tool = shell.state().currentTool;
  if (tool == kToolZoomTarget || tool == kToolPathZoomTarget) CancelModes(shell);
}

}  // namespace

OverviewFeature::OverviewFeature(Shell& shell, gui::ChartWidget& chartView,
                                 render::RenderState& renderState, const render::VectorFont& font)
    : shell_(shell), chartView_(chartView), renderState_(renderState), font_(font) {
  // The connection lasts as long as the chart view and the lambda holds `this`, so this object
  // must still exist whenever the chart view paints.
  QObject::connect(&chartView_, &gui::ChartWidget::painted, &chartView_, [this] { Repaint(); });
}

// Defined here because the header only declares OverviewWindow, and unique_ptr needs the full type
// to delete it.
OverviewFeature::~OverviewFeature() = default;

void OverviewFeature::RegisterCommands(CommandTable& table) {
  table.Set(kCmdOverview, [this](Shell&, int, int) {
    Toggle();
    return 1;
  });
  table.Set(kCmdOverviewZoom, [this](Shell&, int, int) { return OverviewZoomCommand(); });
  table.Set(kCmdUserZoomNumber, [this](Shell&, int, int) { return UserZoomCommand(); });
}

bool OverviewFeature::visible() const { return window_ && window_->isVisible(); }

bool OverviewFeature::magnifierShown() const {
  // ComputeView reads the window's size, so visibility, which implies that the window exists, has
  // to be tested first.
  if (!visible()) return false;
  return !ComputeView().overview;
}

// Needs an existing window. It changes nothing itself; the origin in its result may differ from
// origin_, and Paint is what takes it over.
render::OverviewView OverviewFeature::ComputeView() const {
  const QSize size = window_->chartSize();
  return render::ComputeOverview(shell_.state().view, shell_.state().preferences.overviewZoom,
                                 shell_.chart().ScrollColumns, size.width(), size.height(),
                                 origin_);
}

void OverviewFeature::Toggle() {
  if (visible()) {
    window_->hide();
    // With the window hidden magnifierShown() is false, so this repaint removes the magnifier's
    // outline from the main view.
    shell_.RepaintChartArea();
    shell_.ShowStatus({});
    return;
  }
  if (!window_) {
    Create();
  } else {
    // A window left beyond the edges of a smaller chart window comes back inside them.
    render::WindowRect place{window_->x(), window_->y(), window_->width(), window_->height()};
    const QSize client = chartView_.size();
    // In a client area 800 wide, a window at left 770 lies beyond 750 and comes back to 650; one
    // at 740 stays where it is.
    if (place.left > client.width() - kReshowInside) place.left = client.width() - kReshowPlace;
    if (place.top > client.height() - kReshowInside) place.top = client.height() - kReshowPlace;
    PlaceAt(place);
  }
  Show();
}

// The window starts at the main view's origin and at the remembered place, fitted to the present
// client size, or at the default place if none is kept. It is placed before placeChanged is
// connected, so this first placement doesn't reach RememberPlace that way; Show stores it.
void OverviewFeature::Create() {
  window_ = std::make_unique<OverviewWindow>(&chartView_);
  origin_ = shell_.state().view.ViewOrigin;
  const QSize client = chartView_.size();
  const std::optional<WindowPlace>& kept = shell_.state().preferences.overviewPlace;
  const render::WindowRect place =
      kept ? render::KeptOnScreen({kept->left, kept->top, kept->width, kept->height},
                                  client.width(), client.height())
           : render::DefaultOverviewPlace(client.width(), client.height());
  PlaceAt(place);
  QObject::connect(window_.get(), &OverviewWindow::frameDragged,
                   [this](int dx, int dy) { FrameDragged(dx, dy); });
  QObject::connect(window_.get(), &OverviewWindow::placeChanged, [this] {
    RememberPlace();
    Repaint();
  });
  WarnWhenZoomEqual();
}

void OverviewFeature::PlaceAt(const render::WindowRect& place) {
  window_->setGeometry(place.left, place.top, place.width, place.height);
}

void OverviewFeature::RememberPlace() {
  shell_.state().preferences.overviewPlace =
      WindowPlace{window_->x(), window_->y(), window_->width(), window_->height()};
}

void OverviewFeature::Show() {
  window_->show();
  window_->raise();
  RememberPlace();
  shell_.RepaintChartArea();  // paints the window too
  Paint();
  shell_.ShowStatus(shell_.lang().LangText(kOverviewShownStatus));
}

// Compares column counts rather than zoom values. It runs when the window is created and after the
// zoom dialog, not each time a hidden window is shown again.
void OverviewFeature::WarnWhenZoomEqual() {
  const int columns = render::OverviewColumns(shell_.state().preferences.overviewZoom,
                                              shell_.chart().ScrollColumns);
  if (columns == shell_.state().view.ColumnsAcross) {
    shell_.messages().ShowMessage(kMsgZoomEqual, platform::Severity::Warning);
  }
}

void OverviewFeature::Repaint() {
  // While the window is being dragged in, Paint would replace shown_ and the frame that the drag
  // is measured against.
  if (visible() && !window_->dragging()) Paint();
}

void OverviewFeature::Paint() {
  shown_ = ComputeView();
  // Taking the computed origin back means that any adjustment made by ComputeOverview carries over
  // to the next paint.
  origin_ = shown_.origin;
  platform::Rect frame{};
  window_->Repaint([&](QImage& image) {
    // The painter is local to this callback and declared before the surface and canvas that use
    // it, so it ends after them and before the window goes on with the image.
    QPainter painter(&image);
    platform::QtSurface surface(painter, false, &image);
    surface.SetAntialiased(true);
    render::Canvas canvas(surface, renderState_);
    frame = render::PaintOverview(canvas, font_, shell_.chart(), shell_.state().view, shown_,
                                  chartView_.screenPaint().options);
  });
  window_->SetFrame(frame);
  window_->SetCaption(shown_.overview ? kOverviewCaption : kMagnifierCaption);
}

void OverviewFeature::FrameDragged(int dx, int dy) {
  render::ViewState& view = shell_.state().view;
  // shown_ is used instead of a fresh ComputeView, so the pixel distances are converted with the
  // view in which the user dragged the frame. The scroll bars follow the new origin before the
  // repaint.
  view.ViewOrigin = render::MainOriginAfterDrag(view, shown_, dx, dy);
  render::UpdateScrollBars(view, shell_.chart());
  shell_.RepaintWindow();
}

void OverviewFeature::Home() {
  // The origin is reset even when the window is hidden, so an existing window starts from cell 1,
  // 1 when shown again. A visible one also moves to the left edge, two thirds down: top 400 in a
  // client area 600 high.
  origin_ = {1, 1};
  if (!visible()) return;
  const QSize client = chartView_.size();
  window_->move(0, client.height() * 2 / 3);
}

void OverviewFeature::DrawMagnifierFrame(render::Canvas& canvas) const {
  if (!magnifierShown()) return;
  const render::ViewState& main = shell_.state().view;
  const render::OverviewView magnified = ComputeView();
  platform::Rect frame = render::MagnifierFrame(main, magnified);
  canvas.SetPen(render::kBluePen);
  if (!magnifierDrag_) {
    render::DrawOutline(canvas, frame);
    return;
  }
  // The frame being dragged inverts what lies under it, kept below the tool bar band.
  frame = Moved(frame, magnifierDrag_->x - magnifierDrag_->pressX,
                magnifierDrag_->y - magnifierDrag_->pressY);
  // Both edges are limited, so a frame dragged wholly above the band becomes flat instead of
  // turning upside down: top 10 and bottom 60 give 27 and 60, while top -40 and bottom 10 both
  // give 27.
  frame.top = std::max(frame.top, kFrameLowestTop);
  frame.bottom = std::max(frame.bottom, kFrameLowestTop);
  canvas.surface().SetXorMode(true);
  canvas.SetPen(render::kWhitePen);
  render::DrawOutline(canvas, frame);
  canvas.surface().SetXorMode(false);
  canvas.SetPen(render::kBlackPen);
}

void OverviewFeature::StartMagnifierDrag(int x, int y) {
  // The press point is also the first current point, so the frame is drawn undisplaced until the
  // pointer moves.
  magnifierDrag_ = MagnifierDrag{x, y, x, y};
  shell_.RepaintChartArea();
}

void OverviewFeature::MoveMagnifierDrag(int x, int y) {
  if (!magnifierDrag_) return;
  magnifierDrag_->x = x;
  magnifierDrag_->y = y;
  shell_.RepaintChartArea();
}

void OverviewFeature::EndMagnifierDrag(int x, int y) {
  if (!magnifierDrag_) return;
  const render::ViewState& main = shell_.state().view;
  // Moving the pointer changes only magnifierDrag_, so this is still the frame's place before the
  // drag, and the whole distance from press to release is added to it. A frame at left 200,
  // pressed at x 230 and released at 290, ends at 260.
  const platform::Rect frame = render::MagnifierFrame(main, ComputeView());
  origin_ = render::MagnifierOriginAt(main, frame.left + x - magnifierDrag_->pressX,
                                      frame.top + y - magnifierDrag_->pressY);
  // Cleared before the repaint, so the main view shows the plain blue outline at the new place.
  magnifierDrag_.reset();
  shell_.RepaintChartArea();
}

int OverviewFeature::OverviewZoomCommand() {
  EditorState& s = shell_.state();
  EndZoomPending(shell_);
  s.preferences.overviewZoom =
      ShowOverviewZoomDialog(shell_, &chartView_, s.preferences.overviewZoom, [this](int zoom) {
        shell_.state().preferences.overviewZoom = zoom;
        Repaint();
      });
  if (visible()) {
    shell_.RepaintChartArea();
    WarnWhenZoomEqual();
  }
  return 1;
}

int OverviewFeature::UserZoomCommand() {
  EditorState& s = shell_.state();
  EndZoomPending(shell_);
  // Only the number is stored; the main view keeps its zoom, so no repaint is needed.
  s.userZoomColumns = ShowUserZoomDialog(shell_, &chartView_, s.userZoomColumns);
  return 1;
}

}  // namespace editor
