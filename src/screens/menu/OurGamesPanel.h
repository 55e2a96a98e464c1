// The maker's other game and the maker's page, and the advert figure that waves for them. The addresses are the
// network settings' (empty unless the player's environment gives them), and an empty one opens nothing.
#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/controls/UiButton.h"
#include "screens/menu/MenuPanel.h"

class OurGamesPanel : public MenuPanel {
public:
    static void Describe(engine::TypeBuilder<OurGamesPanel>& type);

    /// A button whose page is not set up is out of use, and the note says why.
    void OnFirstActivation() override;

    void OnClickStarwhit() { OpenStarwhitAndroidStorePage(); }
    void OnClickQuillmoor() { OpenQuillmoorAndroidStorePage(); }
    static void OpenStarwhitAndroidStorePage();
    static void OpenStarwhitIOSStorePage() { OpenStarwhitAndroidStorePage(); }
    static void OpenQuillmoorAndroidStorePage();
    static void OpenQuillmoorIOSStorePage() { OpenQuillmoorAndroidStorePage(); }

private:
    engine::Ref<engine::UiButton> _starwhitButton;
    engine::Ref<engine::UiButton> _makerButton;
    engine::Ref<engine::Object> _noPagesNote;
};

/// A button of its own for the other game.
class OpenStarwhitStorePageButton : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<OpenStarwhitStorePageButton>& type);

    void OnClickStoreButton() { OurGamesPanel::OpenStarwhitAndroidStorePage(); }
};

class SpacemanAdvert : public engine::Component {
public:
    static constexpr char SHOW_ADVERT_ANIMATION_NAME[] = "SpacemanShowAdvert";

    static void Describe(engine::TypeBuilder<SpacemanAdvert>& type);

    void OnCreated() override;
    void OnFirstActivation() override { StartRoutine(WaitRandomTimeAndPlayAnimation()); }

    engine::Routine WaitRandomTimeAndPlayAnimation();

private:
    engine::Ref<engine::Animator> _spacemanAnimator;
    float _minimumShowTimeInterval = 4;   // seconds
    float _maximumShowTimeInterval = 10;  // seconds
};
