// A surface of the run's screen on which a drag steers: it hands each begin, step and end of a drag to whoever listens.
// It needs an element on its object that takes pointers, such as a UiArea.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"

class InputPanel : public engine::Component, public engine::IDragHandler {
public:
    /// The pointer's position on a begin or an end, in screen pixels; its movement since the last step on a step.
    using Vector2Target = engine::Event<engine::Vec2>;

    static void Describe(engine::TypeBuilder<InputPanel>& type);

    Vector2Target onBeginDrag;
    Vector2Target onEndDrag;
    Vector2Target onDrag;

    void OnBeginDrag(const engine::PointerEvent& event) override { onBeginDrag.Raise(event.position); }
    void OnDrag(const engine::PointerEvent& event) override { onDrag.Raise(event.delta); }
    void OnEndDrag(const engine::PointerEvent& event) override { onEndDrag.Raise(event.position); }
};
