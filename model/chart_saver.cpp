/*
 * Saves a chart in three stages: the model is repaired in place, a complete image of the file is
 * built in memory, and the image is written in consecutive parts through a FileCommit. The commit
 * comes last, after every part was accepted. The repairs change the live chart and remain in it
 * even when a later stage fails.
 */
#include "model/chart_saver.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "model/chart.h"
#include "model/chart_image.h"
#include "model/chart_paths.h"
#include "model/file_commit.h"
#include "model/flag_scope.h"
#include "model/kind_roles.h"
#include "model/symbol_tables.h"

namespace model {
namespace {

// Relinks the list in column order, keeping the order of records within a column.
template <class Symbol>
void RestoreColumnOrder(SymbolTable<Symbol>& table) {
  std::vector<int> slots = table.Slots();
  auto byColumn = [&](int a, int b) { return OrderColumn(table[a]) < OrderColumn(table[b]); };
  if (std::is_sorted(slots.begin(), slots.end(), byColumn)) return;
  // The sort must be stable: columns 5, 3, 5 in slots a, b, c become b, a, c, with a still before
  // c.
  std::stable_sort(slots.begin(), slots.end(), byColumn);
  table.LinkInSequence(slots);
}

// Both limits are inclusive, and the column just after kLastColumn still counts as inside.
bool InRepairRange(int column, int row) {
  return column >= 0 && column <= kLastColumn + 1 && row >= 0 && row <= kMaxAddRow;
}

template <class Symbol, class Position, class Remove>
void RemoveOffGrid(Chart& chart, SymbolTable<Symbol>& table, Position position, Remove remove) {
  for (int slot : table.Slots()) {
    const auto [column, row] = position(table[slot]);
    if (!InRepairRange(column, row)) remove(chart, slot);
  }
}

}  // namespace

void RepairChartForSave(Chart& chart) {
  const FlagScope journalOff(chart.JournalOff, true);

  // Comes before the grid check, which looks only at the start of a line: one stored from 3 to -1
  // becomes -1 to 3 and is then removed.
  for (int slot : chart.Type2Table.Slots()) {
    Type2Symbol& line = chart.Type2Table[slot];
    if (IsHorizontalLine(line.kind) && line.column2 < line.column1)
      std::swap(line.column1, line.column2);
  }
  ForEachTable(chart, [](auto& table) { RestoreColumnOrder(table); });

  RemoveOffGrid(chart, chart.Type1Table,
                [](const Type1Symbol& s) { return std::pair<int, int>(s.column, s.row); },
                RemoveType1Symbol);
  // Only the first end is tested, so a line whose second end lies outside the grid stays.
  RemoveOffGrid(chart, chart.Type2Table,
                [](const Type2Symbol& s) { return std::pair<int, int>(s.column1, s.row1); },
                RemoveType2Symbol);
  RemoveOffGrid(chart, chart.Type3Table,
                [](const Type3Symbol& s) { return std::pair<int, int>(s.column, s.row); },
                RemoveType3Symbol);
}

int SaveChart(Chart& chart, const std::string& path, const std::string& backupPath) {
  RepairChartForSave(chart);
  ChartImage image;
  int needed = 0;
  // The image is built before anything is opened, so too many records end the save without a file
  // being made. `needed` receives the number shown in the message.
  const int built = BuildChartImage(chart, image, &needed);
  if (built != 1) {
    chart.messages->ShowMessage(
        built == kTooManyTextRecords ? kTooManyTextsMessage : kTooManyNotesMessage,
        platform::Severity::Error, platform::Buttons::Ok, std::to_string(needed));
    return kSaveTooManyRecords;
  }

  FileCommit file;
  if (file.Open(ChartSavePath(path), backupPath) != 1) return 0;

  // The header, texts and notes, then each symbol section with the message it fails with.
  struct Part {
    // Byte offsets into the image; `from` is included, `to` is not. A message of 0 means the
    // failure is left for the caller to report.
    std::size_t from;
    std::size_t to;
    int message;
  };
  const std::span<const std::uint8_t> bytes(image.bytes);
  // Each part begins where the one before ends, so the parts written in this order give the whole
  // image without gaps.
  const Part parts[] = {
      {0, image.type1At, 0},
      {image.type1At, image.type2At, kType1NotWrittenMessage},
      {image.type2At, image.type3At, kType2NotWrittenMessage},
      {image.type3At, bytes.size(), kType3NotWrittenMessage},
  };
  for (const Part& part : parts) {
    // A failed write returns before Commit, which leaves the old file in place.
    if (file.Write(bytes.subspan(part.from, part.to - part.from))) continue;
    if (part.message == 0) return 0;
    chart.messages->ShowMessage(part.message, platform::Severity::Error);
    return kSaveSectionFailed;
  }
  return file.Commit() == 1 ? 1 : 0;
}

}  // namespace model
