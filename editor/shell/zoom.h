#pragma once
// The zoom commands of the view menu (111 to 118). Show All takes effect at once; the others
// wait for the next press in the chart, which picks the zoom centre.
namespace editor {

class Shell;

// Runs zoom command `id`. Returns 1.
int Zoom(Shell& shell, int id, int param);

}  // namespace editor
