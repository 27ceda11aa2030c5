/*
 * Collects the TARGET connectors of a chart, from the model or from the bytes of a chart file, and
 * looks names up in the result. Both readers fill the same ChartTarget list, which FindChartTarget
 * searches without regard to case. The file reader sees only a flat run of text records, so it
 * pairs a "TARGET:" record with the one after it, while the model reader follows a symbol's own
 * text. Label names take a separate path, from a Label's first line through LabelLinkName.
 */
#include "model/chart_targets.h"

#include <algorithm>
#include <cctype>

#include "model/byte_reader.h"
#include "model/chart.h"
#include "model/chart_file_layout.h"
#include "model/connector_texts.h"
#include "model/symbol_tables.h"
#include "model/text_records.h"
#include "model/text_store.h"

namespace model {
namespace cf = chart_file;
namespace {

constexpr std::size_t kTargetCellAt = 14;  // text bytes 14 to 21
constexpr std::size_t kCellFieldBytes = 4;
constexpr char kGoToName = 'G';
constexpr std::size_t kSetUpAt = 12;
constexpr char kSetUpMark = '*';
constexpr std::size_t kCaptionSearchEnd = 40;

// One "%4d" field; blanks read as 0, anything that is no number as 0.
int CellField(const TextRecord& r, std::size_t at) {
  std::string field(r.lineText.begin() + static_cast<std::ptrdiff_t>(at),
                    r.lineText.begin() + static_cast<std::ptrdiff_t>(at + kCellFieldBytes));
  // "  12" becomes "0012" and gives 12. The digits end at the first other character, so "12x4"
  // also gives 12.
  std::replace(field.begin(), field.end(), ' ', '0');
  std::size_t i = field[0] == '-' ? 1 : 0;
  int value = 0;
  for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i)
    value = value * 10 + (field[i] - '0');
  return field[0] == '-' ? -value : value;
}

// The casts matter for bytes above 127, such as accented Windows-1252 letters: toupper is
// undefined for a negative char.
bool SameWithoutCase(char a, char b) {
  return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
}

bool StartsWithoutCase(std::string_view text, std::string_view start) {
  return text.size() >= start.size() &&
         std::equal(start.begin(), start.end(), text.begin(), SameWithoutCase);
}

}  // namespace

std::vector<ChartTarget> ChartTargets(const Chart& chart) {
  std::vector<ChartTarget> targets;
  for (const auto [slot, s] : chart.Type3Table) {
    if (s.kind != kConnector) continue;
    const std::vector<TextRecord> lines = SymbolTextLines(chart, s.textRef);
    // A Connector without a second line has no name and is left out. setUp keeps its default,
    // true.
    if (lines.size() >= 2 && lines[0].text() == kTargetLine) {
      targets.push_back({lines[1].text(), s.column, s.row});
    }
  }
  return targets;
}

int ReadFileTargets(std::span<const std::uint8_t> file, std::vector<ChartTarget>& targets) {
  // Cleared before the checks, so a negative result leaves an empty list, not the targets of an
  // earlier file.
  targets.clear();
  const ByteReader in(file);
  if (!in.Has(0, cf::kSignatureCheckBytes)) return kTargetFileTooShort;
  const auto maker = in.Bytes(0, cf::kMaker.size());
  if (!std::equal(maker.begin(), maker.end(), cf::kMaker.begin())) return kTargetFileNotAChart;
  const auto markBytes = in.Bytes(cf::kVersionMarkAt, cf::kVersionMarkBytes);
  const std::string mark(markBytes.begin(), markBytes.end());
  if (mark == "V2.0" || mark == "V3.0") return kTargetFileOldVersion;
  if (mark != "V4.0" && mark != "V5.0" && mark != "V5.1" && mark != "V6.0") {
    return kTargetFileUnknownVersion;
  }
  const int count = in.I16(cf::kTextCountAt);
  bool nameFollows = false;
  ChartTarget target;
  for (int i = 0; i < count; ++i) {
    const std::size_t at = cf::kHeaderBytes + static_cast<std::size_t>(i) * kRecordBytes;
    // A file cut short ends the walk; the targets read so far are kept and the result is still 1.
    if (!in.Has(at, kRecordBytes)) break;
    const TextRecord r = DecodeTextRecord(in.Bytes(at, kRecordBytes).data());
    const std::string text = r.text();
    // Handles the record after a "TARGET:" one, whose cell is already in target. Type 'G' marks
    // the name in a GOTO connector, so such a record is not taken as a target's name. A "TARGET:"
    // record at the very end adds nothing.
    if (nameFollows && r.lineType != kGoToName) {
      target.name = text;
      targets.push_back(target);
    }
    nameFollows = text.starts_with(kTargetLine);
    if (nameFollows) {
      target.column = CellField(r, kTargetCellAt);
      target.row = CellField(r, kTargetCellAt + kCellFieldBytes);
      target.setUp = r.lineText[kSetUpAt] == kSetUpMark;
    }
  }
  return 1;
}

const ChartTarget* FindChartTarget(const std::vector<ChartTarget>& targets,
                                   std::string_view wanted) {
  // An empty name would otherwise be a prefix of the first target and match it.
  if (wanted.empty()) return nullptr;
  // Two passes let a later full match win over an earlier prefix: with targets "A10" and "a1",
  // "A1" finds "a1". The result points into targets and holds only while that vector is unchanged.
  const auto exact = std::find_if(targets.begin(), targets.end(), [wanted](const ChartTarget& t) {
    return t.name.size() == wanted.size() && StartsWithoutCase(t.name, wanted);
  });
  if (exact != targets.end()) return &*exact;
  const auto prefix = std::find_if(targets.begin(), targets.end(), [wanted](const ChartTarget& t) {
    return StartsWithoutCase(t.name, wanted);
  });
  return prefix != targets.end() ? &*prefix : nullptr;
}

std::string LabelLinkName(const std::string& firstLine) {
  if (firstLine.size() > 1 && firstLine[1] == '[') {
    // "C[Main]" has its "]" at 6 and gives the 4 characters "Main". Without a "]" before position
    // 40, the name is what stands from position 2 up to 39.
    const std::size_t end = firstLine.find(']', 2);
    if (end != std::string::npos && end < kCaptionSearchEnd) return firstLine.substr(2, end - 2);
    return firstLine.substr(2, std::min(firstLine.size(), kCaptionSearchEnd) - 2);
  }
  const std::size_t first = firstLine.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : firstLine.substr(first);
}

std::vector<std::string> ChartLabelNames(const Chart& chart) {
  std::vector<std::string> names;
  for (const auto [slot, s] : chart.Type3Table) {
    if (s.kind != kLabel) continue;
    const std::vector<TextRecord> lines = SymbolTextLines(chart, s.textRef);
    if (lines.empty()) continue;
    const std::string name = LabelLinkName(lines[0].text());
    if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end())
      names.push_back(name);
  }
  return names;
}

}  // namespace model
