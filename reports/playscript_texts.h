#pragma once
// The texts a playscript step is made of: what is done (the action text of the element's
// note), who does it and where (its actor and location lines), and the plainer texts that
// stand in when an element has no action text, all for an element by its table and slot.
#include <string>

#include "model/segments.h"

namespace model {
struct Chart;
}

namespace reports {

// The element's action text as the reports take it (ActionText): its code, then the text
// with "||" for each line break, or its SymbolTextLine when its note has none.
std::string ElementActionText(const model::Chart& chart, model::ElementRef element);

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
