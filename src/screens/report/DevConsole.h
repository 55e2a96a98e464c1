// Marks the place of a developer's console in a scene. It does nothing.
#pragma once

#include "engine/scene/Component.h"

class DevConsole : public engine::Component {};
