// Dresses the loading screen in one of its variants, opens its iris, and closes it when the next scene has been read.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class UiImage;
}

struct SLoadingScreen {
    static void Describe(engine::TypeBuilder<SLoadingScreen>& type);

    void SetActive(bool active) const;

    engine::Ref<engine::Object> _guiPanel;
    engine::Color _backColor;
    std::vector<engine::Ref<engine::UiImage>> _images;
};

class LoadingSetup : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<LoadingSetup>& type);

    engine::Event<> OnEnd;

    void OnFirstActivation() override;

private:
    void SetupLoadingContent();
    engine::Routine RotateBackground();
    void End();

    std::vector<SLoadingScreen> _loadingScreens;
    engine::Ref<engine::UiImage> _backgroundImage;
};
