/*
 * Decides whether a Connector is a GOTO or a TARGET, and reads and writes the data kept in its
 * text lines. Both setters build seven fixed entries and hand them to StoreEntries, which stores
 * them through the text store's working lines. Empty entries drop out there, so ReadConnectorData
 * has to work out from the lines that remain which one holds the file name. The target cell is the
 * exception: it is patched straight into the first stored record, without a journal record.
 */
#include "model/connector_texts.h"

#include <algorithm>
#include <array>
#include <vector>

#include "model/chart.h"
#include "model/chart_paths.h"
#include "model/record_chain.h"
#include "model/symbol_queries.h"
#include "model/text_placement.h"
#include "model/text_store.h"
#include "model/undo_journal.h"
#include "platform/codepage.h"

namespace model {
namespace {

constexpr int kEntries = 7;
// "TARGET:" fills bytes 0 to 6 and its NUL byte 7, so this flag, the mark and the cell all lie
// behind the end of the visible text.
constexpr std::size_t kHideAt = 9;
constexpr std::size_t kSetUpAt = 12;
constexpr char kSetUpMark = '*';
constexpr char kBlank = ' ';
constexpr char kHidden = 'h';
constexpr std::size_t kGoToCellAt = 14;

struct Offset {
  float dx;
  float dy;
};
constexpr Offset kLineOffset{0.63f, -0.44f};
constexpr Offset kNameOffset{0.03f, -0.18f};
constexpr Offset kNameAloneOffset{0.03f, -0.07f};  // TARGET, and GOTO without folder and file
constexpr Offset kFileOffset{0.03f, 0.05f};
// Entries 2, 4, 5 and 6: the folder's four pieces.
constexpr std::array<int, 4> kFolderEntries{2, 4, 5, 6};
constexpr std::array<Offset, 4> kFolderOffsets{
    {{0.03f, 0.29f}, {0.03f, 0.55f}, {0.03f, 0.81f}, {0.03f, 1.07f}}};

using Entries = std::array<TextRecord, kEntries>;

TextRecord Entry(std::string_view text, char type, Offset at) {
  TextRecord r;
  r.setText(std::string(text));
  r.lineType = type;
  r.dx = at.dx;
  r.dy = at.dy;
  return r;
}

TextRecord FirstEntry(std::string_view line, char hide) {
  TextRecord r = Entry(line, kBlank, kLineOffset);
  // Set after Entry has written the text, because these bytes belong to the same lineText.
  r.lineText[kHideAt] = hide;
  r.lineText[kSetUpAt] = kSetUpMark;
  return r;
}

// Stores the entries over the Connector's text, reusing its records, as one journalled text
// change. The store places a new text and lines it adds by its own rules, so each stored
// record then gets its entry's offset back.
int StoreEntries(Chart& chart, int slot, const Entries& entries) {
  // Has to come before the store is touched, while the old text is still there to be recorded.
  RecordTextBefore(chart, kConnector, slot);
  TextStore& store = chart.text;
  std::vector<TextRecord> kept;
  for (int i = 0; i < kWorkingLines; ++i) {
    // The record link of the working line is carried over the overwrite; it is what lets the store
    // reuse the records the Connector already has. Lines past the seventh are blanked, so nothing
    // of a longer old text stays.
    const std::int16_t next = store.workingLines[i].nextRec;
    store.workingLines[i] = i < kEntries ? entries[i] : TextRecord{};
    store.workingLines[i].nextRec = next;
    // kept holds the non-empty entries in order, so its index matches the position in the stored
    // chain, not the entry number. For a GOTO with a file but no folder, entries 0, 1 and 3 become
    // records 0, 1 and 2, and record 2 gets the offset of entry 3.
    if (i < kEntries && !entries[i].text().empty()) kept.push_back(entries[i]);
  }
  ++chart.ModifiedCount;
  const int stored = StoreSymbolText(chart, kConnector, slot, kPlaceUnchanged);
  if (stored < 0) return stored;
  const std::vector<int> records =
      ChainIndices<kMaxTextChain>(store.texts, chart.Type3Table[slot].textRef);
  for (std::size_t k = 0; k < records.size() && k < kept.size(); ++k) {
    TextRecord& r = store.texts[static_cast<std::size_t>(records[k])];
    r.dx = kept[k].dx;
    r.dy = kept[k].dy;
  }
  // Comes after the offsets are put back, so that the journalled change covers them too.
  RecordTextChange(chart, kConnector, slot);
  return stored;
}

}  // namespace

ConnectorRole ConnectorRoleOf(const Chart& chart, int slot) {
  const Type3Symbol& c = chart.Type3Table[slot];
  if (FindHorizontalLineCovering(chart, c.column, c.row) != 0) return ConnectorRole::kGoTo;
  // A Connector is three columns wide: one at column 10 covers 10 to 12, so its neighbours are
  // columns 9 and 13.
  const bool linesBeside = FindHorizontalLineCovering(chart, c.column - 1, c.row) != 0 ||
                           FindHorizontalLineCovering(chart, c.column + 3, c.row) != 0;
  if (!linesBeside && FindType3At(chart, c.column, c.row - 1) == kStopStart) {
    return ConnectorRole::kGoTo;
  }
  return ConnectorRole::kTarget;
}

ConnectorData ReadConnectorData(const Chart& chart, int slot) {
  ConnectorData data;
  const std::vector<TextRecord> lines = SymbolTextLines(chart, chart.Type3Table[slot].textRef);
  if (lines.empty()) return data;
  auto entry = [&lines](int i) {
    return i < static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(i)].text()
                                              : std::string();
  };
  const TextRecord& first = lines.front();
  const std::string line = first.text();
  // Without the mark the kind stays kNotSetUp even if the line reads "GOTO:"; the hide flag and
  // the names are read all the same.
  if (first.lineText[kSetUpAt] == kSetUpMark) {
    if (line.starts_with(kGoToLine)) data.kind = ConnectorData::Kind::kGoTo;
    if (line.starts_with(kTargetLine)) data.kind = ConnectorData::Kind::kTarget;
  }
  data.hidden = first.lineText[kHideAt] == kHidden;
  data.targetName = entry(1);
  // A fourth line exists only when a folder was stored before the file name. With no folder, the
  // file name has moved up to the third line, which the other branch reads.
  if (!entry(3).empty()) {
    for (const int i : kFolderEntries) data.folder += entry(i);
    data.file = entry(3);
  } else {
    data.file = entry(2);
  }
  return data;
}

std::string GoToTargetCell(const TextRecord& firstLine) {
  const auto from = firstLine.lineText.begin() + kGoToCellAt;
  const auto end = std::find(from, from + kGoToCellLength, '\0');
  return std::string(from, end);
}

bool SetGoToTargetCell(Chart& chart, int slot, std::string_view cell) {
  const int ref = chart.Type3Table[slot].textRef;
  if (ref < 0 || ref >= static_cast<int>(chart.text.texts.size())) return false;
  TextRecord& first = chart.text.texts[static_cast<std::size_t>(ref)];
  // One byte longer than the longest cell and zero-filled, so the field always ends in a NUL.
  // Copying all 20 bytes also wipes the rest of a longer old cell: "AZ-12" over "AZ-120" leaves no
  // "0" behind.
  std::array<char, kGoToCellLength + 1> field{};
  std::copy_n(cell.begin(), std::min(cell.size(), kGoToCellLength), field.begin());
  const auto at = first.lineText.begin() + kGoToCellAt;
  // An unchanged cell returns before ModifiedCount, so repeating a check does not mark the chart
  // as modified.
  if (std::equal(field.begin(), field.end(), at)) return false;
  std::copy(field.begin(), field.end(), at);
  ++chart.ModifiedCount;
  return true;
}

int SetGoToConnector(Chart& chart, int slot, const GoToSetup& setup) {
  const char hide = setup.hidden ? kHidden : kBlank;
  std::string file = setup.file.substr(0, kConnectorFileLength);
  const std::string folder = setup.folder.substr(0, kConnectorFolderLength);
  // Must run before entry 1 is built, whose offset depends on whether the file is empty. The
  // chart's path is UTF-8 and is converted, since connector texts are Windows-1252.
  if (folder.empty() && file == platform::Utf8ToCp1252(FileNamePart(chart.path))) file.clear();
  Entries entries;
  entries[0] = FirstEntry(kGoToLine, hide);
  entries[1] = Entry(setup.targetName.substr(0, kTargetNameLength), 'G',
                     folder.empty() && file.empty() ? kNameAloneOffset : kNameOffset);
  // A folder of 100 characters gives pieces of 39, 39 and 22 and an empty fourth. The size test is
  // needed because substr throws when it starts past the end, here at 117.
  for (std::size_t piece = 0; piece < kFolderEntries.size(); ++piece) {
    const std::size_t from = piece * kConnectorFolderPiece;
    const std::string text =
        from < folder.size() ? folder.substr(from, kConnectorFolderPiece) : std::string();
    entries[static_cast<std::size_t>(kFolderEntries[piece])] =
        Entry(text, hide, kFolderOffsets[piece]);
  }
  entries[3] = Entry(file, kBlank, kFileOffset);
  return StoreEntries(chart, slot, entries);
}

int SetTargetConnector(Chart& chart, int slot, const std::string& targetName) {
  // Entries 2 to 6 stay empty and are not stored, so the folder and file of a former GOTO
  // connector disappear.
  Entries entries;
  entries[0] = FirstEntry(kTargetLine, kBlank);
  entries[1] = Entry(targetName.substr(0, kTargetNameLength), 'T', kNameAloneOffset);
  return StoreEntries(chart, slot, entries);
}

}  // namespace model
