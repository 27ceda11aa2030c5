/*
 * Makes up the contents of a chart file from a version and a seed, mixing ordinary values with odd
 * ones: impossible dates, stray references, unknown kinds and unsorted tables. RandomChartFile
 * fills the header first, then creates the three kinds of symbols, with Contents adding the texts
 * and notes they refer to. All draws come from one Dice in sequence, so adding, removing or moving
 * a draw changes what follows for every seed. The optional counts and the signature are left
 * unset, so the writer supplies matching ones.
 */
#include "tests/support/random_chart_file.h"

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "model/chart_file_layout.h"
#include "model/kind_roles.h"

namespace testing_support {
namespace {

class Dice {
 public:
  explicit Dice(std::uint32_t seed) : engine_(seed) {}

  // A whole number from low to high, both included. The engine's output is fixed by the
  // standard, so the contents are the same on every platform.
  int Between(int low, int high) {
    // `low` must not exceed `high`, or the divisor is wrong. For -3 to 400 the remainder is 0 to
    // 403, which is then shifted down by 3.
    return low + static_cast<int>(engine_() % static_cast<std::uint32_t>(high - low + 1));
  }
  // Takes one draw whatever the outcome: with 3 percent, the values 1, 2 and 3 of 100 count as
  // true.
  bool Chance(int percent) { return Between(1, 100) <= percent; }
  template <class T, std::size_t N>
  T OneOf(const T (&choices)[N]) {
    return choices[Between(0, static_cast<int>(N) - 1)];
  }

  std::string Text(int longest) {
    static const char kLetters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz0123456789:/.\xE9\x80";
    std::string text(static_cast<std::size_t>(Between(0, longest)), ' ');
    // The highest index is sizeof - 2 because sizeof also counts the closing zero byte, which must
    // not be drawn. The last two characters of the set are bytes above 127, so texts are not plain
    // ASCII.
    for (char& c : text) c = kLetters[Between(0, sizeof kLetters - 2)];
    return text;
  }

  // Tenths of a cell, so Offset(2) gives -2.0 to 2.0 in steps of 0.1.
  float Offset(int cells) { return static_cast<float>(Between(-10 * cells, 10 * cells)) / 10.0f; }

 private:
  std::mt19937 engine_;
};

// The choices run from empty to 11 characters and include a month 13 and strings with a character
// too many.
std::string Date(Dice& dice) {
  const std::string dates[] = {"03/04/1998", "12/31/19999", "1999-01-01", "", "7 JAN 99",
                               "01/02/2001", "13/45/2000X"};
  return dice.OneOf(dates);
}

// Most fields are drawn whatever the version, including those the writer will skip. The old title
// is drawn only for version 4, so the same seed gives that version different symbols too.
void RandomHeader(Dice& dice, int version, model::ChartHeader& h) {
  h.ChartedBy = dice.Text(32);
  h.ChartDate = Date(dice);
  h.CreationDate = Date(dice);
  h.ProcessName = dice.Text(30);
  h.VersionText = dice.Text(5);
  h.ProjectType = dice.Text(18);
  h.spareA = static_cast<std::int16_t>(dice.Between(-300, 300));
  h.spareB = static_cast<std::int16_t>(dice.Between(-300, 300));
  h.ColumnsAcross = static_cast<std::int16_t>(dice.Between(0, 120));
  h.zoomCommand = static_cast<std::int16_t>(dice.Between(109, 119));
  h.ViewOriginColumn = static_cast<std::int16_t>(dice.Between(-3, 400));
  h.ViewOriginRow = static_cast<std::int16_t>(dice.Between(-3, 150));
  h.spareC = static_cast<std::uint8_t>(dice.Between(0, 255));
  h.spareD = static_cast<std::uint8_t>(dice.Between(0, 255));
  h.spareE = static_cast<std::uint8_t>(dice.Between(0, 255));
  h.ApprovedFlag = static_cast<std::uint8_t>(dice.Between(0, 2));
  h.lineThicknessChoice = static_cast<std::uint8_t>(dice.Between(0, 3));
  // Eighths of an inch from 0 to 5, which a float holds exactly.
  h.printGridInches = static_cast<float>(dice.Between(0, 40)) / 8.0f;
  h.printFontPreselection = static_cast<std::uint8_t>(dice.Between(0, 7));
  h.colourByTypeColour = static_cast<std::uint8_t>(dice.Between(0, 9));
  h.colourByTypeSymbol = static_cast<std::uint8_t>(dice.Between(0, 12));
  h.currentSymbolColour = static_cast<std::uint8_t>(dice.Between(0, 9));
  h.colouringMethod = static_cast<std::uint8_t>(dice.Between(0, 3));
  h.showChartColours = static_cast<std::uint8_t>(dice.Between(0, 2));
  for (std::uint8_t& unit : h.defaultTimeUnits)
    unit = static_cast<std::uint8_t>(dice.Between(0, 3));
  h.workingHoursPerDay = static_cast<std::uint8_t>(dice.Between(0, 24));
  h.LastApprovedDate = Date(dice);
  if (version == 4) {
    h.oldTitle = dice.Chance(50) ? dice.Text(40) : "";
    for (auto& [x, y] : h.oldTitlePositions) {
      x = dice.Chance(50) ? dice.Offset(60) : 0;
      y = dice.Offset(30);
    }
  }

  // Older versions get at most 5 records and version 6 up to its own maximum; zero records is
  // possible.
  const int records = dice.Between(0, version == 6 ? model::kMaxVersionRecords : 5);
  for (int i = 0; i < records; ++i) {
    model::VersionRecord r;
    // Mostly the letter of its place; sometimes another one, in range or not.
    const char odd[] = {0, 'X', '}', 'b', '@', 'A'};
    r.letter = dice.Chance(75) ? static_cast<char>('A' + i) : dice.OneOf(odd);
    r.projectType = static_cast<std::uint8_t>(dice.Between(0, 7));
    r.versionNumber = static_cast<float>(dice.Between(100, 500)) / 100.0f;
    r.steps = static_cast<std::int16_t>(dice.Between(0, 90));
    r.date = Date(dice);
    r.approver = dice.Text(21);
    h.VersionHistory.push_back(r);
  }
}

// A text of one to six lines appended to `texts`; link lines get continuation records.
std::int16_t RandomText(Dice& dice, std::vector<model::TextRecord>& texts, bool absolute,
                        int column, int row) {
  std::vector<model::TextRecord> lines;
  const int count = dice.Between(1, 6);
  const char types[] = {0, 0, 0, '^', 'L', 'l', 'h'};
  for (int i = 0; i < count; ++i) {
    // With `absolute` the offsets become chart positions: at column 12 an offset of -1.5 gives
    // 10.5. Refer asks for this in versions below 5.
    const float dx = dice.Offset(2) + (absolute ? static_cast<float>(column) : 0.0f);
    const float dy = dice.Offset(2) + (absolute ? static_cast<float>(row) : 0.0f);
    if (dice.Chance(15)) {
      lines.push_back(TextLine(dx, dy, "C[" + dice.Text(20) + "]", dice.Chance(50) ? '&' : '~'));
      // Up to two 'c' records follow the link line at the same position, so six lines can take up
      // to 18 records.
      for (int c = dice.Between(0, 2); c > 0; --c)
        lines.push_back(TextLine(dx, dy, dice.Text(40), 'c'));
      continue;
    }
    lines.push_back(TextLine(dx, dy, dice.Text(40), dice.OneOf(types)));
  }
  // Only the text of the first record changes; its type and position stay. There is always a first
  // record, since at least one line is made.
  if (dice.Chance(5)) lines[0].setText("TARGET:");
  return AppendText(texts, lines);
}

// Six fields joined by five '^', the last up to 200 characters, so at most 265 in all. One note in
// ten is replaced by plain text with no '^', which may also be empty.
std::string RandomNote(Dice& dice) {
  std::string note;
  for (int field = 0; field < 6; ++field) {
    if (field > 0) note += '^';
    note += dice.Text(field == 5 ? 200 : 12);
  }
  return dice.Chance(10) ? dice.Text(60) : note;
}

// Gives each new symbol a new text, one shared with an earlier symbol, or none, and (where the
// version has notes) a note in the same way; now and then a reference that names no record.
class Contents {
 public:
  // Both references have to outlive this object, and the version must be set in `c` before the
  // first Refer, which reads it.
  Contents(Dice& dice, ChartFileContent& c) : dice_(dice), c_(c) {}

  template <class Symbol>
  void Refer(Symbol& s, int column, int row) {
    s.textRef = -1;
    s.noteRef = -1;
    // Once earlier texts exist, about 20 percent of symbols share one, 56 percent get a new one
    // and 24 percent none. Before that the first branch cannot be taken, so a symbol gets a new
    // text in 70 percent of cases.
    if (dice_.Chance(20) && !textRefs_.empty()) {
      s.textRef = Earlier(textRefs_);
    } else if (dice_.Chance(70)) {
      s.textRef = RandomText(dice_, c_.texts, c_.version < 5, column, row);
      textRefs_.push_back(s.textRef);
    }
    if (model::chart_file::HasNotes(c_.version) && dice_.Chance(50)) {
      if (dice_.Chance(20) && !noteRefs_.empty()) {
        s.noteRef = Earlier(noteRefs_);
      } else {
        s.noteRef = AppendNote(c_.notes, RandomNote(dice_));
        noteRefs_.push_back(s.noteRef);
      }
    }
    // Done last, after textRefs_ has stored the real index, so later symbols never share a stray
    // one. The number may be negative, past the end, or by chance that of a real record.
    if (dice_.Chance(3)) s.textRef = static_cast<std::int16_t>(dice_.Between(-5, 30000));
  }

 private:
  // `refs` must not be empty; both callers check this first.
  std::int16_t Earlier(const std::vector<std::int16_t>& refs) {
    return refs[static_cast<std::size_t>(dice_.Between(0, static_cast<int>(refs.size()) - 1))];
  }

  Dice& dice_;
  ChartFileContent& c_;
  std::vector<std::int16_t> textRefs_;
  std::vector<std::int16_t> noteRefs_;
};

// A kind for a record of `table`: mostly one the table holds, sometimes any byte.
std::uint8_t KindFor(Dice& dice, int table) {
  // Repeating a value makes it likelier: 12 fills three of the nine places for table 2, and 0 two
  // of the six for table 3.
  const int type1[] = {1, 2, 3, 4, 5, 6, 8, 18, 20, 21, 22, 23, 45, 46, 47, 48, 49};
  const int type2[] = {9, 10, 11, 12, 12, 12, 13, 14, 15};
  const int type3[] = {0, 0, 7, 16, 17, 19};
  if (dice.Chance(4)) return static_cast<std::uint8_t>(dice.Between(0, 255));
  if (table == 1) return static_cast<std::uint8_t>(dice.OneOf(type1));
  if (table == 2) return static_cast<std::uint8_t>(dice.OneOf(type2));
  return static_cast<std::uint8_t>(dice.OneOf(type3));
}

std::int16_t Column(Dice& dice) {
  // The rare wide range reaches below zero and far past the usual columns, yet still fits 16 bits.
  return static_cast<std::int16_t>(dice.Chance(3) ? dice.Between(-20, 1600)
                                                  : dice.Between(0, 300));
}
std::int16_t Row(Dice& dice) {
  return static_cast<std::int16_t>(dice.Chance(3) ? dice.Between(-5, 210) : dice.Between(0, 60));
}
std::uint8_t Attr(Dice& dice) { return static_cast<std::uint8_t>(dice.Between(0, 255)); }

}  // namespace

// Each symbol is completed before Refer is called, because its position may go into the text's
// coordinates, and is stored afterwards with its references.
ChartFileContent RandomChartFile(int version, std::uint32_t seed) {
  Dice dice(seed);
  ChartFileContent c;
  c.version = version;
  RandomHeader(dice, version, c.header);
  Contents contents(dice, c);

  for (int i = dice.Between(0, 60); i > 0; --i) {
    // Braced initializers are evaluated from left to right, so the draws come as kind, attr,
    // column, row.
    model::Type1Symbol s{.kind = KindFor(dice, 1), .attr = Attr(dice), .column = Column(dice),
                         .row = Row(dice)};
    contents.Refer(s, s.column, s.row);
    c.type1.push_back(s);
  }
  for (int i = dice.Between(0, 40); i > 0; --i) {
    model::Type2Symbol s{.kind = KindFor(dice, 2), .attr = Attr(dice), .column1 = Column(dice),
                         .row1 = Row(dice)};
    const bool level = s.kind == model::kSolidLine || s.kind == model::kDottedLine;
    // Solid and dotted lines stay on one row and may end up to 3 columns left of their start.
    // Other kinds never go left and may end up to 6 rows above or below.
    s.column2 = static_cast<std::int16_t>(s.column1 + dice.Between(level ? -3 : 0, 12));
    s.row2 = level ? s.row1 : static_cast<std::int16_t>(s.row1 + dice.Between(-6, 6));
    contents.Refer(s, s.column1, s.row1);
    c.type2.push_back(s);
  }
  for (int i = dice.Between(0, 20); i > 0; --i) {
    model::Type3Symbol s{.kind = KindFor(dice, 3), .attr = Attr(dice), .column = Column(dice),
                         .row = Row(dice)};
    // Keeps topRow <= row <= bottomRow, with the symbol's own row inside its span.
    s.topRow = static_cast<std::int16_t>(s.row - dice.Between(0, 3));
    s.bottomRow = static_cast<std::int16_t>(s.row + dice.Between(0, 3));
    contents.Refer(s, s.column, s.topRow);
    c.type3.push_back(s);
  }
  // The writer of every version kept each table in column order; some files lost it.
  if (dice.Chance(85)) {
    auto byColumn = [](const auto& a, const auto& b) {
      return model::OrderColumn(a) < model::OrderColumn(b);
    };
    // Sorting after the texts and notes are made is harmless, since symbols refer to them by
    // index. The stable sort keeps symbols of equal column in the order they were drawn.
    std::stable_sort(c.type1.begin(), c.type1.end(), byColumn);
    std::stable_sort(c.type2.begin(), c.type2.end(), byColumn);
    std::stable_sort(c.type3.begin(), c.type3.end(), byColumn);
  }
  return c;
}

}  // namespace testing_support
