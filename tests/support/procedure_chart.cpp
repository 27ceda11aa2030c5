/*
 * Fills a chart with one fixed row of symbols, their texts and a note, and keeps each symbol's
 * slot for the accessors.
 */
#include "support/procedure_chart.h"

#include "model/notes.h"
#include "model/text_placement.h"
#include "model/text_store.h"

namespace testing_support {

void ProcedureChart::Build() {
  model::Chart& c = chart();
  c.header.ProcessName = "ORDER HANDLING";
  c.header.ChartDate = "01/02/2027";
  c.path = "/charts/order.dv6";
  // The slots returned here are needed below, so the symbols must be placed before their texts and
  // note are written.
  label_ = builder_.RowElement(model::kLabel, kLabelColumn, kRow);
  builder_.Line(model::kSolidLine, 4, kRow, 12, kRow);
  originate_ = builder_.Symbol(model::kOriginate, kOriginateColumn, kRow);
  transport_ = builder_.Symbol(model::kTransport, kTransportColumn, kRow);
  inspect_ = builder_.Symbol(model::kInspect, kInspectColumn, kRow);
  model::SetSymbolText(c, model::kLabel, label_, {{"APPLICATION", 0}}, model::kPlaceLeftBelow);
  model::SetSymbolText(c, model::kOriginate, originate_,
                       {{"FILL IN", 0}, {"BY: CLERK", 0}, {"WHERE: OFFICE", 0}},
                       model::kPlaceLeftBelow);
  model::SetSymbolText(c, model::kTransport, transport_, {{"TO DESK", 0}}, model::kPlaceLeftBelow);
  model::SetSymbolText(c, model::kInspect, inspect_, {{"CHECK", 0}}, model::kPlaceLeftBelow);
  // Only the last field is filled; the double bar in it parts the two lines of the action.
  model::WriteNoteFields(c, 1, originate_, {"", "", "", "", "", "  Fill in the form||Sign it"});
}

}  // namespace testing_support
