#pragma once
// Loading a chart file into the editor's chart. The loader replaces the whole chart state;
// what the editor attached to it (the text measure of its vector font) stays attached.
#include <string>

#include "model/chart.h"
#include "model/chart_loader.h"

namespace editor {

inline int LoadIntoEditor(model::Chart& chart, const std::string& path, bool keepView = false) {
  const model::TextWidthMeasure* measure = chart.measure;
  const int result = model::LoadChart(chart, path, keepView);
  chart.measure = measure;
  return result;
}

}  // namespace editor
