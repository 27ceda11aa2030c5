/*
 * Reads what a playscript step says about one element, given by table and slot. ElementKind comes
 * first for the action text and the people: a negative kind ends the lookup with an empty result.
 * The two line readers go to the element's text lines directly and differ in what they filter.
 */
#include "reports/playscript_texts.h"

#include "model/actor_location.h"
#include "model/chart.h"
#include "model/symbol_refs.h"
#include "model/text_store.h"
#include "reports/action_text.h"

namespace reports {
namespace {

constexpr int kNamingLines = 7;

bool Shown(const model::TextRecord& line) { return line.lineType != 'c' && line.lineType != 'h'; }

std::vector<model::TextRecord> TextLines(const model::Chart& chart, model::ElementRef e) {
  return model::SymbolTextLines(chart, model::TextRefAt(chart, e.table, e.slot));
}

}  // namespace

int ElementKind(const model::Chart& chart, model::ElementRef e) {
  // The generic lambda serves each table's own record type; -1 is also the fallback handed to
  // WithTable.
  return model::WithTable(chart, e.table, -1, [&](const auto& records) {
    const auto* record = records.Find(e.slot);
    return record != nullptr ? static_cast<int>(record->kind) : -1;
  });
}

std::string ElementActionText(const model::Chart& chart, model::ElementRef e) {
  const int kind = ElementKind(chart, e);
  return kind < 0 ? std::string() : ActionText(chart, kind, e.slot);
}

std::string VisibleTextLines(const model::Chart& chart, model::ElementRef e, bool withoutPeople) {
  std::string text;
  for (const model::TextRecord& line : TextLines(chart, e)) {
    if (!Shown(line)) continue;
    const std::string s = line.text();
    std::string name;
    // Only the match matters here; the name taken is thrown away.
    if (withoutPeople && (model::TakePrefixedName(s, chart.texts.locationPrefix, name) ||
                          model::TakePrefixedName(s, chart.texts.actorPrefix, name))) {
      continue;
    }
    text += s + " ";
  }
  return text;
}

std::string LeadingTextLines(const model::Chart& chart, model::ElementRef e) {
  const std::vector<model::TextRecord> lines = TextLines(chart, e);
  std::string text;
  // The limit counts empty lines too, and hidden or continuation lines are not filtered out,
  // unlike in VisibleTextLines. Lines "A", "" and "B" give "A B".
  for (std::size_t i = 0; i < lines.size() && i < kNamingLines; ++i) {
    const std::string s = lines[i].text();
    if (i == 0) {
      text = s;
    } else if (!s.empty()) {
      text += " " + s;
    }
  }
  return text;
}

StepPeople ReadStepPeople(const model::Chart& chart, model::ElementRef e) {
  StepPeople people;
  const int kind = ElementKind(chart, e);
  if (kind < 0) return people;
  // One call fills both names and returns the hidden flags as bits, which are split into the two
  // fields below.
  const int hidden =
      model::ReadActorAndLocation(chart, kind, e.slot, people.actor, people.location);
  people.actorHidden = (hidden & model::kActorHidden) != 0;
  people.locationHidden = (hidden & model::kLocationHidden) != 0;
  return people;
}

}  // namespace reports
