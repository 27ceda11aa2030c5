/*
 * Turns a chart into a list of findings in two stages: a scan that collects them, then a listing
 * that orders and words them. The scan goes through the three symbol tables and starts a segment
 * analysis at each element not yet marked visited. Each analysis gathers the elements on its
 * stretch of row, marks them, and runs the checks over them as one sorted sequence. Findings pile
 * up unsorted, and only after the last segment are they sorted, freed of repeats and turned into
 * lines. The visited marks then yield the list of leftover elements, so that list has to come
 * after the whole scan.
 */
#include "reports/chart_analysis.h"

#include <algorithm>
#include <charconv>
#include <compare>
#include <cstdio>
#include <map>
#include <string_view>
#include <tuple>

#include "model/actor_defaults.h"
#include "model/actor_location.h"
#include "model/chart.h"
#include "model/grid_pos.h"
#include "model/item_start.h"
#include "model/kind_roles.h"
#include "model/kinds.h"
#include "model/notes.h"
#include "model/segments.h"
#include "model/symbol_queries.h"
#include "model/symbol_refs.h"
#include "model/text_store.h"
#include "platform/codepage.h"
#include "platform/lang_table.h"

namespace reports {
namespace {

using model::Chart;

// Interface texts of the findings and headings.
enum Text : int {
  kSegmentHeading = 488,
  kFrequencySum = 496,
  kUnvisitedHeading = 516,
  kTwiceReachedHeading = 517,
  kOriginatesReach = 518,
  kEndsAtTarget = 519,
  kNoTerminal = 520,
  kTwoLines = 521,
  kNoText = 522,
  kStartsWith = 523,
  kInsteadOfLabel = 524,
  kLinkWithoutSymbol = 525,
  kNotJoined = 526,
  kOriginatesInSegment = 527,
  kCorrectionWithoutInspect = 528,
  kInspectWithoutCorrection = 529,
  kSplitWithoutHandle = 530,
  kJoinWithoutHandle = 531,
  kLeftBypassAlone = 532,
  kRightBypassAlone = 533,
  kTwoTransports = 534,
  kTwoDelays = 535,
  kBypassAcrossLine = 537,
  kTransportWithoutLocation = 549,
  kOnlyMergeLine = 550,
  kFirstStepWithoutActor = 551,
  kFirstStepWithoutLocation = 552,
  kHiddenLocationDiffers = 569,
  kHiddenActorDiffers = 570,
  kMergingLocations = 571,
};

// A start or end outside 0 to this column is written as 0 in the segment heading: an end of 1500
// stays, 1501 becomes 0.
constexpr int kLastReportedColumn = 1500;

// An element of a segment, ordered as the analysis walks them: by column, then table, kind
// and slot.
struct Element {
  // The defaulted comparison goes through the members in the order they are declared, so moving a
  // field changes the walking order and with it what the checks see as the previous element. For a
  // line collected at its far end this is column2, not column1.
  int column = 0;
  int table = 0;
  int kind = 0;
  int slot = 0;
  friend auto operator<=>(const Element&, const Element&) = default;
};

// Column 0 marks a segment heading. It is added after the findings of its segment, but the sort by
// start, row and column moves it ahead of those in higher columns. `number` is the count of
// findings at the time of adding, which keeps findings of one cell in the order they were found.
struct Finding {
  int start = 0;
  int row = 0;
  int column = 0;
  int number = 0;
  std::string text;
  int end = 0;  // a segment heading's last column
};

bool IsFlowEnd(int kind) {
  switch (kind) {
    case model::kDestroy:
    case model::kAlternative:
    case model::kCorrection:
    case model::kRejoin:
    case model::kDottedRejoin:
    case model::kOpeningBracket:
    case model::kPeriod:
    case model::kConnector:
      return true;
    default:
      return false;
  }
}

bool IsMergeLine(int kind) { return model::IsRejoin(kind); }

// Table-1 kinds whose texts, actor and location the analysis checks.
bool IsCheckedStep(int kind) {
  // The range test depends on the numeric order of the kind constants; a kind inserted between
  // kOriginate and kStoreDelay would be checked too.
  return (kind >= model::kOriginate && kind <= model::kStoreDelay) || kind == model::kDestroy ||
         kind == model::kDoOperation || model::IsFreeTextAnchor(kind) ||
         kind == model::kInspectAddAlter;
}

// The step an item's first actor and location are expected on: a table-1 process symbol
// other than a delay or a Period.
bool IsFirstStepKind(int table, int kind) {
  return table == 1 && kind != model::kStoreDelay && kind != model::kPeriod &&
         ((kind >= model::kOriginate && kind <= model::kInspect) || kind == model::kDoOperation ||
          kind == model::kInspectAddAlter);
}

// A branch frequency as "%f" reads it, whatever the locale; 0 when the field holds no number.
double ParseFrequency(const std::string& field) {
  // std::from_chars accepts neither leading blanks nor a plus sign, so both are stripped first: "
  // +12.5%" is read as 12.5, the rest being ignored.
  std::string_view text = field;
  while (!text.empty() && (text.front() == ' ' || text.front() == '+')) text.remove_prefix(1);
  double value = 0;
  // The result is not examined because `value` keeps its 0 when nothing can be converted.
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// Pads to six characters with two decimals, so 95.5 becomes " 95.50".
std::string FormatSum(double sum) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%6.2f", sum);
  std::string text = buffer;
  std::replace(text.begin(), text.end(), ',', '.');  // a locale's decimal comma
  return text;
}

// Good for one run: the visited marks and findings build up in the members, and Run moves the
// finished lines out. The chart is held by non-const reference because the flow walks write to its
// item trail.
class Analysis {
 public:
  Analysis(Chart& chart, const platform::LangTable& lang)
      : chart_(chart),
        lang_(lang),
        visited_{std::vector<bool>(model::kType1Capacity), std::vector<bool>(model::kType2Capacity),
                 std::vector<bool>(model::kType3Capacity)} {}

  std::vector<AnalysisLine> Run() {
    for (auto [slot, s] : chart_.Type1Table) {
      // Anchors of free text are marked without starting a segment, so they never show up as
      // leftovers. One that lies within a segment is still collected and checked there.
      if (model::IsFreeTextAnchor(s.kind)) {
        Visit(1, slot);
      } else if (!Visited(1, slot)) {
        // The returned 0 can be ignored: in that case nothing was marked, and the element stays a
        // candidate for the unvisited list unless another segment collects it.
        AnalyzeSegment(s.column, s.row);
      }
    }
    for (auto [slot, l] : chart_.Type2Table) {
      if (!Visited(2, slot)) AnalyzeSegment(l.column1, l.row1);
    }
    for (auto [slot, e] : chart_.Type3Table) {
      if (!Visited(3, slot)) AnalyzeSegment(e.column, e.row);
    }
    ListFindings();
    ListUnvisited();
    ListItemStartsReachedTwice();
    // A member is not moved implicitly on return; without std::move the list would be copied.
    return std::move(lines_);
  }

 private:
  std::string Lang(int n) const { return lang_.LangText(n); }
  std::string Name(int kind) const { return model::KindName(chart_, kind); }
  static std::string RowLabel(int row) { return model::FormatGridPos(row); }

  bool Visited(int table, int slot) const {
    // Tables count from 1, the array from 0. The vectors are sized to the table capacities and the
    // index is not checked, so the slot must lie below its table's capacity.
    return visited_[static_cast<std::size_t>(table - 1)][static_cast<std::size_t>(slot)];
  }
  void Visit(int table, int slot) {
    visited_[static_cast<std::size_t>(table - 1)][static_cast<std::size_t>(slot)] = true;
  }

  // Reference 0 counts as a text; only a negative one means there is none.
  bool HasText(const Element& e) const { return model::TextRefAt(chart_, e.table, e.slot) >= 0; }

  void Add(int start, int row, int column, std::string text) {
    // Cuts the text at its first control character, so a line break inside an interface text or a
    // kind name cannot split a finding over two lines. The cast matters: where char is signed,
    // Windows-1252 letters from 0x80 up would be negative and taken for control characters.
    const std::size_t control =
        std::find_if(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 32; }) -
        text.begin();
    text.resize(control);
    findings_.push_back({start, row, column, static_cast<int>(findings_.size()), std::move(text)});
  }

  // The elements of the segment from `start` to `end` on `row`, in walking order.
  std::vector<Element> CollectElements(int row, int start, int end) {
    // Both ends of the stretch are inclusive. Every element collected is also marked visited, so a
    // later pass of Run does not start a segment from it.
    std::vector<Element> elements;
    auto within = [&](int column) { return start <= column && column <= end; };
    for (auto [slot, s] : chart_.Type1Table) {
      if (s.row == row && within(s.column)) elements.push_back({s.column, 1, s.kind, slot});
    }
    for (auto [slot, l] : chart_.Type2Table) {
      if (l.row1 == row && within(l.column1)) {
        elements.push_back({l.column1, 2, l.kind, slot});
      } else if (l.kind != model::kEffect && l.row2 == row && within(l.column2 + 1)) {
        // A line that does not begin in this stretch is taken by its end when the cell after that
        // end lies inside. With a segment starting at 12, a line ending at 11 is collected with
        // column 11, one before the start. This is why later checks compare an element's column
        // with `start`.
        elements.push_back({l.column2, 2, l.kind, slot});
      }
    }
    for (auto [slot, e] : chart_.Type3Table) {
      if (e.row == row && within(e.column)) elements.push_back({e.column, 3, e.kind, slot});
    }
    for (const Element& e : elements) Visit(e.table, e.slot);
    std::sort(elements.begin(), elements.end());
    return elements;
  }

  // Whether a horizontal line ends where a join (Closing Bracket) takes the flow.
  bool EndsAtJoin(const Element& e, int row) const {
    // The kind test comes first because only a horizontal line's slot may index Type2Table. The
    // bracket is looked for both in the line's last column and in the one after it.
    if (!model::IsHorizontalLine(e.kind)) return false;
    const int end = chart_.Type2Table[e.slot].column2;
    return model::FindClosingBracketAt(chart_, end, row) != 0 ||
           model::FindClosingBracketAt(chart_, end + 1, row) != 0;
  }

  // The frequency a branch line adds at the segment's end: -1 without a note, -2 with an
  // empty frequency field.
  double BranchFrequency(const Element& e) const {
    // Both negative results are dropped when the frequencies are summed, so a branch without a
    // usable frequency adds nothing to the total.
    if (model::NoteRefAt(chart_, 2, e.slot) < 0) return -1;
    const std::string field = model::ReadNoteField(chart_, 2, e.slot, 1);
    if (field.empty()) return -2;
    return ParseFrequency(field);
  }

  // Two flows merging at a join that come from different locations.
  void CheckJoinLocations(const Element& join, int row, int start) {
    const model::Type3Symbol& bracket = chart_.Type3Table[join.slot];
    std::string previous;
    std::vector<std::pair<int, int>> ends;  // (column, row) of each line into the join
    for (auto [slot, l] : chart_.Type2Table) {
      // Only lines that begin before this segment count as inflow. They must end in the bracket's
      // column or the one just left of it, on a row within the bracket's span.
      if (!model::IsHorizontalLine(l.kind) || l.column1 >= start) continue;
      if ((l.column2 == bracket.column || l.column2 + 1 == bracket.column) &&
          bracket.topRow <= l.row1 && l.row1 <= bracket.bottomRow) {
        ends.push_back({l.column2, l.row1});
      }
    }
    for (const auto& [column, lineRow] : ends) {
      const std::string location = model::DefaultActorLocation(chart_, column, lineRow).location;
      // Each location is compared with that of the line before it, and a line without a location
      // takes part in no comparison. Locations A, B, A give two findings with the same text, which
      // ListFindings reduces to one.
      if (!location.empty() && !previous.empty() && location != previous)
        Add(start, row, join.column, Name(join.kind) + " " + Lang(kMergingLocations) + " ");
      previous = location;
    }
  }

  // A symbol's hidden actor or location against the ones in effect along its flow.
  void CheckHiddenNames(const Element& e, int row, int start, const model::PathSegment& segment) {
    std::string actor, location;
    // The result is a set of bits saying which of the two names is hidden; with none set there is
    // nothing to compare.
    const int hidden = model::ReadActorAndLocation(chart_, e.kind, e.slot, actor, location);
    if (hidden == 0) return;
    model::ActorLocationDefault inEffect = model::DefaultActorLocation(chart_, e.column, row);
    const model::Type3Symbol* first = segment.startElement.table == 3
                                          ? chart_.Type3Table.Find(segment.startElement.slot)
                                          : nullptr;
    // When the walk leaves a name empty and the segment begins at a Closing Bracket, the defaults
    // are looked up through that bracket. A name still empty afterwards is not compared, so an
    // unknown default gives no finding.
    if ((inEffect.actor.empty() || inEffect.location.empty()) && first != nullptr &&
        first->kind == model::kClosingBracket) {
      model::ClosingBracketDefaults(chart_, segment.startElement.slot, inEffect);
    }
    if ((hidden & model::kLocationHidden) != 0 && !inEffect.location.empty() &&
        location != inEffect.location) {
      Add(start, row, e.column, Name(e.kind) + " " + Lang(kHiddenLocationDiffers));
    }
    if ((hidden & model::kActorHidden) != 0 && !inEffect.actor.empty() && actor != inEffect.actor) {
      Add(start, row, e.column, Name(e.kind) + " " + Lang(kHiddenActorDiffers));
    }
  }

  int MergeLinesLandingAt(int column, int row) const {
    int count = 0;
    for (auto [slot, l] : chart_.Type2Table) {
      if (IsMergeLine(l.kind) && l.column2 == column && l.row2 == row) ++count;
    }
    return count;
  }

  // Returns 1 when a segment of more than one column was found through the cell.
  int AnalyzeSegment(int x, int row) {
    model::PathSegment segment;
    // Zero is returned before anything is marked, both when no segment is found and when it is a
    // single column wide.
    if (model::FindSegment(chart_, x, row, segment) != 1) return 0;
    int start = segment.startColumn;
    int end = segment.endColumn;
    if (start == end) return 0;
    const std::vector<Element> elements = CollectElements(row, start, end);
    if (elements.empty()) return 1;
    // The findings added from here on belong to this segment. A heading is written only if they
    // outnumber `headingFree`: a lone frequency finding gives 1 against 1 and no heading, while a
    // missing text beside it gives 2 against 1 and a heading.
    const std::size_t firstFinding = findings_.size();
    std::size_t headingFree = 0;  // findings that call for no segment heading

    const Element& last = elements.back();
    if (!EndsAtJoin(last, row)) {
      // Must be tested before IsFlowEnd, which accepts every Connector and would let one with a
      // target line pass without a finding.
      if (last.kind == model::kConnector && HasTargetFirstLine(last)) {
        Add(start, row, last.column, Lang(kEndsAtTarget));
      } else if (!IsFlowEnd(last.kind)) {
        Add(start, row, last.column, Lang(kNoTerminal) + " (" + Name(last.kind) + ").");
      }
    }

    std::vector<double> frequencies;
    int originates = 0;
    int lastOriginate = 0;
    const bool itemFirst = elements.front().table == 3 && elements.front().kind == model::kLabel;
    // Stands in for a missing neighbour; its table 0 and kind -1 match none of the tests on tables
    // and kinds.
    const Element none{-1, 0, -1, 0};
    for (std::size_t i = 0; i < elements.size(); ++i) {
      const Element& e = elements[i];
      const Element& prev = i >= 1 ? elements[i - 1] : none;
      const Element& prev2 = i >= 2 ? elements[i - 2] : none;
      const bool horizontal = e.table == 2 && model::IsHorizontalLine(e.kind);
      const bool prevHorizontal = prev.table == 2 && model::IsHorizontalLine(prev.kind);

      // Only branch lines standing in the segment's last column count towards the 100 percent;
      // CheckTexts asks for a text on those further left.
      if (e.table == 2 && model::IsBranchLine(e.kind) && e.column == end)
        frequencies.push_back(BranchFrequency(e));
      if (e.table == 3 && e.kind == model::kClosingBracket) {
        const std::size_t before = findings_.size();
        CheckJoinLocations(e, row, start);
        headingFree += findings_.size() - before;
      }
      if (e.table == 1 && e.kind == model::kOriginate) {
        ++originates;
        lastOriginate = e.column;
      }
      if (e.table == 1 && e.kind == model::kRightBypass && prev.kind != model::kLeftBypass) {
        const bool prev2Left = prev2.table == 1 && prev2.kind == model::kLeftBypass;
        // Left Bypass, line, Right Bypass gets this finding in place of the one for two lines in a
        // row.
        if (prevHorizontal && prev2Left) Add(start, row, e.column, Lang(kBypassAcrossLine));
      } else if (horizontal && prevHorizontal &&
                 (prev.column != prev2.column ||
                  (prev2.table == 2 && model::IsHorizontalLine(prev2.kind))) &&
                 prev.column >= start) {
        Add(start, row, e.column, Lang(kTwoLines));
      }

      CheckTexts(e, i, row, start, end, segment);

      if (e.table == 1 && e.kind == model::kTransport) {
        std::string actor, location;
        model::ReadActorAndLocation(chart_, e.kind, e.slot, actor, location);
        if (location.empty())
          Add(start, row, e.column,
              Name(model::kTransport) + " " + Lang(kTransportWithoutLocation));
      }
      if (e.table == 1 && (e.kind == model::kOriginate || e.kind == model::kAddAlter)) {
        const int itemStart = model::FindItemStart(chart_, model::kItemStartLookup, e.column, row);
        const model::Type3Symbol* s = chart_.Type3Table.Find(itemStart);
        // A null pointer means that no item start was found, which gives no finding here.
        if (s != nullptr && s->kind != model::kLabel) {
          Add(start, row, e.column,
              Name(e.kind) + " " + Lang(kStartsWith) + " " + Name(s->kind) + " " +
                  Lang(kInsteadOfLabel));
        }
      }
      // Behind a Label at index 0 and a line at index 1, the first step is expected at index 2. If
      // a delay stands there, the step after the next line, at index 4, is held to the same rule.
      const bool firstStep =
          i == 2 || (i == 4 && elements[2].table == 1 && elements[2].kind == model::kStoreDelay);
      if (itemFirst && firstStep && IsFirstStepKind(e.table, e.kind)) {
        std::string actor, location;
        model::ReadActorAndLocation(chart_, e.kind, e.slot, actor, location);
        if (actor.empty())
          Add(start, row, e.column, Name(e.kind) + " " + Lang(kFirstStepWithoutActor));
        if (location.empty())
          Add(start, row, e.column, Name(e.kind) + " " + Lang(kFirstStepWithoutLocation));
      }
      CheckJoined(e, prev, prev2, i, row, start);
    }
    if (originates > 1) {
      // Reported once per segment, at the last Originate, with the total in front.
      Add(start, row, lastOriginate,
          std::to_string(originates) + " " + Lang(kOriginatesInSegment) + " ");
    }
    CheckSequence(elements, row, start);

    double sum = 0;
    for (const double f : frequencies) {
      if (f > 0) sum += f;
    }
    // A margin of one either way absorbs rounding: three branches of 33.3 give 99.9 and pass,
    // while 60 and 30 give 90 and are reported. A sum of 0 means that no branch carries a positive
    // frequency, and is passed over.
    if (sum > 0 && (sum < 99 || sum > 101)) {
      Add(start, row, end, Lang(kFrequencySum) + " " + FormatSum(sum) + " - vs 100.0");
      ++headingFree;
    }

    if (start < 0 || start > kLastReportedColumn) start = 0;
    if (end < 0 || end > kLastReportedColumn) end = 0;
    if (findings_.size() - firstFinding > headingFree) {
      Add(start, row, 0,
          Lang(kSegmentHeading) + " " + RowLabel(row) + " " + std::to_string(start) + " - " +
              std::to_string(end));
      // Set after Add, which has no parameter for it; ListFindings needs it to choose between two
      // headings of the same segment.
      findings_.back().end = end;
    }
    return 1;
  }

  bool HasTargetFirstLine(const Element& e) const {
    const int ref = model::TextRefAt(chart_, e.table, e.slot);
    if (ref < 0) return false;
    const std::vector<model::TextRecord> lines = model::SymbolTextLines(chart_, ref);
    // The match is exact: upper case, and nothing before it on the first line.
    return !lines.empty() && lines[0].text().starts_with("TARGET:");
  }

  // Texts of item starts, row elements, branch lines and steps; hidden names; lone merges.
  void CheckTexts(const Element& e, std::size_t i, int row, int start, int end,
                  const model::PathSegment& segment) {
    const std::string noText = Name(e.kind) + " " + Lang(kNoText);
    if (e.table == 3 &&
        (e.kind == model::kLabel || e.kind == model::kStopStart || e.kind == model::kConnector)) {
      if (!HasText(e)) Add(start, row, e.column, noText + " ");
    } else if (e.table == 2 && model::IsBranchLine(e.kind) && e.column < end) {
      // A missing branch text is reported one column to the right of the line. A branch line in
      // the segment's last column is not asked for a text.
      if (!HasText(e)) Add(start, row, e.column + 1, noText + " ");
    } else if (e.table == 1 && IsCheckedStep(e.kind)) {
      if (!HasText(e)) {
        Add(start, row, e.column, noText);
      } else {
        // Hidden names are compared only for a step that has a text; a step without one gets the
        // missing-text finding alone.
        CheckHiddenNames(e, row, start, segment);
      }
    } else if (e.table == 2 && IsMergeLine(e.kind) && i > 0 &&
               MergeLinesLandingAt(e.column, row) == 1) {
      // The count looks at lines that end in this cell, so exactly one landing here means that no
      // second merge line joins it.
      Add(start, row, e.column, Name(e.kind) + " " + Lang(kOnlyMergeLine));
    }
  }

  // Link lines reaching a symbol, and consecutive elements joined by a line.
  void CheckJoined(const Element& e, const Element& prev, const Element& prev2, std::size_t i,
                   int row, int start) {
    if (e.table == 2 && e.kind == model::kEffect) {
      const model::Type2Symbol& l = chart_.Type2Table[e.slot];
      // A link line is checked for a table-1 symbol at its far end instead of for being joined to
      // its neighbour in the row.
      if (!HasType1At(l.column2, l.row2)) {
        Add(start, row, e.column, Lang(kLinkWithoutSymbol));
      }
      return;
    }
    if (i == 0) return;
    const bool horizontal = e.table == 2 && model::IsHorizontalLine(e.kind);
    const bool rightBypass = e.table == 1 && e.kind == model::kRightBypass;
    // The range relies on the numeric order of the line kinds from kAlternative to kDottedLine.
    const bool prevLine =
        prev.table == 2 && prev.kind >= model::kAlternative && prev.kind <= model::kDottedLine;
    // Within a column, table 2 sorts before table 3. With a line and a table-3 symbol both at 20
    // and the next element at 21, the symbol is the previous element and the line is two back, yet
    // it still makes the connection.
    const bool lineAtPrev =
        prev2.table == 2 && model::IsHorizontalLine(prev2.kind) && prev2.column == prev.column;
    // Elements at or before the start are exempt, since whatever joins them lies outside this
    // segment.
    if (!horizontal && !rightBypass && !prevLine && e.column > start && !lineAtPrev)
      Add(start, row, e.column, Lang(kNotJoined));
  }

  bool HasType1At(int column, int row) const {
    int slot = 0;
    // The slot is preset to 0 and read back in place of the call's own result; 0 stands for no
    // symbol.
    model::FindType1At(chart_, column, row, &slot);
    return slot != 0;
  }

  // The order of the steps, lines of kinds 10, 12 and 13 left out.
  void CheckSequence(const std::vector<Element>& elements, int row, int start) {
    int prevKind = -1;
    for (std::size_t i = 0; i < elements.size(); ++i) {
      const Element& e = elements[i];
      const bool skipped =
          e.table == 2 && (e.kind == model::kAlternative || model::IsHorizontalLine(e.kind));
      // Skipped lines leave `prevKind` alone, so Inspect, line, Correction is judged as Inspect
      // followed by Correction. The first element is kept even if it is such a line.
      if (i > 0 && skipped) continue;
      const int k = e.kind;
      // Several Corrections may follow one Inspect, hence the second kind allowed before it. A
      // Correction at the segment's start is not reported, as its predecessor is not in this
      // sequence.
      if (i > 0 && k == model::kCorrection && e.column > start && prevKind != model::kInspect &&
          prevKind != model::kCorrection) {
        Add(start, row, e.column, Lang(kCorrectionWithoutInspect));
      }
      if (prevKind == model::kInspect && k != model::kCorrection)
        Add(start, row, e.column, Lang(kInspectWithoutCorrection));
      // At most one rule of this chain applies to an element, and the first match wins: an Opening
      // Bracket right after a Closing Bracket is reported as a split without Handle, not also as a
      // join without one. The two rework findings above are independent of it.
      int rule = 0;
      if (k == model::kOpeningBracket && prevKind != model::kHandle) {
        rule = kSplitWithoutHandle;
      } else if (prevKind == model::kClosingBracket && k != model::kHandle) {
        rule = kJoinWithoutHandle;
      } else if (prevKind == model::kLeftBypass && k != model::kRightBypass) {
        rule = kLeftBypassAlone;
      } else if (k == model::kRightBypass && prevKind != model::kLeftBypass) {
        rule = kRightBypassAlone;
      } else if (k == model::kTransport && prevKind == model::kTransport) {
        rule = kTwoTransports;
      } else if (k == model::kStoreDelay && prevKind == model::kStoreDelay) {
        rule = kTwoDelays;
      }
      if (rule != 0) Add(start, row, e.column, Lang(rule));
      prevKind = k;
    }
  }

  // A segment reached from cells on both sides of a line that leaves it is analysed twice,
  // with the same start and two ends: its findings are listed once, under one heading that
  // names the longer stretch.
  void ListFindings() {
    // `number` is unique, so the order is fully determined although std::sort is not stable.
    std::sort(findings_.begin(), findings_.end(), [](const Finding& a, const Finding& b) {
      return std::tie(a.start, a.row, a.column, a.number) <
             std::tie(b.start, b.row, b.column, b.number);
    });
    std::vector<Finding> kept;
    for (Finding& f : findings_) {
      if (!kept.empty()) {
        Finding& last = kept.back();
        const bool sameCell = last.start == f.start && last.row == f.row && last.column == f.column;
        if (sameCell && f.column == 0) {
          // Of two headings for the same start and row, say 5 - 20 and 5 - 30, the one with the
          // larger end takes the other's place.
          if (f.end > last.end) last = std::move(f);
          continue;
        }
        // Sorted, the findings of one cell stand together at the end of what is kept.
        bool repeated = false;
        // Looks back through all findings kept for this cell, not just the last one: with texts A,
        // B, A the second A is separated from the first by B.
        for (auto k = kept.rbegin(); k != kept.rend() && k->start == f.start && k->row == f.row &&
                                     k->column == f.column && !repeated;
             ++k) {
          repeated = k->text == f.text;
        }
        if (repeated) continue;
      }
      kept.push_back(std::move(f));
    }
    for (const Finding& f : kept) {
      if (f.column == 0) {
        // A segment heading carries the segment's start and row as its cell, unlike the section
        // headings below, which have (0, 0).
        lines_.push_back({f.text, f.start, f.row});
      } else {
        lines_.push_back(
            {" " + RowLabel(f.row) + std::to_string(f.column) + "  " + f.text, f.column, f.row});
      }
    }
  }

  void ListUnvisited() {
    bool headed = false;
    auto list = [&](int kind, int column, int row) {
      // The heading is written with the first entry, so a chart without leftovers gets no empty
      // section.
      if (!headed) lines_.push_back({Lang(kUnvisitedHeading), 0, 0});
      headed = true;
      lines_.push_back({"   " + Name(kind) + " at " + RowLabel(row) + " " + std::to_string(column),
                        column, row});
    };
    for (auto [slot, s] : chart_.Type1Table) {
      if (!model::IsFreeTextAnchor(s.kind) && !Visited(1, slot)) list(s.kind, s.column, s.row);
    }
    for (auto [slot, l] : chart_.Type2Table) {
      if (!Visited(2, slot)) list(l.kind, l.column1, l.row1);
    }
    for (auto [slot, e] : chart_.Type3Table) {
      if (!Visited(3, slot)) list(e.kind, e.column, e.row);
    }
  }

  void ListItemStartsReachedTwice() {
    std::map<int, int> reached;  // item start slot -> Originates reaching it
    for (auto [slot, s] : chart_.Type1Table) {
      if (s.kind != model::kOriginate) continue;
      const int start = model::FindItemStart(chart_, model::kItemStartLookup, s.column, s.row);
      // Originates for which no item start is found are not counted.
      if (start > 0) ++reached[start];
    }
    bool headed = false;
    // Goes through the table rather than the map, so the entries follow the chart's own order; a
    // start reached by fewer than two Originates is passed over.
    for (auto [slot, e] : chart_.Type3Table) {
      const auto found = reached.find(slot);
      if (found == reached.end() || found->second < 2) continue;
      if (!headed) lines_.push_back({Lang(kTwiceReachedHeading), 0, 0});
      headed = true;
      lines_.push_back({"   " + std::to_string(found->second) + " " + Lang(kOriginatesReach) + " " +
                            Name(e.kind) + " at " + RowLabel(e.row) + " " +
                            std::to_string(e.column),
                        e.column, e.row});
    }
  }

  // Both references must stay valid for as long as the analysis runs; AnalyzeChart ensures this by
  // using a temporary within a single call.
  Chart& chart_;
  const platform::LangTable& lang_;
  std::vector<bool> visited_[3];
  std::vector<Finding> findings_;
  std::vector<AnalysisLine> lines_;
};

}  // namespace

std::vector<AnalysisLine> AnalyzeChart(Chart& chart, const platform::LangTable& lang) {
  return Analysis(chart, lang).Run();
}

std::string AnalysisReportText(const std::vector<AnalysisLine>& lines) {
  std::string text;
  // Each line is converted by itself and ends in a newline, the last one too; an empty list gives
  // an empty text.
  for (const AnalysisLine& line : lines) text += platform::Cp1252ToUtf8(line.text) + "\n";
  return text;
}

}  // namespace reports
