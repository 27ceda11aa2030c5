#pragma once
// The free-form text dialog's view of a symbol's text, apart from its widgets: one text with
// a line break between lines, and the actor, location and item-type choices. Texts are
// Windows-1252 bytes.
#include <array>
#include <string>

#include "model/text_records.h"
#include "model/text_store.h"

namespace model {
struct ModelTexts;
}

namespace editor {

// The free-form field holds at most this many characters.
inline constexpr int kFreeFormTextLength = 254;
inline constexpr int kFreeFormFirstLine = 35;

struct FreeFormFields {
  std::string text;  // lines separated by "\n"
  std::string actor;
  std::string location;
  std::string itemType;
  bool actorHidden = false;
  bool locationHidden = false;
  friend bool operator==(const FreeFormFields&, const FreeFormFields&) = default;
};

class FreeFormText {
 public:
  // Reads the first `count` working lines of a text of `kind`: the first actor, location and
  // item-type line go to their choices, every other line into the text.
  FreeFormText(int kind, const model::ModelTexts& texts, const model::TextRecord* lines, int count);

  // Whether storing the text again gives back every line as it was: only plain lines besides
  // the choices, each of which the cutting gives back, within the field's length. A text the
  // field cannot show is edited in the structured form.
  bool canShow() const { return canShow_; }
  const FreeFormFields& fields() const { return fields_; }
  bool hasActorLine() const { return hasActor_; }
  bool hasLocationLine() const { return hasLocation_; }
  bool hasItemTypeLine() const { return hasItemType_; }

  // Cuts `fields.text` into working lines and adds the location (line 5), the actor (line 6)
  // or the item type (line 6), after the text lines where they reach that far; the actor and
  // the location change places when the loaded text had its actor first. Puts the loaded
  // chain back into nextRec. Returns the number of working lines used, or -1 when they would
  // not fit (nothing is written then).
  int WriteLines(const FreeFormFields& fields, const std::string& noneText,
                 std::array<model::TextRecord, model::kWorkingLines>& working) const;

 private:
  int kind_;
  std::string actorPrefix_;
  std::string locationPrefix_;
  std::array<std::int16_t, model::kWorkingLines> savedChain_{};
  FreeFormFields fields_;
  bool canShow_ = true;
  bool hasActor_ = false;
  bool hasLocation_ = false;
  bool hasItemType_ = false;
  bool actorFirst_ = false;
};

// The text cut into lines: the first of at most kFreeFormFirstLine characters, every other of
// at most 40; a run of characters below code 32 ends a line and is dropped. At most
// kFreeFormTextLength characters are read.
std::vector<std::string> CutFreeFormText(const std::string& text);

// Insert Phrase: the phrase (at most 139 characters, each "|" a line break) and a blank, in
// place of the first "^" of the text, else in front of it; a Label's phrase with a "|"
// replaces the whole text.
std::string InsertPhrase(const std::string& text, const std::string& phrase, bool label);

}  // namespace editor
