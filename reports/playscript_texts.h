#pragma once
// The texts a playscript step is made of: what is done (the action text of the element's
// note), who does it and where (its actor and location lines), and the plainer texts that
// stand in when an element has no action text.
#include <string>

#include "model/segments.h"

namespace model {
struct Chart;
}

namespace reports {

// Field 5 of the element's note as stored, all of its records read: the two-character action
// code, then the action text with "||" for each line break. Empty when there is no note.
std::string NoteActionText(const model::Chart& chart, model::ElementRef element);

// The action text the reports take: NoteActionText, or the element's SymbolTextLine when that
// is empty.
std::string ActionText(const model::Chart& chart, model::ElementRef element);

// The element's text lines that are neither continuations ("c") nor hidden ("h"), each followed
// by a blank. With `withoutPeople` the actor and location lines are left out too.
std::string VisibleTextLines(const model::Chart& chart, model::ElementRef element,
                             bool withoutPeople);

// The first text line of the element, then a blank and each further non-empty line up to the
// seventh: how a reprint names the item a step hands over to.
std::string LeadingTextLines(const model::Chart& chart, model::ElementRef element);

// Who acts and where, as the element's text lines name them, each with whether its line is
// hidden on the chart.
struct StepPeople {
  std::string actor;
  std::string location;
  bool actorHidden = false;
  bool locationHidden = false;
  friend bool operator==(const StepPeople&, const StepPeople&) = default;
};
StepPeople ReadStepPeople(const model::Chart& chart, model::ElementRef element);

// The kind of the record; -1 when it is not in use.
int ElementKind(const model::Chart& chart, model::ElementRef element);

}  // namespace reports
