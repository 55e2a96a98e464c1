// How the kit's containers and value controls find their atlas: their own, or else the manager's default, which then
// becomes their own.
#pragma once

#include "engine/core/Ref.h"

class zdAtlas;
class zdControl;

namespace zdControlAtlas {

/// The control's own atlas; without one, the manager's default, which it keeps from then on.
zdAtlas* Resolve(const zdControl& control, engine::Ref<zdAtlas>& atlas);
/// Gives the control another atlas and redraws it; the same atlas again changes nothing.
void Change(zdControl& control, engine::Ref<zdAtlas>& atlas, zdAtlas* value);

}  // namespace zdControlAtlas
