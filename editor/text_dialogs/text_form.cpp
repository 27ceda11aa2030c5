/*
 * Turns the text records of a symbol into form fields and back without losing lines the form
 * cannot show. The StructuredText constructor sorts the records into groups, then gives each group
 * a role: a field, one of the choices, or kept. GroupsToLines later walks the groups in the same
 * order, writes kept ones back unchanged and builds the others from the edited fields. The free
 * functions at the end work on field texts alone: they insert a verb, or collect the chart's label
 * texts and split one over the fields.
 */
#include "editor/text_dialogs/text_form.h"

#include <algorithm>
#include <cctype>

#include "model/actor_location.h"
#include "model/chart.h"
#include "model/symbols.h"

namespace editor {
namespace {

using model::TextRecord;

// A plain line may use the whole record.
constexpr std::size_t kLineLength = model::kLineTextBytes - 1;
// A link line repeats its letter in the last text byte.
constexpr std::size_t kLinkLetterByte = model::kLineTextBytes - 1;

// An empty prefix matches nothing; otherwise an unset actor or location prefix would match every
// line.
bool StartsWith(const std::string& text, const std::string& prefix) {
  return !prefix.empty() && text.rfind(prefix, 0) == 0;
}

// The four types a field can express: 0 is plain, '^' bold, 'l' large and 'L' large and bold.
bool IsFieldType(char type) { return type == 0 || type == '^' || type == 'L' || type == 'l'; }
bool IsLinkType(char type) { return type == '&' || type == '~'; }

void TrimTrailingBlanks(std::string& text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
}

// The record is taken by value and handed back, so members other than the text and the type, such
// as its position, carry over to the new line.
TextRecord WithText(TextRecord record, const std::string& text, char type) {
  record.setText(text.substr(0, kLineLength));
  record.lineType = type;
  return record;
}

}  // namespace

TextLayout StructuredLayoutOf(int kind) {
  switch (kind) {
    case model::kFreeText:
    case model::kFreeTextDeletedOnPrint:
      return TextLayout::kFreeText;
    case model::kOriginate:
    case model::kAddAlter:
    case model::kHandle:
    case model::kTransport:
    case model::kInspect:
    case model::kStoreDelay:
    case model::kDestroy:
    case model::kDoOperation:
    case model::kInspectAddAlter:
      return TextLayout::kProcess;
    case model::kLabel:
      return TextLayout::kLabel;
    case model::kStopStart:
    case model::kEffect:
    case model::kAlternative:
    case model::kCorrection:
    case model::kSolidLine:
    case model::kDottedLine:
    case model::kOpeningBracket:
    case model::kClosingBracket:
      return TextLayout::kPlain;
    default:
      return TextLayout::kNone;
  }
}

const char* StructuredLayoutName(TextLayout layout) {
  switch (layout) {
    case TextLayout::kPlain:
      return "ICON_TEXT";
    case TextLayout::kLabel:
      return "ICON_TEXT1";
    case TextLayout::kProcess:
      return "ICON_TEXT1A";
    case TextLayout::kFreeText:
      return "FREE_TEXT";
    case TextLayout::kNone:
      break;
  }
  return "";
}

// The groups left over after the fields belong to the choices. A Label has six fields and its item
// type in the seventh group; a process symbol has five fields, then location and actor. A free
// text has five fields and no choices.
int FieldCount(TextLayout layout) {
  switch (layout) {
    case TextLayout::kPlain:
      return 7;
    case TextLayout::kLabel:
      return 6;
    case TextLayout::kProcess:
    case TextLayout::kFreeText:
      return 5;
    case TextLayout::kNone:
      break;
  }
  return 0;
}

bool HasLinks(TextLayout layout) {
  return layout == TextLayout::kPlain || layout == TextLayout::kLabel ||
         layout == TextLayout::kProcess;
}

bool HasLocationChoice(int kind) { return StructuredLayoutOf(kind) == TextLayout::kProcess; }

bool HasActorChoice(int kind) { return HasLocationChoice(kind) && kind != model::kStoreDelay; }

bool HasItemTypeChoice(int kind) { return kind == model::kLabel; }

// True only when an actor line comes before a location line. With just one of the two, or neither,
// the result is false and the location keeps its usual place in front.
bool ActorLineFirst(const TextRecord* lines, int count, const model::ModelTexts& texts) {
  for (int k = 0; k < count; ++k) {
    if (lines[k].lineType == 'c') continue;
    const std::string text = lines[k].text();
    if (StartsWith(text, texts.locationPrefix)) return false;
    if (StartsWith(text, texts.actorPrefix)) {
      for (int later = k + 1; later < count; ++later) {
        if (lines[later].lineType != 'c' && StartsWith(lines[later].text(), texts.locationPrefix))
          return true;
      }
      return false;
    }
  }
  return false;
}

// The text must be one letter, "[", the caption and "]". In "C[Pump]&" the bracket closes at index
// 6, so the caption is the four characters from index 2. A bracket at index 38 or later is
// refused, which limits captions to 35 characters; an empty caption is accepted.
bool LinkCaption(const std::string& text, std::string& caption) {
  if (text.size() < 2 || text[1] != '[') return false;
  const std::size_t close = text.find(']', 2);
  if (close == std::string::npos || close >= 38) return false;
  caption = text.substr(2, close - 2);
  return true;
}

StructuredText::StructuredText(int kind, const model::ModelTexts& texts, const TextRecord* lines,
                               int count)
    : kind_(kind),
      layout_(StructuredLayoutOf(kind)),
      actorPrefix_(texts.actorPrefix),
      locationPrefix_(texts.locationPrefix) {
  count = std::clamp(count, 0, model::kWorkingLines);
  // The record chain is remembered by line number, not by group, because GroupsToLines may return
  // the lines in other positions. Lines beyond the loaded ones get -1.
  for (int k = 0; k < model::kWorkingLines; ++k) savedChain_[k] = k < count ? lines[k].nextRec : -1;
  actorFirst_ = HasActorChoice(kind) && ActorLineFirst(lines, count, texts);

  LinesToGroups(lines, count);
  // Groups are shown in text order, so the first matching line fills a choice. A second actor line
  // finds the choice taken and becomes field text or a kept line.
  for (int i = 0; i < groupCount_; ++i) ShowGroup(i);

  // A choice line after the seventh group still fills its empty choice.
  for (auto it = keptAfter_.begin(); it != keptAfter_.end();) {
    Role role = Role::kNone;
    // A line with continuations is left in place, since removing it would attach them to whatever
    // line came before.
    const bool withoutContinuation = it + 1 == keptAfter_.end() || (it + 1)->lineType != 'c';
    if (it->lineType != 'c' && withoutContinuation && TakeChoice(*it, role)) {
      it = keptAfter_.erase(it);
    } else {
      ++it;
    }
  }

  // Whatever the form shows, an actor or location line the user wrote counts as there, so
  // that no default is put beside it.
  for (int k = 0; k < count; ++k) {
    if (lines[k].lineType == 'c') continue;
    const std::string text = lines[k].text();
    if (HasActorChoice(kind_) && StartsWith(text, actorPrefix_)) hasActor_ = true;
    if (HasLocationChoice(kind_) && StartsWith(text, locationPrefix_)) hasLocation_ = true;
  }
}

// A continuation line belongs to the group before it, any other line opens the next group;
// lines without text are skipped. From an eighth line on, everything is kept.
void StructuredText::LinesToGroups(const TextRecord* lines, int count) {
  bool beyondGroups = false;
  for (int k = 0; k < count; ++k) {
    const TextRecord& line = lines[k];
    // Empty lines take no group, so the texts after them move up a field.
    if (line.text().empty()) continue;
    if (beyondGroups) {
      keptAfter_.push_back(line);
    } else if (line.lineType == 'c') {
      // A continuation with no line before it has no group to join; it is kept and written back
      // ahead of everything else.
      if (groupCount_ == 0) {
        keptBefore_.push_back(line);
      } else {
        groups_[groupCount_ - 1].continuations.push_back(line);
      }
    } else if (groupCount_ < kGroupCount) {
      groups_[groupCount_++].line = line;
    } else {
      // Once set, this stays set, so later continuations also go to keptAfter_ and remain behind
      // their own line.
      beyondGroups = true;
      keptAfter_.push_back(line);
    }
  }
}

// Each choice is taken once. The flag is tested before TakePrefixedName gets the field to write
// to, so a later line cannot replace a name already loaded. On false, role is unchanged.
bool StructuredText::TakeChoice(const TextRecord& line, Role& role) {
  const std::string text = line.text();
  if (HasActorChoice(kind_) && !hasActor_ &&
      model::TakePrefixedName(text, actorPrefix_, fields_.actor)) {
    fields_.actorHidden = line.lineType == 'h';
    hasActor_ = true;
    role = Role::kActor;
    return true;
  }
  if (HasLocationChoice(kind_) && !hasLocation_ &&
      model::TakePrefixedName(text, locationPrefix_, fields_.location)) {
    fields_.locationHidden = line.lineType == 'h';
    hasLocation_ = true;
    role = Role::kLocation;
    return true;
  }
  // The mark is two colons: "::Form" gives the item type "Form".
  if (HasItemTypeChoice(kind_) && !hasItemType_ && text.rfind("::", 0) == 0) {
    fields_.itemType = text.substr(2);
    hasItemType_ = true;
    role = Role::kItemType;
    return true;
  }
  return false;
}

void StructuredText::ShowGroup(int i) {
  DialogLineGroup& group = groups_[i];
  const TextRecord& line = group.line;
  const std::string text = line.text();
  const bool inField = i < FieldCount(layout_);
  Role& role = roles_[i];
  // Kept is the starting role, so every early return below leaves the group to be written back as
  // it was loaded.
  role = Role::kKept;
  if (static_cast<int>(group.continuations.size()) > kLinkContinuations) return;

  // This comes before the field test, so an actor line among the first lines goes to its choice
  // and the field in its place stays empty.
  if (group.continuations.empty() && TakeChoice(line, role)) return;

  std::string caption;
  if (IsLinkType(line.lineType)) {
    // Shown when rewriting it as letter[caption]& keeps all it says: a caption that fits and
    // nothing after the "]" but the link mark.
    if (!HasLinks(layout_) || !inField || !LinkCaption(text, caption) ||
        caption.size() > static_cast<std::size_t>(kLinkCaptionLength) ||
        text.size() > caption.size() + 5) {
      return;
    }
    // Both link types become '&', and the letter is copied to the last text byte, because
    // AppendGroupOutput looks for the link in exactly these two places.
    group.line.lineType = '&';
    group.line.lineText[kLinkLetterByte] = text[0];
    fields_.text[i] = caption;
    fields_.link[i] = true;
    linkFlags_[i] = true;
    role = Role::kField;
    return;
  }
  // A plain line with continuations stays kept, as a field has nowhere to show them.
  if (!IsFieldType(line.lineType) || !inField || !group.continuations.empty()) return;
  fields_.text[i] = text;
  fields_.bold[i] = line.lineType == '^' || line.lineType == 'L';
  if (i == 0 && layout_ == TextLayout::kFreeText)
    fields_.largePrint = line.lineType == 'L' || line.lineType == 'l';
  role = Role::kField;
}

// Counts records, not groups: a kept line with two continuations adds three.
int StructuredText::keptLineCount() const {
  int n = static_cast<int>(keptBefore_.size() + keptAfter_.size());
  for (int i = 0; i < groupCount_; ++i) {
    if (roles_[i] == Role::kKept) n += 1 + static_cast<int>(groups_[i].continuations.size());
  }
  return n;
}

// Writes what group i contributes: its kept lines, a field, a choice or nothing. For groups past
// the fields, a kept line and a choice can both come out, the kept line first.
void StructuredText::AppendGroupOutput(int i, const TextFormFields& fields,
                                       const std::string& noneText,
                                       std::vector<TextRecord>& out) const {
  const bool loaded = i < groupCount_;
  const bool kept = loaded && roles_[i] == Role::kKept;
  if (kept) {
    out.push_back(groups_[i].line);
    out.insert(out.end(), groups_[i].continuations.begin(), groups_[i].continuations.end());
    // Its field only shows it; a choice of this group follows it.
    if (i < FieldCount(layout_)) return;
  }
  // The group's record, positions included, unless it stays as it was.
  TextRecord record = loaded && !kept ? groups_[i].line : TextRecord{};

  std::string text;
  char type = 0;
  char linkLetter = 0;
  // The location goes to group 5 and the actor to group 6, or the other way round.
  const int locationGroup = actorFirst_ ? 6 : 5;
  // The loaded order survives an edit: normally the location is written at index 5 and the actor
  // at 6, and a text that had the actor first gets them swapped.
  const int actorGroup = actorFirst_ ? 5 : 6;
  if (HasItemTypeChoice(kind_) && i == 6) {
    // The entry for no item type counts as empty, so picking it removes the "::" line.
    if (!fields.itemType.empty() && fields.itemType != noneText) text = "::" + fields.itemType;
  } else if (HasLocationChoice(kind_) && i == locationGroup) {
    if (!fields.location.empty()) text = model::PrefixedLine(locationPrefix_, fields.location);
    type = fields.locationHidden ? 'h' : 0;
  } else if (HasActorChoice(kind_) && i == actorGroup) {
    if (!fields.actor.empty()) text = model::PrefixedLine(actorPrefix_, fields.actor);
    type = fields.actorHidden ? 'h' : 0;
  } else if (i < FieldCount(layout_)) {
    text = fields.text[i];
    // The box alone does not make a link; the group's record must have type '&' too. Otherwise the
    // text is written as an ordinary field.
    if (!kept && fields.link[i] && groups_[i].line.lineType == '&') {
      const char letter = groups_[i].line.lineText[kLinkLetterByte];
      // A link without a stored letter gets 'C'. An emptied field becomes "Link", so clearing the
      // caption does not drop the link and its continuations. With letter C and caption "Pump" the
      // line reads "C[Pump]&".
      linkLetter = letter != 0 ? letter : 'C';
      std::string caption = text.empty() ? std::string("Link") : text;
      caption.resize(std::min<std::size_t>(caption.size(), kLinkCaptionLength));
      text = std::string(1, linkLetter) + "[" + caption + "]&";
      type = '&';
    } else {
      type = fields.bold[i] ? '^' : 0;
      // Large print applies to the whole text, so every field gets 'l', or 'L' where it is bold.
      if (layout_ == TextLayout::kFreeText && fields.largePrint) type = type == '^' ? 'L' : 'l';
    }
  }
  // Trimming comes before the empty test, so a field holding only blanks writes no line.
  TrimTrailingBlanks(text);
  if (text.empty()) return;
  record = WithText(record, text, type);
  // This must follow WithText, which sets the text. An ordinary line gets zero here, clearing the
  // letter of a link that was turned off.
  record.lineText[kLinkLetterByte] = linkLetter;
  out.push_back(record);
  // Continuations are written only while the line is still a link; turning the link off drops
  // them.
  if (linkLetter != 0) {
    for (const TextRecord& c : groups_[i].continuations)
      if (c.lineType == 'c') out.push_back(c);
  }
}

// Returns the number of lines, or -1 when they exceed kWorkingLines; working is then untouched, so
// the caller can leave the form open with nothing lost.
int StructuredText::GroupsToLines(const TextFormFields& fields, const std::string& noneText,
                                  std::array<TextRecord, model::kWorkingLines>& working) const {
  std::vector<TextRecord> out(keptBefore_);
  for (int i = 0; i < kGroupCount; ++i) AppendGroupOutput(i, fields, noneText, out);
  out.insert(out.end(), keptAfter_.begin(), keptAfter_.end());
  if (static_cast<int>(out.size()) > model::kWorkingLines) return -1;
  for (int k = 0; k < model::kWorkingLines; ++k) {
    working[k] = k < static_cast<int>(out.size()) ? out[k] : TextRecord{};
    // The chain goes back on by position, also for the blank records at the end, replacing
    // whatever link a moved record brought along.
    working[k].nextRec = savedChain_[k];
  }
  return static_cast<int>(out.size());
}

// A '^' in a field marks where the verb goes, and the first marked field wins. "Check ^ valve"
// with the verb "the" becomes "Check the valve".
void InsertVerb(std::array<std::string, kGroupCount>& text, int fieldCount,
                const std::string& verb) {
  const std::string v = verb.substr(0, 79);
  const int n = std::clamp(fieldCount, 0, kGroupCount);
  for (int i = 0; i < n; ++i) {
    const std::size_t mark = text[i].find('^');
    if (mark == std::string::npos) continue;
    std::string joined = text[i].substr(0, mark) + v + text[i].substr(mark + 1);
    // The joined text is cut at 35 characters, so a long verb pushes the end of the line out.
    text[i] = joined.substr(0, 35);
    return;
  }
  if (n == 0) return;
  // Without a mark the verb goes in front of the first field: "Open" and "valve" give "Open
  // valve". In an empty field it leaves a trailing blank ready for typing, which is trimmed when
  // the line is written.
  text[0] = (v + " " + text[0]).substr(0, kFieldLength);
}

void CopyLabelEntry(std::array<std::string, kGroupCount>& text, int fieldCount,
                    const std::string& entry) {
  const int n = std::clamp(fieldCount, 0, kGroupCount);
  // All fields are emptied first, so a short entry leaves no old text in the later ones.
  for (int i = 0; i < n; ++i) text[i].clear();
  const std::string e = entry.substr(0, 79);
  std::size_t from = 0;
  // "Invoice | Copy 2" fills two fields: the bar is at 8, the blank before it is removed, and the
  // next piece starts at 10. An entry ending in a bar makes from equal to the size, where substr
  // still gives an empty piece. Pieces beyond the last field are dropped.
  for (int i = 0; i < n && from <= e.size(); ++i) {
    const std::size_t bar = e.find('|', from);
    std::string piece = e.substr(from, bar == std::string::npos ? std::string::npos : bar - from);
    if (bar != std::string::npos && !piece.empty() && piece.back() == ' ') piece.pop_back();
    text[i] = piece.substr(0, kFieldLength);
    if (bar == std::string::npos) break;
    from = bar + 1;
    if (from < e.size() && e[from] == ' ') ++from;
  }
}

namespace {

// The casts matter: tolower is undefined for negative values, which accented Windows-1252 letters
// have where char is signed.
bool BeginsWithIgnoringCase(const std::string& text, const std::string& start) {
  if (start.size() > text.size()) return false;
  return std::equal(start.begin(), start.end(), text.begin(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
  });
}

std::string LabelEntry(const model::Chart& chart, int textRef) {
  std::string joined;
  for (const TextRecord& line : model::SymbolTextLines(chart, textRef)) {
    if (line.lineType == 'c') continue;
    std::string text = line.text();
    std::string caption;
    // A link contributes only its caption, so neither the letter nor the brackets end up in the
    // copied text.
    if (IsLinkType(line.lineType) && LinkCaption(text, caption)) text = caption;
    if (!joined.empty()) joined += " | ";
    joined += text;
  }
  // The item type and all that follows it are cut off, then the separator left at the end.
  // "Invoice | ::Form" becomes "Invoice". Without "::" find returns npos and the whole text stays.
  joined = joined.substr(0, joined.find("::"));
  while (!joined.empty() && (joined.back() == ' ' || joined.back() == '|')) joined.pop_back();
  return joined;
}

}  // namespace

std::vector<std::string> LabelCopyEntries(const model::Chart& chart) {
  std::vector<std::string> entries;
  for (auto [slot, e] : chart.Type3Table) {
    if (e.kind != model::kLabel || e.textRef < 0) continue;
    const std::string entry = LabelEntry(chart, e.textRef);
    if (entry.empty()) continue;
    // An entry is skipped when an earlier one begins with it, whatever the case. After "Invoice |
    // Copy 2" a later "Invoice" is left out, while in the opposite order both are listed.
    const bool known = std::any_of(entries.begin(), entries.end(), [&](const std::string& other) {
      return BeginsWithIgnoringCase(other, entry);
    });
    if (!known) entries.push_back(entry);
  }
  return entries;
}

}  // namespace editor
