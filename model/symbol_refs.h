#pragma once
// The fields every symbol record has, found by table (1, 2 or 3) and slot: where its text and
// note references live, and its attribute byte.
#include <cstdint>

namespace model {

struct Chart;

struct SymbolRefs {
  std::int16_t* textRef = nullptr;
  std::int16_t* noteRef = nullptr;
  explicit operator bool() const { return textRef != nullptr; }
};

// The references of the record at `slot` of `table` (1, 2 or 3); empty when the table is not
// one of the three or the slot is not a record slot (1 to capacity - 2).
SymbolRefs SymbolRefsAt(Chart& chart, int table, int slot);
// The same for a kind, through the table that holds the kind.
SymbolRefs SymbolRefsOfKind(Chart& chart, int kind, int slot);

// The references as values; -1 when there is no such record.
int TextRefAt(const Chart& chart, int table, int slot);
int NoteRefAt(const Chart& chart, int table, int slot);
int TextRefOfKind(const Chart& chart, int kind, int slot);
int NoteRefOfKind(const Chart& chart, int kind, int slot);

// Whether the slot of the table holds a record in use.
bool SymbolInUse(const Chart& chart, int table, int slot);
// The attribute byte of the record in use in the slot; null when there is none.
std::uint8_t* AttrInUse(Chart& chart, int table, int slot);
const std::uint8_t* AttrInUse(const Chart& chart, int table, int slot);

}  // namespace model
