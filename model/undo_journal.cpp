/*
 * Turns changes to the chart into fixed-size journal records and decodes them again for undo and
 * redo. A write passes the gates for bulk edits, replay and a full journal, discards whatever had
 * been undone, then packs a code, two numbers and an 18-byte payload. MakeRecord and ReadJournal
 * choose the payload layout by the same tests on the code, so a change to one needs the same
 * change in the other. JournalCount separates the records in force from undone ones, which stay in
 * the vector until the next write cuts them off.
 */
#include "model/undo_journal.h"

#include "model/chart.h"
#include "model/undo_steps.h"

namespace model {
namespace {

// Little-endian writer and reader over the payload bytes.
class PayloadWriter {
 public:
  explicit PayloadWriter(std::array<std::uint8_t, 18>& bytes) : bytes_(bytes) {}
  PayloadWriter& Byte(std::uint8_t v) {
    bytes_[pos_++] = v;
    return *this;
  }
  // Low byte first: -2 is stored as FE FF, and PayloadReader::Int16 joins the bytes to 0xFFFE,
  // which the cast to 16 bits turns back into -2.
  PayloadWriter& Int16(int v) {
    bytes_[pos_++] = static_cast<std::uint8_t>(v & 0xFF);
    bytes_[pos_++] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
    return *this;
  }

 private:
  std::array<std::uint8_t, 18>& bytes_;
  int pos_ = 0;
};

// Keeps its own position, so values must be read in the order and widths in which they were
// written.
class PayloadReader {
 public:
  explicit PayloadReader(const std::array<std::uint8_t, 18>& bytes) : bytes_(bytes) {}
  std::uint8_t Byte() { return bytes_[pos_++]; }
  std::int16_t Int16() {
    const int low = bytes_[pos_++];
    const int high = bytes_[pos_++];
    return static_cast<std::int16_t>(low | (high << 8));
  }

 private:
  const std::array<std::uint8_t, 18>& bytes_;
  int pos_ = 0;
};

// A symbol image: kind, attr and every field of the record, its links included.
static_assert(2 + 2 * RecordLayout<Type2Symbol>::kFields.size() <= sizeof(JournalRecord::payload));
// Kind and attr take 2 bytes and each field 2 more, so 18 bytes hold at most eight fields.
static_assert(2 + 2 * RecordLayout<Type3Symbol>::kFields.size() <= sizeof(JournalRecord::payload));
template <class Symbol>
void PutImage(PayloadWriter& w, const Symbol& s) {
  w.Byte(s.kind).Byte(s.attr);
  for (const RecordField<Symbol>& field : AllFields<Symbol>()) w.Int16(s.*field.member);
}

// Walks AllFields in the same order as PutImage; that shared order is all that matches bytes to
// fields, as no names or tags are stored.
template <class Symbol>
void GetImage(PayloadReader& r, Symbol& s) {
  s.kind = r.Byte();
  s.attr = r.Byte();
  for (const RecordField<Symbol>& field : AllFields<Symbol>()) s.*field.member = r.Int16();
}

// Codes whose payload is c and d. Checked before the table digit, so "T1" and "CS" carry
// numbers rather than an image.
bool CarriesNumbers(std::string_view code) {
  return code[0] == 'V' || code[0] == 'C' || code[0] == 'T' || code[0] == 'M';
}

// A slot outside the table writes nothing, so the payload stays zero.
template <class Symbol>
void PutSlotImage(PayloadWriter& w, const SymbolTable<Symbol>& table, int slot) {
  if (slot >= 0 && slot < table.capacity()) PutImage(w, table[slot]);
}

// The image is taken from the table at the moment of the call, so a removal has to be journalled
// while the symbol is still in its slot, and an addition once it is there.
JournalRecord MakeRecord(const Chart& chart, std::string_view code, int a, int b, int c,
                         int d) {
  JournalRecord record;
  record.code = {code[0], code[1]};
  record.a = static_cast<std::int16_t>(a);
  record.b = static_cast<std::int16_t>(b);
  PayloadWriter w(record.payload);
  if (CarriesNumbers(code)) {
    w.Int16(c).Int16(d);
  } else if (code[1] == '1') {
    PutSlotImage(w, chart.Type1Table, a);
  } else if (code[1] == '2') {
    PutSlotImage(w, chart.Type2Table, a);
  } else if (code[1] == '3') {
    PutSlotImage(w, chart.Type3Table, a);
  }
  return record;
}

}  // namespace

void UndoJournal::Clear() { *this = UndoJournal{}; }

bool JournalAccepts(const Chart& chart) {
  return !chart.journal.full && !chart.journal.replaying;
}

void StopJournal(Chart& chart) {
  UndoJournal& journal = chart.journal;
  if (journal.full) return;
  // Clear resets the whole struct, full included, so the flag is set after it.
  journal.Clear();
  journal.full = true;
  chart.messages->ShowMessage(kMsgJournalFull, platform::Severity::Warning);
}

void WriteBulkJournal(Chart& chart, std::string_view code, int a, int b, int c, int d) {
  // The size test comes first because MakeRecord indexes both characters of the code.
  if (code.size() != 2 || !JournalAccepts(chart)) return;
  UndoJournal& journal = chart.journal;
  if (journal.JournalCount >= kJournalCapacity) {
    StopJournal(chart);
    return;
  }
  journal.RedoMark = 0;
  // Drops undone records: with 10 records and 3 undone, JournalCount is 7, so the new record lands
  // at index 7 and the vector ends with 8.
  journal.records.resize(journal.JournalCount);
  journal.records.push_back(MakeRecord(chart, code, a, b, c, d));
  ++journal.JournalCount;
}

void WriteJournal(Chart& chart, std::string_view code, int a, int b, int c, int d) {
  if (chart.BulkEditOn) return;
  WriteBulkJournal(chart, code, a, b, c, d);
}

int PendingLiftRecord(const Chart& chart, int table) {
  const PendingMoveState& move = chart.PendingMove;
  const int last = chart.journal.JournalCount - 1;
  if (move.mode != table || last < 0) return -1;
  const JournalEntry e = ReadJournal(chart, last);
  // Table and slot must both match, since the last record may be the removal of some other symbol.
  const bool lift = e.code[0] == 'R' && e.Table() == table && e.a == move.slot;
  return lift ? last : -1;
}

namespace {

// Puts markers of `code` (a = 0 before, a = 1 after) around the records from `first` on.
void BracketJournalRecords(Chart& chart, int first, std::string_view code) {
  UndoJournal& journal = chart.journal;
  if (chart.BulkEditOn || !JournalAccepts(chart) || first < 0 || first >= journal.JournalCount ||
      journal.JournalCount + 2 > kJournalCapacity) {
    return;
  }
  journal.RedoMark = 0;
  journal.records.resize(journal.JournalCount);
  // Inserting shifts the later records up by one. With first = 3 and JournalCount = 5, the markers
  // land at 3 and 6, the old records 3 and 4 move to 4 and 5, and the count becomes 7. Indices
  // from first on that were taken earlier are then out of date.
  journal.records.insert(journal.records.begin() + first, MakeRecord(chart, code, 0, 0, 0, 0));
  journal.records.push_back(MakeRecord(chart, code, 1, 0, 0, 0));
  journal.JournalCount = static_cast<std::int16_t>(journal.JournalCount + 2);
}

}  // namespace

void GroupJournalRecords(Chart& chart, int first) { BracketJournalRecords(chart, first, "MV"); }

void GroupJournalChanges(Chart& chart, int first) { BracketJournalRecords(chart, first, "GP"); }

JournalEntry ReadJournal(const Chart& chart, int index) {
  JournalEntry entry;
  const auto& records = chart.journal.records;
  // The bound is the vector's size, not JournalCount, because redo reads undone records that lie
  // at or beyond JournalCount.
  if (index < 0 || index >= static_cast<int>(records.size())) return entry;
  const JournalRecord& record = records[index];
  entry.code = record.code;
  entry.a = record.a;
  entry.b = record.b;
  PayloadReader r(record.payload);
  const std::string_view code(record.code.data(), 2);
  if (CarriesNumbers(code)) {
    entry.c = r.Int16();
    entry.d = r.Int16();
  } else if (code[1] == '1') {
    GetImage(r, entry.image1);
  } else if (code[1] == '2') {
    GetImage(r, entry.image2);
  } else if (code[1] == '3') {
    GetImage(r, entry.image3);
  }
  return entry;
}

void ClearJournal(Chart& chart) { chart.journal.Clear(); }

}  // namespace model
