/*
 * Turns a click on a chart cell into a colour change for a symbol, a segment or a whole item, as
 * the method in the chart header says. Each path first looks up what lies at the cell, returns
 * false when it finds nothing, and otherwise hands the model the header's current colour.
 * ColourClick picks the path, and a true result is what marks the document modified.
 */
#include "editor/colouring/colour_click.h"

#include "editor/shell/click_cell.h"
#include "editor/shell/shell.h"
#include "model/item_start.h"
#include "model/segment_group.h"
#include "model/segments.h"
#include "model/symbol_colouring.h"

namespace editor {
namespace {

bool ColourSymbolAt(Shell& shell, const ClickCell& click) {
  model::Chart& chart = shell.chart();
  model::CellHit hit;
  if (SymbolHitAt(chart, click, click.column, click.row, shell.state().currentTool, hit) == 0) {
    return false;
  }
  return model::ColourSymbol(chart, hit.kind, hit.slot, chart.header.currentSymbolColour);
}

bool ColourSegmentAt(Shell& shell, const ClickCell& click) {
  model::Chart& chart = shell.chart();
  model::PathSegment segment;
  if (model::FindSegment(chart, click.column, click.row, segment) == 0) return false;
  // The segment supplies the two columns and the click supplies the row, which makes a single
  // span.
  return model::ColourSpans(chart, {{segment.startColumn, click.row, segment.endColumn}},
                            chart.header.currentSymbolColour);
}

// The item's segments are those the flow reaches from the segment of the element that starts
// it, as the segment group's start walk lists them.
bool ColourItemAt(Shell& shell, const ClickCell& click) {
  model::Chart& chart = shell.chart();
  const int start = model::FindItemStart(chart, model::kItemStartLookup, click.column, click.row);
  const model::Type3Symbol* element = chart.Type3Table.Find(start);
  if (element == nullptr) return false;
  const std::string& workDir = shell.state().WorkDir;
  model::SegmentGroup group(chart, workDir);
  if (const model::SelectionMessage said =
          group.StartSegmentClick(element->column, element->row, false)) {
    shell.messages().ShowMessage(said.number, said.severity, platform::Buttons::Ok, said.insert);
  }
  std::vector<model::SegmentSpan> spans;
  // The walk hands over its segments through a list file in the work folder, so StartSegmentClick
  // has to run before this read. A negative result leaves the chart uncoloured.
  if (model::ReadSegmentList(workDir + std::string(model::kStartListFile), spans) < 0) {
    return false;
  }
  return model::ColourSpans(chart, spans, chart.header.currentSymbolColour);
}

}  // namespace

ToolId ColouringTool(int method) {
  switch (method) {
    case kColourBySegment: return kToolColourBySegment;
    case kColourByItem: return kToolColourByItem;
    default: return kToolColourBySymbol;
  }
}

bool ColourClick(Shell& shell, const ClickCell& click) {
  bool coloured = false;
  switch (shell.chart().header.colouringMethod) {
    case kColourBySegment: coloured = ColourSegmentAt(shell, click); break;
    case kColourByItem: coloured = ColourItemAt(shell, click); break;
    // Any value but 1 and 2 colours by symbol, the same fallback as in ColouringTool, so cursor
    // and click agree.
    default: coloured = ColourSymbolAt(shell, click); break;
  }
  if (coloured) shell.document().MarkModified();
  return coloured;
}

}  // namespace editor
