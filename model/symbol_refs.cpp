/*
 * Resolves a table number or a kind, together with a slot, to the fields the record types share,
 * so that callers need not know the record type. The kind functions turn the kind into a table
 * through KindTableMap, and the table functions pick the typed table through WithTable. References
 * can be reached in any record slot, free or not, while the attribute byte needs a record in use.
 */
#include "model/symbol_refs.h"

#include "model/chart.h"
#include "model/kinds.h"

namespace model {
namespace {

// Pointers to the two fields of a record slot, const or not as the chart is.
template <class ChartT>
auto RefFields(ChartT& chart, int table, int slot) {
  using Field = decltype(&chart.Type1Table[0].textRef);
  struct Fields {
    Field text = nullptr;
    Field note = nullptr;
  };
  return WithTable(chart, table, Fields{}, [slot](auto& records) -> Fields {
    // Only the slot's range is tested, so the references a removed record left behind can still be
    // read.
    if (!records.IsRecordSlot(slot)) return {};
    return {&records[slot].textRef, &records[slot].noteRef};
  });
}

template <class ChartT>
auto AttrField(ChartT& chart, int table, int slot) {
  using Attr = decltype(&chart.Type1Table[0].attr);
  return WithTable(chart, table, Attr{}, [slot](auto& records) -> Attr {
    // Find also wants a nonzero next, so a free slot gives null here.
    auto* record = records.Find(slot);
    return record ? &record->attr : nullptr;
  });
}

}  // namespace

SymbolRefs SymbolRefsAt(Chart& chart, int table, int slot) {
  const auto f = RefFields(chart, table, slot);
  return {f.text, f.note};
}

SymbolRefs SymbolRefsOfKind(Chart& chart, int kind, int slot) {
  return SymbolRefsAt(chart, KindTableMap(kind), slot);
}

int TextRefAt(const Chart& chart, int table, int slot) {
  const auto f = RefFields(chart, table, slot);
  return f.text ? *f.text : -1;
}

int NoteRefAt(const Chart& chart, int table, int slot) {
  const auto f = RefFields(chart, table, slot);
  return f.note ? *f.note : -1;
}

int TextRefOfKind(const Chart& chart, int kind, int slot) {
  return TextRefAt(chart, KindTableMap(kind), slot);
}

int NoteRefOfKind(const Chart& chart, int kind, int slot) {
  return NoteRefAt(chart, KindTableMap(kind), slot);
}

bool SymbolInUse(const Chart& chart, int table, int slot) {
  return AttrField(chart, table, slot) != nullptr;
}

std::uint8_t* AttrInUse(Chart& chart, int table, int slot) {
  return AttrField(chart, table, slot);
}

const std::uint8_t* AttrInUse(const Chart& chart, int table, int slot) {
  return AttrField(chart, table, slot);
}

}  // namespace model
