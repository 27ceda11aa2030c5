/*
 * Builds one cursor per tool number in advance, so that a change of tool needs only a lookup. Load
 * tries three sources in order: the tool bar picture, a letter, then a system shape. The first two
 * are painted into a transparent image with the same cross, so their hot spots agree. QPixmap and
 * QCursor need a running Qt GUI application, so Load must not be called before there is one.
 */
#include "editor/shell/tool_cursors.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <utility>

#include "editor/shell/editor_state.h"
#include "platform/qt/qt_surface.h"
#include "render/canvas.h"
#include "render/render_state.h"
#include "render/tool_bar.h"
#include "render/tool_pictures.h"

namespace editor {
namespace {

constexpr int kCursorSize = 32;
constexpr int kHotSpot = 5;
// The cross ends at 10, twice the hot spot, so a picture starting at 11 lies below and to the
// right of it and leaves the point of action visible.
constexpr int kPictureLeft = 11;

// The system shape of a mode tool.
Qt::CursorShape ModeShape(int tool) {
  switch (tool) {
    case kToolZoomTarget:
    case kToolPathZoomTarget:
    case kToolBlockSelect:
    case kToolColourBySymbol:
    case kToolColourBySegment:
    case kToolColourByItem: return Qt::CrossCursor;
    // The bases plus 1 to 4 are tools 26 to 29: 26 and 28 work on rows, 27 and 29 on columns.
    case kToolRowColumnBase + 1:
    case kToolRowColumnBase + 3: return Qt::SplitVCursor;  // rows
    case kToolRowColumnBase + 2:
    case kToolRowColumnBase + 4: return Qt::SplitHCursor;  // columns
    case kToolMoveSegment: return Qt::SizeHorCursor;
    case kToolPastePlacement: return Qt::DragCopyCursor;
    case kToolLabelTrace:
    case kToolTextView: return Qt::WhatsThisCursor;
    case kToolInsertItem:
    case kToolDeleteItem:
    case kToolDeleteSegment:
    case kToolDatabasePick: return Qt::PointingHandCursor;
    default: return Qt::ArrowCursor;
  }
}

// The cursors of the path selection's picks: the hot spot's cross with a letter beside it.
char PickLetter(int tool) {
  switch (tool) {
    case kToolExclude: return 'X';
    case kToolDataPath: return 'D';
    case kToolStartSegment: return 'S';
    case kToolEndSegment: return 'E';
    default: return 0;
  }
}

// The hot spot: a black cross with a white edge, visible on either background.
void DrawHotSpot(QPainter& painter) {
  // White goes first and wide, black over it and thin; in the other order the white would cover
  // the black.
  for (const auto& [colour, width] : {std::pair{Qt::white, 3}, std::pair{Qt::black, 1}}) {
    painter.setPen(QPen(colour, width));
    painter.drawLine(0, kHotSpot, 2 * kHotSpot, kHotSpot);
    painter.drawLine(kHotSpot, 0, kHotSpot, 2 * kHotSpot);
  }
}

QCursor LetterCursor(char letter) {
  QImage image(kCursorSize, kCursorSize, QImage::Format_ARGB32);
  // A new QImage holds undefined pixels, so it has to be cleared before anything is drawn.
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();
    font.setPixelSize(14);
    font.setBold(true);
    painter.setFont(font);
    const QRect box(kPictureLeft, kPictureLeft, 16, 16);
    painter.fillRect(box, Qt::white);
    painter.setPen(QColor(0, 0, 160));
    // A one-pixel outline reaches one pixel beyond the width and height given, so both are reduced
    // by one to stay on the white box.
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    painter.drawText(box, Qt::AlignCenter, QString(QChar(letter)));
    DrawHotSpot(painter);
  }
  // The block above has ended the painter by now, so the image is finished before it is copied.
  return QCursor(QPixmap::fromImage(image), kHotSpot, kHotSpot);
}

QCursor PictureCursor(int button, render::RenderState& state) {
  QImage image(kCursorSize, kCursorSize, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    const int size = render::kToolPictureSize;
    painter.fillRect(kPictureLeft, kPictureLeft, size, size, Qt::white);
    painter.setPen(QColor(128, 128, 128));
    painter.drawRect(kPictureLeft, kPictureLeft, size - 1, size - 1);
    {
      // This scope ends the canvas and its surface before the cross is drawn with the painter they
      // share.
      platform::QtSurface surface(painter, false, &image);
      render::Canvas canvas(surface, state);
      render::DrawToolPicture(canvas, button, kPictureLeft, kPictureLeft);
    }
    DrawHotSpot(painter);
  }
  return QCursor(QPixmap::fromImage(image), kHotSpot, kHotSpot);
}

}  // namespace

void ToolCursors::Load(render::RenderState& state) {
  cursors_.clear();
  // The place in cursors_ is the tool number, so each pass must add exactly one cursor, unused
  // numbers included; they get the arrow from ModeShape. Skipping one would shift all later tools.
  for (int tool = 0; tool < kToolCount; ++tool) {
    const int button = render::ToolButton(tool);
    if (button >= 0) {
      cursors_.push_back(PictureCursor(button, state));
    } else if (const char letter = PickLetter(tool)) {
      cursors_.push_back(LetterCursor(letter));
    } else {
      cursors_.push_back(QCursor(ModeShape(tool)));
    }
  }
}

QCursor ToolCursors::For(int tool) const {
  // Before Load the list is empty, so this check also catches every valid tool number then.
  if (tool < 0 || tool >= static_cast<int>(cursors_.size())) return QCursor(Qt::ArrowCursor);
  return cursors_[static_cast<std::size_t>(tool)];
}

}  // namespace editor
