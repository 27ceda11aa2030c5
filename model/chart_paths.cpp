/*
 * Splits chart paths into folder, name and extension, and builds the save and backup names from
 * those pieces. The splitting functions return views into the caller's characters, so a result
 * lives only as long as the string it came from; the building functions return new strings. All
 * work on extensions rests on ExtensionDot, which decides whether a path has one.
 */
#include "model/chart_paths.h"

#include <algorithm>
#include <cctype>

namespace model {
namespace {

constexpr std::size_t kCaretRange = 200;  // a path's "^" become "~" within this many characters
constexpr std::size_t kBackupDotRange = 5;

// The cast is needed because std::isupper is undefined for negative values, which a plain char
// above 127 may have.
bool IsUpper(char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; }
bool IsLower(char c) { return std::islower(static_cast<unsigned char>(c)) != 0; }

// An old extension without letters, such as "001" or an empty one, counts as not upper case and
// gives lower case.
std::string CaseLike(std::string_view old, std::string_view extension) {
  const bool upper = std::any_of(old.begin(), old.end(), IsUpper) &&
                     std::none_of(old.begin(), old.end(), IsLower);
  std::string out(extension);
  for (char& c : out)
    c = static_cast<char>(upper ? std::toupper(static_cast<unsigned char>(c))
                                : std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Position of the extension's "." in the path, or npos.
std::size_t ExtensionDot(std::string_view path) {
  // A "." before the name belongs to a folder: in "a.b/plan" the name starts at 4 and the "."
  // stands at 1, so there is no extension.
  const std::size_t nameAt = path.size() - FileNamePart(path).size();
  const std::size_t dot = path.rfind('.');
  return dot != std::string_view::npos && dot >= nameAt ? dot : std::string_view::npos;
}

}  // namespace

std::string_view FileNamePart(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string_view DirectoryPart(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash + 1);
}

std::string_view FileExtension(std::string_view path) {
  const std::size_t dot = ExtensionDot(path);
  return dot == std::string_view::npos ? std::string_view{} : path.substr(dot + 1);
}

bool HasExtension(std::string_view path, std::string_view extension) {
  const std::string_view own = FileExtension(path);
  // The sizes are compared first because std::equal reads as many characters of `extension` as
  // `own` has.
  return own.size() == extension.size() &&
         std::equal(own.begin(), own.end(), extension.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) ==
                  std::tolower(static_cast<unsigned char>(b));
         });
}

std::string WithExtension(std::string_view path, std::string_view extension) {
  const std::size_t dot = ExtensionDot(path);
  if (dot == std::string_view::npos) return std::string(path) + "." + std::string(extension);
  return std::string(path.substr(0, dot + 1)) + CaseLike(path.substr(dot + 1), extension);
}

std::string BackupPathFor(std::string_view chartPath) {
  const std::string_view name = FileNamePart(chartPath);
  // "plan.chart" has 10 characters, so the search starts at 5, misses the "." at 4 and gives
  // UNTITLED.BAK.
  const std::size_t tail = name.size() > kBackupDotRange ? name.size() - kBackupDotRange : 0;
  if (name.find('.', tail) == std::string_view::npos) {
    return std::string(DirectoryPart(chartPath)) + "UNTITLED.BAK";
  }
  return std::string(chartPath.substr(0, ExtensionDot(chartPath) + 1)) + "bak";
}

std::string ChartSavePath(std::string_view path) {
  std::string out(path);
  const std::size_t n = std::min(out.size(), kCaretRange);
  std::replace(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(n), '^', '~');
  // An extension that already matches keeps its case, even a mixed one such as "Dv6".
  if (HasExtension(out, "dv6")) return out;
  return WithExtension(out, "DV6");
}

}  // namespace model
