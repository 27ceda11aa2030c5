#include "editor/attributes/attribute_view_mode.h"

#include "editor/attributes/attribute_feature.h"
#include "editor/shell/command_ids.h"
#include "editor/shell/modes.h"

namespace editor {
namespace {

constexpr int kHelpAttributeView = 210;

}  // namespace

int AttributeViewMode::helpContext() const { return kHelpAttributeView; }

void AttributeViewMode::Press(const PointerPress& press) {
  if (const ClickCell* click = PressedCell(shell_, press)) feature_.Click(*click);
}

// The view's own command decides itself whether the view stays on.
bool AttributeViewMode::keepsThroughCommand(int id) const { return id == kCmdAttributeView; }

void AttributeViewMode::Ended() { feature_.ViewEnded(); }

}  // namespace editor
