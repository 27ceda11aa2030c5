#pragma once
// The one-line status field at the right of the tool bar band.
#include <string>
#include <string_view>

#include "platform/surface.h"
#include "render/canvas.h"

namespace render {

inline constexpr int kStatusFieldLeft = 668;

struct StatusField {
  bool enabled = true;  // off where the window has no status field
  std::string text;     // what it shows, Windows-1252
};

// The field's box in a client area `clientWidth` wide: (668, 1) to (clientWidth - 1, 26).
platform::Rect StatusFieldBox(int clientWidth);

// Shows `text` in the platform's default font inside a dark grey outline, when enabled.
void ShowStatus(Canvas& canvas, StatusField& field, int clientWidth,
                std::string_view text);
// Blanks the field.
void ClearStatus(Canvas& canvas, StatusField& field, int clientWidth);

}  // namespace render
