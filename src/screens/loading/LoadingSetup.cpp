/*
 * Picks a random variant for the loading screen, turns its background and runs the iris at both
 * ends of the screen's life. OnFirstActivation subscribes to the loader and starts the opening;
 * the loader's OnLoadDone then leads to End, which starts the closing. The loader in turn watches
 * the iris to know when it may open a held scene.
 */
#include "screens/loading/LoadingSetup.h"

#include "engine/core/Random.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Object.h"
#include "engine/ui/UiImage.h"
#include "screens/loading/GUIHelper.h"
#include "screens/loading/Loading.h"

using namespace engine;

namespace {

constexpr float OPENING_SECONDS = 0.45f;
constexpr float CLOSING_SECONDS = 0.35f;
// Half a degree every 0.01 s is nominally 50 degrees a second.
constexpr float TURN_DEGREES = 0.5f;
constexpr float TURN_SECONDS = 0.01f;

}  // namespace

void SLoadingScreen::Describe(TypeBuilder<SLoadingScreen>& type) {
    type.Field("_guiPanel", &SLoadingScreen::_guiPanel)
        .Field("_backColor", &SLoadingScreen::_backColor)
        .Field("_images", &SLoadingScreen::_images);
}

void SLoadingScreen::SetActive(bool active) const {
    if (_guiPanel) _guiPanel->SetActive(active);
    for (const Ref<UiImage>& image : _images) {
        if (image) image->SetSwitchedOn(active);
    }
}

void LoadingSetup::Describe(TypeBuilder<LoadingSetup>& type) {
    type.Field("_loadingScreens", &LoadingSetup::_loadingScreens)
        .Field("_backgroundImage", &LoadingSetup::_backgroundImage)
        .Event("OnEnd", &LoadingSetup::OnEnd);
}

void LoadingSetup::OnFirstActivation() {
    if (Loading::Loader()) Loading::Loader()->OnLoadDone.Add(this, &LoadingSetup::End);
    SetupLoadingContent();
    StartRoutine(GUIHelper::DoCircleFade({.fadeIn = true, .time = OPENING_SECONDS}));
}

// Switches on the chosen variant and leaves the others as they are, so they have to start out
// hidden.
void LoadingSetup::SetupLoadingContent() {
    if (_loadingScreens.empty()) return;
    // The bound passed is the count itself, which relies on Random::Int excluding it: three
    // variants need an index from 0 to 2.
    const SLoadingScreen& screen = _loadingScreens[Random::Int(0, static_cast<int>(_loadingScreens.size()))];
    screen.SetActive(true);
    if (!_backgroundImage) return;
    _backgroundImage->SetColor(screen._backColor);
    StartRoutine(RotateBackground());
}

Routine LoadingSetup::RotateBackground() {
    while (_backgroundImage) {
        Transform& background = _backgroundImage->GetTransform();
        background.SetLocalRotation(background.LocalRotation() * FromEuler({0, 0, -TURN_DEGREES}));
        co_await Seconds(TURN_SECONDS);
    }
}

void LoadingSetup::End() {
    OnEnd.Raise();
    // The loader can raise the event again when a tapped scene opens; unsubscribing keeps the
    // closing from running twice.
    Loading::Loader()->OnLoadDone.Remove(this, &LoadingSetup::End);
    StartRoutine(GUIHelper::DoCircleFade({.fadeIn = false, .time = CLOSING_SECONDS}));
}
