/*
 * Checks how attribute values typed for a chart element become one stored note string and are read
 * back from it. The string has six fields separated by '^', and which field holds a value depends
 * on the kind of element. Tests save through write, compare the raw string through note, and get
 * dialog values again through load. Where a test needs field contents that the dialog would not
 * produce, it puts them in with model::WriteNoteFields. The fixture's chart, with one transport
 * and one label, is shared by all of these calls, and its messages are recorded.
 */
#include "reports/attribute_notes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/chart.h"
#include "model/note_string.h"
#include "model/notes.h"
#include "model/text_placement.h"
#include "model/text_store.h"
#include "reports/action_text.h"
#include "support/chart_builder.h"
#include "support/scripted_ui.h"

namespace {

namespace r = reports;
using reports::AttributeValues;
using reports::NoteForm;

class AttributeNotesTest : public ::testing::Test {
 protected:
  AttributeNotesTest() { chart.messages = messages; }

  // Reads Type3Table for any table other than 1, so it does not serve lines, whose notes hang on
  // Type2Table.
  std::string note(int table, int slot) const {
    const int ref = table == 1 ? chart.Type1Table[slot].noteRef : chart.Type3Table[slot].noteRef;
    return model::ReadNoteString(chart, ref);
  }
  r::LoadedNote load(int kind, int slot) const {
    return r::LoadNoteIntoDialog(chart, 0, kind, slot, NoteForm::Dialog, 0);
  }
  // Returns the number of records the note takes, or -12 when the note is refused as too long.
  int write(int kind, int slot, const AttributeValues& values) {
    return r::WriteNote(chart, kind, slot, r::AttributeClass(kind), values);
  }

  // Declaration order matters: chart refers into builder, and transport and label are created
  // through builder while the members are initialised.
  testing_support::ChartBuilder builder;
  model::Chart& chart = builder.chart();
  testing_support::RecordingMessages messages;
  int transport = builder.Symbol(model::kTransport, 10, 5);
  int label = builder.RowElement(model::kLabel, 1, 5);
};

TEST_F(AttributeNotesTest, EachKindHasItsDialogClass) {
  const std::vector<std::pair<int, int>> cases = {
      {0, 5}, {1, 7}, {2, 7}, {3, 7}, {4, 2}, {5, 7}, {6, 3}, {7, 6},  {8, 7}, {9, 0},
      {10, 4}, {11, 4}, {12, 0}, {17, 0}, {18, 1}, {19, 6}, {20, 0}, {22, 7}, {46, 0},
      {49, 7}, {50, 0}, {-1, 0}};
  // Several kinds share a class, for instance 1, 2, 3, 5, 8, 22 and 49 all give 7. The number -1
  // must give 0 as well.
  for (const auto& [kind, attributeClass] : cases) {
    EXPECT_EQ(r::AttributeClass(kind), attributeClass) << "kind " << kind;
  }
}

TEST_F(AttributeNotesTest, ATransportKeepsItsTravelTimeDistanceAndActionLines) {
  AttributeValues typed;
  // The letter is dropped on saving, which leaves "12".
  typed.time = "1a2";
  typed.timeUnit = 'M';
  typed.distance = "300";
  typed.action = "Carry ^ to the dock\nthen wait";
  ASSERT_EQ(write(model::kTransport, transport, typed), 1);
  // Counting from 0, a transport keeps time and unit in field 3, distance in field 4 and action in
  // field 5. A typed '^' would be taken for a separator, so it is stored as '~' and stays '~' when
  // loaded. A line break is stored as "||", and the two blanks before the action are the code for
  // the Show radio.
  EXPECT_EQ(note(1, transport), "^^^12M^300^  Carry ~ to the dock||then wait");

  const r::LoadedNote loaded = load(model::kTransport, transport);
  EXPECT_EQ(loaded.values.time, "12");
  EXPECT_EQ(loaded.values.timeUnit, 'M');
  EXPECT_EQ(loaded.values.distance, "300");
  EXPECT_EQ(loaded.values.radio, r::kShowRadio);
  EXPECT_EQ(loaded.values.action, "Carry ~ to the dock\nthen wait");
  EXPECT_EQ(loaded.records, 1);
  // ActionText gives field 5 as stored, with its code and "||", unlike the loaded action.
  EXPECT_EQ(r::ActionText(chart, model::kTransport, transport),
            "  Carry ~ to the dock||then wait");
}

TEST_F(AttributeNotesTest, ASymbolWithoutANoteOpensWithItsDefaults) {
  chart.header.defaultTimeUnits = {0, 2, 1, 0};
  const int delay = builder.Symbol(model::kStoreDelay, 14, 5);
  // Without a note the dialog is filled from the symbol's text. The WHERE: line becomes the
  // location, and the other lines are joined with a blank after each, which is why the action ends
  // in one.
  model::SetSymbolText(chart, model::kStoreDelay, delay,
                       {{"Wait for", 0}, {"approval", 0}, {"WHERE: Office", 'h'}},
                       model::kPlaceUnchanged);

  const r::LoadedNote loaded = load(model::kStoreDelay, delay);
  EXPECT_EQ(loaded.records, 0);
  EXPECT_EQ(loaded.values.radio, r::kDontShowRadio);
  EXPECT_EQ(loaded.values.timeUnit, 'H');  // the delay unit, byte 269
  EXPECT_EQ(loaded.values.time, "");
  EXPECT_EQ(loaded.values.location, "Office");
  EXPECT_EQ(loaded.values.action, "Wait for approval ");
  EXPECT_EQ(r::ActionText(chart, model::kStoreDelay, delay), "Wait for approval ");
  // A slot of -1 gives an empty text.
  EXPECT_EQ(r::ActionText(chart, model::kStoreDelay, -1), "");
}

TEST_F(AttributeNotesTest, ATimeWithoutItsUnitShowsTheKindsDefaultUnit) {
  // The originate, the handle and the transport end up with three different units, S, H and M, so
  // a kind that took another one's default would show.
  chart.header.defaultTimeUnits = {2, 0, 1, 2};  // operations: seconds, others: hours
  const int originate = builder.Symbol(model::kOriginate, 14, 5);
  const int handle = builder.Symbol(model::kHandle, 16, 5);
  struct Case {
    int kind;
    int slot;
    std::string field2;
    std::string time;
    char unit;
  };
  // The number is kept even when its unit is replaced: "3D" loads as 3 with the default H, while
  // the M of "2.5M" is offered and stays.
  const std::vector<Case> cases = {
      {model::kOriginate, originate, "5", "5", 'S'},
      {model::kHandle, handle, "5 ", "5", 'H'},
      {model::kHandle, handle, "2.5M", "2.5", 'M'},
      {model::kHandle, handle, "3D", "3", 'H'},  // days are not offered for an operation
      {model::kTransport, transport, "", "", 'M'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field2);
    model::WriteNoteFields(chart, model::KindTableMap(c.kind), c.slot,
                           {"", "", c.field2, "", "", "  x"});
    const r::LoadedNote loaded = load(c.kind, c.slot);
    EXPECT_EQ(loaded.values.time, c.time);
    EXPECT_EQ(loaded.values.timeUnit, c.unit);
  }
}

TEST_F(AttributeNotesTest, ALabelKeepsItsVolumeUnitAndLabelReferences) {
  // The references are written before the dialog values. WriteNote must carry field 3 over from
  // the existing note, because nothing in typed holds it.
  model::WriteNoteLabelRefs(chart, model::kLabel, label, "4,9,");
  AttributeValues typed;
  typed.volume = "5";
  typed.volumeUnit = "boxes";
  typed.radio = r::kDontShowRadio;
  typed.action = "Orders";
  ASSERT_EQ(write(model::kLabel, label, typed), 1);
  // A label stores its action twice, plain in field 1 and after the code in field 5. Volume and
  // unit share field 2, split by '|', and XX is the code for the Don't show radio.
  EXPECT_EQ(note(3, label), "^Orders^5|boxes^4,9,^^XXOrders");

  const r::LoadedNote loaded = load(model::kLabel, label);
  EXPECT_EQ(loaded.values.volume, "5");
  EXPECT_EQ(loaded.values.volumeUnit, "boxes");
  EXPECT_EQ(loaded.values.radio, r::kDontShowRadio);
  EXPECT_EQ(loaded.values.action, "Orders");
}

TEST_F(AttributeNotesTest, TheVolumeUnitChoiceOffersTheUnitsOfTheChartsLabels) {
  const int second = builder.RowElement(model::kLabel, 1, 9);
  const int third = builder.RowElement(model::kLabel, 1, 13);
  builder.RowElement(model::kLabel, 1, 17);  // no note
  model::WriteNoteFields(chart, 3, label, {"", "", "5|boxes", "", "", ""});
  model::WriteNoteFields(chart, 3, second, {"", "", "2|crates", "", "", ""});
  model::WriteNoteFields(chart, 3, third, {"", "", "7|boxes", "", "", ""});
  // "boxes" is used by two labels but listed once, and the label without a note adds no entry.
  EXPECT_EQ(r::VolumeUnitsInUse(chart), (std::vector<std::string>{"boxes", "crates"}));
}

TEST_F(AttributeNotesTest, EachClassStoresItsOwnFields) {
  const int period = builder.Symbol(model::kPeriod, 20, 5);
  const int branch = builder.Line(model::kAlternative, 12, 5, 13, 8);
  const int stop = builder.RowElement(model::kStopStart, 30, 5);
  // All kinds below get the same values, so whatever is absent from a stored note was left out
  // because of its class. Only the alternative keeps the frequency, cut down to its number, 12.5.
  AttributeValues typed;
  typed.time = "7";
  typed.timeUnit = 'H';
  typed.frequency = "about 12.5 %";
  typed.distance = "300";
  typed.radio = r::kDontShowRadio;
  struct Case {
    int kind;
    int table;
    int slot;
    std::string note;
  };
  const std::vector<Case> cases = {
      {model::kPeriod, 1, period, "^^ ^^^XX"},
      {model::kAlternative, 2, branch, "^12.5^^^^XX"},
      {model::kStopStart, 3, stop, "^^^^^XX"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    ASSERT_EQ(write(c.kind, c.slot, typed), 1);
    // A line's note is reached through Type2Table, so the fixture's note helper cannot be used
    // here.
    const int ref = c.table == 1   ? chart.Type1Table[c.slot].noteRef
                    : c.table == 2 ? chart.Type2Table[c.slot].noteRef
                                   : chart.Type3Table[c.slot].noteRef;
    EXPECT_EQ(model::ReadNoteString(chart, ref), c.note);
  }
  EXPECT_EQ(load(model::kAlternative, branch).values.frequency, "12.5");
}

TEST_F(AttributeNotesTest, ActionCodesAreRecognisedOnlyAtTheStart) {
  // The first two characters of field 5 select the radio, 701 to 705, and are removed from the
  // action, while actionText keeps them.
  const std::vector<std::pair<std::string, int>> cases = {
      {"  Go", 701}, {"XXGo", 702}, {"++Go", 703}, {"<<Go", 704}, {"**Go", 705}};
  for (const auto& [field5, radio] : cases) {
    model::WriteNoteFields(chart, 1, transport, {"", "", "", "", "", field5});
    const r::LoadedNote loaded = load(model::kTransport, transport);
    EXPECT_EQ(loaded.values.radio, radio) << field5;
    EXPECT_EQ(loaded.values.action, "Go");
    EXPECT_EQ(loaded.actionText, field5);
  }
  // "Go" is not a code, so the text must stay whole, with the radio that two blanks would give.
  model::WriteNoteFields(chart, 1, transport, {"", "", "", "", "", "Go on"});
  EXPECT_EQ(load(model::kTransport, transport).values.action, "Go on");
  EXPECT_EQ(load(model::kTransport, transport).values.radio, r::kShowRadio);
}

TEST_F(AttributeNotesTest, ANoteLongerThanItsReadersReadIsRefusedWhole) {
  AttributeValues typed;
  typed.action = "short";
  write(model::kTransport, transport, typed);
  // auto makes a copy here, so the comparison after the refused writes is with the store as it
  // was.
  const auto notesBefore = chart.text.notes;
  const int countBefore = chart.NoteRecordCount;

  struct Case {
    const char* name;
    int kind;
    int slot;
    std::string action;
  };
  // Line breaks count twice as stored; a Label stores its action twice.
  const std::vector<Case> cases = {
      {"1,500 characters", model::kTransport, transport, std::string(1500, 'a')},
      {"line breaks", model::kTransport, transport, std::string(500, '\n')},
      {"label", model::kLabel, label, std::string(500, 'a')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The recorder collects messages across cases, so it is emptied to show that each refusal
    // gives exactly one.
    messages.shown.clear();
    typed.action = c.action;
    EXPECT_EQ(write(c.kind, c.slot, typed), -12);
    ASSERT_EQ(messages.numbers(), std::vector<int>{r::kMsgAttributeNoteTooLong});
    // The message's insert is a number above the limit.
    EXPECT_GT(std::stoi(messages.shown[0].insert), model::kMaxNoteLength);
  }
  EXPECT_EQ(chart.text.notes, notesBefore);
  EXPECT_EQ(chart.NoteRecordCount, countBefore);
  EXPECT_EQ(load(model::kTransport, transport).values.action, "short");

  // The longest note that fits is stored whole.
  typed.action = std::string(model::kMaxNoteLength - 8, 'a');  // "^^^ ^^" and the code
  // A note of exactly the greatest length fills the longest chain of records allowed.
  EXPECT_EQ(write(model::kTransport, transport, typed), model::kMaxNoteChain);
  EXPECT_EQ(load(model::kTransport, transport).values.action, typed.action);
}

TEST_F(AttributeNotesTest, SavingAgainKeepsTheRecordCountAndAnUnchangedNoteIsNotRewritten) {
  AttributeValues typed;
  typed.action = std::string(120, 'a');
  // With its separators, blank unit and code the note is 128 characters long and takes three
  // records.
  EXPECT_EQ(write(model::kTransport, transport, typed), 3);
  EXPECT_EQ(write(model::kTransport, transport, typed), 3);
  EXPECT_EQ(chart.NoteRecordCount, 3);

  // Both values are taken after the note is in place, so any change would come from saving the
  // same text again.
  const int modified = chart.ModifiedCount;
  const int next = chart.text.NoteStoreNext;
  EXPECT_EQ(write(model::kTransport, transport, typed), 3);
  EXPECT_EQ(chart.ModifiedCount, modified);
  EXPECT_EQ(chart.text.NoteStoreNext, next);

  typed.action = "b";
  EXPECT_EQ(write(model::kTransport, transport, typed), 1);
  // The shorter note needs one record, and the other two of the old chain no longer count.
  EXPECT_EQ(chart.NoteRecordCount, 1);
  EXPECT_GT(chart.ModifiedCount, modified);
  // A slot far beyond the symbols made here stores nothing and gives 0.
  EXPECT_EQ(r::WriteNote(chart, model::kTransport, transport + 50, 2, typed), 0);
}

}  // namespace
