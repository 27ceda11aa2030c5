/*
 * Converts between a line's stored link and the fields of a LinkForm. LinkFormOf reads the typed
 * caption and the continuation lines into a form; LinkSpecText writes a form as one text, and
 * StoreLinkForm checks the form, cuts that text into pieces and marks the line. The target readers
 * and writers use the same letters, so a change to one side needs the other. StoreLinkForm touches
 * the group only after its checks, so a refused form leaves the link as it was.
 */
#include "editor/link_editor/link_form.h"

#include <algorithm>
#include <cctype>
#include <span>
#include <vector>

#include "model/grid_pos.h"
#include "model/link_paths.h"
#include "model/link_spec.h"

namespace editor {
namespace {

constexpr std::string_view kTypeLetters = "CHOE";
constexpr std::size_t kPieceLength = 39;
constexpr std::size_t kLetterByte = model::kLineTextBytes - 1;
constexpr char kSeparator = '/';

bool IsLinkLine(const model::TextRecord& line) {
  return line.lineType == '&' || line.lineType == '~';
}

// The line's caption when it is written letter[caption]... with a type letter, else nothing.
bool TypedCaption(const std::string& text, std::string& caption) {
  return !text.empty() && kTypeLetters.find(text[0]) != std::string_view::npos &&
         LinkCaption(text, caption);
}

std::string WithoutLeadingBlanks(const std::string& text) {
  // Text of blanks only makes the search give npos; the minimum turns that into the size, so
  // substr gives an empty text instead of throwing.
  return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

std::string WithoutTrailingBlanks(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

std::string DigitsOf(const std::string& text) {
  std::string digits;
  for (const char c : text)
    if (c >= '0' && c <= '9') digits += c;
  return digits.substr(0, kHelpNumberLength);
}

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

void ReadChartTarget(const std::string& parameters, LinkForm& form) {
  if (parameters.starts_with("T:") || parameters.starts_with("L:")) {
    form.choice = parameters[0] == 'T' ? kChoiceTarget : kChoiceLabel;
    form.value = parameters.substr(2);
  } else if (!parameters.empty()) {
    form.choice = kChoiceGrid;
    form.value = parameters;
  }
}

void ReadHelpTarget(const std::string& parameters, LinkForm& form) {
  // Without parameters the command is 0, which falls to the default, the contents. Small letters
  // count as capitals, so "k THING" is the keyword "THING".
  const char command = parameters.empty() ? 0 : Upper(parameters.substr(0, 1))[0];
  const std::string rest = parameters.empty() ? std::string() : parameters.substr(1);
  switch (command) {
    case '#': form.choice = kChoiceContext; form.value = DigitsOf(rest); break;
    case 'P': form.choice = kChoicePage; form.value = DigitsOf(rest); break;
    case 'K': form.choice = kChoiceKeyword; form.value = WithoutLeadingBlanks(rest); break;
    default: form.choice = kChoiceNone; break;
  }
}

std::string ChartTargetText(const LinkForm& form) {
  switch (form.choice) {
    case kChoiceGrid: return "+" + form.value.substr(0, kGridValueLength);
    case kChoiceTarget: return "+T:" + form.value.substr(0, kTargetValueLength);
    case kChoiceLabel: return "+L:" + form.value.substr(0, kTargetValueLength);
    default: return {};
  }
}

std::string HelpTargetText(const LinkForm& form) {
  switch (form.choice) {
    case kChoiceContext: return " # " + DigitsOf(form.value);
    case kChoicePage: return " +P" + DigitsOf(form.value);
    case kChoiceKeyword: return " +K " + form.value.substr(0, kKeywordLength);
    default: return " +C";
  }
}

std::string FilePath(const LinkForm& form) {
  std::string path = form.directory;
  // An empty directory gets no separator, since "/a.dvn" would name a file in the root instead of
  // the chart's folder.
  if (!path.empty() && !model::IsPathSeparator(path.back())) path += kSeparator;
  return path + form.file;
}

// A program and its parameters, quoted where the plain form would split another way.
std::string ProgramText(const LinkForm& form) {
  const std::string path = FilePath(form);
  const std::string parameters = WithoutTrailingBlanks(WithoutLeadingBlanks(form.parameters));
  const std::string plain = WithoutTrailingBlanks(path + " " + parameters);
  const model::LinkSpec back = model::SplitLinkSpec(plain);
  if (back.directory + back.fileName == path && back.parameters == parameters) return plain;
  return WithoutTrailingBlanks("\"" + path + "\" " + parameters);
}

// Pieces of at most 39 characters; a piece that would end in a blank leaves the blank to the
// next. False when five pieces do not hold the text.
bool CutIntoPieces(const std::string& text, std::vector<model::TextRecord>& pieces) {
  pieces.clear();
  for (std::size_t at = 0; at < text.size();) {
    // With a blank as the 39th of 45 characters, the first piece takes 38 and the second starts
    // with that blank and takes 7.
    std::size_t length = std::min(kPieceLength, text.size() - at);
    while (length > 0 && text[at + length - 1] == ' ') --length;
    // A length of 0 means only blanks are left within reach; without the stop the loop would never
    // advance.
    if (length == 0 || pieces.size() == kLinkContinuations) return false;
    model::TextRecord piece;
    piece.setText(text.substr(at, length));
    piece.lineType = 'c';
    pieces.push_back(piece);
    at += length;
  }
  return true;
}

}  // namespace

LinkForm LinkFormOf(const DialogLineGroup& group) {
  LinkForm form;
  const std::string text = group.line.text();
  model::LinkSpec stored;
  std::string caption;
  if (!TypedCaption(text, caption) ||
      model::ParseLinkSpec(group.line, std::span(group.continuations), stored) != 1) {
    return form;
  }
  form.type = text[0];
  form.directory = stored.directory;
  form.file = stored.fileName;
  switch (form.type) {
    case kChartLink: ReadChartTarget(stored.parameters, form); break;
    case kHelpLink: ReadHelpTarget(stored.parameters, form); break;
    case kProgramLink: form.parameters = stored.parameters; break;
    default: break;
  }
  return form;
}

char TypeByExtension(const std::string& file) {
  const std::size_t dot = file.rfind('.');
  const std::string extension =
      dot == std::string::npos ? std::string() : Upper(file.substr(dot + 1));
  if (extension == "HLP") return kHelpLink;
  if (extension.starts_with("DV")) return kChartLink;
  if (extension == "EXE") return kProgramLink;
  return kDocumentLink;
}

std::string LinkSpecText(const LinkForm& form) {
  switch (form.type) {
    // Without a target the text would end in the joining blank.
    case kChartLink: return WithoutTrailingBlanks(FilePath(form) + " " + ChartTargetText(form));
    case kHelpLink: return FilePath(form) + " " + HelpTargetText(form);
    case kProgramLink: return ProgramText(form);
    default: return FilePath(form);
  }
}

LinkStoreResult StoreLinkForm(const LinkForm& form, DialogLineGroup& group) {
  model::TextRecord& line = group.line;
  std::string caption;
  const bool captioned = TypedCaption(line.text(), caption);
  // Tested before the missing file name, because a link line with both fields empty means the link
  // is to go. A plain line with empty fields passes on to kNoFileName.
  if (form.directory.empty() && form.file.empty() && IsLinkLine(line)) {
    line.setText(captioned ? caption : line.text());
    line.lineType = 0;
    group.continuations.clear();
    return LinkStoreResult::kRemoved;
  }
  if (form.file.empty()) return LinkStoreResult::kNoFileName;
  // The follower would open the chart at its first cell instead of the one meant.
  int column = 0;
  int row = 0;
  // The check sees the same nine characters that ChartTargetText will write.
  if (form.type == kChartLink && form.choice == kChoiceGrid &&
      model::ParseGridPos(form.value.substr(0, kGridValueLength), column, row) == 0)
    return LinkStoreResult::kNoGridCell;
  LinkForm stored = form;
  // A document keeps its type only if the extension names no other: "guide.hlp" becomes a help
  // link. The choice is reset because the document type has no target, so that link goes to the
  // contents.
  if (stored.type == kDocumentLink) {
    stored.type = TypeByExtension(stored.file);
    stored.choice = kChoiceNone;
  }
  const std::string linkText = LinkSpecText(stored);
  std::vector<model::TextRecord> pieces;
  // Five pieces of 39 hold 195 characters only when no piece gives up a blank. With a blank in
  // 39th place the first piece takes 38, and the remaining 157 need five more, so a text of
  // allowed length can still be refused.
  if (linkText.size() > kLinkSpecLength || !CutIntoPieces(linkText, pieces))
    return LinkStoreResult::kTooLong;
  if (!captioned) caption = line.text();
  caption.resize(std::min<std::size_t>(caption.size(), kLinkCaptionLength));
  // A chart link on the plain text "Pump" gives "C[Pump]&". The letter also goes into the last
  // text byte, and the two are written together so that they agree.
  line.setText(std::string(1, stored.type) + "[" + caption + "]&");
  line.lineText[kLetterByte] = stored.type;
  line.lineType = '&';
  group.continuations = std::move(pieces);
  return LinkStoreResult::kStored;
}

}  // namespace editor
