/*
 * Lays a Procedure out as one HTML page with a table for each section. ProcedureHtml asks
 * SectionRows for a section's rows, and SectionRows has ReadAction split each step's text into
 * hand-over, code and lines. Marks and codes are looked for in the Windows-1252 bytes; SectionRows
 * then converts to UTF-8, and ProcedureHtml escapes last, while it adds the tags. The step number
 * is one counter handed through all the sections.
 */
#include "playscript/procedure_html.h"

#include "model/grid_pos.h"
#include "model/model_texts.h"
#include "model/symbols.h"
#include "platform/codepage.h"
#include "reports/playscript_data.h"

namespace playscript {
namespace {

using reports::PlayscriptStep;

std::string Utf8(std::string_view cp1252) { return platform::Cp1252ToUtf8(cp1252); }

// Works byte by byte on UTF-8 as well, since the bytes of a multi-byte character never equal one
// of these ASCII characters.
std::string Escaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// Removes blanks only, not tabs. A text of nothing but blanks gives an empty string, which the
// callers treat as no text.
std::string Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// A code listed here is cut off the text by ReadAction. Include and no-button have no further
// effect on the rows; SectionRows acts on the other three.
bool IsCode(std::string_view code) {
  for (std::string_view c : {reports::kCodeInclude, reports::kCodeLeaveOut, reports::kCodeNoButton,
                             reports::kCodeCombine, reports::kCodeTrigger}) {
    if (code == c) return true;
  }
  return false;
}

// What a step without a text of its own shows: the name of its kind.
std::string KindName(int kind) {
  // Built once, at the first call. The kind is used directly as the index, hence the range test.
  static const model::ModelTexts names;
  if (kind >= 0 && kind < static_cast<int>(names.kindNames.size())) return names.kindNames[kind];
  if (kind == model::kInspectAddAlter) return names.inspectAddAlterName;
  return {};
}

// Relies on the line kinds being numbered without a gap: a kind inserted between these two would
// count as a line too.
bool IsLine(int kind) { return kind >= model::kEffect && kind <= model::kDottedRejoin; }

// The class names title, step, item and trigger are written out again in ProcedureHtml and must
// match there.
const char* kStyle =
    "body{font-family:sans-serif;margin:2em;color:#222}"
    "h1{margin-bottom:0.2em}p.title{margin:0;color:#555}"
    "h2{margin-top:1.5em;font-size:1.1em}"
    "table{border-collapse:collapse;margin-top:1em}"
    "th,td{border:1px solid #999;padding:0.3em 0.6em;vertical-align:top;text-align:left}"
    "th{background:#e8e8e8}td.step{text-align:right;width:3em}"
    "tr.item td{background:#f2f2f2;font-weight:bold}"
    "tr.trigger td{font-style:italic;background:#fff8e0}";

}  // namespace

// The order is fixed: a hand-over stands first, the code directly after it, and the rest is split
// into lines. A code further into the text stays ordinary text.
Action ReadAction(std::string_view text) {
  Action action;
  const std::string_view mark = reports::kHandOverMark;
  if (text.starts_with(mark)) {
    const std::size_t close = text.find(mark, mark.size());
    // Without a closing mark nothing is removed, and the opening mark stays in the text.
    if (close != std::string_view::npos) {
      action.handOver = std::string(text.substr(mark.size(), close - mark.size()));
      text.remove_prefix(close + mark.size());
    }
  }
  if (text.size() >= 2 && IsCode(text.substr(0, 2))) {
    action.code = std::string(text.substr(0, 2));
    text.remove_prefix(2);
  }
  const std::string_view lineBreak = reports::kLineBreakMark;
  for (std::size_t at = 0;;) {
    const std::size_t end = text.find(lineBreak, at);
    const std::string line =
        Trimmed(text.substr(at, end == std::string_view::npos ? end : end - at));
    // Empty pieces are dropped, so two line breaks in a row leave no blank line, and a text of
    // blanks gives no lines at all.
    if (!line.empty()) action.lines.push_back(line);
    if (end == std::string_view::npos) break;
    at = end + lineBreak.size();
  }
  return action;
}

std::vector<ProcedureRow> SectionRows(const ProcedureSection& section, int& number) {
  std::vector<ProcedureRow> rows;
  // The actor and location carry on from step to step until another is named. A segment starts
  // with the actor who came before it, but with no location.
  std::string who = section.segment ? Utf8(Trimmed(section.segment->previousActor)) : "";
  std::string where;
  for (const PlayscriptStep& step : section.steps) {
    const Action action = ReadAction(step.text);
    // Skipped before the people are read, so a step left out does not change the actor or location
    // of later steps.
    if (action.code == reports::kCodeLeaveOut) continue;
    if (step.people) {
      if (const std::string a = Trimmed(step.people->actor); !a.empty()) who = Utf8(a);
      if (const std::string l = Trimmed(step.people->location); !l.empty()) where = Utf8(l);
    }
    std::vector<std::string> what;
    for (const std::string& line : action.lines) what.push_back(Utf8(line));
    if (step.kind == model::kLabel) {
      if (!what.empty()) rows.push_back({ProcedureRow::Kind::Item, 0, {}, what, {}});
      continue;
    }
    // A line that carries the flow on says nothing unless it has a text.
    if (what.empty() && IsLine(step.kind)) continue;
    // Comes before the hand-over is added, so a symbol with only a hand-over shows its kind in
    // brackets first and then whom it hands over to.
    if (what.empty()) what.push_back("(" + Utf8(KindName(step.kind)) + ")");
    if (!action.handOver.empty()) what.push_back("Hands over to " + Utf8(Trimmed(action.handOver)));
    // A combined step joins the row before it and uses up no number: steps A, B (combined), C give
    // row 1 with A and B, and row 2 with C. As the first row, or right after an item, it gets a
    // row of its own.
    if (action.code == reports::kCodeCombine && !rows.empty() &&
        rows.back().kind != ProcedureRow::Kind::Item) {
      ProcedureRow& before = rows.back();
      before.what.insert(before.what.end(), what.begin(), what.end());
      continue;
    }
    // Triggers leave the counter alone: after step 4, a trigger and then a step give 0 and 5.
    const bool trigger = action.code == reports::kCodeTrigger;
    rows.push_back({trigger ? ProcedureRow::Kind::Trigger : ProcedureRow::Kind::Step,
                    trigger ? 0 : ++number, who, what, where});
  }
  return rows;
}

std::string ProcedureHtml(const Procedure& p) {
  const std::string name = Escaped(Utf8(p.title.processName));
  std::string html = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" +
                     (name.empty() ? std::string("Playscript") : name) + "</title><style>" +
                     kStyle + "</style></head><body>\n";
  html += "<h1>" + (name.empty() ? std::string("Playscript") : name) + "</h1>\n";
  if (!p.title.date.empty())
    html += "<p class=\"title\">Date: " + Escaped(Utf8(p.title.date)) + "</p>\n";
  if (!p.title.fileName.empty())
    html += "<p class=\"title\">Chart: " + Escaped(Utf8(p.title.fileName)) + "</p>\n";
  // Declared outside the loop, so the steps of the second segment continue the numbers of the
  // first.
  int number = 0;
  for (const ProcedureSection& section : p.sections) {
    if (section.segment) {
      // Segment numbers are shown one higher than the file has them: "Seg#=2" becomes "Segment 3".
      const reports::PlayscriptSegment& s = *section.segment;
      // The row by its letters, as the chart's margin names it.
      html += "<h2>Segment " + std::to_string(s.number + 1) + ": row " +
              model::FormatGridPos(s.row) + ", columns " + std::to_string(s.startColumn) +
              " to " + std::to_string(s.endColumn) + "</h2>\n";
    }
    html +=
        "<table width=\"100%\">\n"
        "<tr><th>Step</th><th>Who</th><th>What is done</th><th>Where</th></tr>\n";
    for (const ProcedureRow& row : SectionRows(section, number)) {
      std::string what;
      // Each line is escaped before joining; escaping the joined text would turn the <br> tags
      // into visible characters.
      for (const std::string& line : row.what) what += (what.empty() ? "" : "<br>") + Escaped(line);
      switch (row.kind) {
        case ProcedureRow::Kind::Item:
          // The span equals the number of column heads above and has to change with them.
          html += "<tr class=\"item\"><td colspan=\"4\">" + what + "</td></tr>\n";
          break;
        case ProcedureRow::Kind::Trigger:
          html += "<tr class=\"trigger\"><td class=\"step\">Trigger</td><td>" + Escaped(row.who) +
                  "</td><td>" + what + "</td><td>" + Escaped(row.where) + "</td></tr>\n";
          break;
        case ProcedureRow::Kind::Step:
          html += "<tr><td class=\"step\">" + std::to_string(row.number) + "</td><td>" +
                  Escaped(row.who) + "</td><td>" + what + "</td><td>" + Escaped(row.where) +
                  "</td></tr>\n";
          break;
      }
    }
    html += "</table>\n";
  }
  return html + "</body></html>\n";
}

}  // namespace playscript
