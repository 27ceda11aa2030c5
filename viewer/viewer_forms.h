#pragma once
// The viewer's command-line forms.
#include "platform/command_forms.h"

namespace viewer {

const platform::ProgramForms& ViewerForms();

}  // namespace viewer
