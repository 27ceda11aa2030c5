#pragma once
// The global replace's "GlobalReplace" dialog: the old and the new phrase, whether each change
// is confirmed, the case and the texts to search.
class QWidget;
namespace reports {
struct PhraseJob;
struct ReplaceOptions;
}  // namespace reports

namespace editor {

class Shell;

// GLRPDlgProc. Shows `job`'s phrases and `options` (confirmation always on at opening); OK
// takes them, refusing an empty old phrase with message 161. False for Cancel.
bool ChooseReplace(Shell& shell, QWidget* parent, reports::PhraseJob& job,
                   reports::ReplaceOptions& options);

}  // namespace editor
