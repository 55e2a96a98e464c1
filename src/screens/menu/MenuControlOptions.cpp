// The options screen: its controls pass everything through to the options.
#include "data/options/Settings.h"
#include "data/text/Localization.h"
#include "engine/text/Unicode.h"
#include "engine/ui/controls/UiSlider.h"
#include "screens/menu/MenuControl.h"
#include "screens/menu/SimplePanels.h"

using namespace engine;

namespace {

/// Lets the slider's own write to the options land first.
constexpr float PREVIEW_DELAY = 0.1f;  // seconds of game time

// May return null, so callers test it on every use: getters then fall back to zero, false or empty
// text, and setters do nothing.
Settings* Options() {
    return Settings::Data().Get();
}

/// Setting a slider from code tells its listeners, as a drag would.
void SetSlider(UiSlider* slider, float value) {
    if (slider) slider->SetValue(value);
}

}  // namespace

// The controls keep no copy of a value. Reading goes to the options each time, so a change made
// there, such as a reset, shows up at the next read.
float MenuControl::ControlModeRotationSensitvity() const {
    return Options() ? Options()->ControlModeRotationSensitivity() : 0;
}

void MenuControl::SetControlModeRotationSensitvity(float value) {
    if (Options()) Options()->SetControlModeRotationSensitivity(value);
}

float MenuControl::VolumeMusic() const {
    return Options() ? Options()->VolumeMusic() : 0;
}

void MenuControl::SetVolumeMusic(float value) {
    if (Options()) Options()->SetVolumeMusic(value);
}

float MenuControl::VolumeSfx() const {
    return Options() ? Options()->VolumeSfx() : 0;
}

void MenuControl::SetVolumeSfx(float value) {
    if (Options()) Options()->SetVolumeSfx(value);
}

bool MenuControl::PinnedStick() const {
    return Options() && Options()->PinnedStick();
}

void MenuControl::SetPinnedStick(bool value) {
    if (Options()) Options()->SetPinnedStick(value);
}

bool MenuControl::RightPanelRotate() const {
    return Options() && Options()->RightPanelRotate();
}

void MenuControl::SetRightPanelRotate(bool value) {
    if (Options()) Options()->SetRightPanelRotate(value);
}

bool MenuControl::SkipIntro() const {
    return Options() && Options()->SkipIntro();
}

void MenuControl::SetSkipIntro(bool value) {
    if (Options()) Options()->SetSkipIntro(value);
}

bool MenuControl::DisableFlashes() const {
    return Options() && Options()->DisableFlashes();
}

void MenuControl::SetDisableFlashes(bool value) {
    if (Options()) Options()->SetDisableFlashes(value);
}

bool MenuControl::GameplayDataLogging() const {
    return Options() && Options()->DataLogging();
}

void MenuControl::SetGameplayDataLogging(bool value) {
    if (Options()) Options()->SetDataLogging(value);
}

std::string MenuControl::CurrentResolution() const {
    return Options() ? Options()->CurrentResolution() : "";
}

// The options' language name is a text key here: it is translated first and put in capitals
// afterwards, since a key in capitals might no longer be found.
std::string MenuControl::CurrentLanguage() const {
    return Options() ? ToUpper(Localized(Options()->CurrentLanguage())) : "";
}

void MenuControl::ApplySettings() {
    if (Options()) Options()->ApplySettingsEnum();
}

// Besides its button, the back key calls this when it leaves the options panel, so it must also be
// harmless when nothing was changed.
void MenuControl::RejectSettings() {
    if (Options()) Options()->RejectSettings();
}

void MenuControl::ResetSettings() {
    if (Options()) Options()->ResetSettings();
}

void MenuControl::NextLanguage() {
    if (Options()) Options()->NextLanguage();
}

void MenuControl::PrevLanguage() {
    if (Options()) Options()->PrevLanguage();
}

// Each call starts a routine of its own, so a drag can have several waiting at once. No volume is
// passed along: after the delay the options apply what they hold by then, so the last value wins.
Routine MenuControl::PreviewSfx() {
    co_await Seconds(PREVIEW_DELAY);
    if (Options()) Options()->SetSfxVolume();
}

Routine MenuControl::PreviewMusic() {
    co_await Seconds(PREVIEW_DELAY);
    if (Options()) Options()->SetMusicVolume();
}

// Runs from the first frame and brings the sliders in line with the stored options. Since the
// sliders' listeners hear these writes, a listener that stores the value gets back the one just
// read. A slider the panel lacks is skipped, while without a panel or options nothing is set.
void MenuControl::SetSliderValues() {
    if (!_optionsPanel || !Options()) return;
    SetSlider(_optionsPanel->SfxVolume(), Options()->VolumeSfx());
    SetSlider(_optionsPanel->MusicVolume(), Options()->VolumeMusic());
    SetSlider(_optionsPanel->RotationSensitive(), Options()->ControlModeRotationSensitivity());
}
