/*
 * Checks how symbol texts are kept as chains of records in one store shared by the whole chart. A
 * symbol refers to its first record through textRef, with -1 for no text, and each record names
 * the next. Loading copies a chain into the working lines and a saved copy; storing writes the
 * working lines back, reuses the old chain and appends what is lacking. The tests follow the
 * counters through this, then feed in broken chains, a full store and slots without a record.
 */
#include "model/text_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/chart.h"
#include "model/text_placement.h"
#include "support/chart_builder.h"
#include "support/scripted_ui.h"

namespace {

using model::TypedLine;

std::vector<std::string> Texts(const std::vector<model::TextRecord>& lines) {
  std::vector<std::string> out;
  for (const auto& line : lines) out.push_back(line.text());
  return out;
}

std::vector<TypedLine> Plain(const std::vector<std::string>& texts) {
  std::vector<TypedLine> out;
  for (const auto& t : texts) out.push_back({t});
  return out;
}

class TextStoreTest : public ::testing::Test {
 protected:
  TextStoreTest() { chart.messages = messages; }

  // Read anew at each call, because a rewrite may set it to -1 or give the symbol its first
  // record.
  int textRef() const { return chart.Type1Table[slot].textRef; }
  std::vector<std::string> StoredTexts() const {
    return Texts(model::SymbolTextLines(chart, textRef()));
  }
  // Replaces the whole text of the fixture's Handle; an empty list removes it. Returns the number
  // of stored lines, or a negative number when the store refuses.
  int Set(const std::vector<std::string>& texts, int mode = model::kPlaceLeftBelow) {
    return model::SetSymbolText(chart, model::kHandle, slot, Plain(texts), mode);
  }

  testing_support::ChartBuilder builder;
  model::Chart& chart = builder.chart();
  testing_support::RecordingMessages messages;
  int slot = builder.Symbol(model::kHandle, 10, 5);
};

// Rewriting a text keeps TextRecordCount equal to the records symbols reference, reuses the
// old chain from its start and appends only the records the chain lacks.
TEST_F(TextStoreTest, CountersFollowEveryRewrite) {
  struct Case {
    const char* name;
    std::vector<std::string> before;
    std::vector<std::string> after;
    int appended;
  };
  // TextRecordCount follows the length of the text, while TextStoreNext grows by the appended
  // records and never falls here. Going from two lines to four raises both by 2; going from three
  // to one lowers the count by 2 and leaves TextStoreNext as it was.
  const std::vector<Case> cases = {
      {"new text", {}, {"a", "b"}, 2},
      {"lengthened", {"a", "b"}, {"a", "b", "c", "d"}, 2},
      {"shortened", {"a", "b", "c"}, {"x"}, 0},
      {"emptied", {"a", "b", "c"}, {}, 0},
      {"same length", {"a", "b"}, {"x", "y"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Set(c.before);
    const int firstRecord = textRef();
    // Emptying a text does not give its records back to the store, so each case compares with the
    // values at its own start.
    const int nextBefore = chart.text.TextStoreNext;
    const int countBefore = chart.TextRecordCount;

    EXPECT_EQ(Set(c.after), static_cast<int>(c.after.size()));

    EXPECT_EQ(chart.TextRecordCount - countBefore,
              static_cast<int>(c.after.size()) - static_cast<int>(c.before.size()));
    EXPECT_EQ(chart.text.TextStoreNext - nextBefore, c.appended);
    EXPECT_EQ(StoredTexts(), c.after);
    if (c.after.empty()) {
      EXPECT_EQ(textRef(), -1);
    } else if (!c.before.empty()) {
      // With no text before, firstRecord is -1 and there is no old chain to begin from.
      EXPECT_EQ(textRef(), firstRecord);
    }
    Set({});  // back to no text for the next case
    EXPECT_EQ(chart.TextRecordCount, 0);
  }
}

TEST_F(TextStoreTest, ShorteningRewritesTheFirstRecordAndLeavesTheRestUnused) {
  Set({"one", "two", "three"});
  // A copy, because the rewrite changes the store in place. The second and third record must keep
  // even their links, although no symbol reaches them any more.
  const std::vector<model::TextRecord> old = chart.text.texts;
  const int first = textRef();
  const int second = old[first].nextRec;
  const int third = old[second].nextRec;

  Set({"only"});

  EXPECT_EQ(chart.text.texts[first].text(), "only");
  EXPECT_EQ(chart.text.texts[first].nextRec, -1);
  EXPECT_EQ(chart.text.texts[second], old[second]);
  EXPECT_EQ(chart.text.texts[third], old[third]);
}

TEST_F(TextStoreTest, BlankLinesAreDroppedAndTrailingBlanksTrimmed) {
  // The symbol has no text yet, so loading leaves empty working lines to fill.
  model::LoadSymbolText(chart, model::kHandle, slot);
  auto& lines = chart.text.workingLines;
  lines[0].setText("first   ");
  lines[1].setText("    ");
  lines[3].setText("H[Go]&");
  // Set after setText so that setText cannot overwrite it. The byte lies beyond the end of the
  // text, and trimming blanks must not clear it.
  lines[3].lineText[40] = 'H';  // a link line repeats its letter in the last byte
  lines[3].lineType = '&';

  EXPECT_EQ(model::StoreSymbolText(chart, model::kHandle, slot, model::kPlaceLeftBelow), 2);

  const auto stored = model::SymbolTextLines(chart, textRef());
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_EQ(stored[0].text(), "first");
  EXPECT_EQ(stored[1].text(), "H[Go]&");
  EXPECT_EQ(stored[1].lineText[40], 'H');
  EXPECT_EQ(stored[1].lineType, '&');
  // The working lines are cleared after storing.
  EXPECT_EQ(chart.text.workingLines[0].text(), "");
  EXPECT_EQ(chart.text.workingLines[0].nextRec, -1);
}

TEST_F(TextStoreTest, LoadFillsWorkingLinesAndTheSavedCopy) {
  Set({"a", "b", "c"});
  EXPECT_EQ(model::LoadSymbolText(chart, model::kHandle, slot), 3);
  EXPECT_EQ(chart.text.LoadedLineCount, 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(chart.text.workingLines[i], chart.text.loadedLines[i]);
  EXPECT_EQ(chart.text.workingLines[3].nextRec, -1);

  // Loading a symbol without text must clear what the previous load left behind, or the old lines
  // would be stored with the new symbol.
  const int other = builder.Symbol(model::kHandle, 12, 5);
  EXPECT_EQ(model::LoadSymbolText(chart, model::kHandle, other), 0);
  EXPECT_EQ(chart.text.LoadedLineCount, 0);
  EXPECT_EQ(chart.text.workingLines[0].text(), "");
}

TEST_F(TextStoreTest, ModifiedCountRisesOnlyForARealChange) {
  Set({"a", "b"});
  // Drops what the first Set may have counted, so the numbers below belong to the load and store
  // pairs.
  chart.ModifiedCount = 0;
  model::LoadSymbolText(chart, model::kHandle, slot);
  model::StoreSymbolText(chart, model::kHandle, slot, model::kPlaceUnchanged);
  EXPECT_EQ(chart.ModifiedCount, 0);

  model::LoadSymbolText(chart, model::kHandle, slot);
  chart.text.workingLines[1].setText("c");
  model::StoreSymbolText(chart, model::kHandle, slot, model::kPlaceUnchanged);
  EXPECT_EQ(chart.ModifiedCount, 1);

  // Removing a text is one change, however many lines it had.
  chart.ModifiedCount = 0;
  Set({});
  EXPECT_EQ(chart.ModifiedCount, 1);
}

// Chains come from files: they may loop, point outside the store, or run long.
TEST_F(TextStoreTest, BrokenChainsAreReadBoundedAndRewrittenAsProperChains) {
  auto& texts = chart.text.texts;
  auto record = [](const std::string& text, int next) {
    model::TextRecord r;
    r.setText(text);
    r.nextRec = static_cast<std::int16_t>(next);
    return r;
  };
  struct Case {
    const char* name;
    std::vector<model::TextRecord> records;
    std::vector<std::string> expected;
  };
  std::vector<model::TextRecord> longChain;
  // Each record names the next and the last one names record 50, which does not exist, so the
  // reader has to stop at its own limit.
  for (int i = 0; i < 50; ++i) longChain.push_back(record("r" + std::to_string(i), i + 1));
  // An empty expected list means that only the length is checked. In the first case "c" leads back
  // to "b", and reading stops before any record comes up twice; 900 lies outside a store of two
  // records.
  const std::vector<Case> cases = {
      {"loops back", {record("a", 1), record("b", 2), record("c", 1)}, {"a", "b", "c"}},
      {"names itself", {record("a", 0), record("b", 1)}, {"a"}},
      {"points outside", {record("a", 1), record("b", 900)}, {"a", "b"}},
      {"too long", longChain, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Written straight into the store, since storing through the model would build proper chains.
    // TextStoreNext and textRef have to be set to match.
    texts = c.records;
    chart.text.TextStoreNext = static_cast<std::int16_t>(texts.size());
    chart.Type1Table[slot].textRef = 0;

    const int loaded = model::LoadSymbolText(chart, model::kHandle, slot);
    if (c.expected.empty()) {
      EXPECT_EQ(loaded, model::kMaxTextChain);
    } else {
      EXPECT_EQ(Texts(model::SymbolTextLines(chart, 0)), c.expected);
      EXPECT_EQ(loaded, static_cast<int>(c.expected.size()));
    }
    EXPECT_EQ(model::CountTextChain(chart, 0), loaded);

    // Storing one more line than was read must give a chain that ends, with no record twice.
    chart.text.workingLines[loaded < model::kWorkingLines ? loaded : 0].setText("new");
    const int stored = model::StoreSymbolText(chart, model::kHandle, slot, model::kPlaceUnchanged);
    EXPECT_EQ(model::CountTextChain(chart, textRef()), stored);
    EXPECT_EQ(model::SymbolTextLines(chart, textRef()).back().nextRec, -1);
  }
}

TEST_F(TextStoreTest, AFullStoreRefusesTheWriteAndChangesNothing) {
  Set({"a"});
  // Leaves room for exactly one record; the texts are resized to match the counter.
  chart.text.TextStoreNext = model::kMaxStoreRecords - 1;
  chart.text.texts.resize(model::kMaxStoreRecords - 1);
  const int countBefore = chart.TextRecordCount;

  // One record can be reused and two more are needed, but one is free. The check has to come
  // before any writing, so the old text and both counters stay as they were.
  EXPECT_EQ(Set({"a", "b", "c"}), -12);

  EXPECT_EQ(messages.numbers(), std::vector<int>{model::kStoreFullMessage});
  EXPECT_EQ(chart.TextRecordCount, countBefore);
  EXPECT_EQ(chart.text.TextStoreNext, model::kMaxStoreRecords - 1);
  EXPECT_EQ(StoredTexts(), std::vector<std::string>{"a"});
  // One more record still fits.
  EXPECT_EQ(Set({"a", "b"}), 2);
}

TEST_F(TextStoreTest, SlotsThatAreNotRecordsAreRefused) {
  // Slot 0, a slot within the capacity that was never filled, and a kind without a table all
  // return 0. TextStoreNext at 0 shows that no record was written on the way.
  EXPECT_EQ(model::SetSymbolText(chart, model::kHandle, 0, Plain({"a"}), 1), 0);
  EXPECT_EQ(model::SetSymbolText(chart, model::kHandle, model::kType1Capacity - 1, Plain({"a"}), 1),
            0);
  EXPECT_EQ(model::SetSymbolText(chart, 30, slot, Plain({"a"}), 1), 0);  // no table
  EXPECT_EQ(chart.text.TextStoreNext, 0);
}

// Starting afresh resets the counter for notes as well as the one for texts.
TEST_F(TextStoreTest, OpenTextStoreEmptiesTheStore) {
  Set({"a", "b"});
  EXPECT_EQ(model::OpenTextStore(chart), 1);
  EXPECT_TRUE(chart.text.texts.empty());
  EXPECT_EQ(chart.text.TextStoreNext, 0);
  EXPECT_EQ(chart.text.NoteStoreNext, 0);
}

}  // namespace
