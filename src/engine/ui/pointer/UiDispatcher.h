// Lets pointers reach the standard interface. A scene has one; while it is switched off, no control reacts.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

class UiDispatcher : public Component {
public:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace engine
