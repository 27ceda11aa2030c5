/*
 * Generates a regular chart that fills all three symbol tables, placing everything on a grid given
 * by ItemRow and StepColumn. FullChart makes one FullChartBuilder and calls Build once, which adds
 * steps, then lines, then row elements and brackets. Texts and Note append records to the chart's
 * own stores and return the index that goes into the new symbol. Each Add method works up to the
 * Capacity of its table.
 */
#include "support/full_chart.h"

#include <cstdio>
#include <vector>

#include "model/symbol_tables.h"
#include "support/chart_file_writer.h"

namespace testing_support {
namespace {

constexpr int kStepPitch = 4;  // columns between steps: a 30-character line is 3.3 cells wide
constexpr int kItemPitch = 3;  // rows between items
constexpr int kFirstStepColumn = 4;
constexpr int kItems = 66;  // on rows 2, 5, ... 197
constexpr int kStepsPerItem = 38;

int ItemRow(int item) { return 2 + kItemPitch * item; }
int StepColumn(int step) { return kFirstStepColumn + kStepPitch * step; }
// How many symbols a table is filled with: two slots of its capacity are left out.
int Capacity(const auto& table) { return table.capacity() - 2; }

// Good for a single Build, which moves the chart out. The options are held by reference and have
// to live until Build returns.
class FullChartBuilder {
 public:
  explicit FullChartBuilder(const FullChartOptions& options) : options_(options) {
    model::ResetChart(chart_);
    chart_.JournalOff = true;
  }

  model::Chart Build() {
    AddSteps();
    AddLines();
    AddElements();
    // AppendText and AppendNote only push into the vectors, so these indexes are set from the
    // final sizes, one past the last record, once all symbols are in.
    chart_.text.TextStoreNext = static_cast<std::int16_t>(chart_.text.texts.size());
    chart_.text.NoteStoreNext = static_cast<std::int16_t>(chart_.text.notes.size());
    return std::move(chart_);
  }

 private:
  // Three 30-character lines hanging from (dx, dy), different for every symbol; no text (-1)
  // when not `wanted`.
  int Texts(float dx, float dy, bool wanted = true) {
    if (!wanted) return -1;
    std::vector<model::TextRecord> lines;
    // One serial serves all three lines of a symbol and advances only when a text is really made.
    ++serial_;
    for (int i = 0; i < 3; ++i) {
      char text[40];
      // The width adds up to 30: 17 for the words, 5 for " NO. ", 6 digits and 2 spaces. The
      // remainder keeps the serial at six digits. Words longer than 17 characters would make the
      // line longer.
      std::snprintf(text, sizeof text, "%-17s NO. %06d  ", options_.words[i].c_str(),
                    serial_ % 1000000);
      lines.push_back(testing_support::TextLine(dx, dy + 0.17f * i, text));
    }
    return testing_support::AppendText(chart_.text.texts, lines);
  }

  void AddSteps() {
    static constexpr std::array<int, 7> kKinds{model::kOriginate, model::kAddAlter,
                                               model::kHandle,    model::kTransport,
                                               model::kInspect,   model::kStoreDelay,
                                               model::kDoOperation};
    // Fills one item after another while the kinds repeat every seven steps. For n = 40 the step
    // is 2 and the item 1, which gives column 12 and row 5.
    for (int n = 0; n < Capacity(chart_.Type1Table); ++n) {
      model::AddType1Symbol(chart_, kKinds[n % kKinds.size()], model::kUnmarked,
                            StepColumn(n % kStepsPerItem), ItemRow(n / kStepsPerItem),
                            Texts(-0.45f, 0.3f), Note());
    }
  }

  // The solid lines come first, 37 for each of the 66 items or 2442 in all, and `added` carries on
  // from there so that branches take only the slots left.
  void AddLines() {
    const int capacity = Capacity(chart_.Type2Table);
    int added = 0;
    for (int item = 0; item < kItems; ++item) {
      for (int step = 0; step + 1 < kStepsPerItem; ++step, ++added) {
        model::AddType2Symbol(chart_, model::kSolidLine, model::kUnmarked, StepColumn(step),
                              ItemRow(item), StepColumn(step + 1), ItemRow(item),
                              Texts(0.3f, -0.75f, options_.textsOnLines), -1);
      }
    }
    static constexpr std::array<int, 4> kBranches{model::kAlternative, model::kRejoin,
                                                  model::kCorrection, model::kDottedRejoin};
    for (int k = 0; added < capacity; ++k, ++added) {
      // There are 65 gaps between 66 items, so k goes through every gap at one step before moving
      // to the next step. For k = 70 the item is 5 and the step 1: a kCorrection from column 9,
      // row 17 to column 10, row 20.
      const int item = k % (kItems - 1), step = k / (kItems - 1);
      const int kind = kBranches[k % kBranches.size()];
      // These two kinds run from the upper item to the lower one; the two rejoining kinds run back
      // up, so their rows are swapped.
      const bool down = kind == model::kAlternative || kind == model::kCorrection;
      const int column = StepColumn(step) + 1;
      model::AddType2Symbol(chart_, kind, model::kUnmarked, column,
                            ItemRow(down ? item : item + 1), column + 1,
                            ItemRow(down ? item + 1 : item), Texts(0.2f, 0.3f, options_.textsOnLines),
                            -1);
    }
  }

  void AddElements() {
    int placed = 0;
    // Each item takes two slots, a label at column 1 and a connector at column 156, one pitch
    // beyond the last step at 152. That makes 132 before the brackets start.
    for (int item = 0; item < kItems; ++item, placed += 2) {
      const int row = ItemRow(item);
      model::AddType3Symbol(chart_, model::kLabel, model::kUnmarked, 1, row, row, row,
                            Texts(-0.2f, -0.3f), -1);
      model::AddType3Symbol(chart_, model::kConnector, model::kUnmarked,
                            StepColumn(kStepsPerItem), row, row, row, Texts(0.1f, -0.3f), -1);
    }
    // Opening and closing brackets alternate in the remaining slots. Each spans two neighbouring
    // items and stands two columns after its step, halfway to the next one.
    for (int k = 0; placed < Capacity(chart_.Type3Table); ++k, ++placed) {
      const int item = k % (kItems - 1), step = k / (kItems - 1);
      const int top = ItemRow(item), bottom = ItemRow(item + 1);
      model::AddType3Symbol(chart_, k % 2 ? model::kClosingBracket : model::kOpeningBracket,
                            model::kUnmarked, StepColumn(step) + 2, top, top, bottom,
                            Texts(0.1f, 0.2f, options_.textsOnLines), -1);
    }
  }

  // Every step gets its own copy of the note in the store, so the note records grow with the
  // number of steps.
  int Note() {
    if (options_.stepNote.empty()) return -1;
    return testing_support::AppendNote(chart_.text.notes, options_.stepNote);
  }

  const FullChartOptions& options_;
  model::Chart chart_;
  int serial_ = 0;
};

}  // namespace

model::Chart FullChart(const FullChartOptions& options) { return FullChartBuilder(options).Build(); }

}  // namespace testing_support
