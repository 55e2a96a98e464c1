// Small touches that the screens of the standard interface put on their objects: a button's caption that changes
// colour with the button, an object that is set spinning, and a scene signal that passes only while a tween plays.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace engine {
class RigidBody;
class UiControl;
}  // namespace engine

class Wrapped;
class zdTweenPlayableBase;

/// Gives the caption the button's pressed colour while a pointer is down on it, and its normal colour again after.
/// A button that is out of use leaves the caption as it is.
class TextColor : public engine::Component, public engine::IPressHandler {
public:
    static void Describe(engine::TypeBuilder<TextColor>& type);

    void OnPointerDown(const engine::PointerEvent&) override;
    void OnPointerUp(const engine::PointerEvent&) override;
    void OnPointerExit(const engine::PointerEvent&) override;

private:
    void TakeColor(bool pressed);

    engine::Ref<Wrapped> _text;
    engine::Ref<engine::UiControl> _button;
};

/// Gives its body one turn of `Speed` when it first appears, and lets it spin on from there.
class RotateElemet : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<RotateElemet>& type);

    void OnFirstActivation() override;

    engine::Vec3 Speed{0};

private:
    engine::Ref<engine::RigidBody> _body;
};

/// Passes a signal of the scene on to `Trigger`, but only while `Tween` plays.
class InvokeEventWhenTweenIsPlaying : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<InvokeEventWhenTweenIsPlaying>& type);

    void Invoke();

    /// The sender is this component.
    engine::Event<InvokeEventWhenTweenIsPlaying&> Trigger;
    engine::Ref<zdTweenPlayableBase> Tween;
};
