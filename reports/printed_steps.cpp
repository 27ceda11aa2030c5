/*
 * Turns playscript path lines into a fixed-width text form and back, and keeps a file of them.
 * ReadLines parses the file line by line and passes what parses to the caller's callback, which
 * may refuse the line or change it. RenumberPrintedSteps uses that to give elements new slots,
 * then writes the file again from the lines that were kept.
 */
#include "reports/printed_steps.h"

#include <cctype>
#include <cstdio>
#include <fstream>

namespace reports {
namespace {

constexpr std::size_t kLabelEnd = 3;
constexpr std::size_t kNormalisedEnd = 32;

// The order matters: "\r\n" loses its "\n" first, which brings the "\r" to the end.
std::string_view Body(std::string_view text) {
  if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
  if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
  return text;
}

// An empty field is refused. The fields passed here are at most five characters wide, so the value
// stays within 99999 and cannot overflow.
bool Digits(std::string_view field, int& value) {
  if (field.empty()) return false;
  value = 0;
  for (char c : field) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

}  // namespace

std::string PrintedStepLine(const model::PlayscriptPathLine& line) {
  std::string text = model::FormatPlayscriptPathLine(line);
  // Stops before index 32, the last character of the final number field, which ends at index 32.
  for (std::size_t i = 0; i < kNormalisedEnd && i < text.size(); ++i) {
    if (text[i] == ' ') text[i] = i < kLabelEnd ? '_' : '0';
  }
  return text;
}

int ParsePrintedStepLine(std::string_view text, model::PlayscriptPathLine& line) {
  const std::string_view body = Body(text);
  if (body.size() < kNormalisedEnd + 1) return 0;
  // The label is the group number in two characters and the letter.
  std::string label(body.substr(0, kLabelEnd));
  for (char& c : label)
    if (c == '_') c = ' ';
  model::PlayscriptPathLine read;
  int group = 0;
  const std::size_t digits = label.find_first_not_of(' ');
  // The group number may start at index 0 or 1: "_1A" gives 1 and "12A" gives 12. A label like
  // "1_A" fails, because the blank after the 1 is no digit.
  if (digits == std::string::npos || digits > 1 ||
      !Digits(std::string_view(label).substr(digits, 2 - digits), group))
    return 0;
  // The fields as the path line's scan reads them: "%3d%2d%5d%5d%5d%5d%5d".
  constexpr struct {
    std::size_t at;
    std::size_t width;
  } kFields[] = {{3, 3}, {6, 2}, {8, 5}, {13, 5}, {18, 5}, {23, 5}, {28, 5}};
  int values[7] = {};
  for (std::size_t f = 0; f < 7; ++f)
    if (!Digits(body.substr(kFields[f].at, kFields[f].width), values[f])) return 0;
  read.group = group;
  read.letter = label[2];
  read.step = values[0];
  read.element = {values[1], values[2]};
  read.column = values[3];
  read.row = values[4];
  read.a = values[5];
  read.b = values[6];
  // The number fields fill 33 characters, so anything after them counts as the out mark; the
  // comparison below refuses text that is not written back the same.
  read.out = body.size() > kNormalisedEnd + 1;
  // Written again, the line must read as a path line (whose ranges bound every field) and come
  // out exactly as it stands.
  const std::string path = model::FormatPlayscriptPathLine(read);
  if (model::ParsePlayscriptPathLine(path, read) == 0 || Body(PrintedStepLine(read)) != body)
    return 0;
  // Assigned last, so a refused line leaves the caller's value as it was.
  line = read;
  return 1;
}

namespace {

template <class Take>
int ReadLines(const std::string& path, std::vector<model::PlayscriptPathLine>& lines, Take take) {
  // Opened as binary, so a "\r" may stay at the end of a line; Body strips it when parsing.
  std::ifstream in(path, std::ios::binary);
  if (!in) return -1;
  lines.clear();
  int refused = 0;
  std::string text;
  while (std::getline(in, text)) {
    model::PlayscriptPathLine line;
    // The callback runs after a successful parse, and what it changes in the line is what gets
    // stored. A blank line counts as refused.
    if (ParsePrintedStepLine(text, line) && take(line)) {
      lines.push_back(line);
    } else {
      ++refused;
    }
  }
  return refused;
}

}  // namespace

int ReadPrintedSteps(const model::Chart& chart, const std::string& path,
                     std::vector<model::PlayscriptPathLine>& lines) {
  return ReadLines(path, lines, [&](const model::PlayscriptPathLine& line) {
    return !model::CheckedElement(chart, line).IsNone();
  });
}

void RenumberPrintedSteps(const std::string& path, const model::SlotMap& slots) {
  std::vector<model::PlayscriptPathLine> lines;
  const int refused = ReadLines(path, lines, [&](model::PlayscriptPathLine& line) {
    line.element = slots(line.element);
    return !line.element.IsNone();
  });
  // Returning here keeps a missing file from being created by the write below.
  if (refused < 0) return;
  std::vector<std::string> text;
  for (const model::PlayscriptPathLine& line : lines) text.push_back(PrintedStepLine(line));
  model::WriteLines(path, text);
}

void DiscardPlayscriptOutput(const std::string& workDir) {
  std::remove((workDir + std::string(kPrintedStepsFile)).c_str());
}

}  // namespace reports
