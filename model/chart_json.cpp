/*
 * Builds the JSON text from strings, from the inside out: small helpers turn numbers and texts
 * into JSON values, Members joins them into one-line objects, and List and BlockList join those
 * into arrays. ChartJson puts the header and the three tables together from these parts. Values
 * passed between the helpers are finished JSON, so escaping happens once, in Quoted. The fixed
 * member order and the spacing are part of the result, since two outputs are meant to be compared
 * line by line.
 */
#include "model/chart_json.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <vector>

#include "model/chart.h"
#include "model/kinds.h"
#include "model/note_string.h"
#include "model/record_chain.h"
#include "platform/codepage.h"

namespace model {
namespace {

// Bytes from 0x80 up pass through unchanged, so the argument must already be UTF-8.
std::string Quoted(std::string_view utf8) {
  std::string out = "\"";
  for (char c : utf8) {
    // Without the cast, a platform with signed char would see UTF-8 bytes as negative and escape
    // them as control characters.
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", u);
      out += escape;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// Converts before quoting, because Quoted copies high bytes as they are and raw Windows-1252 bytes
// would not be valid UTF-8.
std::string ChartText(std::string_view cp1252) { return Quoted(platform::Cp1252ToUtf8(cp1252)); }

// The 8-bit and 16-bit fields of the chart promote to int and land here, so a byte is written as a
// number and not as a character.
std::string Number(int value) { return std::to_string(value); }

// The shortest text that reads back as the same float; null for what JSON cannot hold.
std::string Number(float value) {
  if (!std::isfinite(value)) return "null";
  char text[32];
  // std::to_chars ignores the locale, so the decimal sign is always a point, as JSON requires. It
  // writes no terminator; the length comes from result.ptr.
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

// The members of one JSON object, written on one line.
class Members {
 public:
  // The value must be finished JSON, since it goes in unescaped; plain chart text belongs in Text.
  // Returning the object allows the chained calls below.
  Members& Add(std::string_view name, const std::string& json) {
    if (!body_.empty()) body_ += ", ";
    body_ += Quoted(name) + ": " + json;
    return *this;
  }
  Members& Add(std::string_view name, int value) { return Add(name, Number(value)); }
  Members& Add(std::string_view name, float value) { return Add(name, Number(value)); }
  Members& Text(std::string_view name, std::string_view cp1252) {
    return Add(name, ChartText(cp1252));
  }
  std::string Object() const { return "{" + body_ + "}"; }

 private:
  std::string body_;
};

// Joins on one line, so that a record holding such a list still takes a single line.
std::string List(const std::vector<std::string>& items) {
  std::string out = "[";
  for (std::size_t i = 0; i < items.size(); ++i) out += (i ? ", " : "") + items[i];
  return out + "]";
}

// Items one per line at the given indent.
std::string BlockList(const std::vector<std::string>& items, const std::string& indent) {
  if (items.empty()) return "[]";
  std::string out = "[\n";
  for (std::size_t i = 0; i < items.size(); ++i)
    out += indent + "  " + items[i] + (i + 1 < items.size() ? ",\n" : "\n");
  return out + indent + "]";
}

// A zero type becomes an empty string; otherwise the output would carry an escaped zero character.
std::string TypeText(char type) { return type == 0 ? std::string() : std::string(1, type); }

std::string VersionRecordJson(const VersionRecord& r) {
  return Members()
      .Text("letter", TypeText(r.letter))
      .Add("projectType", r.projectType)
      .Add("versionNumber", r.versionNumber)
      .Add("steps", r.steps)
      .Text("date", r.date)
      .Text("approver", r.approver)
      .Object();
}

// The three lists are built first, so that the field table below can hold one finished value per
// name.
std::string HeaderJson(const ChartHeader& h) {
  std::vector<std::string> positions;
  for (const auto& [x, y] : h.oldTitlePositions) positions.push_back(List({Number(x), Number(y)}));
  std::vector<std::string> units;
  for (std::uint8_t u : h.defaultTimeUnits) units.push_back(Number(u));
  std::vector<std::string> history;
  for (const VersionRecord& r : h.VersionHistory) history.push_back(VersionRecordJson(r));

  // A vector of pairs keeps the fields in the order written here, where a map would sort them by
  // name.
  const std::vector<std::pair<std::string_view, std::string>> fields = {
      {"ChartedBy", ChartText(h.ChartedBy)},
      {"ChartDate", ChartText(h.ChartDate)},
      {"ProcessName", ChartText(h.ProcessName)},
      {"VersionText", ChartText(h.VersionText)},
      {"spareA", Number(h.spareA)},
      {"spareB", Number(h.spareB)},
      {"ProjectType", ChartText(h.ProjectType)},
      {"oldTitle", ChartText(h.oldTitle)},
      {"oldTitlePositions", List(positions)},
      {"ColumnsAcross", Number(h.ColumnsAcross)},
      {"zoomCommand", Number(h.zoomCommand)},
      {"ViewOriginColumn", Number(h.ViewOriginColumn)},
      {"ViewOriginRow", Number(h.ViewOriginRow)},
      {"spareC", Number(h.spareC)},
      {"spareD", Number(h.spareD)},
      {"ApprovedFlag", Number(h.ApprovedFlag)},
      {"lineThicknessChoice", Number(h.lineThicknessChoice)},
      {"spareE", Number(h.spareE)},
      {"printGridInches", Number(h.printGridInches)},
      {"printFontPreselection", Number(h.printFontPreselection)},
      {"colourByTypeColour", Number(h.colourByTypeColour)},
      {"colourByTypeSymbol", Number(h.colourByTypeSymbol)},
      {"currentSymbolColour", Number(h.currentSymbolColour)},
      {"colouringMethod", Number(h.colouringMethod)},
      {"showChartColours", Number(h.showChartColours)},
      {"defaultTimeUnits", List(units)},
      {"workingHoursPerDay", Number(h.workingHoursPerDay)},
      {"LastApprovedDate", ChartText(h.LastApprovedDate)},
      {"VersionHistory", BlockList(history, "    ")},
      {"versionCount", Number(h.versionCount)},
      {"currentVersion", Number(h.currentVersion)},
      {"CreationDate", ChartText(h.CreationDate)},
  };
  // Members are indented by four spaces and the closing brace by two, matching the place ChartJson
  // gives the header.
  std::string out = "{\n";
  for (std::size_t i = 0; i < fields.size(); ++i)
    out += "    " + Quoted(fields[i].first) + ": " + fields[i].second +
           (i + 1 < fields.size() ? ",\n" : "\n");
  return out + "  }";
}

// Slot, kind and attr first, the position fields, then the text lines and the note.
template <class Symbol>
std::string SymbolJson(const Chart& chart, int slot, const Symbol& s) {
  Members m;
  m.Add("slot", slot).Add("kind", s.kind).Text("kindName", KindName(chart, s.kind));
  m.Add("attr", s.attr);
  // The field names and member pointers come from PositionFields, so this one template covers the
  // differing position fields of the three symbol types.
  for (const RecordField<Symbol>& field : PositionFields<Symbol>()) m.Add(field.name, s.*field.member);
  std::vector<std::string> lines;
  // The walk is bounded by kMaxTextChain, the same limit the image writer uses. A symbol without
  // text gives an empty list.
  WalkChain<kMaxTextChain>(chart.text.texts, s.textRef, [&](int, const TextRecord& r) {
    lines.push_back(Members()
                        .Add("dx", r.dx)
                        .Add("dy", r.dy)
                        .Text("type", TypeText(r.lineType))
                        .Text("line", r.text())
                        .Object());
  });
  m.Add("text", List(lines));
  // A missing note is null, which keeps it apart from a note whose text is empty.
  m.Add("note", s.noteRef < 0 ? std::string("null") : ChartText(ReadNoteString(chart, s.noteRef)));
  return m.Object();
}

template <class Symbol>
std::string TableJson(const Chart& chart, const SymbolTable<Symbol>& table) {
  std::vector<std::string> records;
  // Follows the table's own sequence, which need not be the order of the slot numbers.
  for (auto [slot, s] : table) records.push_back(SymbolJson(chart, slot, s));
  return BlockList(records, "  ");
}

}  // namespace

// The indents passed down the calls must agree with the literal spaces here: tables open at two
// spaces, so their records stand at four.
std::string ChartJson(const Chart& chart) {
  return "{\n  \"version\": " + Number(chart.ChartVersion) + ",\n  \"header\": " +
         HeaderJson(chart.header) + ",\n  \"type1\": " + TableJson(chart, chart.Type1Table) +
         ",\n  \"type2\": " + TableJson(chart, chart.Type2Table) +
         ",\n  \"type3\": " + TableJson(chart, chart.Type3Table) + "\n}\n";
}

}  // namespace model
