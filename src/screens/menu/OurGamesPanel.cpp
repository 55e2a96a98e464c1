/*
 * Opens store pages in the browser from addresses kept in the network settings, and plays an
 * advert animation at random intervals. The panel checks the addresses once, at its first
 * activation, to decide which buttons can be used, while each click reads its address afresh. The
 * advert runs on its own, as a routine that starts its successor.
 */
#include "screens/menu/OurGamesPanel.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Service.h"
#include "engine/net/NetworkSettings.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Object.h"
#include "engine/services/Browser.h"

using namespace engine;

namespace {

/// Of the state's length.
constexpr float ADVERT_FADE = 0.1f;

// An empty address is passed over here too, because the separate store button calls in without the
// panel's check.
void OpenPage(const std::string& address) {
    if (!address.empty()) Service<Browser>().Open(address);
}

}  // namespace

void OurGamesPanel::Describe(TypeBuilder<OurGamesPanel>& type) {
    type.Base<MenuPanel>()
        .Field("_starwhitButton", &OurGamesPanel::_starwhitButton)
        .Field("_makerButton", &OurGamesPanel::_makerButton)
        .Field("_noPagesNote", &OurGamesPanel::_noPagesNote)
        .Method("OnClickStarwhit", &OurGamesPanel::OnClickStarwhit)
        .Method("OnClickQuillmoor", &OurGamesPanel::OnClickQuillmoor);
}

void OurGamesPanel::OnFirstActivation() {
    const NetworkSettings& settings = Service<NetworkSettings>();
    const bool starwhit = !settings.otherGameStorePage.empty();
    const bool maker = !settings.makerStorePage.empty();
    if (_starwhitButton) ShowUsable(*_starwhitButton, starwhit);
    if (_makerButton) ShowUsable(*_makerButton, maker);
    // One missing page is enough to show the note; it is hidden only when both are set.
    if (_noPagesNote) _noPagesNote->SetActive(!starwhit || !maker);
}

void OurGamesPanel::OpenStarwhitAndroidStorePage() {
    OpenPage(Service<NetworkSettings>().otherGameStorePage);
}

void OurGamesPanel::OpenQuillmoorAndroidStorePage() {
    OpenPage(Service<NetworkSettings>().makerStorePage);
}

void OpenStarwhitStorePageButton::Describe(TypeBuilder<OpenStarwhitStorePageButton>& type) {
    type.Method("OnClickStoreButton", &OpenStarwhitStorePageButton::OnClickStoreButton);
}

void SpacemanAdvert::Describe(TypeBuilder<SpacemanAdvert>& type) {
    type.Field("_spacemanAnimator", &SpacemanAdvert::_spacemanAnimator)
        .Field("_minimumShowTimeInterval", &SpacemanAdvert::_minimumShowTimeInterval)
        .Field("_maximumShowTimeInterval", &SpacemanAdvert::_maximumShowTimeInterval);
}

void SpacemanAdvert::OnCreated() {
    // An animator assigned in the scene is kept; the object's own is only the fallback.
    if (!_spacemanAnimator) _spacemanAnimator = GetObject().Find<Animator>();
}

Routine SpacemanAdvert::WaitRandomTimeAndPlayAnimation() {
    co_await Seconds(Random::Float(_minimumShowTimeInterval, _maximumShowTimeInterval));
    if (_spacemanAnimator) _spacemanAnimator->CrossFade(SHOW_ADVERT_ANIMATION_NAME, ADVERT_FADE);
    // Starts a new routine instead of looping, so each round draws a fresh wait, by default
    // between 4 and 10 seconds.
    StartRoutine(WaitRandomTimeAndPlayAnimation());
}
