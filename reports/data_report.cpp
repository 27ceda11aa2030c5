/*
 * Turns the lines of a selected data path into a summary, a detail and a delimited report that
 * grow side by side. MakeDataReport drives a ReportBuilder in a fixed order: Head once, Take for
 * every path line, then Finish once. Take adds step times to the sums of the current path and
 * closes that path with its totals when the path number changes, while Finish closes the last path
 * and moves the rows out. BuildSinglePathReport wraps this with reading the path file, showing
 * messages and writing the three files.
 */
#include "reports/data_report.h"

#include <algorithm>
#include <filesystem>

#include "model/chart.h"
#include "model/kind_roles.h"
#include "model/notes.h"
#include "model/symbol_queries.h"
#include "model/symbol_refs.h"
#include "model/symbol_text_line.h"
#include "model/text_files.h"
#include "model/text_store.h"
#include "platform/codepage.h"
#include "reports/calendar_text.h"
#include "reports/durations.h"
#include "reports/time_classes.h"

namespace reports {
namespace {

// LangTable records of the report's texts.
constexpr int kLangSummaryTitle = 458;
constexpr int kLangDetailTitle = 464;
constexpr int kLangValueAdded = 466;
constexpr int kLangNonValueAdded = 467;
constexpr int kLangTransport = 468;
constexpr int kLangDelay = 469;
constexpr int kLangItem = 470;
constexpr int kLangVolume = 471;
constexpr int kLangConnector = 472;
constexpr int kLangBranchFrequency = 476;
constexpr int kLangPathTotal = 572;
constexpr int kLangGrandTotal = 574;
constexpr int kLangInspection = 575;
constexpr int kLangHoursPerDay = 576;
constexpr int kLangFrequency = 577;
constexpr int kLangCombined = 578;

// A volume's number stands before a "|" within this many characters.
constexpr std::size_t kVolumeNumberWidth = 30;

std::string Utf8(const std::string& chartText) { return platform::Cp1252ToUtf8(chartText); }

// The name of an item from its start's text lines: every line but continuation lines, a link
// line by its caption, each followed by a blank; the first "::" (a line that goes on the one
// before) becomes "- " after a blank.
std::string ItemName(const model::Chart& chart, int slot) {
  std::string name;
  for (const model::TextRecord& r :
       model::SymbolTextLines(chart, model::TextRefOfKind(chart, model::kLabel, slot))) {
    if (r.lineType == 'c') continue;
    name += model::TextLineCaption(r.text()) + " ";
  }
  // With the lines "Order" and "::rest" the name is "Order ::rest " at this point and becomes
  // "Order - rest ". Only the first "::" is changed.
  if (const std::size_t at = name.find("::"); at != std::string::npos) {
    name[at] = '-';
    name[at + 1] = ' ';
    if (at > 0) name[at - 1] = ' ';
  }
  // Converted last, so that the edits by position above work on text with one byte for each
  // character.
  return Utf8(name);
}

// A line end closes a line and does not open another: "a\n\nb\n" gives "a", "" and "b". Text after
// the last line end is kept as a line of its own.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  while (from < text.size()) {
    const std::size_t end = text.find('\n', from);
    if (end == std::string::npos) {
      lines.push_back(text.substr(from));
      break;
    }
    lines.push_back(text.substr(from, end - from));
    from = end + 1;
  }
  return lines;
}

// The texts and rows are only ever appended to, so the order of calls is the order of the report.
// sums_ and frequencies_ belong to the current path, grandTotal_ and blocks_ to the whole report.
// The chart and the language table are held by reference and must outlive the builder.
class ReportBuilder {
 public:
  ReportBuilder(const model::Chart& chart, const platform::LangTable& lang)
      : chart_(chart), lang_(lang), hoursPerDay_(chart.header.workingHoursPerDay) {}

  void Head(std::time_t reportTime) {
    const std::string file = std::filesystem::path(chart_.path).filename().string();
    const std::string time = CalendarText(reportTime);
    const std::string hours = std::to_string(hoursPerDay_) + " " + L(kLangHoursPerDay);
    summary_ += L(kLangSummaryTitle) + " (" + file + ")\n" + time + "\n" + hours + "\n";
    const std::string detailTitle = L(kLangDetailTitle) + " (" + file + ")";
    detail_ += detailTitle + "\n" + time + "\n" + hours + "\n";
    rows_.push_back({detailTitle});
    rows_.push_back({time});
    rows_.push_back({hours});
  }

  void Take(const model::DataPathLine& line) {
    // Compares with the line before only, so the lines of one path must stand together; a number
    // that came back later would start a new block. Counting starts at 0: with path numbers 0, 0,
    // 1 nothing happens until the third line, which closes the first path and raises blocks_ to 1.
    if (line.path != pathNumber_) {
      // The totals must be written before the sums and frequencies are reset below, since they are
      // made from them.
      PathBlock();
      sums_ = {};
      frequencies_.clear();
      ++blocks_;
      pathNumber_ = line.path;
    }
    // The kind tells which table the slot belongs to. Kinds without a branch here leave no trace
    // in the report.
    switch (model::KindTableMap(line.kind)) {
      case 1: Step(line.kind, line.slot); break;
      case 2:
        if (model::IsBranchLine(line.kind)) BranchLine(line.kind, line.slot);
        break;
      case 3:
        if (line.kind == model::kLabel) Item(line.slot);
        if (line.kind == model::kConnector) TargetConnector(line.slot);
        break;
      default: break;
    }
  }

  DataReport Finish() {
    // Must run first: it adds the last path to the grand total printed below.
    FinalBlock();
    // blocks_ counts the paths closed before the last one. With a single path it is 0 and the
    // grand total is left out, as it would only repeat the path total.
    if (blocks_ > 0) {
      const Duration grand = Time(grandTotal_);
      Both("\n" + L(kLangGrandTotal) + " " + grand.display + "\n");
      rows_.emplace_back();
      rows_.push_back(Row(L(kLangGrandTotal), grand));
    }
    // The rows are moved out, so the builder is used up after this call.
    return {SplitLines(summary_), SplitLines(detail_), std::move(rows_)};
  }

 private:
  std::string L(int record) const { return lang_.LangTextUtf8(record); }
  Duration Time(double seconds) const { return FormatDuration(seconds, hoursPerDay_); }
  void Both(const std::string& text) {
    summary_ += text;
    detail_ += text;
  }
  // A row of a first field and a time's fields.
  static DelimitedRow Row(std::string first, const Duration& time) {
    DelimitedRow row{std::move(first)};
    for (std::string& field : time.fields()) row.push_back(std::move(field));
    return row;
  }

  void Item(int slot) {
    const std::string name = ItemName(chart_, slot);
    const std::string volumeField = model::ReadNoteField(chart_, 3, slot, kVolumeField);
    const std::size_t bar = volumeField.find('|');
    // "12|boxes" has its bar at 2, which gives the number 12 with two decimals and the unit
    // "boxes". Without a bar the whole field is read for the number and the unit stays empty. A
    // bar at position 30 or later still ends the number, but what follows it is not taken as a
    // unit.
    const bool hasUnit = bar != std::string::npos && bar < kVolumeNumberWidth;
    const std::string number = FixedText(LeadingNumber(volumeField.substr(0, bar)), 8, 2);
    const std::string unit = hasUnit ? Utf8(volumeField.substr(bar + 1)) : "";
    const std::string head = "\n" + L(kLangItem) + " " + name + "\n";
    const std::string volume = L(kLangVolume) + " " + number + " " + unit + "\n\n";
    // The two texts indent the volume differently, by five and four blanks, so they cannot share
    // Both.
    summary_ += head + "     " + volume;
    detail_ += head + "    " + volume;
    rows_.emplace_back();
    rows_.push_back({L(kLangItem) + " " + name});
    rows_.push_back({"     " + L(kLangVolume), number + " " + unit});
    rows_.emplace_back();
  }

  // A Connector the path starts at: in the summary only, by its first two text lines.
  void TargetConnector(int slot) {
    const model::Type3Symbol& connector = chart_.Type3Table[slot];
    // A connector whose cell is covered by a horizontal line is left out.
    if (model::FindHorizontalLineCovering(chart_, connector.column, connector.row) != 0) return;
    const std::vector<model::TextRecord> lines =
        model::SymbolTextLines(chart_, model::TextRefOfKind(chart_, model::kConnector, slot));
    // A connector may have fewer than two text lines; a missing one gives an empty text instead of
    // a read past the end.
    const auto text = [&lines](std::size_t i) { return i < lines.size() ? Utf8(lines[i].text()) : ""; };
    summary_ += L(kLangConnector) + " " + text(0) + " " + text(1) + "\n";
  }

  void Step(int kind, int slot) {
    const double seconds = StepSeconds(chart_, slot);
    // The kind alone decides which class of the path's totals the time goes to.
    sums_.Add(KindTimeClass(kind), seconds);
    const Duration time = Time(seconds);
    std::string name = Utf8(model::KindName(chart_, kind));
    if (kind == model::kTransport) {
      std::string distance = model::ReadNoteField(chart_, 1, slot, kDistanceField);
      // A transport without a distance is shown with 0, so the brackets are not left without a
      // number.
      if (distance.empty()) distance = "0 ";
      // The default unit is added only when the distance field does not bring its own.
      const bool ownUnit = ReadTransportDistance(distance).ownUnit;
      name += " (" + Utf8(distance) + " " + (ownUnit ? "" : kDefaultDistanceUnit) + ")";
    }
    const std::string text = Utf8(model::SymbolTextLine(chart_, kind, slot));
    detail_ += "     " + name + ": " + time.display + " - \"" + text + "\"\n";
    DelimitedRow row = Row(name + ":", time);
    row.push_back(text);
    rows_.push_back(std::move(row));
  }

  void BranchLine(int kind, int slot) {
    const std::string frequency = model::ReadNoteField(chart_, 2, slot, kFrequencyField);
    // The number is kept for the path's total line, while the detail shows the frequency as it was
    // written. Take empties the list when the next path begins.
    frequencies_.push_back(LeadingNumber(frequency));
    const std::string name = Utf8(model::KindName(chart_, kind));
    const std::string said = L(kLangBranchFrequency) + " " + Utf8(frequency);
    const std::string text = Utf8(model::SymbolTextLine(chart_, kind, slot));
    detail_ += "     " + name + ": " + said + " % - \"" + text + "\"\n\n";
    rows_.push_back({name + ":", " " + said, " %", " - \"" + text + "\""});
    rows_.emplace_back();
  }

  // " (Frequency 70.00)", or " (Combined Frequency 50.00 x 30.00 = 15.00 %)"; empty without
  // a branch line on the path.
  std::string FrequencySuffix() const {
    if (frequencies_.empty()) return {};
    if (frequencies_.size() == 1)
      return " (" + L(kLangFrequency) + " " + FixedText(frequencies_[0], 4, 2) + ")";
    std::string text = " (" + L(kLangCombined) + " " + L(kLangFrequency) + " ";
    // Starts at 100 so that the product stays a percentage: frequencies of 80, 50 and 25 take it
    // to 80, then 40, then 10.
    double combined = 100;
    for (std::size_t i = 0; i < frequencies_.size(); ++i) {
      if (i > 0) text += " x ";
      text += FixedText(frequencies_[i], 4, 2);
      combined *= 0.01 * frequencies_[i];
    }
    return text + " = " + FixedText(combined, 4, 2) + " %)";
  }

  // The total line of a path, which adds to the grand total.
  void TotalLine() {
    const double total = sums_.Total();
    // Each call adds to the grand total, so this must run once for a path: PathBlock calls it for
    // those that another path follows, FinalBlock for the last.
    grandTotal_ += total;
    const Duration time = Time(total);
    const std::string suffix = FrequencySuffix();
    Both(L(kLangPathTotal) + " " + time.display + suffix + "\n");
    rows_.emplace_back();
    DelimitedRow row = Row(L(kLangPathTotal), time);
    // Drops the blank that separates the suffix from the time in the texts; in the delimited form
    // it is a field of its own.
    if (!suffix.empty()) row.push_back(suffix.substr(1));
    rows_.push_back(std::move(row));
  }

  // The gap is spacing for the two texts only; the delimited row separates the label by its field.
  void TimeLine(int record, const char* gap, double seconds) {
    const Duration time = Time(seconds);
    Both(L(record) + gap + time.display + "\n");
    rows_.push_back(Row(L(record), time));
  }

  // The totals of a path that a further path follows: no inspection line.
  void PathBlock() {
    rows_.emplace_back();
    TimeLine(kLangValueAdded, "  ", sums_.valueAdded);
    TimeLine(kLangNonValueAdded, "  ", sums_.nonValueAdded);
    TimeLine(kLangTransport, " ", sums_.transport);
    TimeLine(kLangDelay, " ", sums_.delay);
    TotalLine();
  }

  // The totals of the last path, with its inspection time.
  void FinalBlock() {
    // Runs even when Take was never called, and then prints totals made from empty sums.
    Both("\n");
    rows_.emplace_back();
    TimeLine(kLangValueAdded, " ", sums_.valueAdded);
    TimeLine(kLangNonValueAdded, " ", sums_.nonValueAdded);
    TimeLine(kLangInspection, " ", sums_.inspection);
    TimeLine(kLangTransport, " ", sums_.transport);
    TimeLine(kLangDelay, " ", sums_.delay);
    Both("\n");
    TotalLine();
  }

  const model::Chart& chart_;
  const platform::LangTable& lang_;
  // From the chart's header. It is printed in the heading and also used for every duration, so the
  // heading states the basis of the times below it.
  int hoursPerDay_;
  std::string summary_;
  std::string detail_;
  std::vector<DelimitedRow> rows_;
  TimeSums sums_;
  std::vector<double> frequencies_;
  int pathNumber_ = 0;
  int blocks_ = 0;
  double grandTotal_ = 0;
};

// Gives every line an end, the last one included, which undoes SplitLines for the files.
std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

}  // namespace

DataReport MakeDataReport(const model::Chart& chart, const platform::LangTable& lang,
                          std::span<const model::DataPathLine> path, std::time_t reportTime) {
  ReportBuilder builder(chart, lang);
  builder.Head(reportTime);
  for (const model::DataPathLine& line : path) builder.Take(line);
  return builder.Finish();
}

int BuildSinglePathReport(const model::Chart& chart, const platform::LangTable& lang,
                          const std::string& pathFile, std::time_t reportTime,
                          const std::string& workDir, platform::Messages& messages) {
  std::vector<model::DataPathLine> path;
  // Without a path file the count is -1, which skips the warning below and leaves the path empty,
  // so only the error for a missing path is shown.
  const int leftOut = pathFile.empty() ? -1 : model::ReadDataPath(chart, pathFile, path);
  // A warning only: the report goes on with the lines that still match. If none are left, the
  // error below follows it.
  if (leftOut > 0) {
    messages.ShowMessage(kMsgPathLinesLeftOut, platform::Severity::Warning, platform::Buttons::Ok,
                         std::to_string(leftOut));
  }
  if (path.empty()) {
    messages.ShowMessage(kMsgNoDataPath, platform::Severity::Error);
    return 0;
  }
  const DataReport report = MakeDataReport(chart, lang, path, reportTime);
  // The files are written in turn and the first failure stops the rest. Files replaced before it
  // keep their new content, so after a failure the three may come from different reports.
  const bool written =
      model::ReplaceTextFile(workDir + std::string(kDataSummaryFile), JoinLines(report.summary)) &&
      model::ReplaceTextFile(workDir + std::string(kDataDetailFile), JoinLines(report.detail)) &&
      model::ReplaceTextFile(workDir + std::string(kDataDelimitedFile),
                             DelimitedText(report.delimited));
  if (!written) {
    messages.ShowMessage(kMsgReportFileFailed, platform::Severity::Error);
    return 0;
  }
  return 1;
}

}  // namespace reports
