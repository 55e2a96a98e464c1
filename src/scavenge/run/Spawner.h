// A place where the run may put the player or an item. Unless told otherwise it removes itself in its first frame, so
// the points that were not drawn leave nothing behind.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class Spawner : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Spawner>& type);

    /// True when `templ` or its own template is set. `Spawn` needs its own all the same.
    bool CanSpawn(const engine::Object* templ) const { return templ || _template; }
    /// Puts a copy of `templ`, or of its own template when none is given, at this place, turned at random. Returns
    /// false, putting nothing, while it has no template of its own.
    bool Spawn(const engine::Object* templ);

    engine::Ref<engine::Object> Template() const { return _template; }
    void SetTemplate(engine::Ref<engine::Object> value) { _template = value; }

    void OnFrame() override;

private:
    engine::Ref<engine::Object> _template;
    bool _selfRemoval = true;
    /// The most, in degrees, that is added at random to each angle.
    engine::Vec3 _randomRotation{0};
};
