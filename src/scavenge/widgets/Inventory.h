// The strip of what the parent carries.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class zdTweenPlayableBase;

class Inventory : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Inventory>& type);

    /// The tween that brings the strip in; none when it has none.
    zdTweenPlayableBase* Show() const;
};
