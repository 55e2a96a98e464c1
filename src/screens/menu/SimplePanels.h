// The menu's panels that only hold what the controller fills: the consent to a setup's extra information, the
// options, and the credits.
#pragma once

#include "engine/ui/controls/UiButton.h"
#include "engine/ui/controls/UiSlider.h"
#include "engine/ui/controls/UiToggle.h"
#include "screens/common/Wrapped.h"
#include "screens/menu/MenuPanel.h"

/// Opened over the difficulty panel by the menu's ShowExtraInfo, not as a view.
class ExtraInfoPanel : public MenuPanel {
public:
    static void Describe(engine::TypeBuilder<ExtraInfoPanel>& type);

    Wrapped* DescriptionLabel() const { return _descriptionLabel.Get(); }
    engine::UiToggle* ToggleConsent1() const { return _toggleConsent1.Get(); }
    engine::UiToggle* ToggleConsent2() const { return _toggleConsent2.Get(); }

    void OnFirstActivation() override;

private:
    /// The confirm button looks usable only while both switches are on, as only then does it start the game.
    void ShowConfirmUsable();

    engine::Ref<Wrapped> _descriptionLabel;
    engine::Ref<engine::UiToggle> _toggleConsent1;
    engine::Ref<engine::UiToggle> _toggleConsent2;
    engine::Ref<engine::UiButton> _confirm;
};

class OptionsPanel : public MenuPanel {
public:
    static void Describe(engine::TypeBuilder<OptionsPanel>& type);

    engine::UiSlider* RotationSensitive() const { return _RotationSensitive.Get(); }
    engine::UiSlider* MusicVolume() const { return _musicVolume.Get(); }
    engine::UiSlider* SfxVolume() const { return _sfxVlume.Get(); }
    Wrapped* VersionLabel() const { return _versionLabel.Get(); }
    void ShowVersion();

private:
    engine::Ref<engine::UiSlider> _RotationSensitive;
    engine::Ref<engine::UiSlider> _musicVolume;
    engine::Ref<engine::UiSlider> _sfxVlume;
    engine::Ref<Wrapped> _versionLabel;
};

class CreditsPanel : public MenuPanel {
public:
    static void Describe(engine::TypeBuilder<CreditsPanel>& type);

    Wrapped* CreaditsText() const { return _creditsText.Get(); }
    /// Drawn behind the text, a little off, as its shadow.
    Wrapped* CreaditsTextShadow() const { return _creditsTextShadow.Get(); }

private:
    engine::Ref<Wrapped> _creditsText;
    engine::Ref<Wrapped> _creditsTextShadow;
};
