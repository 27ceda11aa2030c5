#include "model/text_store.h"

#include <algorithm>
#include <cstring>

#include "model/chart.h"
#include "model/record_chain.h"
#include "model/symbol_refs.h"
#include "model/text_placement.h"

namespace model {
namespace {

bool IsHiddenOrContinuation(char type) { return type == 'c' || type == 'h'; }

// Removes trailing blanks in place, leaving byte 40 (a link line's letter) as it is.
void TrimTrailingBlanks(TextRecord& line) {
  std::size_t length = line.text().size();
  while (length > 0 && line.lineText[length - 1] == ' ') line.lineText[--length] = '\0';
}

bool SameContent(const TextRecord& a, const TextRecord& b) {
  return a.dx == b.dx && a.dy == b.dy && a.lineText == b.lineText && a.lineType == b.lineType;
}

// Trims the working lines and moves the non-empty ones up, in order. Each position keeps its
// nextRec, so the rewritten text reuses the old chain from its start. Returns how many are left.
int CompactWorkingLines(TextStore& store) {
  std::vector<TextRecord> kept;
  for (TextRecord& line : store.workingLines) {
    TrimTrailingBlanks(line);
    if (!line.text().empty()) kept.push_back(line);
  }
  for (int i = 0; i < kWorkingLines; ++i) {
    TextRecord& line = store.workingLines[i];
    const std::int16_t next = line.nextRec;
    line = i < static_cast<int>(kept.size()) ? kept[i] : TextRecord{};
    line.nextRec = next;
  }
  return static_cast<int>(kept.size());
}

// Where the n lines of a text go: the first record at textRef (an appended one for a text
// without one), each later one where the line before names it, or an appended record when
// that name is -1, points outside the store or at a record this text already uses. Appended
// records are numbered from `first` on.
struct RecordPlan {
  std::vector<int> records;
  int first = 0;
  int appended = 0;
};

RecordPlan PlanTextRecords(const TextStore& store, int textRef, int n) {
  const int size = static_cast<int>(store.texts.size());
  RecordPlan plan;
  plan.first = std::max<int>(store.TextStoreNext, size);
  auto append = [&] { return plan.first + plan.appended++; };
  std::vector<int>& records = plan.records;
  records.push_back(textRef >= 0 && textRef < size ? textRef : append());
  for (int k = 0; k + 1 < n; ++k) {
    const int next = store.workingLines[k].nextRec;
    const bool reusable =
        next > 0 && next < size && std::find(records.begin(), records.end(), next) == records.end();
    records.push_back(reusable ? next : append());
  }
  return plan;
}

}  // namespace

void TextStore::Clear() { *this = TextStore{}; }

void TextStore::ClearWorkingLines() { workingLines.fill(TextRecord{}); }

void TextStore::PutText(int index, const TextRecord& record) {
  if (index < 0) return;
  if (index >= static_cast<int>(texts.size())) texts.resize(index + 1);
  texts[index] = record;
}

void TextStore::PutNote(int index, const NoteRecord& record) {
  if (index < 0) return;
  if (index >= static_cast<int>(notes.size())) notes.resize(index + 1);
  notes[index] = record;
}

int CountTextChain(const Chart& chart, int textRef) {
  return WalkChain<kMaxTextChain>(chart.text.texts, textRef, [](int, const TextRecord&) {});
}

int CountNoteChain(const Chart& chart, int noteRef) {
  return WalkChain<kMaxNoteChain>(chart.text.notes, noteRef, [](int, const NoteRecord&) {});
}

int OpenTextStore(Chart& chart) {
  chart.text.Clear();
  return 1;
}

std::vector<TextRecord> SymbolTextLines(const Chart& chart, int textRef) {
  std::vector<TextRecord> lines;
  WalkChain<kMaxTextChain>(chart.text.texts, textRef,
                           [&](int, const TextRecord& r) { lines.push_back(r); });
  return lines;
}

int LoadSymbolText(Chart& chart, int kind, int slot) {
  TextStore& store = chart.text;
  store.ClearWorkingLines();
  store.loadedLines.fill(TextRecord{});
  int count = 0;
  WalkChain<kMaxTextChain>(store.texts, TextRefOfKind(chart, kind, slot),
                           [&](int, const TextRecord& r) {
                             store.workingLines[count] = r;
                             store.loadedLines[count] = r;
                             ++count;
                           });
  store.LoadedLineCount = count;
  return count;
}

int StoreSymbolText(Chart& chart, int kind, int slot, int mode) {
  const SymbolRefs refs = SymbolRefsOfKind(chart, kind, slot);
  if (!refs) return 0;
  TextStore& store = chart.text;
  const int n = CompactWorkingLines(store);

  if (n == 0) {
    if (chart.ModifiedCount == 0 && store.LoadedLineCount != 0) ++chart.ModifiedCount;
    chart.TextRecordCount =
        static_cast<std::int16_t>(chart.TextRecordCount - store.LoadedLineCount);
    *refs.textRef = -1;
    store.ClearWorkingLines();
    return 0;
  }

  const bool isNew = *refs.textRef < 0 || *refs.textRef >= static_cast<int>(store.texts.size());
  if (isNew) {
    for (TextRecord& line : store.workingLines) line.nextRec = -1;
  }
  const RecordPlan plan = PlanTextRecords(store, *refs.textRef, n);
  if (plan.first + plan.appended > kMaxStoreRecords) {
    chart.messages->ShowMessage(kStoreFullMessage, platform::Severity::Error);
    return -12;
  }
  const std::vector<int>& records = plan.records;

  chart.TextRecordCount =
      static_cast<std::int16_t>(chart.TextRecordCount + n - store.LoadedLineCount);
  *refs.textRef = static_cast<std::int16_t>(records[0]);
  store.TextStoreNext = static_cast<std::int16_t>(plan.first + plan.appended);

  const int placement = isNew && mode == kPlaceUnchanged
                            ? (kind == kFreeText ? kPlaceLeftBelow : kPlaceCentredBelow)
                            : mode;
  std::span<TextRecord> lines(store.workingLines.data(), n);
  PlaceTextLines(chart, kind, slot, placement, lines);

  for (int k = 0; k + 1 < n; ++k) {
    const bool freshNext = lines[k].nextRec != records[k + 1];
    lines[k].nextRec = static_cast<std::int16_t>(records[k + 1]);
    // A hidden or continuation line in a new record stays level with the line before.
    if (freshNext && IsHiddenOrContinuation(lines[k + 1].lineType)) lines[k + 1].dy = lines[k].dy;
  }
  lines[n - 1].nextRec = -1;

  if (chart.ModifiedCount == 0) {
    bool changed = n != store.LoadedLineCount;
    for (int k = 0; k < n && !changed; ++k) changed = !SameContent(lines[k], store.loadedLines[k]);
    if (changed) ++chart.ModifiedCount;
  }

  for (int k = 0; k < n; ++k) store.PutText(records[k], lines[k]);
  store.ClearWorkingLines();
  return n;
}

int SetSymbolText(Chart& chart, int kind, int slot, const std::vector<TypedLine>& lines, int mode) {
  LoadSymbolText(chart, kind, slot);
  TextStore& store = chart.text;
  for (int i = 0; i < kWorkingLines; ++i) {
    TextRecord& line = store.workingLines[i];
    const bool given = i < static_cast<int>(lines.size());
    line.setText(given ? lines[i].text : std::string());
    line.lineType = given ? lines[i].type : 0;
  }
  return StoreSymbolText(chart, kind, slot, mode);
}

}  // namespace model
