/*
 * Lays out two separate items on one chart, a timed row 5 and a lone Handle on row 10, for tests
 * of reports that add up times. Build places each element through the builder, keeps the slot it
 * returns, and uses that slot to attach text and note, so placing comes first. Both constructors
 * run it, so a chart handed in is filled like the builder's own.
 */
#include "support/timed_chart.h"

#include "model/notes.h"
#include "model/text_placement.h"
#include "model/text_store.h"

namespace testing_support {

void SetNote(model::Chart& chart, int table, int slot, int field, const std::string& value,
             int field2, const std::string& value2) {
  // Starts from fresh fields, so nothing of an earlier note is read or merged; a negative field2
  // leaves the second pair out.
  model::NoteFields fields;
  fields[field] = value;
  if (field2 >= 0) fields[field2] = value2;
  model::WriteNoteFields(chart, table, slot, fields);
}

void TimedChart::Build() {
  model::Chart& c = chart();
  const auto text = [&c](int kind, int slot, std::vector<model::TypedLine> lines) {
    model::SetSymbolText(c, kind, slot, lines, model::kPlaceLeftBelow);
  };
  label = builder_.RowElement(model::kLabel, 1, 5);
  builder_.Line(model::kSolidLine, 4, 5, 13, 5);
  originate = builder_.Symbol(model::kOriginate, 5, 5);
  transport = builder_.Symbol(model::kTransport, 7, 5);
  inspect = builder_.Symbol(model::kInspect, 9, 5);
  delay = builder_.Symbol(model::kStoreDelay, 11, 5);
  destroy = builder_.Symbol(model::kDestroy, 13, 5);
  text(model::kLabel, label, {{"Invoice", 0}});
  text(model::kOriginate, originate, {{"Fill in form", 0}, {"BY: Clerk", 0}, {"WHERE: Desk", 0}});
  text(model::kTransport, transport, {{"To the office", 0}});
  text(model::kInspect, inspect, {{"Check", 0}});
  text(model::kStoreDelay, delay, {{"Wait for approval", 0}});
  text(model::kDestroy, destroy, {{"Shred", 0}});
  SetNote(c, 3, label, 2, "12|copies");
  SetNote(c, 1, originate, 2, "2M");
  SetNote(c, 1, transport, 3, "30", 4, "12");
  SetNote(c, 1, inspect, 2, "1.5H");
  SetNote(c, 1, delay, 2, "0.5D");

  secondLabel = builder_.RowElement(model::kLabel, 1, 10);
  builder_.Line(model::kSolidLine, 4, 10, 7, 10);
  secondHandle = builder_.Symbol(model::kHandle, 5, 10);
  text(model::kLabel, secondLabel, {{"Copy", 0}});
  text(model::kHandle, secondHandle, {{"File it", 0}});
  SetNote(c, 1, secondHandle, 2, "10M");
  // Reset after the last edit, so a test starts with a chart that counts as unmodified.
  c.ModifiedCount = 0;
}

}  // namespace testing_support
