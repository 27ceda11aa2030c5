#pragma once
// The structured text dialog's view of a symbol's text, apart from its widgets: the working
// lines cut into groups (a line and the continuation lines of its link), the groups shown in
// the dialog's fields and choices, and the lines rebuilt from what the user left there.
// Texts are Windows-1252 bytes.
#include <array>
#include <string>
#include <vector>

#include "model/text_records.h"
#include "model/text_store.h"

namespace model {
struct Chart;
struct ModelTexts;
}  // namespace model

namespace editor {

// The dialog layout a kind's text gets in the structured form.
enum class TextLayout {
  kNone,      // no text dialog (lines 14, 15, Period, bypasses, Connector)
  kPlain,     // "ICON_TEXT": 7 lines with links
  kLabel,     // "ICON_TEXT1": 6 lines with links, item type, copy from a label
  kProcess,   // "ICON_TEXT1A": 5 lines with links, location, actor, verbs
  kFreeText,  // "FREE_TEXT": 5 lines, Large Print, Delete Symbol on Print
};

TextLayout StructuredLayoutOf(int kind);
// The layout's name: "ICON_TEXT", "ICON_TEXT1", "ICON_TEXT1A", "FREE_TEXT"; empty for none.
const char* StructuredLayoutName(TextLayout layout);
// Edit fields of the layout (0 for none).
int FieldCount(TextLayout layout);
bool HasLinks(TextLayout layout);

// The kinds whose texts carry a location line, an actor line, an item-type line.
bool HasLocationChoice(int kind);
bool HasActorChoice(int kind);
bool HasItemTypeChoice(int kind);

inline constexpr int kGroupCount = 7;
inline constexpr int kLinkContinuations = 5;
// A field holds a line of at most this many characters; a link line keeps four of them for
// its letter, "[" and "]&".
inline constexpr int kFieldLength = 39;
inline constexpr int kLinkCaptionLength = kFieldLength - 4;
// Characters of an actor or location name that the name lists keep.
inline constexpr int kChoiceNameLength = 29;

// One line of the text as the dialog edits it, with the continuation lines ("c") that hold
// its link target.
struct DialogLineGroup {
  model::TextRecord line;
  std::vector<model::TextRecord> continuations;
};

// What the dialog's controls show. Field i is edit field 301 + i.
struct TextFormFields {
  std::array<std::string, kGroupCount> text;
  std::array<bool, kGroupCount> bold{};
  std::array<bool, kGroupCount> link{};
  std::string actor;
  std::string location;
  std::string itemType;
  bool actorHidden = false;
  bool locationHidden = false;
  bool largePrint = false;  // free text
  friend bool operator==(const TextFormFields&, const TextFormFields&) = default;
};

// Whether the first actor line of the first `count` lines comes before the first location
// line. The dialogs write the two choices back in that order, so that a text that had its
// actor first keeps each line at its place.
bool ActorLineFirst(const model::TextRecord* lines, int count, const model::ModelTexts& texts);

// The edit of one symbol's text in the structured form.
class StructuredText {
 public:
  // How the form holds the line of a group.
  enum class Role { kNone, kField, kActor, kLocation, kItemType, kKept };

  // Cuts the working lines (the first `count`) of a text of `kind` into groups and fills the
  // fields and choices from them. A line the form cannot show as it is, is kept unchanged
  // with its continuation lines: those of groups beyond the layout's fields or of a type
  // without a control, a link written in another form, and every line after the seventh group.
  StructuredText(int kind, const model::ModelTexts& texts, const model::TextRecord* lines,
                 int count);

  const TextFormFields& fields() const { return fields_; }
  int groupCount() const { return groupCount_; }  // 0: a new text
  DialogLineGroup& group(int i) { return groups_[i]; }
  Role role(int i) const { return roles_[i]; }
  // Per group: the line is a link (LinkFlags).
  bool linkFlag(int i) const { return linkFlags_[i]; }
  void setLinkFlag(int i, bool on) { linkFlags_[i] = on; }
  bool hasActorLine() const { return hasActor_; }
  bool hasLocationLine() const { return hasLocation_; }
  // Lines kept unchanged because the form cannot show them.
  int keptLineCount() const;

  // Rebuilds the working lines from `fields`, the groups and the kept lines (the fields of
  // kept groups are not read), and puts the loaded chain back into their nextRec. The
  // location and the actor follow the fields, in the order the loaded text had them.
  // `noneText` is the item type that means none. Returns the number of lines written, or -1
  // when they would not fit in the working lines (nothing is written then).
  int GroupsToLines(const TextFormFields& fields, const std::string& noneText,
                    std::array<model::TextRecord, model::kWorkingLines>& working) const;

 private:
  void LinesToGroups(const model::TextRecord* lines, int count);
  void ShowGroup(int i);
  bool TakeChoice(const model::TextRecord& line, Role& role);
  void AppendGroupOutput(int i, const TextFormFields& fields, const std::string& noneText,
                         std::vector<model::TextRecord>& out) const;

  int kind_;
  TextLayout layout_;
  std::string actorPrefix_;
  std::string locationPrefix_;
  std::array<DialogLineGroup, kGroupCount> groups_;
  std::array<Role, kGroupCount> roles_{};
  std::array<bool, kGroupCount> linkFlags_{};
  int groupCount_ = 0;
  std::vector<model::TextRecord> keptBefore_;  // continuation lines before any line
  std::vector<model::TextRecord> keptAfter_;   // the lines after the seventh group
  std::array<std::int16_t, model::kWorkingLines> savedChain_{};
  TextFormFields fields_;
  bool hasActor_ = false;
  bool hasLocation_ = false;
  bool hasItemType_ = false;
  bool actorFirst_ = false;
};

// The text between "[" and the first "]" of a link line written letter[caption]..., looked
// for within the first 38 characters; false when the line is not written so.
bool LinkCaption(const std::string& text, std::string& caption);

// Insert Verb: the first field holding "^" gets the verb in its place (cut to 35 characters);
// without one, the first field becomes the verb, a blank and as much of its text as fits.
void InsertVerb(std::array<std::string, kGroupCount>& text, int fieldCount,
                const std::string& verb);

// Copy from a label: the entry split at each "|" (with the blank on either side) into the
// fields, which are cleared first.
void CopyLabelEntry(std::array<std::string, kGroupCount>& text, int fieldCount,
                    const std::string& entry);

// The copy list of a Label's dialog: for every Label with a text, its lines joined by " | "
// (continuation lines left out, a link by its caption) up to its item type, each text once
// (an entry that begins with it, ignoring case, counts), in chart order.
std::vector<std::string> LabelCopyEntries(const model::Chart& chart);

}  // namespace editor
