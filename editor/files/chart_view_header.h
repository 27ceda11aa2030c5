#pragma once
// The chart header keeps the view a chart was last shown with (zoom and top-left cell); the
// editor keeps the live view in its state and stores it in the header before a save, and
// before a load that may keep it.
#include <cstdint>

#include "editor/shell/editor_state.h"
#include "model/chart.h"

namespace editor {

inline void StoreViewInHeader(const EditorState& s, model::Chart& chart) {
  chart.header.ColumnsAcross = static_cast<std::int16_t>(s.view.ColumnsAcross);
  chart.header.zoomCommand = static_cast<std::int16_t>(s.zoomCommand);
  chart.header.ViewOriginColumn = static_cast<std::int16_t>(s.view.ViewOrigin.column);
  chart.header.ViewOriginRow = static_cast<std::int16_t>(s.view.ViewOrigin.row);
}

}  // namespace editor
