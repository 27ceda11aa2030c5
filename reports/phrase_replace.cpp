/*
 * Replaces a phrase throughout a chart's on-screen texts and notes, optionally asking before each
 * replacement. On-screen lines are first grouped into runs, so that a phrase can be found across a
 * line break; ReplacePhrase works on the joined text, and the changed runs are wrapped back into
 * records. Notes need no runs: their action text is searched directly. Each candidate text must
 * pass a fit test before it is accepted, and changed texts leave through the session, as the chart
 * itself is only read.
 */
#include "reports/phrase_replace.h"

#include <algorithm>
#include <cctype>

#include "model/note_string.h"
#include "model/notes.h"
#include "model/text_store.h"

namespace reports {
namespace {

// The line separator '|' compares as a blank, so "left hand" also matches "left|hand". The cast to
// unsigned char is needed because std::toupper is undefined for negative values other than EOF.
char Folded(char c, bool caseSensitive) {
  if (c == '|') c = ' ';
  return caseSensitive ? c : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

// Marks the match in braces for the user to see. Line breaks are expanded only after the braces
// are in, because `at` and `length` count positions in the unexpanded text.
std::string Prompted(std::string_view text, std::size_t at, std::size_t length,
                     PromptStyle style) {
  const std::string_view match = text.substr(at, length);
  std::string shown = std::string(text.substr(0, at)) +
                      (style == PromptStyle::kNote ? " {" : "  { ") + std::string(match) +
                      (style == PromptStyle::kNote ? "} " : " }   ") +
                      std::string(text.substr(at + length));
  if (style == PromptStyle::kNote) return shown;
  std::string broken;
  for (char c : shown) broken += c == '|' ? std::string("\r\n") : std::string(1, c);
  return broken;
}

std::string TrimmedRight(std::string text) {
  // A text of blanks only gives npos, and npos + 1 is 0, so everything is erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

bool StartsWith(const std::string& text, const std::string& prefix) {
  // Every text starts with an empty prefix, so without this test a chart with an empty prefix
  // would have all its lines standing alone.
  return !prefix.empty() && text.rfind(prefix, 0) == 0;
}

// A line of an on-screen text that is searched alone and keeps its own record: an actor,
// location, "::" or hidden line, or a link line.
bool StandsAlone(const model::Chart& chart, const model::TextRecord& line) {
  const std::string text = line.text();
  return line.lineType == 'h' || !ScreenLinePart(line).before.empty() ||
         line.lineType == '&' || line.lineType == '~' || StartsWith(text, "::") ||
         StartsWith(text, chart.texts.actorPrefix) ||
         StartsWith(text, chart.texts.locationPrefix);
}

// Consecutive lines searched as one text: ordinary lines of one type, or a line that stands
// alone; the continuation records that follow them are kept as they are.
struct LineRun {
  std::vector<model::TextRecord> lines;
  std::vector<model::TextRecord> continuations;
  bool flows = false;
  std::string text;        // flowing lines joined with '|', else the line's searched part
  bool changed = false;
  int shownLines() const { return static_cast<int>(lines.size()); }
};

// Groups the records in order, so that putting the runs back one after another keeps the order of
// the chain.
std::vector<LineRun> SplitIntoRuns(const model::Chart& chart,
                                   const std::vector<model::TextRecord>& records) {
  std::vector<LineRun> runs;
  for (const model::TextRecord& line : records) {
    if (line.lineType == 'c') {
      // A continuation with no line before it gets a run without lines. Its text is empty, so no
      // phrase is found in it and it is passed on unchanged.
      if (runs.empty()) runs.emplace_back();
      runs.back().continuations.push_back(line);
      continue;
    }
    const bool flows = !StandsAlone(chart, line);
    // Lines join only while both flow, have the same type and have no continuation between them;
    // otherwise the continuation would lose its place behind its own line.
    const bool joins = flows && !runs.empty() && runs.back().flows &&
                       runs.back().continuations.empty() &&
                       runs.back().lines.back().lineType == line.lineType;
    if (!joins) runs.push_back({{}, {}, flows, {}, false});
    LineRun& run = runs.back();
    // Trailing blanks are cut so that exactly one separator stands between the words of two lines:
    // "take " and "left" join as "take|left". Otherwise the phrase "take left" would not match.
    const std::string part = TrimmedRight(flows ? line.text() : ScreenLinePart(line).text);
    run.text += run.lines.empty() ? part : "|" + part;
    run.lines.push_back(line);
  }
  return runs;
}

std::string Unbroken(std::string text) {
  std::replace(text.begin(), text.end(), '|', ' ');
  return text;
}

// Only the first line of the whole text has the first-line width, so a later run starts with the
// ordinary one.
int FirstWidth(std::size_t runIndex) { return runIndex == 0 ? kFirstLineWidth : kLineWidth; }

// The records of the run with its changed text: a flowing run re-wrapped, its added lines each
// below the one before; a line standing alone with its searched part replaced.
std::vector<model::TextRecord> RunRecords(const LineRun& run, std::size_t runIndex) {
  std::vector<model::TextRecord> out;
  if (!run.changed) {
    out = run.lines;
  } else if (!run.flows) {
    // A run that stands alone holds a single line, so the front record is the whole run.
    model::TextRecord line = run.lines.front();
    const CheckedPart part = ScreenLinePart(line);
    SetLineText(line, part.before + run.text + part.after);
    out.push_back(line);
  } else {
    // The old breaks become blanks before wrapping, so words can move between lines. Records are
    // reused in order; if the new text needs fewer lines, the surplus ones are left out, and an
    // empty text gives none.
    for (const std::string& text : WrapText(Unbroken(run.text), FirstWidth(runIndex), kLineWidth)) {
      model::TextRecord line;
      if (out.size() < run.lines.size()) {
        line = run.lines[out.size()];
      } else {
        line = out.back();
        // The new record is a copy of the one above it, so the copied chain index has to be
        // cleared.
        line.nextRec = -1;
        line.dy = static_cast<float>(line.dy + kAddedLineStep);
      }
      SetLineText(line, text);
      out.push_back(line);
    }
  }
  out.insert(out.end(), run.continuations.begin(), run.continuations.end());
  return out;
}

// Carries the job, the options and the running totals through the walk. It holds references only,
// so its arguments must outlive it.
class ChartReplace {
 public:
  ChartReplace(const model::Chart& chart, const PhraseJob& job, const ReplaceOptions& options,
               ReplaceSession& session)
      : chart_(chart), job_(job), options_(options), session_(session) {}

  const ReplaceRun& run() const { return run_; }

  bool ScreenText(const TextPlace& place, int textRef) {
    std::vector<LineRun> runs = SplitIntoRuns(chart_, model::SymbolTextLines(chart_, textRef));
    bool changed = false;
    // A cancel ends the loop over the runs, but changes accepted before it are still stored below,
    // together with the untouched runs, because StoreLines takes the whole text.
    for (std::size_t i = 0; i < runs.size() && !run_.cancelled; ++i) {
      LineRun& run = runs[i];
      const ReplacedText replaced = Replace(place, run.text, PromptStyle::kScreen,
                                            [&](const std::string& candidate) {
                                              return Fits(runs, i, candidate);
                                            });
      if (replaced.changes == 0) continue;
      run.text = replaced.text;
      run.changed = changed = true;
    }
    if (changed) {
      std::vector<model::TextRecord> lines;
      for (std::size_t i = 0; i < runs.size(); ++i) {
        const std::vector<model::TextRecord> records = RunRecords(runs[i], i);
        lines.insert(lines.end(), records.begin(), records.end());
      }
      session_.StoreLines(place, lines);
    }
    return !run_.cancelled;
  }

  bool NoteText(const TextPlace& place, int noteRef) {
    const NoteAction note = SplitNoteAction(model::ReadNoteString(chart_, noteRef));
    if (!note.found) return true;
    const ReplacedText replaced =
        Replace(place, note.action, PromptStyle::kNote, [&](const std::string& candidate) {
          // The fields before the action are stored with it and so count towards the limit.
          return note.fields.size() + candidate.size() <= model::kMaxNoteLength;
        });
    if (replaced.changes > 0) session_.StoreNote(place, note.fields + replaced.text);
    return !run_.cancelled;
  }

 private:
  ReplacedText Replace(const TextPlace& place, const std::string& text, PromptStyle style,
                       const std::function<bool(const std::string&)>& fits) {
    // Stays empty when no confirmation is wanted; ReplacePhrase takes an empty function as consent
    // to every match.
    ConfirmPhrase confirm;
    if (options_.confirm) {
      confirm = [&](const PhrasePrompt& prompt) { return session_.Confirm(place, prompt); };
    }
    const ReplacedText replaced = ReplacePhrase(text, job_, style, confirm, fits);
    run_.changes += replaced.changes;
    run_.cancelled = replaced.cancelled;
    return replaced;
  }

  // Whether the text stays within the lines and records a text may have when run `index`
  // becomes `candidate`.
  static bool Fits(const std::vector<LineRun>& runs, std::size_t index,
                   const std::string& candidate) {
    int shown = 0;
    int records = 0;
    for (std::size_t i = 0; i < runs.size(); ++i) {
      int lines = runs[i].shownLines();
      if (i == index) {
        // A line standing alone cannot wrap, so its searched part must fit the room of its record.
        // A flowing run is wrapped on trial, with the widths that RunRecords uses, to count its
        // lines.
        if (!runs[i].flows) {
          const CheckedPart part = ScreenLinePart(runs[i].lines.front());
          if (static_cast<int>(candidate.size()) > part.room) return false;
        } else {
          lines = static_cast<int>(
              WrapText(Unbroken(candidate), FirstWidth(i), kLineWidth).size());
        }
      }
      shown += lines;
      records += lines + static_cast<int>(runs[i].continuations.size());
    }
    return shown <= kMaxTextGroups && records <= model::kWorkingLines;
  }

  const model::Chart& chart_;
  const PhraseJob& job_;
  const ReplaceOptions& options_;
  ReplaceSession& session_;
  ReplaceRun run_;
};

}  // namespace

int FindPhrase(std::string_view text, std::string_view phrase, bool caseSensitive,
               std::size_t from) {
  // An empty phrase would match at every position. The size test also covers an empty text.
  if (phrase.empty() || phrase.size() > text.size()) return -1;
  for (std::size_t at = from; at + phrase.size() <= text.size(); ++at) {
    bool equal = true;
    for (std::size_t k = 0; k < phrase.size() && equal; ++k) {
      equal = Folded(text[at + k], caseSensitive) == Folded(phrase[k], caseSensitive);
    }
    if (equal) return static_cast<int>(at);
  }
  return -1;
}

// Searches the text as changed so far, always moving forward, and keeps the changes made before a
// cancel. Skipped matches and those that do not fit stay as they are and are not counted.
ReplacedText ReplacePhrase(std::string_view text, const PhraseJob& job, PromptStyle style,
                           const ConfirmPhrase& confirm,
                           const std::function<bool(const std::string&)>& fits) {
  ReplacedText result{std::string(text)};
  const std::size_t length = job.oldPhrase.size();
  std::size_t from = 0;
  for (int at; (at = FindPhrase(result.text, job.oldPhrase, job.caseSensitive, from)) >= 0;) {
    const std::size_t match = static_cast<std::size_t>(at);
    std::string replacement = job.newPhrase;
    if (confirm) {
      const PhraseAnswer answer = confirm({Prompted(result.text, match, length, style),
                                           result.text.substr(match, length), job.newPhrase});
      if (answer.action == PhraseAnswer::Action::kCancel) {
        result.cancelled = true;
        break;
      }
      if (answer.action == PhraseAnswer::Action::kSkip) {
        from = match + length;
        continue;
      }
      // The user may have edited the replacement, so it is cut to the phrase length.
      replacement = answer.replacement.substr(0, kPhraseLength);
    }
    std::string candidate = result.text.substr(0, match) + replacement +
                            result.text.substr(match + length);
    if (!fits(candidate)) {
      from = match + length;
      continue;
    }
    result.text = std::move(candidate);
    ++result.changes;
    // Continues behind the inserted text, so a new phrase that contains the old one is not
    // replaced again: "a" to "aa" turns "a b a" into "aa b aa" with two changes, and the loop
    // ends.
    from = match + replacement.size();
  }
  return result;
}

// Breaks at the last blank that fits and drops that blank; a word longer than the line is cut at
// the width. Both widths must be at least 1, or the loop would not advance. An empty text gives no
// lines.
std::vector<std::string> WrapText(std::string_view text, int firstWidth, int width) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t limit = lines.empty() ? firstWidth : width;
    if (text.size() - start <= limit) {
      lines.emplace_back(text.substr(start));
      break;
    }
    // The search includes the position just behind the limit, so a line may fill its width
    // exactly: "take the left" at width 8 gives "take the" and "left".
    const std::size_t blank = text.rfind(' ', start + limit);
    // A blank at `start` itself does not count, as it would give an empty line.
    if (blank != std::string_view::npos && blank > start) {
      lines.emplace_back(text.substr(start, blank - start));
      start = blank + 1;
    } else {
      lines.emplace_back(text.substr(start, limit));
      start += limit;
    }
  }
  return lines;
}

ReplaceRun RunGlobalReplace(const model::Chart& chart, const PhraseJob& job,
                            const ReplaceOptions& options, ReplaceSession& session) {
  ChartReplace replace(chart, job, options, session);
  // Nothing can match an empty phrase, so the walk is spared and the run reports no changes.
  if (job.oldPhrase.empty()) return replace.run();
  WalkChartTexts(
      chart, options.screenText, options.noteText,
      [&](const TextPlace& place, int ref) { return replace.ScreenText(place, ref); },
      [&](const TextPlace& place, int ref) { return replace.NoteText(place, ref); });
  return replace.run();
}

}  // namespace reports
