#pragma once
// The viewer's start-up, run when its window has been made: the working folder, the recent
// charts, the vector font, the settings and the first chart.
#include <string>

#include "model/chart.h"
#include "platform/messages.h"
#include "platform/ui.h"
#include "render/vector_font.h"
#include "viewer/viewer_state.h"

namespace viewer {

// The command line's chart: the arguments after the program's name joined by blanks (a path
// with blanks need not be quoted), of any length.
std::string ChartArgument(int argc, char** argv);

struct StartUpServices {
  model::Chart& chart;
  ViewerState& state;
  platform::Ui& ui;
  platform::Messages& messages;
  render::VectorFont& font;
};

// Runs the start-up with state.programDir set. The first chart is the one named on the
// command line; without one, the chart the settings remember (at the view they remember), or,
// with no settings yet, the first chart beside the program. Returns 1, or -1 when the vector
// font cannot be read and the viewer must end.
int RunViewerStartUp(const StartUpServices& services, const std::string& chartArgument);

}  // namespace viewer
