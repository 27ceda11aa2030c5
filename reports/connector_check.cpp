/*
 * Tests whether a chart's GOTO connectors and text links reach anything, and collects the findings
 * as numbered, UTF-8 report lines. CheckConnectors makes a Checker for one run: the connector pass
 * goes first, then the link pass over the three symbol tables, and both write to the same lines
 * and counts. For each connector the Checker calls ResolveGoTo, which only reads the chart; the
 * Checker itself then stores or clears the cell in the chart. Names are compared as chart bytes in
 * code page 1252 and turned into UTF-8 for paths and output. SplitReportLines and SavedLinkReport
 * work on the finished lines afterwards.
 */
#include "reports/connector_check.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>

#include "model/chart.h"
#include "model/chart_file_layout.h"
#include "model/chart_loader.h"
#include "model/chart_paths.h"
#include "model/chart_targets.h"
#include "model/connector_texts.h"
#include "model/file_bytes.h"
#include "model/grid_pos.h"
#include "model/kinds.h"
#include "model/link_paths.h"
#include "model/link_spec.h"
#include "model/symbol_text_line.h"
#include "model/text_link.h"
#include "model/text_store.h"
#include "platform/codepage.h"
#include "platform/default_applications.h"
#include "platform/lang_table.h"
#include "platform/messages.h"
#include "platform/program_start.h"

namespace reports {
namespace {

// LangTable records of the report.
constexpr int kLangHeading = 568;
constexpr int kLangNoGoTos = 499;
constexpr int kLangGoTosChecked = 500;
constexpr int kLangLinkHeading = 501;
constexpr int kLangLinksChecked = 490;
constexpr int kLangErrorsFound = 491;
constexpr int kLangGoTo = 454;
constexpr int kLangGridLocation = 449;
constexpr int kLangPath = 113;
constexpr int kLangFile = 112;
constexpr int kLangAt = 282;
constexpr int kLangTarget = 123;
constexpr int kLangLabel = 498;
constexpr int kLangNotFound = 495;
constexpr int kLangInChart = 497;
constexpr int kLangNoProgram = 548;
constexpr int kLangMissingHere = 506;
constexpr int kLangNotOpened = 507;
constexpr int kLangNotAChart = 508;
constexpr int kLangOldChart = 509;
constexpr int kLangMissingThere = 510;
constexpr int kLangChartLink = 492;
constexpr int kLangProgramLink = 493;
constexpr int kLangHelpLink = 494;
constexpr int kLangDocumentLink = 536;

// Counted in characters, not bytes: SplitReportLines measures it with Utf8Prefix.
constexpr std::size_t kEntryWidth = 74;
// Applied to chart bytes before the conversion to UTF-8, where a character is one byte, so the cut
// cannot fall inside a character.
constexpr std::size_t kMaxLinkName = 40;
// Only its length is used, to step over the two characters of either prefix.
constexpr std::string_view kPlacePrefix = "T:";  // or "L:"

// Works byte by byte, so it has to run on chart text before the conversion to UTF-8. The cast to
// unsigned char is needed because toupper is undefined for negative values, which accented letters
// have where char is signed.
std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// The error_code form makes a path that cannot be examined count as missing instead of throwing
// and ending the whole report. An empty path is missing too.
bool Exists(const std::string& path) {
  std::error_code error;
  return !path.empty() && std::filesystem::exists(path, error);
}

// The named chart's bytes, as many as a chart file can use; false when it cannot be read.
bool ReadChart(const std::string& path, std::vector<std::uint8_t>& bytes) {
  return !path.empty() && model::ReadFileBytes(path, model::chart_file::kMaxChartFileBytes, bytes);
}

// Holds the state of one check. The chart, the language table and the applications are kept by
// reference and must outlive it. Run moves the result out at the end, so a Checker serves for a
// single run.
class Checker {
 public:
  Checker(model::Chart& chart, const platform::LangTable& lang,
          platform::DefaultApplications& applications)
      : chart_(chart),
        lang_(lang),
        applications_(applications),
        folder_(model::DirectoryPart(chart.path)) {}

  // The two passes append their error entries while they count, so each summary line has to be
  // built after its pass; built earlier it would show counts of 0.
  ConnectorCheck Run() {
    Add(Lang(kLangHeading));
    Add("");
    CheckGoTos();
    // This line is an addition: the summary with its zero counts still follows.
    if (check_.counts.goTos == 0) Add(Lang(kLangNoGoTos));
    Add("");
    Add(std::to_string(check_.counts.goTos) + " " + Lang(kLangGoTosChecked) + " " +
        std::to_string(check_.counts.goToErrors) + " " + Lang(kLangErrorsFound));
    Add("");
    Add(Lang(kLangLinkHeading));
    for (const auto [slot, s] : chart_.Type1Table) CheckLinks(s);
    for (const auto [slot, s] : chart_.Type2Table) CheckLinks(s);
    for (const auto [slot, s] : chart_.Type3Table) CheckLinks(s);
    Add("");
    Add(" " + std::to_string(check_.counts.links) + " " + Lang(kLangLinksChecked) + " " +
        std::to_string(check_.counts.linkErrors) + " " + Lang(kLangErrorsFound));
    // A member is not moved on return by itself; without the move all the report lines would be
    // copied.
    return std::move(check_);
  }

 private:
  std::string Lang(int n) const { return lang_.LangTextUtf8(n); }
  static std::string Text(const std::string& chartBytes) {
    return platform::Cp1252ToUtf8(chartBytes);
  }
  void Add(std::string line) { check_.lines.push_back(std::move(line)); }

  void CheckGoTos() {
    for (const auto [slot, s] : chart_.Type3Table) {
      if (s.kind != model::kConnector) continue;
      const std::vector<model::TextRecord> lines = model::SymbolTextLines(chart_, s.textRef);
      // Only the first text line decides whether a connector is a GOTO. Other connectors, and
      // those without text, are neither counted nor changed.
      if (lines.empty() || !lines.front().text().starts_with(model::kGoToLine)) continue;
      ++check_.counts.goTos;
      const GoToTarget target = ResolveGoTo(chart_, slot);
      if (target.result == GoToResult::kFound) {
        // The cell is written row first, then a hyphen and the column as a plain number, so a
        // target in column 12 ends in "-12".
        model::SetGoToTargetCell(chart_, slot,
                                 model::FormatGridPos(target.row) + "-" +
                                     std::to_string(target.column));
      } else {
        // Clearing removes a cell that an earlier check may have stored, so the chart does not go
        // on showing a place that no longer holds.
        model::SetGoToTargetCell(chart_, slot, "");
        ReportGoTo(slot, target);
      }
    }
  }

  void ReportGoTo(int slot, const GoToTarget& target) {
    const model::Type3Symbol& s = chart_.Type3Table[slot];
    const model::ConnectorData data = model::ReadConnectorData(chart_, slot);
    // The counter is raised first and then used as the entry's number, so the first error is "1."
    // and the last number equals the total in the summary line.
    const int number = ++check_.counts.goToErrors;
    Add(std::to_string(number) + ". " + Lang(kLangGoTo) + Text(Upper(data.targetName)) + "   (" +
        Lang(kLangGridLocation) + " " + model::FormatCell(s.column, s.row) + ")");
    Add("  " + Lang(kLangPath) + "  " + Text(target.folder));
    Add("  " + Lang(kLangFile) + "  " + Text(target.file));
    // The starting value serves kMissingHere, which has no case of its own below. kFound does not
    // get here, since CheckGoTos calls this only for the other results.
    int reason = kLangMissingHere;
    switch (target.result) {
      case GoToResult::kChartNotOpened: reason = kLangNotOpened; break;
      case GoToResult::kNotAChart: reason = kLangNotAChart; break;
      case GoToResult::kOldChart: reason = kLangOldChart; break;
      case GoToResult::kMissingThere: reason = kLangMissingThere; break;
      default: break;
    }
    Add("  " + Lang(reason));
  }

  // Why a link is broken.
  enum class LinkError { kNone, kFileMissing, kTargetMissing, kLabelMissing, kNoProgram,
                         kNotAChart, kOldChart };

  // One link taken apart. The report prints `file`, as the user wrote it, while the tests on disk
  // use `path`.
  struct Link {
    char type = 0;
    std::string name;  // the caption, chart bytes
    std::string file;  // as written, chart bytes
    std::string path;  // on this system
    std::string place;  // "T:name", "L:label", a cell or nothing
    std::string placeName;  // the target or Label of "T:" and "L:"
  };

  // A template because the three tables hold different symbol types. The symbol has to offer
  // textRef and kind, and OrderColumn and AnchorRow give the cell for the report.
  template <class Symbol>
  void CheckLinks(const Symbol& s) {
    // A negative reference means the symbol has no text.
    if (s.textRef < 0) return;
    const std::vector<model::TextRecord> lines = model::SymbolTextLines(chart_, s.textRef);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const std::string text = lines[i].text();
      // A link line starts with one of the four type letters and "[", as in "C[". The size test
      // comes first so that the second character exists when it is read.
      if (text.size() < 2 || text[1] != '[' ||
          std::string_view("CEHO").find(text[0]) == std::string_view::npos) {
        continue;
      }
      // Collects the continuation lines directly below the link. With the link at 2 and 'c' lines
      // at 3 and 4, end becomes 5 and the span starts at 3 with 2 lines; without continuation
      // lines the span is empty.
      std::size_t end = i + 1;
      while (end < lines.size() && lines[end].lineType == 'c') ++end;
      model::LinkSpec spec;
      // A line that looks like a link but does not parse is passed over: it counts neither as a
      // link nor as an error.
      if (model::ParseLinkSpec(lines[i], std::span(lines).subspan(i + 1, end - i - 1), spec) != 1)
        continue;
      ++check_.counts.links;
      Link link;
      link.type = text[0];
      link.name = model::TextLineCaption(text).substr(0, kMaxLinkName);
      link.file = spec.directory + spec.fileName;
      // Done before LinkPath runs, so the path tested and the name reported both carry the
      // replaced character.
      std::replace(link.file.begin(), link.file.end(), '^', '~');
      link.place = spec.parameters;
      // The min keeps substr within range when the place is shorter than a prefix. "T:Start  "
      // gives "Start" and an empty place gives an empty name. For a cell the result has no
      // meaning, and it is not used.
      link.placeName = WithoutTrailingBlanks(
          link.place.substr(std::min<std::size_t>(kPlacePrefix.size(), link.place.size())));
      // LinkPath reads the type and the file, so both must be set by now, and CheckLink in turn
      // needs the path.
      link.path = LinkPath(link);
      const LinkError error = CheckLink(link);
      if (error != LinkError::kNone)
        ReportLink(s.kind, OrderColumn(s), AnchorRow(s), link, error);
    }
  }

  // The file a link names: a program without a folder is looked up as starting it would.
  std::string LinkPath(const Link& link) const {
    // Only a bare program name goes through the program lookup. With a folder in it, the name is
    // resolved against the chart's folder like the other link types.
    if (link.type == 'E' && model::LastSeparator(link.file) == std::string::npos)
      return platform::ProgramToRun(Text(link.file));
    return model::LinkedFilePath(Text(link.file), folder_);
  }

  // The order matters: the program's own help file is accepted before the disk is looked at, and
  // the existence test comes before those that open the file or ask for its application. Program
  // links and other help links need only exist.
  LinkError CheckLink(const Link& link) {
    if (link.type == 'H' && model::IsOwnHelpFile(link.file)) return LinkError::kNone;
    if (!Exists(link.path)) return LinkError::kFileMissing;
    if (link.type == 'C') return CheckLinkedChart(link);
    if (link.type == 'O' && !applications_.HasDefaultApplication(link.path))
      return LinkError::kNoProgram;
    return LinkError::kNone;
  }

  // A chart link must name a chart, and a target or Label that is in it.
  static LinkError CheckLinkedChart(const Link& link) {
    std::vector<std::uint8_t> bytes;
    // A file that exists but cannot be read is reported as missing.
    if (!ReadChart(link.path, bytes)) return LinkError::kFileMissing;
    std::vector<model::ChartTarget> targets;
    const int read = model::ReadFileTargets(bytes, targets);
    // Only these two results reject the file for every chart link. Other results, such as an old
    // version, matter only when a target is asked for below.
    if (read == model::kTargetFileTooShort || read == model::kTargetFileNotAChart)
      return LinkError::kNotAChart;
    const std::string& wanted = link.placeName;
    if (link.place.starts_with("T:")) {
      if (read != 1) return LinkError::kOldChart;
      // The name must match in full and the target must be set up. The GOTO lookup differs: it
      // also accepts a target that merely begins with the name.
      const bool found = std::any_of(targets.begin(), targets.end(), [&](const auto& t) {
        return t.setUp && t.name == wanted;
      });
      return found ? LinkError::kNone : LinkError::kTargetMissing;
    }
    if (link.place.starts_with("L:")) {
      // Label names need the whole other chart loaded. Its messages go to a silent receiver, so
      // that a failed load shows up as a report entry and not as a message to the user. The
      // receiver is declared first and so outlives the chart built on it.
      platform::SilentMessages silent;
      model::Chart other(silent);
      if (model::LoadChartFromBytes(other, bytes, link.path) != 1) return LinkError::kNotAChart;
      const std::vector<std::string> labels = model::ChartLabelNames(other);
      return std::find(labels.begin(), labels.end(), wanted) != labels.end()
                 ? LinkError::kNone
                 : LinkError::kLabelMissing;
    }
    // A cell or an empty place is not looked up: it is enough that the file is a chart.
    return LinkError::kNone;
  }

  static std::string WithoutTrailingBlanks(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
  }

  // CheckLinks lets only C, E, H and O through, so the default stands for O.
  static int LinkKindText(char type) {
    switch (type) {
      case 'C': return kLangChartLink;
      case 'E': return kLangProgramLink;
      case 'H': return kLangHelpLink;
      default: return kLangDocumentLink;
    }
  }

  void ReportLink(int kind, int column, int row, const Link& link, LinkError error) {
    // Link errors are numbered apart from the GOTO errors and start again at 1.
    const int number = ++check_.counts.linkErrors;
    Add("");
    Add(std::to_string(number) + ". " + Text(model::KindName(chart_, kind)) + " " + Lang(kLangAt) +
        " " + model::FormatCell(column, row));
    Add("  (" + Lang(LinkKindText(link.type)) + " " + Text(link.name) + ")");
    const std::string file = Text(link.file);
    const std::string name = Text(link.placeName);
    switch (error) {
      case LinkError::kFileMissing:
        Add("  " + Lang(kLangFile) + " " + file);
        Add("  " + Lang(kLangNotFound));
        break;
      case LinkError::kTargetMissing:
      case LinkError::kLabelMissing:
        Add("  " + Lang(error == LinkError::kTargetMissing ? kLangTarget : kLangLabel) + " " +
            name);
        Add("  " + Lang(kLangNotFound));
        Add("  " + Lang(kLangInChart) + " " + file);
        break;
      case LinkError::kNoProgram: Add("  " + Lang(kLangNoProgram) + " " + file); break;
      case LinkError::kNotAChart:
      case LinkError::kOldChart:
        Add("  " + Lang(kLangFile) + " " + file);
        Add("  " + Lang(error == LinkError::kNotAChart ? kLangNotAChart : kLangOldChart));
        break;
      case LinkError::kNone: break;
    }
  }

  model::Chart& chart_;
  const platform::LangTable& lang_;
  platform::DefaultApplications& applications_;
  // The base for relative link names, taken once from the chart's path.
  std::string folder_;
  ConnectorCheck check_;
};

// The first `count` characters of a UTF-8 text, as a byte length.
std::size_t Utf8Prefix(const std::string& text, std::size_t count) {
  std::size_t at = 0;
  for (std::size_t n = 0; at < text.size() && n < count; ++n) {
    // Steps over a lead byte and then the continuation bytes, whose top bits are 10. For "éa" and
    // a count of 1 the result is 2, as "é" takes two bytes. At least one byte is taken from a text
    // that is not empty, which lets the loop in SplitReportLines end.
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
  }
  return at;
}

// The target among `targets` by the rule a jump follows: the one of that name, else the first
// that begins with it; `missing` when there is none.
GoToTarget Located(GoToTarget target, const std::vector<model::ChartTarget>& targets,
                   const std::string& name, GoToResult missing) {
  // The target comes in by value with its folder and file filled in, and these are kept either
  // way. Column and row stay 0 when nothing is found.
  const model::ChartTarget* found = model::FindChartTarget(targets, name);
  target.result = found ? GoToResult::kFound : missing;
  if (found) {
    target.column = found->column;
    target.row = found->row;
  }
  return target;
}

}  // namespace

GoToTarget ResolveGoTo(const model::Chart& chart, int slot) {
  GoToTarget target;
  const model::ConnectorData data = model::ReadConnectorData(chart, slot);
  // The chart's path is UTF-8 and the connector's file name is in chart bytes, so the own name is
  // converted before the two are compared.
  const std::string ownFile = platform::Utf8ToCp1252(std::string(model::FileNamePart(chart.path)));
  const std::string folder(model::DirectoryPart(chart.path));
  const std::string path =
      data.file.empty()
          ? std::string()
          : model::LinkedFilePath(platform::Cp1252ToUtf8(data.folder + data.file), folder);
  // A target is in this chart when no file is named, when the chart's own name stands without a
  // folder, or when the written path leads to the same file.
  const bool here = data.file.empty() || (data.folder.empty() && data.file == ownFile) ||
                    model::SameFile(path, chart.path);
  if (here) {
    target.folder = platform::Utf8ToCp1252(folder);
    target.file = ownFile;
    // Searches the chart in memory, so changes not yet saved to its file count as well.
    return Located(target, model::ChartTargets(chart), data.targetName, GoToResult::kMissingHere);
  }
  target.folder = data.folder;
  target.file = data.file;
  std::vector<std::uint8_t> bytes;
  if (!ReadChart(path, bytes)) {
    target.result = GoToResult::kChartNotOpened;
    return target;
  }
  std::vector<model::ChartTarget> targets;
  const int read = model::ReadFileTargets(bytes, targets);
  // Has to be tested before the general failure below, which would otherwise report an old chart
  // as not a chart.
  if (read == model::kTargetFileOldVersion) {
    target.result = GoToResult::kOldChart;
    return target;
  }
  if (read != 1) {
    target.result = GoToResult::kNotAChart;
    return target;
  }
  // Targets that are not set up are removed before the search, because the match by beginning
  // could otherwise settle on one of them.
  std::erase_if(targets, [](const model::ChartTarget& t) { return !t.setUp; });
  return Located(target, targets, data.targetName, GoToResult::kMissingThere);
}

ConnectorCheck CheckConnectors(model::Chart& chart, const platform::LangTable& lang,
                               platform::DefaultApplications& applications) {
  return Checker(chart, lang, applications).Run();
}

std::vector<std::string> SplitReportLines(const std::vector<std::string>& lines) {
  std::vector<std::string> entries;
  for (const std::string& line : lines) {
    std::string_view rest = line;
    // The test stands at the end so that an empty line still gives one empty entry and the blank
    // lines of the report survive. A line of 80 characters gives pieces of 74 and 6, one of
    // exactly 74 gives a single entry.
    do {
      const std::size_t cut = Utf8Prefix(std::string(rest), kEntryWidth);
      entries.emplace_back(rest.substr(0, cut));
      rest.remove_prefix(cut);
    } while (!rest.empty());
  }
  return entries;
}

std::vector<std::string> SavedLinkReport(const std::string& chartFileName,
                                         const std::string& date,
                                         const std::vector<std::string>& lines) {
  std::vector<std::string> saved{"Link Report(" + chartFileName + ")", date};
  saved.insert(saved.end(), lines.begin(), lines.end());
  return saved;
}

}  // namespace reports
