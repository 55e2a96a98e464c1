/*
 * Registers the panel's three drag events with reflection, each under the name of its member.
 */
#include "scavenge/player/InputPanel.h"

#include "engine/reflection/Reflection.h"

using namespace engine;

void InputPanel::Describe(TypeBuilder<InputPanel>& type) {
    type.Event("onBeginDrag", &InputPanel::onBeginDrag)
        .Event("onEndDrag", &InputPanel::onEndDrag)
        .Event("onDrag", &InputPanel::onDrag);
}
