/*
 * Turns the stored lines of a symbol's text into one editable text plus separate choices, and back
 * again. The constructor sorts the loaded lines into choices and text, then runs the cutting on
 * the joined text to learn whether the lines survive the round trip. WriteLines cuts an edited
 * text the same way and sets the choices behind it, using the line order and the chain links that
 * the constructor saved.
 */
#include "editor/text_dialogs/free_form_text.h"

#include <algorithm>

#include "editor/text_dialogs/text_form.h"
#include "model/actor_location.h"
#include "model/chart.h"

namespace editor {
namespace {

using model::TextRecord;

constexpr std::size_t kLineLength = model::kLineTextBytes - 1;

// An empty prefix matches nothing; otherwise a chart without a prefix would have every line taken
// for an actor or location line.
bool StartsWith(const std::string& text, const std::string& prefix) {
  return !prefix.empty() && text.rfind(prefix, 0) == 0;
}

// Without the cast, Windows-1252 letters from 128 up would be negative where char is signed and
// would count as control characters.
bool IsControl(char c) { return static_cast<unsigned char>(c) < 32; }

bool IsChoiceType(char type) { return type == 0 || type == 'h'; }

}  // namespace

// No empty line is ever produced, so several breaks in a row act as one, and a break right after a
// full line adds nothing. A run of 80 characters without a break comes out as lines of 35, 40 and
// 5.
std::vector<std::string> CutFreeFormText(const std::string& text) {
  std::vector<std::string> lines;
  std::string current;
  auto limit = [&] { return lines.empty() ? std::size_t{kFreeFormFirstLine} : kLineLength; };
  auto end = [&] {
    if (!current.empty()) lines.push_back(current);
    current.clear();
  };
  const std::string t = text.substr(0, kFreeFormTextLength);
  for (char c : t) {
    if (IsControl(c)) {
      end();
      continue;
    }
    current += c;
    if (current.size() >= limit()) end();
  }
  end();
  return lines;
}

FreeFormText::FreeFormText(int kind, const model::ModelTexts& texts, const TextRecord* lines,
                           int count)
    : kind_(kind), actorPrefix_(texts.actorPrefix), locationPrefix_(texts.locationPrefix) {
  count = std::clamp(count, 0, model::kWorkingLines);
  for (int k = 0; k < model::kWorkingLines; ++k) savedChain_[k] = k < count ? lines[k].nextRec : -1;
  actorFirst_ = HasActorChoice(kind) && ActorLineFirst(lines, count, texts);

  std::vector<std::string> textLines;
  for (int k = 0; k < count; ++k) {
    const TextRecord& line = lines[k];
    const std::string text = line.text();
    if (text.empty()) continue;
    const bool choiceType = IsChoiceType(line.lineType);
    if (HasActorChoice(kind) && !hasActor_ && choiceType &&
        model::TakePrefixedName(text, actorPrefix_, fields_.actor)) {
      fields_.actorHidden = line.lineType == 'h';
      hasActor_ = true;
    } else if (HasLocationChoice(kind) && !hasLocation_ && choiceType &&
               model::TakePrefixedName(text, locationPrefix_, fields_.location)) {
      fields_.locationHidden = line.lineType == 'h';
      hasLocation_ = true;
    } else if (HasItemTypeChoice(kind) && !hasItemType_ && choiceType && text.rfind("::", 0) == 0) {
      fields_.itemType = text.substr(2);
      hasItemType_ = true;
    } else {
      // The field carries neither a line type nor control characters, so such a line would not
      // come back as it was.
      if (line.lineType != 0 || std::any_of(text.begin(), text.end(), IsControl)) canShow_ = false;
      textLines.push_back(text);
    }
  }
  for (std::size_t i = 0; i < textLines.size(); ++i) {
    if (i > 0) fields_.text += '\n';
    fields_.text += textLines[i];
  }
  // A first line of 38 characters, for example, would come back as lines of 35 and 3, so the field
  // cannot show that text.
  if (CutFreeFormText(fields_.text) != textLines ||
      fields_.text.size() > static_cast<std::size_t>(kFreeFormTextLength)) {
    canShow_ = false;
  }
  // An actor or location line of another type is not one the field may rewrite.
  for (int k = 0; k < count; ++k) {
    const std::string text = lines[k].text();
    const bool prefixed = (HasActorChoice(kind) && StartsWith(text, actorPrefix_)) ||
                          (HasLocationChoice(kind) && StartsWith(text, locationPrefix_));
    if (prefixed && !IsChoiceType(lines[k].lineType)) canShow_ = false;
  }
}

int FreeFormText::WriteLines(const FreeFormFields& fields, const std::string& noneText,
                             std::array<TextRecord, model::kWorkingLines>& working) const {
  struct Line {
    std::string text;
    char type;
  };
  std::vector<Line> out;
  for (const std::string& t : CutFreeFormText(fields.text)) out.push_back({t, 0});
  // The choices go to lines 5 and 6, or after the text lines that reach there.
  auto putAt = [&](std::size_t index, const std::string& text, char type) {
    index = std::max(index, out.size());
    out.resize(index + 1, Line{"", 0});
    out[index] = {text.substr(0, kLineLength), type};
  };
  const Line location{model::PrefixedLine(locationPrefix_, fields.location),
                      fields.locationHidden ? 'h' : '\0'};
  const Line actor{model::PrefixedLine(actorPrefix_, fields.actor),
                   fields.actorHidden ? 'h' : '\0'};
  const bool hasLocation = HasLocationChoice(kind_) && !fields.location.empty();
  const bool hasActor = HasActorChoice(kind_) && !fields.actor.empty();
  // The location, then the actor; the actor first where the loaded text had it so.
  std::size_t at = 5;
  for (const bool actorTurn : {actorFirst_, !actorFirst_}) {
    const Line& choice = actorTurn ? actor : location;
    if (actorTurn ? hasActor : hasLocation) putAt(at, choice.text, choice.type);
    at = 6;
  }
  if (HasItemTypeChoice(kind_) && !fields.itemType.empty() && fields.itemType != noneText)
    putAt(6, "::" + fields.itemType, 0);
  if (static_cast<int>(out.size()) > model::kWorkingLines) return -1;
  for (int k = 0; k < model::kWorkingLines; ++k) {
    working[k] = TextRecord{};
    if (k < static_cast<int>(out.size())) {
      working[k].setText(out[k].text);
      working[k].lineType = out[k].type;
    }
    working[k].nextRec = savedChain_[k];
  }
  return static_cast<int>(out.size());
}

// The text "Check ^now" with the phrase "the form" becomes "Check the form now"; a later "^" stays
// for the next insertion.
std::string InsertPhrase(const std::string& text, const std::string& phrase, bool label) {
  std::string p = phrase.substr(0, 139);
  const bool hasBreak = p.find('|') != std::string::npos;
  std::replace(p.begin(), p.end(), '|', '\n');
  p += ' ';
  if (label && hasBreak) return p;
  const std::size_t mark = text.find('^');
  if (mark == std::string::npos) return p + text;
  return text.substr(0, mark) + p + text.substr(mark + 1);
}

}  // namespace editor
