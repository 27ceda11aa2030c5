#pragma once
// The text link dialog's view of one line's link, apart from its widgets: what the dialog
// shows for a stored link, the link text it writes, and the storing of the link in
// the line and its continuation lines. Texts are Windows-1252 bytes.
#include <string>

#include "editor/text_dialogs/text_form.h"

namespace editor {

// Link types by their letter.
inline constexpr char kChartLink = 'C';
inline constexpr char kHelpLink = 'H';
inline constexpr char kDocumentLink = 'O';
inline constexpr char kProgramLink = 'E';

// Target choices (radio buttons 507 to 510): of a chart link, and of a help file link.
enum TargetChoice : int {
  kChoiceNone = 0,      // chart: the chart's own view; help: the contents
  kChoiceGrid = 1,      // chart: a grid position; help: a context number
  kChoiceTarget = 2,    // chart: a connector target; help: a page
  kChoiceLabel = 3,     // chart: a Label; help: a keyword
};
inline constexpr int kChoiceContext = kChoiceGrid;
inline constexpr int kChoicePage = kChoiceTarget;
inline constexpr int kChoiceKeyword = kChoiceLabel;

// What the stored link may hold, in characters.
inline constexpr std::size_t kLinkSpecLength = 195;
inline constexpr std::size_t kLinkPathLength = 240;
inline constexpr std::size_t kLinkFileLength = 48;
inline constexpr std::size_t kGridValueLength = 9;
inline constexpr std::size_t kTargetValueLength = 39;  // connector targets and Labels
inline constexpr std::size_t kHelpNumberLength = 9;
inline constexpr std::size_t kKeywordLength = 19;

struct LinkForm {
  char type = kChartLink;
  std::string directory;  // the path field; empty for the chart's own folder
  std::string file;       // the file name field
  int choice = kChoiceNone;
  std::string value;       // the chosen target's value (grid position, name, number, keyword)
  std::string parameters;  // a program's parameters
  friend bool operator==(const LinkForm&, const LinkForm&) = default;
};

// The form of the group's stored link; a line without one starts as a chart link without a
// target.
LinkForm LinkFormOf(const DialogLineGroup& group);

// The type a file opened by its program gets from its extension: "HLP" a help file, one
// beginning "DV" a chart, "EXE" a program (in any case); else the document type stays.
char TypeByExtension(const std::string& file);

// The link text: the directory (with a separator added), the file name, a blank and
// the target text of the type and choice. A program whose name would not read back on its
// own (a folder with blanks, a name without an extension) is written between double quotes.
std::string LinkSpecText(const LinkForm& form);

enum class LinkStoreResult {
  kStored,      // the line is a link with its link text in the continuation lines
  kRemoved,     // the target was empty: the line is its caption again, as a plain line
  kNoFileName,  // nothing stored
  kTooLong,     // the link text holds more than 195 characters; nothing stored
  kNoGridCell,  // a chart link's grid location is no cell ("G42"); nothing stored
};

// OK of the dialog: stores the form as the group's link. The line keeps its caption (a line
// that is no link yet becomes letter, "[", its text cut to the caption length, "]&"), its last
// text byte and type mark it, and the link text is cut into at most five continuation
// lines of 39 characters, none of them ending in a blank, which the text store would drop.
LinkStoreResult StoreLinkForm(const LinkForm& form, DialogLineGroup& group);

}  // namespace editor
