#include "model/chart_loader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "model/byte_reader.h"
#include "model/chart.h"
#include "model/chart_file_layout.h"
#include "model/flag_scope.h"
#include "model/file_bytes.h"
#include "model/kind_roles.h"
#include "model/kinds.h"
#include "model/old_version_conversions.h"
#include "model/record_bytes.h"
#include "model/symbol_tables.h"
#include "model/undo_journal.h"

namespace model {
namespace cf = chart_file;
namespace {

constexpr int kNotAChartMessage = 15;

std::string Field(const ByteReader& in, const cf::TextField& field) {
  return in.Text(field.offset, std::min(field.size, field.maxChars));
}

std::string Raw(const ByteReader& in, std::size_t offset, std::size_t count) {
  const auto bytes = in.Bytes(offset, count);
  return std::string(bytes.begin(), bytes.end());
}

// Stored floats that are no numbers read as 0, so that no later integer conversion of them
// is undefined.
float FiniteOrZero(float value) { return std::isfinite(value) ? value : 0.0f; }

std::uint8_t InRangeOr(std::uint8_t value, int low, int high, std::uint8_t fallback) {
  return value >= low && value <= high ? value : fallback;
}

int VersionFromSignature(const ByteReader& in) {
  const std::string mark = Raw(in, cf::kVersionMarkAt, cf::kVersionMarkBytes);
  if (mark == "V2.0") return 2;
  if (mark == "V3.0") return 3;
  if (mark == "V4.0") return 4;
  if (Raw(in, cf::kNewVersionMarkAt, cf::kVersionMarkBytes) == "6V5.") return 6;
  if (mark == "V5.0" || mark == "V5.1") return 5;
  if (mark == "V6.0") return 6;
  return kUnknownVersion;
}

void ReadOldTitle(const ByteReader& in, ChartHeader& header) {
  header.oldTitle = Field(in, cf::kOldTitle);
  for (int i = 0; i < cf::kOldTitlePositions; ++i) {
    const std::size_t at = cf::kOldTitlePositionsAt + 8 * static_cast<std::size_t>(i);
    header.oldTitlePositions[i] = {FiniteOrZero(in.F32(at)), FiniteOrZero(in.F32(at + 4))};
  }
}

// A view no chart may hold becomes Normal zoom from the first cell; the origin is at least (1, 1).
void RepairView(ChartHeader& header) {
  if (header.ColumnsAcross < 10 || header.zoomCommand < 111 || header.zoomCommand > 117) {
    header.ColumnsAcross = kNormalColumnsAcross;
    header.zoomCommand = kNormalZoomCommand;
    header.ViewOriginColumn = 1;
    header.ViewOriginRow = 1;
  }
  header.ViewOriginColumn = std::max<std::int16_t>(header.ViewOriginColumn, 1);
  header.ViewOriginRow = std::max<std::int16_t>(header.ViewOriginRow, 1);
}

void ReadView(const ByteReader& in, ChartHeader& header) {
  header.ColumnsAcross = in.I16(cf::kColumnsAcrossAt);
  header.zoomCommand = in.I16(cf::kZoomCommandAt);
  header.ViewOriginColumn = in.I16(cf::kViewOriginColumnAt);
  header.ViewOriginRow = in.I16(cf::kViewOriginRowAt);
}

void ReadOptions(const ByteReader& in, ChartHeader& header) {
  header.spareC = in.U8(cf::kSpareCAt);
  header.spareD = in.U8(cf::kSpareDAt);
  header.ApprovedFlag = in.U8(cf::kApprovedFlagAt) == 1 ? 1 : 0;
  // The thickness choice indexes the three printed line widths.
  header.lineThicknessChoice = InRangeOr(in.U8(cf::kLineThicknessAt), 0, 2, 0);
  header.spareE = in.U8(cf::kSpareEAt);
  header.printGridInches = FiniteOrZero(in.F32(cf::kPrintGridInchesAt));
  header.printFontPreselection = in.U8(cf::kPrintFontAt);
  header.colourByTypeColour = InRangeOr(in.U8(cf::kColourByTypeColourAt), 0, 7, 0);
  header.colourByTypeSymbol = InRangeOr(in.U8(cf::kColourByTypeSymbolAt), 0, 10, 0);
  header.currentSymbolColour = InRangeOr(in.U8(cf::kCurrentSymbolColourAt), 0, 7, 0);
  header.colouringMethod = InRangeOr(in.U8(cf::kColouringMethodAt), 0, 2, 0);
  header.showChartColours = InRangeOr(in.U8(cf::kShowChartColoursAt), 0, 1, 1);
  for (std::size_t i = 0; i < header.defaultTimeUnits.size(); ++i) {
    const std::uint8_t fallback = i < 2 ? 1 : 0;
    header.defaultTimeUnits[i] = InRangeOr(in.U8(cf::kDefaultTimeUnitsAt + i), 0, 2, fallback);
  }
  const std::uint8_t hours = in.U8(cf::kWorkingHoursAt);
  header.workingHoursPerDay = hours < 1 ? 8 : hours;
}

bool IsVersionLetter(unsigned char letter) { return letter >= 'A' && letter <= 'a'; }

// Version 6 holds up to 20 records and ends after the first one whose letter is out of range;
// older versions five records without the project type. A record is a version when its
// letter is its place's (A, B, C ...). Only the versions are kept, each lettered by its new
// place, so that a save writes a history that reads back as the same versions: a record out
// of range between two versions would otherwise end the history there when read as version 6.
void ReadVersionHistory(const ByteReader& in, int version, ChartHeader& header) {
  const bool current = version == cf::kCurrentVersion;
  const cf::VersionRecordLayout& layout = current ? cf::kVersionRecord : cf::kOldVersionRecord;
  const std::size_t recordBytes = current ? cf::kVersionRecordBytes : cf::kOldVersionRecordBytes;
  const int records = current ? kMaxVersionRecords : cf::kOldVersionRecords;

  header.VersionHistory.clear();
  for (int i = 0; i < records; ++i) {
    const std::size_t at = cf::kVersionHistoryAt + recordBytes * static_cast<std::size_t>(i);
    const auto letter = static_cast<unsigned char>(in.U8(at + layout.letter));
    if (letter == 'A' + i) {
      VersionRecord r;
      r.letter = static_cast<char>('A' + header.VersionHistory.size());
      // The project type numbers 1 to 6 index the type names; anything else reads as none.
      r.projectType = current ? InRangeOr(in.U8(at + layout.projectType), 0, 6, 0) : 0;
      r.versionNumber = FiniteOrZero(in.F32(at + layout.versionNumber));
      r.steps = in.I16(at + layout.steps);
      r.date = in.Text(at + layout.date.offset, layout.date.maxChars);
      r.approver = in.Text(at + layout.approver.offset, layout.approver.maxChars);
      header.VersionHistory.push_back(r);
    }
    if (current && !IsVersionLetter(letter)) break;
  }
  header.versionCount = static_cast<std::int16_t>(header.VersionHistory.size());
  header.currentVersion =
      header.VersionHistory.empty() ? 0.0f : header.VersionHistory.back().versionNumber;
}

// One section of records after the header.
struct Section {
  std::size_t offset = 0;
  int count = 0;
  std::size_t recordBytes = 0;
  int capacity = 0;
  int message = 0;  // shown when the section cannot be read whole

  std::size_t end() const { return offset + recordBytes * static_cast<std::size_t>(count); }
  std::size_t recordAt(int i) const { return offset + recordBytes * static_cast<std::size_t>(i); }
};

// Lays out the five sections from the header counts. The offsets stay small because each
// count is a 16-bit value.
std::array<Section, 5> PlanSections(const Chart& chart) {
  const int version = chart.ChartVersion;
  std::array<Section, 5> s{{
      {0, chart.TextRecordCount, kRecordBytes, cf::kMaxTextOrNoteRecords, 24},
      {0, chart.NoteRecordCount, kRecordBytes, cf::kMaxTextOrNoteRecords, 25},
      {0, chart.Type1Count, cf::Type1RecordBytes(version), cf::kMaxType1Records, 1},
      {0, chart.Type2Count, cf::Type2RecordBytes(version), cf::kMaxType2Records, 2},
      {0, chart.Type3Count, cf::Type3RecordBytes(version), cf::kMaxType3Records, 3},
  }};
  std::size_t offset = cf::kHeaderBytes;
  for (Section& section : s) {
    section.offset = offset;
    if (section.count > 0) offset = section.end();
  }
  return s;
}

bool SectionFits(const ByteReader& in, const Section& s) {
  return s.count >= 0 && s.count <= s.capacity &&
         in.Has(s.offset, s.recordBytes * static_cast<std::size_t>(s.count));
}

// Links that name no record become -1, the last record ends its chain, and any chain that
// would come back to itself is cut where it closes, so that every chain ends.
template <class Record>
void CheckLinks(std::vector<Record>& records) {
  const int count = static_cast<int>(records.size());
  if (count == 0) return;
  for (Record& r : records)
    if (r.nextRec < -1 || r.nextRec >= count) r.nextRec = -1;
  records.back().nextRec = -1;

  enum : std::uint8_t { kUnvisited, kOnWalk, kDone };
  std::vector<std::uint8_t> state(records.size(), kUnvisited);
  for (int start = 0; start < count; ++start) {
    if (state[start] != kUnvisited) continue;
    for (int i = start;;) {
      state[i] = kOnWalk;
      const int next = records[i].nextRec;
      if (next < 0 || state[next] == kDone) break;
      if (state[next] == kOnWalk) {
        records[i].nextRec = -1;
        break;
      }
      i = next;
    }
    for (int i = start; i >= 0 && state[i] == kOnWalk; i = records[i].nextRec) state[i] = kDone;
  }
}

std::vector<TextRecord> ReadTextRecords(const ByteReader& in, const Section& s) {
  std::vector<TextRecord> records;
  records.reserve(static_cast<std::size_t>(s.count));
  for (int i = 0; i < s.count; ++i) {
    TextRecord r = DecodeTextRecord(in.Bytes(s.recordAt(i), kRecordBytes).data());
    r.dx = FiniteOrZero(r.dx);
    r.dy = FiniteOrZero(r.dy);
    records.push_back(r);
  }
  CheckLinks(records);
  return records;
}

std::vector<NoteRecord> ReadNoteRecords(const ByteReader& in, const Section& s) {
  std::vector<NoteRecord> records;
  records.reserve(static_cast<std::size_t>(s.count));
  for (int i = 0; i < s.count; ++i)
    records.push_back(DecodeNoteRecord(in.Bytes(s.recordAt(i), kRecordBytes).data()));
  CheckLinks(records);
  return records;
}

// The actor or location names of the text records that begin with the prefix: the rest of
// the line without leading and trailing characters below 33, sorted, each once.
std::vector<std::string> PrefixedNames(const std::vector<TextRecord>& texts,
                                       const std::string& prefix) {
  std::vector<std::string> names;
  if (prefix.empty()) return names;
  auto isBlank = [](char c) { return static_cast<unsigned char>(c) < 33; };
  for (const TextRecord& r : texts) {
    const std::string line = r.text();
    if (line.compare(0, prefix.size(), prefix) != 0) continue;
    std::string_view rest(line);
    rest.remove_prefix(prefix.size());
    while (!rest.empty() && isBlank(rest.front())) rest.remove_prefix(1);
    while (!rest.empty() && isBlank(rest.back())) rest.remove_suffix(1);
    if (!rest.empty()) names.emplace_back(rest);
  }
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

// One symbol record of the file at `at`: kind, attr, then the fields the file stores.
template <class Symbol>
Symbol DecodeSymbol(const ByteReader& in, std::size_t at, bool notes) {
  Symbol s = GetStoredRecord<Symbol>(in, at, notes);
  // These lines always land one column to the right of where they leave.
  if constexpr (std::is_same_v<Symbol, Type2Symbol>) {
    if (IsConnectionLine(s.kind)) s.column2 = static_cast<std::int16_t>(s.column1 + 1);
  }
  return s;
}

std::int16_t CheckedRef(std::int16_t ref, std::size_t records) {
  return ref >= 0 && static_cast<std::size_t>(ref) < records ? ref : -1;
}

// Fills slots 1 to n of the table with the section's records in list order and links them
// between the head and the tail. Records of kinds that the table does not hold are left
// out and counted in `dropped`; references that name no record become -1; a table stored
// out of column order is put in order (keeping the stored order within a column). Returns n.
template <class Symbol>
int LoadTable(Chart& chart, SymbolTable<Symbol>& table, const ByteReader& in,
              const Section& section, int& dropped) {
  constexpr int kTable = RecordLayout<Symbol>::kTable;
  const bool notes = cf::HasNotes(chart.ChartVersion);
  std::vector<Symbol> records;
  records.reserve(static_cast<std::size_t>(section.count));
  for (int i = 0; i < section.count; ++i) {
    Symbol s = DecodeSymbol<Symbol>(in, section.recordAt(i), notes);
    if (KindTableMap(s.kind) != kTable) {
      ++dropped;
      continue;
    }
    s.textRef = CheckedRef(s.textRef, chart.text.texts.size());
    s.noteRef = CheckedRef(s.noteRef, chart.text.notes.size());
    records.push_back(s);
  }
  auto byColumn = [](const Symbol& a, const Symbol& b) { return OrderColumn(a) < OrderColumn(b); };
  if (!std::is_sorted(records.begin(), records.end(), byColumn))
    std::stable_sort(records.begin(), records.end(), byColumn);

  const int n = static_cast<int>(records.size());
  std::vector<int> slots;
  for (int slot = 1; slot <= n; ++slot) {
    const Symbol& s = table[slot] = records[slot - 1];
    CountKind(chart, kTable, s.kind, +1);
    if (OrderColumn(s) > chart.ScrollColumns) chart.ScrollColumns = OrderColumn(s) + 10;
    slots.push_back(slot);
  }
  table.LinkInSequence(slots);
  table.FreeScanStart = n;
  table.HighSlot = n;
  return n;
}

// Every "^" among the first 200 characters of a chart path is read as "~".
std::string ChartPathForm(std::string path) {
  const std::size_t n = std::min<std::size_t>(path.size(), 200);
  std::replace(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(n), '^', '~');
  return path;
}

// Reads the sections after the header into a chart whose header is read, and converts a
// chart of an older version as the rules say, journalling nothing. False, with the message
// shown, when a section cannot be read whole; `dropped` counts the records of kinds their
// table cannot hold.
bool ReadSections(Chart& loaded, const ByteReader& in, const LoadRules& rules, int& dropped) {
  const FlagScope journalOff(loaded.JournalOff, true);
  ClearJournal(loaded);
  const std::array<Section, 5> sections = PlanSections(loaded);
  for (const Section& section : sections) {
    if (!SectionFits(in, section)) {
      loaded.messages->ShowMessage(section.message, platform::Severity::Error);
      return false;
    }
  }
  const auto& [textSection, noteSection, type1Section, type2Section, type3Section] = sections;

  loaded.text.texts = ReadTextRecords(in, textSection);
  loaded.text.TextStoreNext = static_cast<std::int16_t>(textSection.count);
  loaded.ActorNames = PrefixedNames(loaded.text.texts, loaded.texts.actorPrefix);
  loaded.LocationNames = PrefixedNames(loaded.text.texts, loaded.texts.locationPrefix);
  loaded.text.notes = ReadNoteRecords(in, noteSection);
  loaded.text.NoteStoreNext = static_cast<std::int16_t>(noteSection.count);

  loaded.Type1Count = static_cast<std::int16_t>(
      LoadTable(loaded, loaded.Type1Table, in, type1Section, dropped));
  loaded.Type2Count = static_cast<std::int16_t>(
      LoadTable(loaded, loaded.Type2Table, in, type2Section, dropped));
  loaded.Type3Count = static_cast<std::int16_t>(
      LoadTable(loaded, loaded.Type3Table, in, type3Section, dropped));

  if (rules.convertAll) {
    ConvertOlderVersion(loaded);
  } else if (loaded.ChartVersion < 5) {
    ConvertTextOffsets(loaded);
  }
  return true;
}

}  // namespace

int ReadChartHeader(Chart& chart, std::span<const std::uint8_t> file, bool keepView) {
  const ByteReader in(file);
  if (!in.Has(0, cf::kSignatureCheckBytes)) return kHeaderTooShort;
  if (Raw(in, 0, cf::kMaker.size()) != cf::kMaker) return kNotAChart;
  const int version = VersionFromSignature(in);
  if (version < 0) return version;
  if (!in.Has(0, cf::kHeaderBytes)) return kHeaderTooShort;

  ChartHeader& header = chart.header;
  header.ChartedBy = Field(in, cf::kChartedBy);
  header.ChartDate = Field(in, cf::kChartDate);
  header.ProcessName = Field(in, cf::kProcessName);
  header.VersionText = Field(in, cf::kVersionText);
  chart.TextRecordCount = in.I16(cf::kTextCountAt);
  chart.Type1Count = in.I16(cf::kType1CountAt);
  chart.Type2Count = in.I16(cf::kType2CountAt);
  chart.Type3Count = in.I16(cf::kType3CountAt);
  chart.NoteRecordCount = cf::HasNotes(version) ? in.I16(cf::kNoteCountAt) : 0;

  header.oldTitle.clear();
  header.oldTitlePositions = {};
  if (version == 4) ReadOldTitle(in, header);
  if (version == cf::kCurrentVersion) {
    header.spareA = in.I16(cf::kSpareAAt);
    header.spareB = in.I16(cf::kSpareBAt);
    header.ProjectType = Field(in, cf::kProjectType);
  }
  if (version >= 4 && !keepView) ReadView(in, header);
  // The view kept from the chart before is held to the same rule as one read from the file.
  RepairView(header);
  ReadOptions(in, header);
  header.LastApprovedDate = Field(in, cf::kLastApprovedDate);
  ReadVersionHistory(in, version, header);
  // A creation date without its "/" takes the chart's date, unless that is longer than the
  // creation date's field: the file could not hold it, and a cut one would be a date nobody set.
  header.CreationDate = Field(in, cf::kCreationDate);
  const bool dated = header.CreationDate.size() >= 3 && header.CreationDate[2] == '/';
  if (!dated && header.ChartDate.size() <= cf::kCreationDate.maxChars)
    header.CreationDate = header.ChartDate;

  chart.ChartVersion = version;
  return version;
}

int LoadChartFromBytes(Chart& chart, std::span<const std::uint8_t> file, const std::string& path,
                       bool keepView, const LoadRules& rules) {
  // The loaded chart keeps what belongs to the program rather than to the file.
  Chart loaded(*chart.messages);
  loaded.texts = chart.texts;
  loaded.measure = chart.measure;
  ResetChart(loaded);
  // Files without a view of their own (versions 2 and 3), and loads that keep the view,
  // go on with the current one.
  loaded.header.ColumnsAcross = chart.header.ColumnsAcross;
  loaded.header.zoomCommand = chart.header.zoomCommand;
  loaded.header.ViewOriginColumn = chart.header.ViewOriginColumn;
  loaded.header.ViewOriginRow = chart.header.ViewOriginRow;

  const int version = ReadChartHeader(loaded, file, keepView);
  if (version < 0) {
    chart.messages->ShowMessage(kNotAChartMessage, platform::Severity::Error);
    return 0;
  }
  if (version < rules.oldestVersion) return kVersionNotOpened;
  loaded.ScrollColumns = 100;
  loaded.ScrollRows = 100;
  loaded.path = path;
  int dropped = 0;
  if (!ReadSections(loaded, ByteReader(file), rules, dropped)) return 0;
  ClearJournal(loaded);
  chart = std::move(loaded);
  // The file still counts what was left out: the user learns once what the load repaired.
  if (dropped > 0)
    chart.messages->ShowMessage(kRecordsDroppedMessage, platform::Severity::Warning,
                                platform::Buttons::Ok, std::to_string(dropped));
  return 1;
}

int LoadChart(Chart& chart, const std::string& path, bool keepView, const LoadRules& rules) {
  const std::filesystem::path filePath(rules.caretsAsTildes ? ChartPathForm(path) : path);
  std::error_code error;
  if (!std::filesystem::exists(filePath, error)) return 0;
  std::vector<std::uint8_t> bytes;
  if (!ReadFileBytes(filePath, cf::kMaxChartFileBytes, bytes)) return 0;
  const std::filesystem::path absolute = std::filesystem::absolute(filePath, error);
  return LoadChartFromBytes(chart, bytes, (error ? filePath : absolute).string(), keepView, rules);
}

}  // namespace model
