// A marker for interface objects that fit any resolution as they are. It does nothing.
#pragma once

#include "engine/scene/Component.h"

class zdHandleRes : public engine::Component {};
