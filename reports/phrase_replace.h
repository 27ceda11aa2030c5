#pragma once
// The replacement of a phrase throughout a chart's on-screen texts and note action texts,
// each occurrence confirmed by the user when asked for.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/chart.h"
#include "reports/chart_text_walk.h"

namespace reports {

inline constexpr int kPhraseLength = 49;      // the longest old or new phrase
inline constexpr int kFirstLineWidth = 35;    // a re-wrapped text's first line
inline constexpr int kLineWidth = 38;         // its other lines
inline constexpr int kMaxTextGroups = 7;      // the lines a text dialog can show
inline constexpr double kAddedLineStep = 0.2;  // rows between an added line and the one before

struct ReplaceOptions {
  bool screenText = true;
  bool noteText = true;
  bool caseSensitive = false;
  bool confirm = true;
};

// Where `phrase` first occurs in `text` from `from` on, or -1. A '|' of the text (a line
// break) matches a blank; without case sensitivity letters match in either case.
int FindPhrase(std::string_view text, std::string_view phrase, bool caseSensitive,
               std::size_t from = 0);

// An occurrence put to the user: the text with the match in braces (lines broken with CR LF),
// the match as the text has it and the proposed new phrase.
struct PhrasePrompt {
  std::string context;
  std::string match;
  std::string replacement;
};

struct PhraseAnswer {
  enum class Action { kReplace, kSkip, kCancel };
  Action action = Action::kReplace;
  std::string replacement;  // used on kReplace, cut to kPhraseLength
};
using ConfirmPhrase = std::function<PhraseAnswer(const PhrasePrompt&)>;

// How the prompt shows a match: a note's text braced tightly, an on-screen text's lines
// broken and the match set apart.
enum class PromptStyle { kNote, kScreen };

struct PhraseJob {
  std::string oldPhrase;
  std::string newPhrase;
  bool caseSensitive = false;
};

struct ReplacedText {
  std::string text;
  int changes = 0;
  bool cancelled = false;
};

// Replaces each occurrence of the old phrase in `text`, asking `confirm` first when it is
// set. The scan goes on after the new text, or after the old one when it stayed. A replacement
// `fits` refuses leaves the text as it was. After a cancel the rest stays as it was.
ReplacedText ReplacePhrase(std::string_view text, const PhraseJob& job, PromptStyle style,
                           const ConfirmPhrase& confirm,
                           const std::function<bool(const std::string&)>& fits);

// The text cut into lines: the first at most `firstWidth` characters, the others `width`,
// each ending at the last blank that keeps it within its width, or cut hard where none does.
std::vector<std::string> WrapText(std::string_view text, int firstWidth, int width);

// What a replace run asks of its user; the changed texts go back through the sink.
class ReplaceSession : public TextSink {
 public:
  virtual PhraseAnswer Confirm(const TextPlace& place, const PhrasePrompt& prompt) = 0;
};

struct ReplaceRun {
  int changes = 0;
  bool cancelled = false;
};

// Replaces the phrase throughout the chosen texts of the chart, in the spell check's order.
// An empty old phrase replaces nothing. An on-screen text's ordinary lines are searched joined,
// so that a phrase may span them, and re-wrapped where they changed; actor, location, "::" and
// hidden lines and link captions are searched alone and keep their records, types and links.
// A replacement is made only where the text stays within kMaxTextGroups lines and
// model::kWorkingLines records, and a note within model::kMaxNoteLength characters.
ReplaceRun RunGlobalReplace(const model::Chart& chart, const PhraseJob& job,
                            const ReplaceOptions& options, ReplaceSession& session);

}  // namespace reports
