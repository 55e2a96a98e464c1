// The overlay that explains the controls, closed by its button.
#pragma once

#include "engine/scene/Component.h"

class TutorialHands : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<TutorialHands>& type);

    bool IsShow() const;
    void SetIsShow(bool show);
    void Show();
    void Hide();
};
