/*
 * Registers the parts of three menu panels by name, so that scenes can fill them in, and adds the
 * little behaviour they have of their own. The consent panel keeps its confirm button in step with
 * two switches, and the options panel can write the version into its label.
 */
#include "screens/menu/SimplePanels.h"

#include "data/options/Settings.h"
#include "engine/reflection/Reflection.h"
#include "engine/ui/controls/UiSlider.h"
#include "engine/ui/controls/UiToggle.h"
#include "screens/common/Wrapped.h"

using namespace engine;

void ExtraInfoPanel::Describe(TypeBuilder<ExtraInfoPanel>& type) {
    type.Base<MenuPanel>()
        .Field("_descriptionLabel", &ExtraInfoPanel::_descriptionLabel)
        .Field("_toggleConsent1", &ExtraInfoPanel::_toggleConsent1)
        .Field("_toggleConsent2", &ExtraInfoPanel::_toggleConsent2)
        .Field("_confirm", &ExtraInfoPanel::_confirm);
}

void ExtraInfoPanel::OnFirstActivation() {
    // Both switches share one handler, which reads them afresh, so it does not matter which of
    // them changed.
    for (UiToggle* toggle : {_toggleConsent1.Get(), _toggleConsent2.Get()}) {
        if (toggle) toggle->Changed.Add(this, &ExtraInfoPanel::ShowConfirmUsable);
    }
    // Sets the button's first look, before either switch has reported a change.
    ShowConfirmUsable();
}

void ExtraInfoPanel::ShowConfirmUsable() {
    if (!_confirm) return;
    // A missing switch counts as off, which keeps the button unusable.
    ShowUsable(*_confirm, _toggleConsent1 && _toggleConsent2 && _toggleConsent1->IsOn() && _toggleConsent2->IsOn());
}

void OptionsPanel::Describe(TypeBuilder<OptionsPanel>& type) {
    type.Base<MenuPanel>()
        .Field("_RotationSensitive", &OptionsPanel::_RotationSensitive)
        .Field("_musicVolume", &OptionsPanel::_musicVolume)
        .Field("_sfxVlume", &OptionsPanel::_sfxVlume)
        .Field("_versionLabel", &OptionsPanel::_versionLabel);
}

void OptionsPanel::ShowVersion() {
    if (_versionLabel) _versionLabel->SetText(Settings::Version);
}

void CreditsPanel::Describe(TypeBuilder<CreditsPanel>& type) {
    type.Base<MenuPanel>()
        .Field("_creditsText", &CreditsPanel::_creditsText)
        .Field("_creditsTextShadow", &CreditsPanel::_creditsTextShadow);
}
