/*
 * Turns mouse input on a small child widget into moves, resizes and frame drags, and paints the
 * widget from a stored image. A left press picks a grip, mouse moves act on that grip, and the
 * release clears it. Moving and sizing change the widget at once, while a frame drag changes just
 * an offset, which frameDragged reports at the end. Repaint refills the image and drops a running
 * frame drag without reporting it.
 */
#include "editor/overview/overview_window.h"

#include <QMouseEvent>
#include <QPainter>

namespace editor {
namespace {

constexpr int kSizeCorner = 12;
constexpr int kMinWidth = 200;
constexpr int kMinHeight = 100;

bool Contains(const platform::Rect& r, QPoint at) {
  return r.right > r.left && at.x() >= r.left && at.x() < r.right && at.y() >= r.top &&
         at.y() < r.bottom;
}

}  // namespace

OverviewWindow::OverviewWindow(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("BirdsEyeView"));
  setFocusPolicy(Qt::NoFocus);
  setMouseTracking(true);
  // Qt does not clear the background with this attribute, so paintEvent has to cover the widget
  // itself; caption, picture and border do so while picture_ has the size from chartSize().
  setAttribute(Qt::WA_OpaquePaintEvent);
  setCursor(Qt::OpenHandCursor);
}

QSize OverviewWindow::chartSize() const {
  // The border takes one pixel at the left, right and bottom: a 200 by 100 window gives 198 by 81.
  // The floor of 1 keeps the picture from becoming a null image.
  return QSize(std::max(width() - 2, 1), std::max(height() - kCaptionHeight - 1, 1));
}

void OverviewWindow::Repaint(const std::function<void(QImage&)>& paint) {
  const QSize size = chartSize();
  if (picture_.size() != size) picture_ = QImage(size, QImage::Format_RGB32);
  picture_.fill(Qt::white);
  paint(picture_);
  dragging_ = false;
  // Letting go of a frame grip keeps the later button release from reporting the dropped drag. A
  // move or size grip stays, so a repaint does not interrupt it.
  grip_ = grip_ == Grip::Frame ? Grip::None : grip_;
  update();
}

void OverviewWindow::SetCaption(const QString& caption) {
  if (caption_ == caption) return;
  caption_ = caption;
  update();
}

void OverviewWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect caption(0, 0, width(), kCaptionHeight);
  painter.fillRect(caption, palette().color(QPalette::Active, QPalette::Highlight));
  painter.setPen(palette().color(QPalette::Active, QPalette::HighlightedText));
  painter.drawText(caption.adjusted(6, 0, -6, 0), Qt::AlignVCenter | Qt::AlignLeft, caption_);
  painter.drawImage(1, kCaptionHeight, picture_);
  painter.setPen(QColor(80, 80, 80));
  painter.drawRect(0, 0, width() - 1, height() - 1);
  // The size corner: three short diagonal strokes.
  for (int i = 3; i <= 9; i += 3) {
    painter.drawLine(width() - 2, height() - 2 - i, width() - 2 - i, height() - 2);
  }
  if (dragging_) {
    // The dragged frame inverts what lies under it, as the outline of the frame to come.
    painter.setClipRect(QRect(QPoint(1, kCaptionHeight), chartSize()));
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(QPoint(frame_.left + 1, frame_.top + kCaptionHeight) + dragOffset_,
                           QSize(frame_.right - frame_.left, frame_.bottom - frame_.top)));
  }
}

bool OverviewWindow::InSizeCorner(QPoint at) const {
  return at.x() >= width() - kSizeCorner && at.y() >= height() - kSizeCorner;
}

void OverviewWindow::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPoint at = event->position().toPoint();
  pressGeometry_ = geometry();
  // The corner lies over the picture, so it is tested first and wins over a frame reaching into
  // it.
  if (InSizeCorner(at)) {
    grip_ = Grip::Size;
    pressAt_ = mapToParent(at);
  } else if (at.y() < kCaptionHeight) {
    grip_ = Grip::Move;
    // Parent coordinates stay fixed while the window moves under the pointer; its own coordinates
    // would shift with it.
    pressAt_ = mapToParent(at);
  } else if (Contains(frame_, at - QPoint(1, kCaptionHeight))) {
    grip_ = Grip::Frame;
    dragging_ = true;
    pressAt_ = at;
    dragOffset_ = {};
    update();
  }
}

void OverviewWindow::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  switch (grip_) {
    case Grip::None:
      setCursor(InSizeCorner(at)              ? Qt::SizeFDiagCursor
                : at.y() < kCaptionHeight     ? Qt::SizeAllCursor
                                              : Qt::OpenHandCursor);
      return;
    case Grip::Move: {
      const QPoint moved = mapToParent(at) - pressAt_;
      move(pressGeometry_.topLeft() + moved);
      return;
    }
    case Grip::Size: {
      const QPoint moved = mapToParent(at) - pressAt_;
      // Counted from the size at the press: 300 wide and dragged 150 to the left would be 150, so
      // it stops at 200.
      resize(std::max(pressGeometry_.width() + moved.x(), kMinWidth),
             std::max(pressGeometry_.height() + moved.y(), kMinHeight));
      return;
    }
    case Grip::Frame:
      dragOffset_ = at - pressAt_;
      update();
      return;
  }
}

void OverviewWindow::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const Grip grip = grip_;
  // Cleared before the signal goes out, so a leave event that follows cannot report the same drag
  // again.
  grip_ = Grip::None;
  if (grip == Grip::Frame) EndFrameDrag();
}

// Leaving the window in the middle of a drag ends it where the pointer left.
void OverviewWindow::leaveEvent(QEvent*) {
  if (grip_ != Grip::Frame) return;
  grip_ = Grip::None;
  EndFrameDrag();
}

void OverviewWindow::EndFrameDrag() {
  dragging_ = false;
  update();
  // Copied and cleared first, so that slots find the drag already over. A press without movement
  // reports (0, 0).
  const QPoint moved = dragOffset_;
  dragOffset_ = {};
  emit frameDragged(moved.x(), moved.y());
}

void OverviewWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  emit placeChanged();
}

void OverviewWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  emit placeChanged();
}

}  // namespace editor
