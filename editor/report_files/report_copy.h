#pragma once
// Copies of report files under a name the user chooses (SaveReportCopyDialog): every report's
// Copy to File. The save dialog proposes the chart's name with the report's suffix, beside the
// chart; the copy is written whole or not at all.
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class Ui;
}

namespace editor {

// The suffix of a delimited copy; any other suffix is a text copy.
inline constexpr std::string_view kDelimitedCopySuffix = "(delimited).csv";

// The save dialog for a copy: "Text Files (*.txt)", or "Comma Delimited (*.csv)" for the
// delimited suffix; the name proposed is the chart's file name without its last four
// characters (".dv6") followed by `suffix`, in the chart's folder. The dialog asks before an
// existing file is replaced. The chosen path, or nothing when the user cancels.
std::optional<std::string> SaveReportCopyDialog(platform::Ui& ui, const std::string& chartPath,
                                                std::string_view suffix,
                                                const std::string& caption);

// Copies the report file `source` to `destination` through a temporary file, so that a
// destination is replaced whole or left as it was. A source that cannot be read or a
// destination that cannot be written is told in a box (captioned "Error") with the text given.
// A report whose copies are headed (its name, the chart's, the date) gets `header` first.
// True when copied.
struct CopyFailureTexts {
  std::string sourceUnreadable;
  std::string destinationUnwritable;
};
bool CopyReportFile(platform::Ui& ui, const std::string& source, const std::string& destination,
                    const CopyFailureTexts& texts, const std::string& header = {});

}  // namespace editor
