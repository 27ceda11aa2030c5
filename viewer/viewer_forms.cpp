/*
 * Describes the program's command line as constant data: one form, in which a chart may follow the
 * program's name.
 */
#include "viewer/viewer_forms.h"

namespace viewer {
namespace {

constexpr platform::CommandForm kForms[] = {
    {"", "[CHART]", "open the chart in the viewer window"},
};

}  // namespace

const platform::ProgramForms& ViewerForms() {
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // reference.
  static const platform::ProgramForms forms = {
      .program = "druvan6view",
      .summary = "process chart viewer",
      .description =
          "druvan6view opens process charts read-only: it shows them at the editor's zoom "
          "levels, prints them, traces a step back to the label, bracket or connector that "
          "heads its process line, and shows the texts of a symbol. It reads the chart files "
          "that druvan6 writes.",
      .forms = kForms,
  };
  return forms;
}

}  // namespace viewer
