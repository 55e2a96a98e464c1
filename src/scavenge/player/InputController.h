// The tap surface of the run's screen. It knows the stick and the turn panel and passes on all that they and it hear
// through the world's InputEvents, so that the player's parts need no hold on the screen.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"

class InputPanel;
class JoysticPanel;

/// What the run's controls report. When a tap surface goes, its scene's listeners go with it.
struct InputEvents : engine::Tracked {
    using Vector2Target = engine::Event<engine::Vec2>;

    Vector2Target OnJoysticBeginDrag;
    Vector2Target OnJoysticEndDrag;
    Vector2Target OnJoysticDrag;
    Vector2Target OnRotationBeginDrag;
    Vector2Target OnRotationEndDrag;
    Vector2Target OnRotationDrag;
    engine::Event<> OnClick;

    void Clear();
};

class InputController : public engine::Component, public engine::IClickHandler {
public:
    static void Describe(engine::TypeBuilder<InputController>& type);

    static InputEvents& Events();

    void OnCreated() override;
    void OnDestroyed() override;
    void OnPointerClick(const engine::PointerEvent& event) override;

private:
    engine::Ref<JoysticPanel> joysticPanel;
    engine::Ref<InputPanel> rotationPanel;
};
