#pragma once
// The interface texts the model needs: kind names, prefixes and the new project type.
#include <array>
#include <string>

namespace model {

// Windows-1252. The editor fills them from its text file at start-up; the defaults are the English texts the viewer and the tools use.
struct ModelTexts {
  std::array<std::string, 24> kindNames{
      "Label", "Originate", "Add/Alter", "Handle", "Transport", "Inspect", "Store/Delay",
      "Stop/Start", "Destroy", "Effect", "Alternative", "Correction", "Solid Line",
      "Dotted Line", "Rejoin", "Dotted Rejoin", "Opening Bracket", "Closing Bracket", "Period",
      "Connector", "Left Bypass", "Right Bypass", "Do Operation", "Free Text"};
  std::string inspectAddAlterName = "Inspect with Add/Alter";
  std::string actorPrefix = "BY:";
  std::string locationPrefix = "WHERE:";
  std::string transportLocationText = "TO:";  // measured in place of the location prefix
  std::string newProjectType = "Process";
};

}  // namespace model
