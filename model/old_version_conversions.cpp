#include "model/old_version_conversions.h"

#include "model/actor_location.h"

#include <cstdint>
#include <string>
#include <vector>

#include "model/chart.h"
#include "model/kind_roles.h"
#include "model/note_string.h"
#include "model/record_chain.h"
#include "model/symbol_tables.h"

namespace model {
namespace {

constexpr float kLineStep = 0.2f;

struct Cell {
  int column;
  int row;
};

// The cell a symbol's text offsets are measured from.
Cell TextAnchor(const Type1Symbol& s) { return {s.column, s.row}; }
Cell TextAnchor(const Type2Symbol& s) {
  return IsBranchLine(s.kind) ? Cell{s.column1 + 1, s.row2} : Cell{s.column1, s.row1};
}
Cell TextAnchor(const Type3Symbol& s) {
  return IsBracket(s.kind) ? Cell{s.column, s.topRow} : Cell{s.column, s.row};
}

// Appends a record to the text store: its index, or -1 when indices have run out.
int AppendTextRecord(Chart& chart, const TextRecord& record) {
  TextStore& store = chart.text;
  const int index = store.TextStoreNext;
  if (index < 0 || index >= kMaxStoreRecords) return -1;
  store.PutText(index, record);
  store.TextStoreNext = static_cast<std::int16_t>(index + 1);
  return index;
}

TextRecord PlainLine(float dx, float dy, const std::string& text, char type = 0) {
  TextRecord line;
  line.dx = dx;
  line.dy = dy;
  line.nextRec = -1;
  line.lineType = type;
  line.setText(text);
  return line;
}

// Field n of a note string ("f0^f1^...^f5"); empty when the note has no such field or no
// delimiter at all.
std::string NoteField(const std::string& note, int n) {
  if (note.find('^') == std::string::npos) return {};
  std::size_t begin = 0;
  for (int i = 0; i < n; ++i) {
    begin = note.find('^', begin);
    if (begin == std::string::npos) return {};
    ++begin;
  }
  const std::size_t end = note.find('^', begin);
  return note.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

// Which note fields held the actor and the location of a kind in older files (-1: none).
struct ActorLocationFields {
  int actor = -1;
  int location = -1;
};

ActorLocationFields OldNoteFields(int kind) {
  switch (kind) {
    case kOriginate:
    case kAddAlter:
    case kHandle:
    case kInspect:
    case kDestroy:
    case kDoOperation:
      return {0, 1};
    case kTransport:
      return {0, 2};
    case kStoreDelay:
      return {-1, 1};
    default:
      return {};
  }
}

// Appends lines to the end of the text chain from textRef, each 0.2 below the one before
// and at the last line's dx; stops where the chain would outgrow what a text can hold.
void AppendLines(Chart& chart, int textRef, const std::vector<std::string>& lines) {
  const std::vector<int> chain = ChainIndices<kMaxTextChain>(chart.text.texts, textRef);
  if (chain.empty()) return;
  int last = chain.back();
  int length = static_cast<int>(chain.size());
  const float dx = chart.text.texts[last].dx;
  float dy = chart.text.texts[last].dy;
  for (const std::string& text : lines) {
    if (length >= kMaxTextChain) return;
    dy += kLineStep;
    const int index = AppendTextRecord(chart, PlainLine(dx, dy, text));
    if (index < 0) return;
    chart.text.texts[last].nextRec = static_cast<std::int16_t>(index);
    last = index;
    ++length;
    ++chart.TextRecordCount;
  }
}

}  // namespace

void ConvertOlderVersion(Chart& chart) {
  const int version = chart.ChartVersion;
  if (version < 5) ConvertTextOffsets(chart);
  if (version == 4) ConvertOldTitle(chart);
  if (version < 4) ConvertLineStubs(chart);
  if (version < 6 && !chart.text.notes.empty()) ConvertNoteActorLocation(chart);
}

void ConvertTextOffsets(Chart& chart) {
  auto shift = [&chart](int textRef, Cell anchor) {
    for (int i : ChainIndices<kMaxTextChain>(chart.text.texts, textRef)) {
      chart.text.texts[i].dx -= static_cast<float>(anchor.column);
      chart.text.texts[i].dy -= static_cast<float>(anchor.row);
    }
  };
  for (auto [slot, s] : chart.Type1Table) shift(s.textRef, TextAnchor(s));
  for (auto [slot, s] : chart.Type2Table) shift(s.textRef, TextAnchor(s));
  for (auto [slot, s] : chart.Type3Table) shift(s.textRef, TextAnchor(s));
}

void ConvertOldTitle(Chart& chart) {
  const std::string title = chart.header.oldTitle;
  if (title.empty()) return;
  for (const auto& [x, y] : chart.header.oldTitlePositions) {
    // Positions the add operation would refuse (or that are no numbers) are left out.
    if (!(x > 0 && x < kMaxAddColumn + 1 && y > -1 && y < kMaxAddRow + 1)) continue;
    int column = static_cast<int>(x);
    const int row = static_cast<int>(y);
    if (column < 6 && row < 7) column = 6;
    const int textRef = AppendTextRecord(chart, PlainLine(0.1f, 0.1f, title, 'L'));
    if (textRef < 0) return;
    AddType1Symbol(chart, kFreeTextDeletedOnPrint, kUnmarked, column, row, textRef, -1);
  }
}

void ConvertNoteActorLocation(Chart& chart) {
  struct Target {
    int textRef;
    int noteRef;
    ActorLocationFields fields;
  };
  std::vector<Target> targets;
  for (auto [slot, s] : chart.Type1Table) {
    const ActorLocationFields fields = OldNoteFields(s.kind);
    if (s.textRef >= 0 && s.noteRef >= 0 && fields.location >= 0)
      targets.push_back({s.textRef, s.noteRef, fields});
  }
  for (const Target& t : targets) {
    const std::string note = ReadNoteString(chart, t.noteRef);
    const std::string actor = t.fields.actor >= 0 ? NoteField(note, t.fields.actor) : "";
    const std::string location = NoteField(note, t.fields.location);
    std::vector<std::string> lines;
    if (!location.empty()) lines.push_back(PrefixedLine(chart.texts.locationPrefix, location));
    if (!actor.empty()) lines.push_back(PrefixedLine(chart.texts.actorPrefix, actor));
    AppendLines(chart, t.textRef, lines);
  }
}

}  // namespace model
