// The tutorial's panel of the run screen: the goal line and the radio voice's subtitle.
#pragma once

#include "engine/scene/Component.h"

class TutorialGUI : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<TutorialGUI>& type);
};
