#pragma once
// The overview window: a small window inside the chart window, with a caption bar to move it
// by and a corner to size it by, that shows a second view of the chart. What it shows and
// what a drag in it does belong to its owner (OverviewFeature); the window keeps the picture,
// draws the inverted outline of a frame being dragged, and reports the drag.
#include <QImage>
#include <QWidget>
#include <functional>

#include "platform/surface.h"

namespace editor {

class OverviewWindow final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kCaptionHeight = 18;

  explicit OverviewWindow(QWidget* parent);

  // The chart area below the caption bar, in window pixels.
  QSize chartSize() const;
  // Paints the chart area anew: `paint` draws into the picture, whose top-left is the chart
  // area's. Ends a frame drag.
  void Repaint(const std::function<void(QImage&)>& paint);
  // The main view's frame in the picture, which a drag moves; none when empty.
  void SetFrame(platform::Rect frame) { frame_ = frame; }
  void SetCaption(const QString& caption);
  QString caption() const { return caption_; }
  bool dragging() const { return dragging_; }
  // The picture as last painted, frame included.
  const QImage& picture() const { return picture_; }

 signals:
  // A frame drag ended (button released, or the pointer left the window), by (dx, dy) pixels.
  void frameDragged(int dx, int dy);
  // The window moved or changed its size.
  void placeChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  enum class Grip { None, Move, Size, Frame };
  bool InSizeCorner(QPoint at) const;
  void EndFrameDrag();

  QImage picture_;
  QString caption_;
  platform::Rect frame_;
  Grip grip_ = Grip::None;
  bool dragging_ = false;
  QPoint pressAt_;      // in parent coordinates for moving and sizing, else window pixels
  QRect pressGeometry_;
  QPoint dragOffset_;   // how far the frame was dragged
};

}  // namespace editor
