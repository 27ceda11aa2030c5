/*
 * Keeps the chart view's pixels, scroll bars and pointer input in step with the shared view state.
 * Full and partial repaints run through PaintImage, which draws the chart into the image, moves
 * the thumbs and emits painted; small changes such as button states go through DrawOnView. Both
 * first call UpdateClientSize, which copies the viewport size into the view and replaces an image
 * that no longer fits. Scroll bar actions change the view first, then repaint, then emit
 * viewScrolled, so receivers find an image that matches the new position. Mouse events are
 * converted to viewport pixels and cells and passed to the handler, if one is set.
 */
#include "gui/chart_widget.h"

#include <QCoreApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include "platform/qt/qt_surface.h"
#include "render/status_field.h"
#include "render/tool_bar.h"

namespace gui {
namespace {

constexpr int kScrollRange = 100;

// Buttons other than right and middle, such as the side buttons of a mouse, are reported as left.
MouseButton ButtonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::RightButton: return MouseButton::kRight;
    case Qt::MiddleButton: return MouseButton::kMiddle;
    default: return MouseButton::kLeft;
  }
}

Qt::MouseButton QtButton(MouseButton button) {
  switch (button) {
    case MouseButton::kRight: return Qt::RightButton;
    case MouseButton::kMiddle: return Qt::MiddleButton;
    default: return Qt::LeftButton;
  }
}

// The check for x >= 0 is needed because integer division rounds toward zero: x = -1 would
// otherwise give button 0 and count as a hit.
bool OnToolButton(int x, int y) {
  return y <= render::kToolBarHeight && x >= 0 &&
         x / render::kToolButtonPitch < render::kToolButtons;
}

}  // namespace

ChartWidget::ChartWidget(model::Chart& chart, render::ViewState& view, render::RenderState& state,
                         const render::VectorFont& font, ChartViewKind kind, QWidget* parent)
    : QAbstractScrollArea(parent), chart_(chart), view_(view), state_(state), font_(font),
      kind_(kind) {
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Tells Qt not to clear the viewport before a paint event, which holds because paintEvent covers
  // the whole exposed rectangle with the image.
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  // Without tracking, Qt sends move events only while a button is held, and the handler would miss
  // plain pointer movement.
  viewport()->setMouseTracking(true);
  for (render::ScrollAxis axis : {render::ScrollAxis::Horizontal, render::ScrollAxis::Vertical}) {
    QScrollBar* bar = BarOf(axis);
    bar->setRange(0, kScrollRange);
    bar->setSingleStep(1);
    bar->setPageStep(10);
    connect(bar, &QScrollBar::actionTriggered, this,
            [this, axis](int action) { OnScrollAction(axis, action); });
    connect(bar, &QScrollBar::sliderReleased, this, [this, axis] { OnThumbReleased(axis); });
  }
  // paint_ stores pointers to this widget's own members and to the chart's link list, so later
  // changes to them show at the next paint without being passed on again.
  if (kind == ChartViewKind::Editor) {
    paint_.toolBar = &toolBar_;
    paint_.status = &status_;
    paint_.options.linkList = &chart.text.links;
    paint_.options.connectorTexts = &connectorTexts_;
  } else {
    // The viewer has no tool bar band, so the chart begins at client row 0; the disabled status
    // field makes ShowStatus return at once.
    view_.chartTop = 0;
    status_.enabled = false;
  }
  UpdateClientSize();
}

QScrollBar* ChartWidget::BarOf(render::ScrollAxis axis) const {
  return axis == render::ScrollAxis::Horizontal ? horizontalScrollBar() : verticalScrollBar();
}

void ChartWidget::UpdateClientSize() {
  const QSize size = viewport()->size();
  view_.clientWidth = size.width();
  view_.clientHeight = size.height();
  // The image is replaced only when size or density changed, since a new image loses everything
  // drawn so far. At a ratio of 1.5 an 800 by 600 viewport gets 1200 by 900 pixels, and with the
  // ratio set on the image, drawing still uses viewport coordinates.
  if (!ImageFitsViewport()) {
    const qreal ratio = viewport()->devicePixelRatioF();
    image_ = QImage((QSizeF(size) * ratio).toSize(), QImage::Format_RGB32);
    image_.setDevicePixelRatio(ratio);
    image_.fill(Qt::white);
  }
}

// The backing image has a pixel for every device pixel of the viewport.
bool ChartWidget::ImageFitsViewport() const {
  const qreal ratio = viewport()->devicePixelRatioF();
  return image_.devicePixelRatio() == ratio &&
         image_.size() == (QSizeF(viewport()->size()) * ratio).toSize();
}

// A null area means the whole view: no clip is set and an empty rectangle goes to the chart
// painter.
void ChartWidget::PaintImage(const QRect& area) {
  UpdateClientSize();
  // A viewport without width or height gives a null image, on which a painter cannot work; in that
  // case the thumbs stay put and painted is not emitted.
  if (image_.isNull()) return;
  {
    // The inner block ends the painter before painted is emitted, so that receivers can read the
    // image while nothing is drawing on it.
    QPainter painter(&image_);
    if (!area.isNull()) painter.setClipRect(area);
    platform::QtSurface surface(painter, false, &image_);
    surface.SetAntialiased(true);
    render::Canvas canvas(surface, state_);
    // The right and bottom edges are computed as start plus size because QRect::right() and
    // bottom() lie one less: top 40 with height 560 gives 600 here, where bottom() would return
    // 599.
    paint_.invalid = area.isNull() ? platform::Rect{}
                                   : platform::Rect{area.left(), area.top(),
                                                    area.left() + area.width(),
                                                    area.top() + area.height()};
    render::PaintChartView(canvas, font_, chart_, view_, paint_);
  }
  MoveThumbs();
  emit painted();
}

void ChartWidget::Repaint(const QRect& area) {
  PaintImage(area);
  if (area.isNull()) {
    viewport()->update();
  } else {
    viewport()->update(area);
  }
}

void ChartWidget::RepaintWindow() { Repaint(QRect()); }

void ChartWidget::RepaintChartArea() {
  UpdateClientSize();
  const int top = view_.chartTop;
  // A band taller than the window would make the height negative, so it is held at 0.
  Repaint(QRect(0, top, view_.clientWidth, std::max(view_.clientHeight - top, 0)));
}

void ChartWidget::RedrawToolBar() {
  if (kind_ != ChartViewKind::Editor) return;
  DrawOnView([this](render::Canvas& canvas) {
    render::DrawToolBar(canvas, toolBar_, status_, view_.clientWidth);
  });
}

// The callback runs synchronously, or not at all when the image is null. Callers that need a
// result therefore set a default before the call, as ToolBarPress does with 0.
void ChartWidget::DrawOnView(const std::function<void(render::Canvas&)>& draw) {
  UpdateClientSize();
  if (image_.isNull()) return;
  {
    QPainter painter(&image_);
    platform::QtSurface surface(painter, false, &image_);
    surface.SetAntialiased(true);
    render::Canvas canvas(surface, state_);
    draw(canvas);
  }
  viewport()->update();
}

void ChartWidget::ShowStatus(std::string_view text) {
  if (!status_.enabled) return;
  DrawOnView([&](render::Canvas& canvas) {
    if (text.empty()) {
      render::ClearStatus(canvas, status_, view_.clientWidth);
    } else {
      render::ShowStatus(canvas, status_, view_.clientWidth, text);
    }
  });
}

void ChartWidget::PressToolButton(int button) {
  DrawOnView([&](render::Canvas& canvas) { render::PressToolButton(canvas, toolBar_, button); });
}

void ChartWidget::RaiseToolButton(int button) {
  DrawOnView([&](render::Canvas& canvas) { render::RaiseToolButton(canvas, button); });
}

void ChartWidget::ReleaseToolButton(int button) {
  DrawOnView([&](render::Canvas& canvas) { render::ReleaseToolButton(canvas, toolBar_, button); });
}

void ChartWidget::ShowCurrentToolButton(int button) {
  if (kind_ != ChartViewKind::Editor) return;
  // Tells whether the callback ran; if it did not, the button must be stored here or the choice
  // would be lost.
  bool drawn = false;
  DrawOnView([&](render::Canvas& canvas) {
    render::ShowCurrentToolButton(canvas, toolBar_, button);
    drawn = true;
  });
  if (!drawn) toolBar_.current = button;  // the view has no pixels yet: its first paint shows it
}

void ChartWidget::ReleaseToolButtons() {
  DrawOnView([&](render::Canvas& canvas) { render::ReleaseToolButtons(canvas, toolBar_); });
}

// Returns 0 as well when the view has no pixels and nothing could be pressed.
int ChartWidget::ToolBarPress(int x, int y) {
  int value = 0;
  DrawOnView([&](render::Canvas& canvas) { value = render::ToolBarPress(canvas, toolBar_, x, y); });
  return value;
}

int ChartWidget::ToolBarRelease(int x, int y, int& button) {
  int value = 0;
  DrawOnView([&](render::Canvas& canvas) {
    value = render::ToolBarRelease(canvas, toolBar_, x, y, button);
  });
  return value;
}

// QCursor works in screen coordinates and the view geometry in viewport pixels, hence the mapping
// in both directions.
void ChartWidget::SnapPointerToCell() {
  const QPoint at = viewport()->mapFromGlobal(QCursor::pos());
  const render::PixelPoint to = render::SnapToCellCentre(view_, at.x(), at.y());
  QCursor::setPos(viewport()->mapToGlobal(QPoint(to.x, to.y)));
}

void ChartWidget::MovePointerByCells(int dx, int dy) {
  const QPoint at = viewport()->mapFromGlobal(QCursor::pos());
  const render::PixelPoint to = render::PointerMoveTarget(view_, at.x(), at.y(), dx, dy);
  QCursor::setPos(viewport()->mapToGlobal(QPoint(to.x, to.y)));
}

// Sends a press to the viewport, so a keyboard click takes the same path through mousePressEvent
// as a real one. sendEvent returns after the handler has run, which is why the event can live on
// the stack. No release is sent.
void ChartWidget::ClickAtPointer(MouseButton button) {
  const QPoint global = QCursor::pos();
  const QPoint local = viewport()->mapFromGlobal(global);
  const Qt::MouseButton qtButton = QtButton(button);
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(local), QPointF(global), qtButton, qtButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(viewport(), &press);
}

bool ChartWidget::ScrollView(int columns, int rows) {
  if (!render::ScrollBy(view_, chart_, columns, rows)) return false;
  RepaintChartArea();
  if (columns != 0) emit viewScrolled(render::ScrollAxis::Horizontal);
  if (rows != 0) emit viewScrolled(render::ScrollAxis::Vertical);
  return true;
}

// setValue does not trigger actionTriggered, so moving the thumbs from a paint does not start
// another scroll.
void ChartWidget::MoveThumbs() {
  horizontalScrollBar()->setValue(view_.scrollPosH);
  verticalScrollBar()->setValue(view_.scrollPosV);
}

// Qt emits actionTriggered after it has moved the slider position but before it takes that
// position over as the value. Writing the view's own position back here replaces Qt's step, so the
// thumb follows what the view did, even when it could not move.
void ChartWidget::OnScrollAction(render::ScrollAxis axis, int action) {
  render::ScrollAction step;
  switch (action) {
    case QAbstractSlider::SliderSingleStepSub: step = render::ScrollAction::LineBack; break;
    case QAbstractSlider::SliderSingleStepAdd: step = render::ScrollAction::LineForward; break;
    case QAbstractSlider::SliderPageStepSub: step = render::ScrollAction::PageBack; break;
    case QAbstractSlider::SliderPageStepAdd: step = render::ScrollAction::PageForward; break;
    case QAbstractSlider::SliderMove: return;  // the thumb moves; the view follows on release
    // Other actions, such as a jump to either end, leave the view alone; the position is put back
    // so that the thumb does not move either.
    default:
      BarOf(axis)->setSliderPosition(axis == render::ScrollAxis::Horizontal ? view_.scrollPosH
                                                                            : view_.scrollPosV);
      return;
  }
  const bool moved = render::ApplyScrollAction(view_, chart_, axis, step);
  BarOf(axis)->setSliderPosition(axis == render::ScrollAxis::Horizontal ? view_.scrollPosH
                                                                        : view_.scrollPosV);
  if (!moved) return;
  RepaintChartArea();
  emit viewScrolled(axis);
}

void ChartWidget::OnThumbReleased(render::ScrollAxis axis) {
  const bool moved = render::ApplyScrollAction(view_, chart_, axis,
                                               render::ScrollAction::ThumbReleased,
                                               BarOf(axis)->sliderPosition());
  if (!moved) return;
  RepaintChartArea();
  emit viewScrolled(axis);
}

void ChartWidget::paintEvent(QPaintEvent* event) {
  // Covers a change that came without a repaint, such as a new screen density. PaintImage is used
  // and not Repaint, because Repaint would request another update from inside the paint event.
  if (!ImageFitsViewport()) PaintImage(QRect());
  const QRectF area(event->rect());
  const qreal ratio = image_.devicePixelRatio();
  QPainter painter(viewport());
  // The source rectangle is in image pixels and the target in viewport units: at a ratio of 1.5,
  // the exposed area at (10, 20) sized 100 by 40 is taken from (15, 30) sized 150 by 60.
  painter.drawImage(area, image_, QRectF(area.topLeft() * ratio, area.size() * ratio));
}

void ChartWidget::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  RepaintWindow();
}

void ChartWidget::mousePressEvent(QMouseEvent* event) {
  if (!handler_) return;
  const QPoint at = event->position().toPoint();
  ChartPress press;
  press.x = at.x();
  press.y = at.y();
  press.button = ButtonOf(event->button());
  press.onToolBar = kind_ == ChartViewKind::Editor && OnToolButton(press.x, press.y);
  render::CellPoint cell;
  // The cell stays empty when PointToCell refuses the point, which is how the handler tells a
  // press outside the grid from one on a cell.
  if (render::PointToCell(view_, press.x, press.y, cell)) press.cell = cell;
  handler_->Pressed(press);
}

void ChartWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (!handler_) return;
  const QPoint at = event->position().toPoint();
  handler_->Released(at.x(), at.y(), ButtonOf(event->button()));
}

void ChartWidget::mouseMoveEvent(QMouseEvent* event) {
  if (!handler_) return;
  const QPoint at = event->position().toPoint();
  // A move event has no button of its own, so the held buttons are tested instead.
  handler_->Moved(at.x(), at.y(), event->buttons().testFlag(Qt::LeftButton));
}

}  // namespace gui
