#pragma once
// The editor's start-up: a fixed sequence of steps run when the main window is created.
// The order matters: the interface texts come before everything that shows them, the actor
// and location prefixes before the first chart is loaded, and a step that fails ends the
// start-up before anything is written.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "editor/shell/settings_hooks.h"
#include "editor/shell/shell.h"
#include "platform/data_files.h"
#include "render/print_preferences.h"
#include "render/render_state.h"
#include "render/vector_font.h"

namespace editor {

// What only the start-up asks of the main window besides the Shell.
class StartUpHost : public Shell {
 public:
  // The chart named on the command line, as StartUpChartArgument left it.
  virtual const std::string& commandLineChart() const = 0;
  // The folder of the shipped data files, with a trailing '/'.
  virtual const std::string& dataFolder() const = 0;
  virtual platform::DataFiles& dataFiles() = 0;
  virtual render::VectorFont& vectorFont() = 0;
  virtual render::RenderState& renderState() = 0;
  virtual SettingsHooks& settings() = 0;
  // What printing reads of the settings: font, line thickness and highlight strokes.
  virtual render::PrintPreferences& printPreferences() = 0;
  // The tool cursors, drawn from the tool pictures.
  virtual void LoadCursors() = 0;
  // BuildMenus from the interface texts and install the menu bar.
  virtual void InstallMenus() = 0;
};

struct StartUpStep {
  std::string_view name;
  int (*run)(StartUpHost& host);  // 1 done; negative: the start-up fails
};

// The steps in their order.
std::span<const StartUpStep> StartUpSequence();

// Runs the steps in order and stops at the first that fails, returning its result; 1 and
// startUpComplete set when every step ran. The names of the steps run go to `ran`.
int RunStartUp(StartUpHost& host, std::vector<std::string_view>* ran = nullptr);

// The chart's kind names, and its actor, location and transport prefixes and new project type,
// from the interface texts (a prefix or type the texts leave empty keeps its default).
void TakeKindNames(const platform::LangTable& lang, model::ModelTexts& texts);
void TakePrefixes(const platform::LangTable& lang, model::ModelTexts& texts);

// The command line's chart argument: the arguments after the program's name joined by
// blanks (a path with blanks need not be quoted), ignored (empty) from 254 characters on.
std::string StartUpChartArgument(int argc, char** argv);
// The path inside a command-line chart argument: after the first double quote among its
// first 10 characters (from the start without one), up to the next double quote.
std::string UnquotedChartPath(const std::string& argument);

inline constexpr int kMsgHistoryFile = 117;
inline constexpr int kMsgCannotOpenChart = 146;

}  // namespace editor
