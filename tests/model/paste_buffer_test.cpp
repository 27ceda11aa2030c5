// The paste buffer files: what a copy writes reads back the same, and missing, short or
// damaged files never give a symbol a reference to a record that is not there.
#include "model/paste_buffer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "model/block_copy.h"
#include "model/chart_loader.h"
#include "model/chart_saver.h"
#include "model/notes.h"
#include "model/symbol_queries.h"
#include "model/symbol_tables.h"
#include "model/text_placement.h"
#include "model/text_store.h"
#include "support/chart_builder.h"
#include "support/chart_compare.h"

namespace model {
namespace {

namespace fs = std::filesystem;
using testing_support::ChartBuilder;
using testing_support::ChartContents;
using Bytes = std::vector<std::uint8_t>;

// The iterator pair fills the vector through its range constructor. A file that cannot be opened
// gives an empty vector rather than an error.
Bytes ReadBytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const Bytes& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class PasteBufferTest : public ::testing::Test {
 protected:
  // The process id and the test's name go into the folder name, so tests run side by side in
  // separate processes do not write over one another's buffer files.
  PasteBufferTest()
      : folder_(fs::temp_directory_path() /
                ("druvan_paste_" + std::to_string(getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    fs::create_directories(folder_);
    Chart& chart = source_.chart();
    const int handle = source_.Symbol(kHandle, 12, 25);
    // Two lines make two chained text records for the Handle. With the Connector's one line below,
    // the copy holds three text records, a number the tests further down count on.
    SetSymbolText(chart, kHandle, handle, {{"first", 0}, {std::string(40, 'x'), 0}},
                  kPlaceLeftBelow);
    WriteNoteString(chart, 1, handle, "^^3M^^^  handle it");
    const int label = source_.RowElement(kConnector, 8, 23);
    SetSymbolText(chart, kConnector, label, {{"TARGET: here", 0}}, kPlaceLeftBelow);
    WriteNoteString(chart, 3, label, "^^^^^  connect");
    source_.Line(kAlternative, 12, 25, 13, 27);
    source_.Bracket(kClosingBracket, 14, 26, 24, 29);
    // The Connector starts at column 8, left of the block's column 10, and is still part of the
    // copy: its text and note are among the records counted later.
    SelectBlockContents(chart, 10, 20, 20, 30);
    buffer_ = CopyBlock(chart, 10, 20);
    // The marks go only after CopyBlock has run, and source_ is then left unmarked for the
    // comparisons with pasted charts.
    ClearMarks(chart);
  }
  ~PasteBufferTest() override { fs::remove_all(folder_); }

  std::string folder() const { return folder_.string(); }
  fs::path File(const char* name) const { return folder_ / name; }

  // The buffer written, changed by `damage`, read back.
  PasteRead ReadDamaged(const char* name, const std::function<void(Bytes&)>& damage,
                        PasteBuffer& read) {
    // All three files are written afresh from buffer_ before one of them is changed, so the other
    // two are intact and damage from an earlier call does not add up.
    EXPECT_EQ(WritePasteBuffer(folder(), buffer_), 1);
    Bytes bytes = ReadBytes(File(name));
    damage(bytes);
    WriteBytes(File(name), bytes);
    return ReadPasteBuffer(folder(), read);
  }

  // Pastes what was read into a new chart at the place it was copied from.
  Chart Pasted(const PasteBuffer& read) {
    Chart chart;
    // Pasting at 10, 20 moves nothing, so the result can be compared with the source cell by cell.
    // The check is an EXPECT because a fatal ASSERT cannot be used in a function that returns a
    // value.
    EXPECT_EQ(PasteBlock(chart, read, 10, 20), 1);
    return chart;
  }

  fs::path folder_;
  ChartBuilder source_;
  PasteBuffer buffer_;
};

TEST_F(PasteBufferTest, WhatIsWrittenReadsBackAndPastesAsCopied) {
  ASSERT_EQ(WritePasteBuffer(folder(), buffer_), 1);
  // The sum is 116 bytes: a header of 30, then the records with their end records. The first icon
  // fills bytes 30 to 39 and the first line starts at byte 50; the damage cases below rely on
  // these offsets.
  EXPECT_EQ(fs::file_size(File(kPasteSymbolsFile)), 30u + 10 + 10 + 14 + 14 + 2 * 14 + 10);
  EXPECT_EQ(fs::file_size(File(kPasteTextsFile)), 3u * 52);
  EXPECT_EQ(fs::file_size(File(kPasteNotesFile)), 2u * 52);
  // The first pair is the place of the copy. The rest bounds what was copied: the Connector gives
  // column 8 and row 23, the bracket gives column 14 and its lower row 29.
  EXPECT_EQ(ReadPasteExtent(folder()), (PasteExtent{10, 20, 8, 23, 14, 29}));

  PasteBuffer read;
  const PasteRead found = ReadPasteBuffer(folder(), read);
  EXPECT_TRUE(found.symbolsRead);
  EXPECT_FALSE(found.textsLost);
  EXPECT_FALSE(found.notesLost);
  EXPECT_EQ(ChartContents(Pasted(read)), ChartContents(source_.chart()));
  // The 40-character line keeps every character.
  EXPECT_EQ(read.texts.at(1).text(), std::string(40, 'x'));
}

TEST_F(PasteBufferTest, ANewSelectionsDeleteRemovesAllThreeFiles) {
  ASSERT_EQ(WritePasteBuffer(folder(), buffer_), 1);
  EXPECT_TRUE(PasteBufferExists(folder()));
  DeletePasteBuffer(folder());
  EXPECT_FALSE(PasteBufferExists(folder()));
  EXPECT_FALSE(fs::exists(File(kPasteTextsFile)));
  EXPECT_FALSE(fs::exists(File(kPasteNotesFile)));
  PasteBuffer read;
  EXPECT_FALSE(ReadPasteBuffer(folder(), read).symbolsRead);
  EXPECT_EQ(ReadPasteExtent(folder()), PasteExtent{});
}

TEST_F(PasteBufferTest, ADeletedNoteFilePastesWithoutNotesAndTheChartStaysSound) {
  ASSERT_EQ(WritePasteBuffer(folder(), buffer_), 1);
  fs::remove(File(kPasteNotesFile));
  PasteBuffer read;
  const PasteRead found = ReadPasteBuffer(folder(), read);
  ASSERT_TRUE(found.symbolsRead);
  EXPECT_TRUE(found.notesLost);
  EXPECT_FALSE(found.textsLost);
  Chart chart = Pasted(read);
  EXPECT_EQ(chart.NoteRecordCount, 0);
  EXPECT_EQ(chart.TextRecordCount, source_.chart().TextRecordCount);
  // The symbols file still holds the note indexes of the copied records. With the notes file gone
  // they must come back as -1, or they would name notes the new chart does not have.
  for (auto [slot, s] : chart.Type1Table) EXPECT_EQ(s.noteRef, -1);
  for (auto [slot, s] : chart.Type3Table) EXPECT_EQ(s.noteRef, -1);

  const fs::path file = folder_ / "pasted.dv6";
  // A save and a reload put the pasted chart through the loader too, which would show a reference
  // or count left inconsistent by the missing notes.
  ASSERT_EQ(SaveChart(chart, file.string()), 1);
  Chart reloaded;
  ASSERT_EQ(LoadChart(reloaded, file.string()), 1);
  EXPECT_EQ(ChartContents(reloaded), ChartContents(chart));
}

TEST_F(PasteBufferTest, ShortTextFilesLoseOnlyWhatIsMissing) {
  // One record left: the Handle's second line and the Connector's text are gone.
  PasteBuffer read;
  // The file shrinks from 156 bytes to 72: one whole record of 52 bytes and 20 bytes of the
  // second. The partial record counts as missing, like the third.
  const PasteRead found =
      ReadDamaged(kPasteTextsFile, [](Bytes& b) { b.resize(52 + 20); }, read);
  ASSERT_TRUE(found.symbolsRead);
  EXPECT_TRUE(found.textsLost);
  const Chart chart = Pasted(read);
  int handle = 0;
  ASSERT_EQ(FindType1At(chart, 12, 25, &handle), kHandle);
  const auto lines = SymbolTextLines(chart, chart.Type1Table[handle].textRef);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text(), "first");
  // The surviving record was written with a link to the Handle's second line. That link has to be
  // cut to -1 along with the record it named.
  EXPECT_EQ(lines[0].nextRec, -1);
  for (auto [slot, s] : chart.Type3Table) {
    if (s.kind == kConnector) {
      EXPECT_EQ(s.textRef, -1);
    }
  }
  EXPECT_EQ(chart.TextRecordCount, 1);
  EXPECT_EQ(static_cast<int>(chart.text.texts.size()), 1);
}

TEST_F(PasteBufferTest, ChainsPointingOutsideTheirFileAreCut) {
  // Bytes 8 and 9 of a text record hold the index of the next record, low byte first.
  PasteBuffer read;
  // The Handle's first text record names record 9 of a file of 3.
  const PasteRead found =
      ReadDamaged(kPasteTextsFile, [](Bytes& b) { b[8] = 9; b[9] = 0; }, read);
  EXPECT_TRUE(found.textsLost);
  const Chart chart = Pasted(read);
  int handle = 0;
  FindType1At(chart, 12, 25, &handle);
  EXPECT_EQ(SymbolTextLines(chart, chart.Type1Table[handle].textRef).size(), 1u);
  // The Handle's second line is still in the file, but with the chain cut nothing leads to it, so
  // two of the three records reach the chart.
  EXPECT_EQ(chart.TextRecordCount, 2);  // its first line and the Connector's
}

// A damaged symbols file is read as no buffer at all.
TEST_F(PasteBufferTest, ADamagedSymbolsFileIsNotRead) {
  struct Damage {
    const char* what;
    std::function<void(Bytes&)> change;
  };
  // The offsets follow the layout of this fixture's file: byte 0 belongs to a count in the header,
  // byte 30 is the first icon's kind and byte 50 the first line's kind. A change to the fixture's
  // symbols or to the record sizes moves them.
  const std::vector<Damage> cases = {
      {"shorter than its header", [](Bytes& b) { b.resize(20); }},
      {"cut inside the lines", [](Bytes& b) { b.resize(30 + 20 + 5); }},
      {"without its last end record", [](Bytes& b) { b.resize(b.size() - 10); }},
      {"a count that its records do not match", [](Bytes& b) { b[0] = 2; }},
      {"a line's kind among the icons", [](Bytes& b) { b[30] = kSolidLine; }},
      {"an icon's kind among the lines", [](Bytes& b) { b[50] = kHandle; }},
      {"a horizontal line of no length",
       [](Bytes& b) {
         // Bytes 52 and 53 hold the line's start column and bytes 56 and 57 its end column;
         // copying one over the other makes the line begin and end at the same column.
         b[50] = kSolidLine;
         b[56] = b[52];
         b[57] = b[53];
       }},
      {"more icons than the table holds",
       [](Bytes& b) {
         // The header is kept and the first icon's ten bytes are repeated 2500 times, which gives
         // a file of 25030 bytes with nothing after the icons.
         Bytes icons(30, 0);
         std::copy(b.begin(), b.begin() + 30, icons.begin());
         for (int i = 0; i < 2500; ++i) icons.insert(icons.end(), b.begin() + 30, b.begin() + 40);
         b = icons;
       }},
  };
  for (const Damage& d : cases) {
    PasteBuffer read;
    EXPECT_FALSE(ReadDamaged(kPasteSymbolsFile, d.change, read).symbolsRead) << d.what;
    // A refused file must also leave the caller's buffer empty, so that symbols read before the
    // damage was found cannot be pasted.
    EXPECT_EQ(read.SymbolCount(), 0) << d.what;
  }
}

TEST_F(PasteBufferTest, IndexesNamingNoRecordBecomeNone) {
  PasteBuffer read;
  // The Handle's text index 77 and its note index -5.
  const PasteRead found = ReadDamaged(kPasteSymbolsFile, [](Bytes& b) {
    // Indexes are 16 bits wide with the low byte first: 0xFB, 0xFF is 0xFFFB, which is -5 as a
    // signed number.
    b[36] = 77;
    b[38] = 0xFB;
    b[39] = 0xFF;
  }, read);
  // A bad index costs the symbol its text but not the whole file. 77 is reported as a loss because
  // it claims a record beyond the three in the texts file.
  ASSERT_TRUE(found.symbolsRead);
  EXPECT_TRUE(found.textsLost);
  EXPECT_FALSE(found.notesLost);  // -5 named nothing to begin with
  EXPECT_EQ(read.icons.at(0).textRef, -1);
  EXPECT_EQ(read.icons.at(0).noteRef, -1);
}

TEST(PasteExtentTest, FieldsReadOnTheirOwn) {
  EXPECT_EQ(ParsePasteExtent("  -5  12   3  -4 100  20"), (PasteExtent{-5, 12, 3, -4, 100, 20}));
  // Fields are cut by width, four characters apiece: "  10" gives 10, "  2x" gives the 2 before
  // the letter, and the four fields that are absent give 0.
  EXPECT_EQ(ParsePasteExtent("  10  2x"), (PasteExtent{10, 2, 0, 0, 0, 0}));
  // Values are held to -999 to 9999 to fit four characters, so 12345 is written as 9999 and -4000
  // as -999. Neighbouring fields may touch, as in "199-999", which is why reading goes by width
  // and not by blanks.
  const PasteExtent extent{1499, 199, -999, 0, 12345, -4000};
  EXPECT_EQ(FormatPasteExtent(extent), "1499 199-999   09999-999");
  EXPECT_EQ(ParsePasteExtent(FormatPasteExtent({-12, 7, 1, 2, 3, 4})),
            (PasteExtent{-12, 7, 1, 2, 3, 4}));
}

}  // namespace
}  // namespace model
