#pragma once
// The colour-by-symbol-type dialog (layout ColorBySym), modal: a symbol type and a colour,
// each taking effect at once; Color Symbols gives every symbol of the type the colour as one
// Undo and leaves the dialog open for the next choice. Cancel or the close box ends it.
class QWidget;

namespace render {
struct Palette;
}

namespace editor {

class Shell;

// `parent` is the main window, whose client area places the dialog.
void ShowColourByKindDialog(Shell& shell, const render::Palette& palette, QWidget* parent);

}  // namespace editor
