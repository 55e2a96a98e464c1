// The small kit panel that shows while a scene is loaded without the loading screen.
// It stays up for its scene's first frames, so that it has been laid out by the time it is needed.
#pragma once

#include "engine/scene/Component.h"

class CompactLoading : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<CompactLoading>& type);

    /// The panel that the next such change may use.
    static engine::Ref<CompactLoading> I();

    void OnCreated() override;
    void OnFirstActivation() override;
    void OnFrame() override;

    void Show();
    /// Shows it until the scene ends. A panel serves one change.
    void Use();

private:
    float _originalYPositon = 0;
    int _updatesCount = 3;
};
