/*
 * Turns the bytes of a playscript data file into a Procedure, or into an error that names a line.
 * Lines cuts the bytes into lines and Reader walks them once, front to back: heading, three title
 * lines, then the steps, which in a group file stand under segment heads. Reader's parts return
 * false after leaving the reason in error_, and Read joins it with at_, the line looked at last.
 * The lines are views into the caller's bytes, which must stay alive while reading; the result
 * holds copies.
 */
#include "playscript/procedure_file.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "model/kinds.h"

namespace playscript {
namespace {

using reports::PlayscriptStep;

constexpr int kFields = 5;
constexpr std::string_view kStepSeparator = " - ";
// ReadPerson cuts the last two characters, colon and blank, off these names for its error text, so
// a changed name must still end with them.
constexpr std::string_view kActor = "Actor: ";
constexpr std::string_view kLocation = "Location: ";
constexpr std::string_view kPreviousActor = "PrevActor=";

// The file's lines, each without its line end, with the number of the next one to read.
class Lines {
 public:
  // A line end closes a line but does not open another, so a file that ends with one has no empty
  // last line. An empty line in the middle is kept, because Read takes it as the start of a
  // segment.
  explicit Lines(std::string_view bytes) {
    while (!bytes.empty()) {
      const std::size_t end = bytes.find('\n');
      std::string_view line = bytes.substr(0, end);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      lines_.push_back(line);
      if (end == std::string_view::npos) break;
      bytes.remove_prefix(end + 1);
    }
  }
  bool done() const { return next_ >= lines_.size(); }
  std::size_t number() const { return next_ + 1; }  // of the line Next gives
  bool Next(std::string_view& line) {
    if (done()) return false;
    line = lines_[next_++];
    return true;
  }

 private:
  std::vector<std::string_view> lines_;
  std::size_t next_ = 0;
};

// The whole text must be the number: empty text, a leading blank or plus sign, trailing characters
// and a value too large for int all fail. A minus sign is accepted.
bool Number(std::string_view text, int& value) {
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && at == end;
}

// Whitespace-separated numbers, exactly `count` of them.
bool Numbers(std::string_view text, std::vector<int>& values, int count) {
  std::istringstream in{std::string(text)};
  values.clear();
  for (std::string word; in >> word;) {
    int v = 0;
    if (!Number(word, v)) return false;
    values.push_back(v);
  }
  return static_cast<int>(values.size()) == count;
}

// The number after `key`, looked for from `from`; `from` moves past it.
bool Field(std::string_view text, std::string_view key, std::size_t& from, int& value) {
  std::size_t at = text.find(key, from);
  if (at == std::string_view::npos) return false;
  at += key.size();
  // Without a further blank, find gives npos and min turns that into the end of the text.
  const std::size_t end = std::min(text.find(' ', at), text.size());
  if (!Number(text.substr(at, end - at), value)) return false;
  // Left on the blank itself, not after it, because the next key, such as " LX=", begins with that
  // blank.
  from = end;
  return true;
}

class Reader {
 public:
  explicit Reader(std::string_view bytes) : lines_(bytes) {}

  ProcedureRead Read() {
    Procedure p;
    std::string_view heading;
    if (!lines_.Next(heading)) return Fail("the file is empty");
    if (heading == reports::kMultiPathHeading) {
      p.multiPath = true;
    } else if (heading != reports::kPlayscriptHeading) {
      return Fail("not a playscript data file");
    }
    std::string_view name, date, file;
    const char* title = "the end of the title lines";
    if (!NextLine(name, title) || !NextLine(date, title) || !NextLine(file, title))
      return Fail(error_);
    p.title = {std::string(name), std::string(date), std::string(file)};
    // A single path has no segment heads, so its one section is made here and receives all the
    // steps.
    if (!p.multiPath) p.sections.emplace_back();
    while (!lines_.done()) {
      std::string_view line;
      at_ = lines_.number();
      lines_.Next(line);
      // Only an empty line where a step would begin opens a segment. An empty step text is
      // consumed inside ReadStep and never gets here.
      if (p.multiPath && line.empty()) {
        reports::PlayscriptSegment segment;
        if (!ReadSegmentHead(segment)) return Fail(error_);
        p.sections.push_back({segment, {}});
        continue;
      }
      // Can only happen in a group file, and keeps sections.back() below from being called on an
      // empty list.
      if (p.sections.empty()) return Fail("a step before the first segment");
      PlayscriptStep step;
      if (!ReadStep(line, p.multiPath, step)) return Fail(error_);
      p.sections.back().steps.push_back(std::move(step));
    }
    return {std::move(p), {}};
  }

 private:
  ProcedureRead Fail(const std::string& what) {
    return {std::nullopt, "line " + std::to_string(at_) + ": " + what};
  }
  // The result is false in every case, so a check can record its reason and return in one
  // statement.
  bool Wrong(std::string what) {
    error_ = std::move(what);
    return false;
  }
  bool NextLine(std::string_view& line, const char* what) {
    at_ = lines_.number();
    if (lines_.Next(line)) return true;
    return Wrong(std::string("the file ends before ") + what);
  }

  // "Seg#=%d    LX=%d RX=%d Y=%d", then "PrevActor=%s".
  bool ReadSegmentHead(reports::PlayscriptSegment& segment) {
    std::string_view head, actor;
    if (!NextLine(head, "the segment's head")) return false;
    int number = 0, left = 0, right = 0, row = 0;
    std::size_t from = 0;
    // Field finds a key anywhere further on, so starts_with pins the first one to the front and
    // the last test refuses anything after Y. In "Seg#=2    LX=10 RX=20 Y=3", from goes 6, 15, 21,
    // 25, and 25 is the length.
    if (!head.starts_with("Seg#=") || !Field(head, "Seg#=", from, number) ||
        !Field(head, " LX=", from, left) || !Field(head, " RX=", from, right) ||
        !Field(head, " Y=", from, row) || from != head.size()) {
      return Wrong("not a segment head");
    }
    if (!NextLine(actor, "the segment's actor")) return false;
    if (!actor.starts_with(kPreviousActor)) return Wrong("not the segment's actor");
    segment = {number, left, right, row, std::string(actor.substr(kPreviousActor.size()))};
    return true;
  }

  // "label - number", the five numbers, the text, then the actor and location lines where the
  // step has them: every element of a segment, a symbol of one path.
  bool ReadStep(std::string_view head, bool multiPath, PlayscriptStep& step) {
    // In a single path the label has exactly three characters: "012 - 7" has its separator at 3
    // and gives label "012" and number 7. In a group file the label may have any length but must
    // be a number.
    const std::size_t separator = head.find(kStepSeparator);
    if (separator == std::string_view::npos || (!multiPath && separator != 3) ||
        !Number(head.substr(separator + kStepSeparator.size()), step.number)) {
      return Wrong("not the head of a step");
    }
    step.label = std::string(head.substr(0, separator));
    int segment = 0;
    if (multiPath && !Number(step.label, segment)) return Wrong("not the head of a step");
    std::string_view numbers, text;
    if (!NextLine(numbers, "the step's numbers")) return false;
    std::vector<int> v;
    if (!Numbers(numbers, v, kFields)) return Wrong("not the five numbers of a step");
    step.kind = v[0];
    step.column = v[1];
    step.row = v[2];
    step.a = v[3];
    step.b = v[4];
    // The range is tested first so that KindTableMap is asked only about kinds inside the map;
    // kinds outside it get 0 and are refused like unmapped ones.
    const int table =
        step.kind >= 0 && step.kind < model::kKindMapSize ? model::KindTableMap(step.kind) : 0;
    if (table == 0) return Wrong("no symbol has kind " + std::to_string(step.kind));
    if (!NextLine(text, "the step's text")) return false;
    step.text = std::string(text);
    // This decides how many lines the step takes. If it disagreed with the file's writer, the next
    // step's head would be read from the wrong line.
    if (multiPath || table == 1) {
      reports::StepPeople people;
      if (!ReadPerson(kActor, people.actor, people.actorHidden) ||
          !ReadPerson(kLocation, people.location, people.locationHidden)) {
        return false;
      }
      step.people = people;
    }
    return true;
  }

  // "h" or a blank, then the name of the line, then the text.
  bool ReadPerson(std::string_view name, std::string& text, bool& hidden) {
    std::string_view line;
    if (!NextLine(line, "the step's actor and location")) return false;
    // The length test comes first, so line[0] and the substr are valid even for an empty line.
    // "hActor: Clerk" gives hidden and "Clerk"; an empty name after the colon is accepted.
    if (line.size() < 1 + name.size() || (line[0] != 'h' && line[0] != ' ') ||
        line.substr(1, name.size()) != name) {
      return Wrong("not the step's " + std::string(name.substr(0, name.size() - 2)) + " line");
    }
    hidden = line[0] == 'h';
    text = std::string(line.substr(1 + name.size()));
    return true;
  }

  Lines lines_;
  std::size_t at_ = 1;
  std::string error_;
};

}  // namespace

ProcedureRead ReadProcedure(std::string_view bytes) { return Reader(bytes).Read(); }

}  // namespace playscript
