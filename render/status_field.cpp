/*
 * Shows and blanks a one-line text at a fixed place in the window, keeping the text in the
 * StatusField as well as drawing it.
 */
#include "render/status_field.h"

#include "render/pens.h"

namespace render {

platform::Rect StatusFieldBox(int clientWidth) {
  return {kStatusFieldLeft, 1, clientWidth - 1, 26};
}

void ShowStatus(Canvas& canvas, StatusField& field, int clientWidth, std::string_view text) {
  // A disabled field keeps its old text too, not just its old picture.
  if (!field.enabled) return;
  field.text = std::string(text);
  const platform::Brush fill = canvas.brush();
  canvas.SetPen(kDarkGreyPen);
  canvas.SetBrush(kWhiteBrush);
  platform::Surface& surface = canvas.surface();
  surface.Rectangle({kStatusFieldLeft, 1, clientWidth - 1, 25});
  canvas.SetBrush(fill);
  surface.SetFont(platform::FontSpec{});
  surface.SetTextColour(platform::kBlack);
  surface.DrawText(kStatusFieldLeft + 2, 5, text);
}

void ClearStatus(Canvas& canvas, StatusField& field, int clientWidth) {
  field.text.clear();
  const platform::Rect box = StatusFieldBox(clientWidth);
  // A client area too narrow for the field leaves an empty or reversed box, which is not filled.
  if (box.right > box.left) canvas.surface().FillRect(box, platform::kWhite);
}

}  // namespace render
