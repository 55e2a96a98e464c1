// The overlay that shows how the run is steered, with an OK button that closes it.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class UiButton;
}

class zdTweenPlayableBase;

class TutorialHands : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<TutorialHands>& type);

    void Show();
    void Hide();
    bool IsShow() const { return _isShow; }
    void SetIsShow(bool shown) { _isShow = shown; }

    void OnFirstActivation() override;

private:
    engine::Ref<zdTweenPlayableBase> _show;
    engine::Ref<zdTweenPlayableBase> _hide;
    engine::Ref<engine::UiButton> okButton;
    bool _isShow = false;
};
