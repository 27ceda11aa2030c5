/*
 * Keeps ellipse images in a map of the calling thread, keyed by everything that affects their
 * pixels, and draws one on a miss. The reference handed out points into the map, so it holds only
 * until a later call on that thread finds the map full and clears it.
 */
#include "platform/qt/ellipse_sprites.h"

#include <QPainter>
#include <map>
#include <tuple>

namespace platform {
namespace {

// A zoom shows a few sizes in a few colours; a cache that grows past this is started afresh.
constexpr std::size_t kMostSprites = 512;

using SpriteKey = std::tuple<int, int, std::uint32_t, std::uint32_t, bool>;

std::uint32_t Packed(Rgb c) { return (std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) | c.b; }

QImage DrawSprite(int width, int height, Rgb pen, const Brush& brush) {
  QImage sprite(width, height, QImage::Format_ARGB32_Premultiplied);
  sprite.fill(Qt::transparent);
  QPainter painter(&sprite);
  painter.setRenderHint(QPainter::Antialiasing);
  QPen outline(QColor(pen.r, pen.g, pen.b));
  outline.setWidth(0);
  painter.setPen(outline);
  painter.setBrush(brush.hollow ? QBrush(Qt::NoBrush)
                                : QBrush(QColor(brush.colour.r, brush.colour.g, brush.colour.b)));
  // A box 10 pixels wide gets an outline from 0.5 to 9.5, so the one-pixel pen covers exactly 0 to
  // 10.
  painter.drawEllipse(QRectF(0.5, 0.5, width - 1, height - 1));
  return sprite;
}

}  // namespace

const QImage& SmoothEllipseSprite(int width, int height, Rgb pen, const Brush& brush) {
  thread_local std::map<SpriteKey, QImage> sprites;
  const SpriteKey key{width, height, Packed(pen), Packed(brush.colour), brush.hollow};
  const auto found = sprites.find(key);
  if (found != sprites.end()) return found->second;
  // Cleared before the insertion, so the new image's reference stays valid.
  if (sprites.size() >= kMostSprites) sprites.clear();
  return sprites.emplace(key, DrawSprite(width, height, pen, brush)).first->second;
}

}  // namespace platform
