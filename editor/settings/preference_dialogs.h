#pragma once
// The preferences dialog ("Preference") and the two it opens: the palette ("ColorSel") and the
// prefix colours ("ActorClr"). Every choice takes effect at once; the chart repaints after.
class QWidget;

namespace render {
struct RenderState;
}

namespace editor {

class Shell;

// PREFDlgProc: the text dialog's form, the display case, and the buttons of the palette and
// prefix colour dialogs; Close ends it.
void ShowPreferencesDialog(Shell& shell, QWidget* parent, render::RenderState& render);

// SCOLDlgProc: colours 1 to 7 edited with the colour chooser, or all restored to the defaults.
// OK makes colour 0 black and writes the palette file with the custom colours; Cancel reads
// the colours back from the file.
void ShowPaletteDialog(Shell& shell, QWidget* parent, render::RenderState& render);

// ACOLDlgProc: the palette colour of actor, location and item type texts.
void ShowPrefixColourDialog(Shell& shell, QWidget* parent, render::RenderState& render);

}  // namespace editor
