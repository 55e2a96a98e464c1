// A place in the tutorial house that the player is sent to: a trigger volume with a visual that grows, pulses or
// turns, and that knows who stands in it.
#pragma once

#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Object.h"

namespace engine {
class Collider;
}  // namespace engine

class Marker : public engine::Component {
public:
    enum class EMarkerAnimation { NONE, ROTATION, PULSE };
    using Report = engine::Event<engine::Object&, Marker&>;

    static void Describe(engine::TypeBuilder<Marker>& type);

    Report OnEnter;

    /// Grows the visual to its shown scale, or shrinks it to nothing.
    void Show(bool show);
    /// Starts the authored pulse and turn; it cuts a grow short.
    void Animate();
    /// Whoever entered last and has not left.
    engine::Object* CurrentUser() const { return _currentUser.Get(); }

    void OnFirstActivation() override;

private:
    void OnEntered(engine::Collider& other);
    void OnExited(engine::Collider& other);

    engine::Ref<engine::Object> _markerVisual;
    std::vector<EMarkerAnimation> _animations;
    float _scaleTime = 1;
    float _rotationTime = 1;
    float _showTime = 0.5f;
    engine::Vec3 _rotation{0};      // whole turns in one cycle
    engine::Vec3 _nominalScale{0};  // while shown
    engine::Vec3 _scale{0};         // what the pulse multiplies by at its peak
    /// Whose colliders the volume heeds. A prop kicked in after the player, or the player's own wide reach, would
    /// otherwise take the player's place as the one who stands in it.
    engine::LayerMask _userLayers = engine::LayerMask::All();
    engine::Ref<engine::Object> _currentUser;
};

inline engine::EnumNames NamesOf(Marker::EMarkerAnimation) {
    return {"NONE", "ROTATION", "PULSE"};
}
