/*
 * Places the panel in front of the scene and hides it after a short countdown, unless a scene
 * change claims it first. OnCreated offers the panel through the singleton; Use withdraws that
 * offer, stops the countdown and shows the panel again.
 */
#include "screens/loading/CompactLoading.h"

#include "data/Singleton.h"
#include "data/screen/ResolutionHandler.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Scene.h"
#include "kit/core/zdControl.h"

using namespace engine;

namespace {

// World units.
constexpr float DEPTH = -0.15f;
constexpr float DROP_ON_4_3 = 0.3f;

}  // namespace

void CompactLoading::Describe(TypeBuilder<CompactLoading>& type) {
    type.Method("Show", &CompactLoading::Show).Method("Use", &CompactLoading::Use);
}

Ref<CompactLoading> CompactLoading::I() {
    return Singleton<CompactLoading>::Get();
}

void CompactLoading::OnCreated() {
    Singleton<CompactLoading>::Set(this);
}

void CompactLoading::OnFirstActivation() {
    _originalYPositon = GetTransform().Position().y;
    Show();
}

void CompactLoading::OnFrame() {
    // Counts 3, 2, 1 and hides the panel on the third frame. Use sets the count to 0, which fails
    // the first test, so a claimed panel stays up.
    if (_updatesCount > 0 && --_updatesCount == 0) GetObject().SetActive(false);
}

void CompactLoading::Show() {
    if (auto* panel = GetObject().Find<zdControl>()) {
        panel->BringToFront();
        panel->ResetLayout();
        panel->SetIsVisible(true);
    }
    const auto* resolution = Scene::Find<ResolutionHandler>();
    const bool is43 = resolution && ResolutionHandler::Is43(resolution->SelectedAspectRatio().AspectRatio());
    const Vec3 position = GetTransform().Position();
    // The drop is taken from the recorded height, not the present one, so repeated calls do not
    // add up: from 1, each gives 0.7.
    GetTransform().SetPosition({position.x, is43 ? _originalYPositon - DROP_ON_4_3 : position.y, DEPTH});
}

void CompactLoading::Use() {
    _updatesCount = 0;
    Show();
    GetObject().SetActive(true);
    Singleton<CompactLoading>::Set(nullptr);
}
