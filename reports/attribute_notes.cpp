/*
 * Turns a symbol's stored note into the values of an attribute dialog and back. The kind gives an
 * attribute class, and the class decides which note fields hold the time, distance, frequency or
 * volume; field 5 holds the action code and text. Loading splits the note and falls back to
 * defaults or the symbol's text line where something is absent. Storing builds a whole new note
 * string, checks its length and writes it only when it differs from the present one. Nothing is
 * kept here between calls.
 */
#include "reports/attribute_notes.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "model/actor_location.h"
#include "model/chart.h"
#include "model/kinds.h"
#include "model/note_string.h"
#include "model/notes.h"
#include "model/symbol_refs.h"
#include "model/symbol_text_line.h"
#include "model/symbols.h"
#include "reports/time_units.h"

namespace reports {
namespace {

using namespace model;

// Indexed by kind, so an entry's place is its meaning: kind 4 gives 2, the Transport class, and
// kind 6 gives 3, the Store/Delay class.
constexpr std::array<std::uint8_t, kKindMapSize> kKindClasses = {
    5, 7, 7, 7, 2, 7, 3, 6, 7, 0,  // 0-9
    4, 4, 0, 0, 0, 0, 0, 0, 1, 6,  // 10-19
    0, 0, 7, 0, 0, 0, 0, 0, 0, 0,  // 20-29
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 30-39
    0, 0, 0, 0, 0, 0, 0, 0, 0, 7,  // 40-49
};

// Kept in button order, since the index plus 701 is the button number in both directions: "<<" at
// index 3 belongs to button 704.
constexpr std::array<std::string_view, kLastActionRadio - kFirstActionRadio + 1> kActionCodes = {
    "  ", "XX", "++", "<<", "**"};

// Field 2 holds a Label's volume and its unit joined by this.
constexpr char kVolumeUnitSeparator = '|';
// A stored action text stands for each line break with this.
constexpr std::string_view kStoredLineBreak = "||";

// A time or frequency as stored: its digits and decimal points, at most the field's length.
std::string StoredNumber(std::string_view typed) {
  std::string number;
  for (char c : typed) {
    if ((c >= '0' && c <= '9') || c == '.') number += c;
  }
  // The cut comes after the filtering, so dropped characters use up none of the length.
  return number.substr(0, kAttributeFieldLength);
}

std::string Cut(std::string_view text) {
  return std::string(text.substr(0, kAttributeFieldLength));
}

// An action text as stored: every line break (LF, CR LF or CR) as "||".
std::string StoredAction(std::string_view action) {
  std::string stored;
  for (std::size_t i = 0; i < action.size(); ++i) {
    // The CR of a CR LF is skipped and its LF writes the mark, so the pair gives one "||", not
    // two.
    if (action[i] == '\r' && i + 1 < action.size() && action[i + 1] == '\n') continue;
    if (action[i] == '\n' || action[i] == '\r') {
      stored += kStoredLineBreak;
    } else {
      stored += action[i];
    }
  }
  return stored;
}

std::string ShownAction(std::string_view stored) {
  std::string shown;
  for (std::size_t i = 0; i < stored.size(); ++i) {
    if (stored.substr(i, kStoredLineBreak.size()) == kStoredLineBreak) {
      shown += '\n';
      // Without this step "||" would give a break and a stray bar. Pairs are taken from the left,
      // so "|||" gives a break and one bar.
      ++i;
    } else if (stored[i] == '\r') {
      if (i + 1 < stored.size() && stored[i + 1] == '\n') ++i;
      shown += '\n';
    } else {
      shown += stored[i];
    }
  }
  return shown;
}

// A stored time: the number, then the unit letter when it is one the class offers.
void ReadTime(std::string_view stored, const std::vector<OfferedUnit>& offered,
              char defaultUnit, AttributeValues& values) {
  // A text of digits alone gives npos, clamped here to its length so that the test below sees that
  // no letter follows. "2.5H" gives the time "2.5" and leaves "H" to be checked as the unit.
  const std::size_t end = std::min(stored.find_first_not_of("0123456789."), stored.size());
  values.time = std::string(stored.substr(0, end));
  const bool offeredLetter =
      end < stored.size() && std::any_of(offered.begin(), offered.end(), [&](OfferedUnit u) {
        return u.letter == stored[end];
      });
  values.timeUnit = offeredLetter ? stored[end] : defaultUnit;
}

std::string StoredTime(const AttributeValues& values) {
  // A blank is stored for any other unit; ReadTime then finds no offered letter and puts the
  // default unit in its place.
  const bool letter = std::string_view("DHMS").find(values.timeUnit) != std::string_view::npos;
  return StoredNumber(values.time) + (letter ? values.timeUnit : ' ');
}

// The action text, after the code when it begins with one of the five.
void TakeActionCode(const std::string& text, AttributeValues& values) {
  const std::string_view start = std::string_view(text).substr(0, kActionCodeLength);
  const auto code = std::find(kActionCodes.begin(), kActionCodes.end(), start);
  // "XXCheck" checks button 702 and leaves "Check". When no code leads the text, the button the
  // caller set stays checked and the whole text is the action.
  if (start.size() == kActionCodeLength && code != kActionCodes.end()) {
    values.radio = kFirstActionRadio + static_cast<int>(code - kActionCodes.begin());
    values.action = text.substr(kActionCodeLength);
  } else {
    values.action = text;
  }
}

}  // namespace

int AttributeClass(int kind) {
  if (kind < 0 || kind >= kKindMapSize) return kNoAttributes;
  return kKindClasses[kind];
}

std::string_view ActionCode(int radio) {
  if (radio < kFirstActionRadio || radio > kLastActionRadio) return kActionCodes[0];
  return kActionCodes[radio - kFirstActionRadio];
}

std::vector<OfferedUnit> OfferedTimeUnits(int attributeClass) {
  std::vector<OfferedUnit> units;
  // Both operation settings offer the same units, as do the delay and transport settings.
  UnitSetting setting = UnitSetting::Delay;
  switch (attributeClass) {
    case kOperationAttributes: setting = UnitSetting::NonValueAdded; break;
    case kTransportAttributes:
    case kDelayAttributes: break;
    // This empty list is also how DefaultTimeUnit tells that a class has no time.
    default: return units;
  }
  for (int choice = 0; choice < kUnitChoices; ++choice) {
    units.push_back({UnitLetter(setting, choice), UnitNameRecord(setting, choice)});
  }
  return units;
}

char DefaultTimeUnit(const Chart& chart, int kind, int attributeClass) {
  return OfferedTimeUnits(attributeClass).empty() ? ' ' : DefaultUnitLetter(chart.header, kind);
}

LoadedNote LoadNoteIntoDialog(const Chart& chart, int table, int kind, int slot, NoteForm form,
                              int attributeClass) {
  LoadedNote loaded;
  if (kind < 0 || slot < 0) return loaded;
  if (table == 0) table = KindTableMap(kind);
  // A class passed in wins over the kind's own, for the field layout as well as for the units and
  // the default button.
  if (attributeClass == kNoAttributes) attributeClass = AttributeClass(kind);
  AttributeValues& values = loaded.values;
  // Set before the note is read, because an action text without a code leaves it alone: a
  // Store/Delay starts as don't show, the others as show.
  values.radio = attributeClass == kDelayAttributes ? kDontShowRadio : kShowRadio;
  ReadActorAndLocation(chart, kind, slot, values.actor, values.location);
  const std::vector<OfferedUnit> offered = OfferedTimeUnits(attributeClass);
  const char defaultUnit = DefaultTimeUnit(chart, kind, attributeClass);
  values.timeUnit = defaultUnit;

  const int noteRef = NoteRefAt(chart, table, slot);
  if (noteRef < 0) {
    // The text line is not searched for an action code, so the button keeps the class's default.
    loaded.actionText = SymbolTextLine(chart, kind, slot);
    values.action = ShownAction(loaded.actionText);
    return loaded;
  }
  loaded.records = CountNoteChain(chart, noteRef);
  const NoteFields fields = SplitNoteFields(ReadNoteString(chart, noteRef));
  switch (attributeClass) {
    case kOperationAttributes:
    case kDelayAttributes: ReadTime(fields[2], offered, defaultUnit, values); break;
    case kTransportAttributes:
      ReadTime(fields[3], offered, defaultUnit, values);
      values.distance = fields[4];
      break;
    case kBranchAttributes: values.frequency = fields[1]; break;
    case kLabelAttributes: {
      const std::size_t bar = fields[2].find(kVolumeUnitSeparator);
      // Without a separator the count is npos, so the whole field becomes the volume and the unit
      // stays empty; "5|kg" gives "5" and "kg".
      values.volume = fields[2].substr(0, bar);
      if (bar != std::string::npos) values.volumeUnit = fields[2].substr(bar + 1);
      break;
    }
    default: break;
  }
  const std::string& action = fields[5].empty() ? SymbolTextLine(chart, kind, slot) : fields[5];
  loaded.actionText = form == NoteForm::Dialog ? ShownAction(action) : action;
  // The code is split off in both forms, but only from the dialog value; actionText above still
  // begins with it.
  TakeActionCode(ShownAction(action), values);
  return loaded;
}

std::vector<std::string> VolumeUnitsInUse(const Chart& chart) {
  std::vector<std::string> units;
  for (auto [slot, element] : chart.Type3Table) {
    if (element.kind != kLabel || element.noteRef < 0) continue;
    const std::string volume = ReadNoteField(chart, 3, slot, 2);
    const std::size_t bar = volume.find(kVolumeUnitSeparator);
    // A volume with nothing after the separator names no unit and is passed over.
    if (bar != std::string::npos && bar + 1 < volume.size()) units.push_back(volume.substr(bar + 1));
  }
  std::sort(units.begin(), units.end());
  // unique drops only neighbouring equals, so the sort has to come first.
  units.erase(std::unique(units.begin(), units.end()), units.end());
  return units;
}

std::string NoteFromAttributes(const Chart& chart, int kind, int slot, int attributeClass,
                               const AttributeValues& values) {
  NoteFields fields;
  const std::string action = StoredAction(values.action);
  switch (attributeClass) {
    case kPeriodAttributes: fields[2] = " "; break;  // a time without number or unit
    case kOperationAttributes:
    case kDelayAttributes: fields[2] = StoredTime(values); break;
    case kTransportAttributes:
      fields[3] = StoredTime(values);
      fields[4] = Cut(values.distance);
      break;
    case kBranchAttributes: fields[1] = StoredNumber(values.frequency); break;
    case kLabelAttributes:
      // A Label carries its action twice: here without the code, and in field 5 behind it.
      fields[1] = action;
      fields[2] = Cut(values.volume) + kVolumeUnitSeparator + Cut(values.volumeUnit);
      break;
    default: break;
  }
  fields[5] = std::string(ActionCode(values.radio)) + action;
  // The dialog values do not carry these references, so they are read back from the chart; the
  // rebuilt note would otherwise lose them.
  if (HoldsLabelRefs(kind)) fields[kLabelRefsField] = ReadNoteLabelRefs(chart, kind, slot);
  return JoinNoteFields(fields);
}

int WriteNote(Chart& chart, int kind, int slot, int attributeClass,
              const AttributeValues& values) {
  const int table = KindTableMap(kind);
  if (!SymbolInUse(chart, table, slot)) return 0;
  const std::string note = NoteFromAttributes(chart, kind, slot, attributeClass, values);
  // Tested before anything is written, so a refusal leaves the present note in place.
  if (note.size() > static_cast<std::size_t>(kMaxNoteLength)) {
    chart.messages->ShowMessage(kMsgAttributeNoteTooLong, platform::Severity::Warning,
                                platform::Buttons::Ok, std::to_string(note.size()));
    return -12;
  }
  if (note == ReadNoteString(chart, NoteRefAt(chart, table, slot))) {
    // Chunks are rounded up, at least 1: with 49-byte chunks, 49 characters give 1 and 50 give 2.
    return std::max<int>(1, (static_cast<int>(note.size()) + kNoteChunkBytes - 1) /
                                kNoteChunkBytes);
  }
  return WriteNoteString(chart, table, slot, note);
}

}  // namespace reports
