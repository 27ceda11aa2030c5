#pragma once
// The mouse buttons the chart view reports.

namespace gui {

enum class MouseButton { kLeft, kRight, kMiddle };

}  // namespace gui
