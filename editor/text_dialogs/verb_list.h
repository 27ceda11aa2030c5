#pragma once
// The verbs file "verbs.xxx": per symbol kind, the verbs and phrases the text dialogs offer
// (for a Label, item types). One entry a line: the kind in two columns, a blank, the phrase.
// A line without a readable kind, or with 50 or more, belongs to the kind of the line before.
// Editing changes only the user's copy in WorkDir, and replaces it only when the new file is
// complete. Phrases are Windows-1252 bytes.
#include <array>
#include <string>
#include <vector>

namespace editor {

// The kinds that have a list, in the order the verb list editor offers them.
inline constexpr std::array<int, 10> kVerbListKinds = {0, 1, 2, 3, 4, 5, 6, 8, 22, 49};
inline constexpr const char* kVerbFileName = "verbs.xxx";
// A phrase typed into the verb list editor keeps at most this many characters.
inline constexpr int kVerbPhraseLength = 20;

// Whether the kind has a verb list.
bool HasVerbList(int kind);

// The verbs file in `folder` (ending in "/"): a file whose name is "verbs.xxx" in any case,
// else the path it is created at.
std::string VerbFilePath(const std::string& folder);

// The phrases of `kind` in file order; none when the file cannot be read.
std::vector<std::string> ReadVerbs(const std::string& path, int kind);

// Results besides 1.
inline constexpr int kVerbFileNotWritten = -1;

// Adds "%2d %s" for the kind and phrase at the end of the file (creating it).
int AddVerb(const std::string& path, int kind, const std::string& phrase);
// Leaves out every line of the kind whose phrase equals `phrase`.
int RemoveVerb(const std::string& path, int kind, const std::string& phrase);
// Sorts the lines ignoring case and drops exact repeats. Lines that take their kind from the
// line before are written with that kind first, so that sorting keeps them in their list.
int TidyVerbFile(const std::string& path);

// At start-up: when `workDir` has no verbs file and `programDir` has one, copies the shipped
// one into `workDir`. Returns 1 when copied, 0 when nothing was to be done, negative when the
// copy could not be written.
int InstallUserVerbFile(const std::string& programDir, const std::string& workDir);

}  // namespace editor
