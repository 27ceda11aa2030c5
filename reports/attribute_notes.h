#pragma once
// Step attributes: which attribute dialog edits the note of each symbol kind, the note read
// into the values that dialog shows, and those values written back into the note. The note
// string itself is model/notes.h's; this file only decides which of its fields hold what.
#include <string>
#include <string_view>
#include <vector>

namespace model {
struct Chart;
}

namespace reports {

using model::Chart;

// The attribute classes, one per attribute dialog; kNoAttributes for the kinds without one.
enum AttributeClassId : int {
  kNoAttributes = 0,
  kPeriodAttributes = 1,     // Period: the action code only
  kTransportAttributes = 2,  // Transport: travel time, distance
  kDelayAttributes = 3,      // Store/Delay: delay time
  kBranchAttributes = 4,     // Alternative, Correction: frequency
  kLabelAttributes = 5,      // Label: volume and its unit
  kEndAttributes = 6,        // Stop/Start, Connector: the action only
  kOperationAttributes = 7,  // operations: time
};
inline constexpr int kAttributeClasses = 7;

// The attribute class of a kind (0 to 49); kNoAttributes for any other kind.
int AttributeClass(int kind);

// The action code buttons 701 to 705 and the two characters each puts at the start of the
// action text: "  " show or include, "XX" don't, "++", "<<" combine with the previous step,
// "**" show as trigger event.
inline constexpr int kShowRadio = 701;
inline constexpr int kDontShowRadio = 702;
inline constexpr int kCombineRadio = 704;
inline constexpr int kTriggerRadio = 705;
inline constexpr int kFirstActionRadio = 701;
inline constexpr int kLastActionRadio = 705;
inline constexpr std::size_t kActionCodeLength = 2;
// The code of a button; two blanks for a number that is none.
std::string_view ActionCode(int radio);

// A time unit the unit choice offers: its letter ("D", "H", "M", "S") and the LangTable record
// of its name (129 to 132).
struct OfferedUnit {
  char letter;
  int nameRecord;
};
// The units of the class's unit choice, in order: hours, minutes, seconds for operations;
// days, hours, minutes for Transports and Store/Delays; none for the others (a Period's
// dialog has no time).
std::vector<OfferedUnit> OfferedTimeUnits(int attributeClass);
// The unit of a time stored without its letter: the chart's default unit for the kind
// (time_units.h); a blank for a class without a time.
char DefaultTimeUnit(const Chart& chart, int kind, int attributeClass);

// Typed fields are cut to this length when stored; the action text is not cut.
inline constexpr std::size_t kAttributeFieldLength = 19;

// What an attribute dialog shows. The class decides which of them it has.
struct AttributeValues {
  std::string actor;       // the symbol's actor line, shown only
  std::string location;    // its location line, shown only
  std::string time;        // a Transport's travel time, another step's time required
  char timeUnit = ' ';     // a unit letter, "D", "H", "M" or "S"
  std::string distance;    // Transport
  std::string frequency;   // Alternative, Correction: percent
  std::string volume;      // Label
  std::string volumeUnit;  // Label
  int radio = kShowRadio;  // the action code button checked
  std::string action;      // the action text after its code; lines joined by '\n'
  friend bool operator==(const AttributeValues&, const AttributeValues&) = default;
};

// The dialog form turns the "||" of a stored action text into line breaks; the report form
// keeps them.
enum class NoteForm { Dialog, Report };

struct LoadedNote {
  AttributeValues values;
  // The action text with its code as the reports take it (ActionText in action_text.h).
  std::string actionText;
  int records = 0;  // note records read; 0 when the symbol has no note
};

// Reads the note of the symbol in `slot` into the values of the class's dialog. Table 0 means
// the kind's table, class 0 the kind's class. A symbol without a note gets the class's
// defaults: empty fields, the default time unit and the symbol's text line as its action. A
// negative kind or slot gives the defaults and no records.
LoadedNote LoadNoteIntoDialog(const Chart& chart, int table, int kind, int slot, NoteForm form,
                              int attributeClass);

// The volume units the chart's Labels name in their notes, sorted, each once: what the volume
// unit choice offers.
std::vector<std::string> VolumeUnitsInUse(const Chart& chart);

// The note string the class's dialog stores: its own fields, the action code and the action
// text (line breaks as "||"); the label-database references of the symbol's present note are
// kept. Times and the frequency keep only their digits and "."; fields are cut to
// kAttributeFieldLength.
std::string NoteFromAttributes(const Chart& chart, int kind, int slot, int attributeClass,
                               const AttributeValues& values);

// A note that would be longer than its readers read: the length goes into the message.
inline constexpr int kMsgAttributeNoteTooLong = 166;

// Stores the values as the symbol's note (NoteFromAttributes). Returns the 49-character
// chunks the note holds, also when it was already that note and nothing was written; -12
// when the note would be longer than model::kMaxNoteLength or the store is full, after a message,
// with the note left as it was; 0 for a slot that holds no symbol.
int WriteNote(Chart& chart, int kind, int slot, int attributeClass,
              const AttributeValues& values);

}  // namespace reports
