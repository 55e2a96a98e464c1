/*
 * Fills or replaces the atlas reference a control passes in, asking the manager just while that
 * reference is empty.
 */
#include "kit/controls/zdControlAtlas.h"

#include "kit/core/zdControl.h"
#include "kit/core/zdGUIManager.h"
#include "kit/text/sprites/zdAtlas.h"

namespace zdControlAtlas {

zdAtlas* Resolve(const zdControl& control, engine::Ref<zdAtlas>& atlas) {
    // Without a manager the reference stays null, and the next call tries again.
    if (const zdGUIManager* manager = atlas ? nullptr : control.GetManager()) atlas = manager->DefaultAtlas();
    return atlas.Get();
}

void Change(zdControl& control, engine::Ref<zdAtlas>& atlas, zdAtlas* value) {
    if (zdAtlas::Equals(value, atlas.Get())) return;
    atlas = value;
    control.Invalidate();
}

}  // namespace zdControlAtlas
