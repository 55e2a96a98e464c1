// Marks a camera as one that draws a screen of controls.
#pragma once

#include "engine/scene/Component.h"

class zdGUICamera : public engine::Component {};
