#include "model/link_spec.h"

#include <algorithm>

#include "model/link_paths.h"

namespace model {
namespace {

constexpr std::string_view kFileEnds = " #+";
constexpr std::size_t kShortAfterCaption = 2;

// Only blanks and "+" are skipped, so a "#" that ended the file name stays at the front of the
// parameters.
std::string_view AfterBlanksAndPlus(std::string_view text) {
  const std::size_t start = text.find_first_not_of(" +");
  return start == std::string_view::npos ? std::string_view() : text.substr(start);
}

// The end of the file name: the first end character at which the name (from the last
// separator before it) holds a "."; else the end of the text when the name there holds a "."
// and no blank; else the first end character.
std::size_t FileNameEnd(std::string_view text) {
  // Looks only past the last separator, so a "." in a folder name does not count.
  auto name = [text](std::size_t end) {
    const std::string_view before = text.substr(0, end);
    const std::size_t separator = LastSeparator(before);
    return separator == std::string_view::npos ? before : before.substr(separator + 1);
  };
  // In "C:\Program Files\tool.exe -x" the first blank is passed over, as "Program" has no "."; the
  // second follows "tool.exe" and ends the name.
  for (std::size_t at = text.find_first_of(kFileEnds); at != std::string_view::npos;
       at = text.find_first_of(kFileEnds, at + 1)) {
    if (name(at).find('.') != std::string_view::npos) return at;
  }
  const std::string_view whole = name(text.size());
  if (whole.find('.') != std::string_view::npos && whole.find(' ') == std::string_view::npos)
    return text.size();
  // "prog file.txt" gets here and ends after "prog", leaving "file.txt" as parameters. The min
  // turns npos into the full length.
  return std::min(text.find_first_of(kFileEnds), text.size());
}

LinkSpec SplitPath(std::string_view path, std::string_view rest) {
  LinkSpec spec;
  const std::size_t separator = LastSeparator(path);
  const std::size_t nameAt = separator == std::string_view::npos ? 0 : separator + 1;
  spec.directory = std::string(path.substr(0, nameAt));
  spec.fileName = std::string(path.substr(nameAt));
  // The cast keeps bytes above 127 from comparing as negative and being dropped.
  while (!spec.fileName.empty() && static_cast<unsigned char>(spec.fileName.back()) < '0')
    spec.fileName.pop_back();
  spec.parameters = std::string(AfterBlanksAndPlus(rest));
  return spec;
}

}  // namespace

LinkSpec SplitLinkSpec(std::string_view text) {
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return {};
  text.remove_prefix(start);
  if (text.front() == '"') {
    const std::size_t close = text.find('"', 1);
    // Without a closing quote the text is split like an unquoted one.
    if (close != std::string_view::npos)
      return SplitPath(text.substr(1, close - 1), text.substr(close + 1));
  }
  const std::size_t end = FileNameEnd(text);
  return SplitPath(text.substr(0, end), text.substr(end));
}

int ParseLinkSpec(const TextRecord& line, std::span<const TextRecord> continuation,
                  LinkSpec& spec) {
  if (line.lineType != '&' && line.lineType != '~') return 0;
  const std::string text = line.text();
  const std::size_t close = text.find(']');
  const std::string after = close == std::string::npos ? std::string() : text.substr(close + 1);
  std::string joined;
  if (after.size() <= kShortAfterCaption || after == "&") {
    for (const TextRecord& r : continuation) joined += r.text();
  } else {
    // Only the run of "&" that ends the caption separates; one in a name belongs to it.
    joined = after.substr(std::min(after.find_first_not_of('&'), after.size()));
  }
  spec = SplitLinkSpec(joined);
  return 1;
}

}  // namespace model
