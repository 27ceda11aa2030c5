/*
 * Checks the notes attached to symbols. A note is one string of six fields separated by carets,
 * kept as a chain of fixed-size records that starts at the symbol's noteRef. The tests write whole
 * notes, fields or label references, read them back through the chain, and watch the record
 * counter and the store's next index on the way. Others start from damaged strings and chains,
 * where reading must stop and a rewrite must give a proper chain again.
 */
#include "model/notes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/chart.h"
#include "model/note_string.h"
#include "support/chart_builder.h"
#include "support/scripted_ui.h"

namespace {

class NotesTest : public ::testing::Test {
 protected:
  NotesTest() { chart.messages = messages; }

  // A table number other than 1 is read as table 3, where the Label of these tests lives.
  int noteRef(int table, int slot) const {
    return table == 1 ? chart.Type1Table[slot].noteRef : chart.Type3Table[slot].noteRef;
  }

  // The builder has to be declared first, because members are initialised in this order and chart,
  // transport and label all use it.
  testing_support::ChartBuilder builder;
  model::Chart& chart = builder.chart();
  testing_support::RecordingMessages messages;
  int transport = builder.Symbol(model::kTransport, 10, 5);
  int label = builder.RowElement(model::kLabel, 1, 5);
};

TEST_F(NotesTest, FieldsReadBackAndATypedCaretIsStoredAsATilde) {
  // A stored caret would end the field early, hence the tilde expected below. Bars and leading
  // blanks come back as typed.
  const model::NoteFields typed = {"", "", "", "12M", "300", "  Take ^ to the dock||then wait"};
  ASSERT_EQ(model::WriteNoteFields(chart, 1, transport, typed), 1);

  const std::vector<std::string> expected = {"",    "",    "",
                                             "12M", "300", "  Take ~ to the dock||then wait"};
  for (int n = 0; n < model::kNoteFields; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(model::ReadNoteField(chart, 1, transport, n), expected[n]);
  }
  // Fields are numbered 0 to 5, so 6 is out of range and reads as empty.
  EXPECT_EQ(model::ReadNoteField(chart, 1, transport, 6), "");
  EXPECT_EQ(model::ReadNoteField(chart, 1, label + 100, 2), "");  // no note there
}

TEST_F(NotesTest, SplittingToleratesNotesWithoutTheirDelimiters) {
  struct Case {
    const char* name;
    std::string note;
    model::NoteFields fields;
  };
  // Field 0 is the text before the first caret, so "^5^12H" puts 5 in field 1 and 12H in field 2.
  // Without a caret, or with 40 characters before the first one, the whole note reads as empty.
  // Field 5 takes the rest, further carets included.
  const std::vector<Case> cases = {
      {"empty note", "", {}},
      {"no delimiter", "just words", {}},
      {"first delimiter too late", std::string(40, 'x') + "^a^b^c^d^e", {}},
      {"fewer fields", "^5^12H", {"", "5", "12H", "", "", ""}},
      {"created empty", "^^^^^", {}},
      {"last field runs to the end", "^^^^^XXtext^more", {"", "", "", "", "", "XXtext^more"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(model::SplitNoteFields(c.note), c.fields);
  }
}

// A Label's action text (field 1) can be long; its volume (field 2) must still be found.
TEST_F(NotesTest, FieldsBeyondTheSecondRecordAreRead) {
  const std::string action(150, 'a');
  model::WriteNoteFields(chart, 3, label, {"", action, "25|boxes", "", "", "  " + action});
  // Texts of 150, 8 and 152 characters plus five carets make 315, which fill six records of 49 and
  // part of a seventh. Field 2 begins only in the fourth.
  EXPECT_EQ(model::CountNoteChain(chart, noteRef(3, label)), 7);
  EXPECT_EQ(model::ReadNoteField(chart, 3, label, 2), "25|boxes");
}

TEST_F(NotesTest, WritesReuseTheChainAndKeepTheCounterExact) {
  struct Step {
    std::size_t length;
    int records;
    int appended;
  };
  // 49 characters a record. Shortening leaves the tail of the chain unused, so lengthening
  // again appends.
  const std::vector<Step> steps = {{100, 3, 3}, {40, 1, 0}, {98, 2, 1}, {980, 20, 18}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.length);
    // Comparing the store's next index around each write tells reuse from appending: 98 characters
    // need two records, of which one is reused and one is new.
    const int nextBefore = chart.text.NoteStoreNext;
    const std::string note = "^^^^^" + std::string(s.length - 5, 'n');
    EXPECT_EQ(model::WriteNoteString(chart, 1, transport, note), s.records);
    // The counter follows the records in use, so it drops from 3 to 1 at the second step although
    // the store does not shrink.
    EXPECT_EQ(chart.NoteRecordCount, s.records);
    EXPECT_EQ(model::CountNoteChain(chart, noteRef(1, transport)), s.records);
    EXPECT_EQ(chart.text.NoteStoreNext - nextBefore, s.appended);
    EXPECT_EQ(model::ReadNoteString(chart, noteRef(1, transport)), note);
  }
}

TEST_F(NotesTest, ANoteLongerThanItsReadersReadIsRefused) {
  model::WriteNoteString(chart, 1, transport, "^^^^^short");
  const auto before = chart.text.notes;
  // Five carets and kMaxNoteLength - 4 letters come to one character more than the limit.
  const std::string tooLong = "^^^^^" + std::string(model::kMaxNoteLength - 4, 'x');

  EXPECT_EQ(model::WriteNoteString(chart, 1, transport, tooLong), -12);

  EXPECT_EQ(messages.numbers(), std::vector<int>{model::kNoteTooLongMessage});
  // The refusal must come before the first record is touched, or the old note would be partly
  // overwritten.
  EXPECT_EQ(chart.text.notes, before);
  EXPECT_EQ(chart.NoteRecordCount, 1);
  EXPECT_EQ(model::ReadNoteField(chart, 1, transport, 5), "short");
}

TEST_F(NotesTest, ChainsThatLoopOrLeaveTheStoreAreReadBounded) {
  auto record = [](const std::string& text, int next) {
    model::NoteRecord r;
    r.setText(text);
    r.nextRec = static_cast<std::int16_t>(next);
    return r;
  };
  struct Case {
    const char* name;
    std::vector<model::NoteRecord> records;
    std::string note;
  };
  // Thirty records of one letter, each naming the next; reading must give up after 20 of them.
  std::vector<model::NoteRecord> endless;
  for (int i = 0; i < 30; ++i) endless.push_back(record("x", i + 1));
  // A record already read ends the chain: in "names itself", record 0 leads to 1, which names 1
  // again, so the text is "^a^b".
  const std::vector<Case> cases = {
      {"names itself", {record("^a", 1), record("^b", 1)}, "^a^b"},
      {"loops back", {record("^a", 1), record("^b", 0)}, "^a^b"},
      {"points outside", {record("^a", 7)}, "^a"},
      {"longer than 20", endless, std::string(20, 'x')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    chart.text.notes = c.records;
    // The next index has to match the records put in by hand; new records are appended from there.
    chart.text.NoteStoreNext = static_cast<std::int16_t>(c.records.size());
    chart.Type1Table[transport].noteRef = 0;
    EXPECT_EQ(model::ReadNoteString(chart, 0), c.note);

    // Rewriting it gives a proper chain.
    chart.NoteRecordCount = static_cast<std::int16_t>(model::CountNoteChain(chart, 0));
    // Sixty characters need two records. The counter starts from the damaged chain's count, so it
    // ends at 2 only if the rewrite takes that count off in full.
    ASSERT_EQ(model::WriteNoteString(chart, 1, transport, std::string(60, 'y')), 2);
    EXPECT_EQ(model::CountNoteChain(chart, noteRef(1, transport)), 2);
    EXPECT_EQ(chart.NoteRecordCount, 2);
  }
}

TEST_F(NotesTest, LabelReferencesAreCreatedAndReplacedInField3) {
  const int originate = builder.Symbol(model::kOriginate, 14, 5);
  // No note yet: one is made, and counted.
  ASSERT_EQ(model::WriteNoteLabelRefs(chart, model::kLabel, label, "12,40,"), 1);
  EXPECT_EQ(chart.NoteRecordCount, 1);
  // Three carets come before the references, which places them in field 3 of an otherwise empty
  // note.
  EXPECT_EQ(model::ReadNoteString(chart, noteRef(3, label)), "^^^12,40,^^");
  EXPECT_EQ(model::ReadNoteLabelRefs(chart, model::kLabel, label), "12,40,");

  // An existing note keeps its other fields.
  model::WriteNoteFields(chart, 1, originate, {"", "", "30M", "1,", "", "XXMake it"});
  model::WriteNoteLabelRefs(chart, model::kOriginate, originate, "7,^8,");
  // A caret inside the references becomes a tilde here too; otherwise it would push the later
  // fields out of place.
  EXPECT_EQ(model::ReadNoteLabelRefs(chart, model::kOriginate, originate), "7,~8,");
  EXPECT_EQ(model::ReadNoteField(chart, 1, originate, 2), "30M");
  EXPECT_EQ(model::ReadNoteField(chart, 1, originate, 5), "XXMake it");
  // One short record each for the Label's note and the Originate's.
  EXPECT_EQ(chart.NoteRecordCount, 2);
}

}  // namespace
