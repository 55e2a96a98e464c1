/*
 * Loads the player's settings, sends them on to localization and sound, and writes them back to
 * their file. Initialize does the first load; after that OnSceneLoaded decides by three flags
 * whether to start over after a reset, read the file again or only send the values out. Applying
 * or rejecting clears _isSettingsLoad, so that a later scene load can read the file again. The
 * volume fields reach SoundManager through SetSfxVolume and SetMusicVolume, which UpdateSettings
 * calls.
 */
#include "data/options/Settings.h"

#include "data/SceneNames.h"
#include "data/screen/ResolutionHandler.h"
#include "data/session/GameSessionData.h"
#include "data/sound/SoundManager.h"
#include "engine/platform/Screen.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Files.h"
#include "kit/text/zdRichTextLabel.h"

// Adjacent literals are joined at compile time, so the macro must expand to a string literal.
const char* const Settings::Version = "v " BRINKHOLD_VERSION;

// SelectLanguage is registered through a lambda because it is overloaded, with and without a code,
// and its bare address would be ambiguous.
void Settings::Describe(engine::TypeBuilder<Settings>& type) {
    type.Field("_supportedLanguages", &Settings::_supportedLanguages)
        .Field("_profile", &Settings::_profile)
        .Field("_localization", &Settings::_localization)
        .Property("VolumeSfx", &Settings::VolumeSfx, &Settings::SetVolumeSfx)
        .Property("VolumeMusic", &Settings::VolumeMusic, &Settings::SetVolumeMusic)
        .Property("ControlModeRotationSensitivity", &Settings::ControlModeRotationSensitivity,
                  &Settings::SetControlModeRotationSensitivity)
        .Property("Subtitles", &Settings::Subtitles, &Settings::SetSubtitles)
        .Property("SkipIntro", &Settings::SkipIntro, &Settings::SetSkipIntro)
        .Property("DisableFlashes", &Settings::DisableFlashes, &Settings::SetDisableFlashes)
        .Property("DataLogging", &Settings::DataLogging, &Settings::SetDataLogging)
        .Property("PinnedStick", &Settings::PinnedStick, &Settings::SetPinnedStick)
        .Property("RightPanelRotate", &Settings::RightPanelRotate, &Settings::SetRightPanelRotate)
        .Property("SelectedLanguage", &Settings::SelectedLanguage, &Settings::SetSelectedLanguage)
        .Property("Language", &Settings::Language, &Settings::SetLanguage)
        .Property("CurrentResolution", &Settings::CurrentResolution, &Settings::SetCurrentResolution)
        .Property("CurrentLanguage", &Settings::CurrentLanguage)
        .Property("CurrentLanguageCode", &Settings::CurrentLanguageCode)
        .Property("PlayerProfile", &Settings::PlayerProfile)
        .Property("LocalizationManager", &Settings::LocalizationManager)
        .Method("SetSfxVolume", &Settings::SetSfxVolume)
        .Method("SetMusicVolume", &Settings::SetMusicVolume)
        .Method("ResetVolume", &Settings::ResetVolume)
        .Method("DoesCurrentLanguageWordwrap", &Settings::DoesCurrentLanguageWordwrap)
        .Method("NextLanguage", &Settings::NextLanguage)
        .Method("PrevLanguage", &Settings::PrevLanguage)
        .Method("SelectLanguageByName", &Settings::SelectLanguageByName)
        .Method("UpdateSettings", &Settings::UpdateSettings)
        .Method("ApplySettings", &Settings::ApplySettings)
        .Method("ApplySettingsManually", &Settings::ApplySettingsManually)
        .Method("ApplySettingsEnum", &Settings::ApplySettingsEnum)
        .Method("RejectSettings", &Settings::RejectSettings)
        .Method("ResetSettings", &Settings::ResetSettings)
        .Method("ReloadSettings", &Settings::ReloadSettings)
        .Event("OnSettingsUpdated", &Settings::OnSettingsUpdated)
        .Method("SelectLanguage", [](Settings& self, std::string_view code) { return self.SelectLanguage(code); });
}

void Settings::Initialize() {
    if (Singleton<Settings>::Claim(*this)) GetObject().KeepAcrossScenes();
    // Loading comes before UpdateSettings, which sends out whatever the fields hold by then; if
    // the load fails, the default language is chosen first.
    if (!LoadSettings(SettingsFilepath(), false)) SelectLanguage(GetDefLanguage());
    UpdateSettings();
    SetDelimiter();
    _profile.Initialize();
    if (auto* handler = GetObject().Find<ResolutionHandler>()) handler->HandleResolution();
}

void Settings::OnEnabled() {
    engine::Scene::Loaded().Add(this, &Settings::OnSceneLoaded);
}

void Settings::OnDisabled() {
    engine::Scene::Loaded().RemoveAll(this);
}

void Settings::OnFirstActivation() {
    const auto session = GameSessionData::Instance();
    if (!session) return;
    // Initialize can run again after a reset, so adding these handlers there would register them a
    // second time.
    session->on_save_game.Add(&_profile, &Profile::OnSaveGame);
    session->on_save_deleted.Add(&_profile, &Profile::ForgetCloudSave);
}

void Settings::OnSceneLoaded(const std::string& scene) {
    // A reset waits for the main menu; in other scenes the branches below apply as usual. The
    // defaults go in first, so that Initialize sends them out where it loads nothing else, and the
    // file is written last.
    if (_isDirty && scene == SceneNames::MAIN_MENU) {
        _isDirty = false;
        RestoreDefaultsOfReset();
        Initialize();
        SaveSettings(SettingsFilepath(), false);
    } else if (!_isSettingsLoad) {
        ReloadSettings();
    } else if (!_isSettingsUpdate) {
        UpdateSettings();
    }

    if (!DoesCurrentLanguageWordwrap()) return;
    // Done at each scene load because a new scene brings its own labels.
    for (zdRichTextLabel* label : engine::Scene::FindAll<zdRichTextLabel>()) label->SetPreserveWhitespace(true);
}

// Leaves subtitles, data logging and the pinned stick as the player set them; RestoreAllDefaults
// covers those too.
void Settings::RestoreDefaultsOfReset() {
    _volumeSfx = _volumeMusic = DEFAULT_VOLUME;
    _skipIntro = _disableFlashes = _rightPanelRotate = false;
    _rotationSensitivity = DEFAULT_SENSITIVITY;
    _language = GetDefLanguage();
}

void Settings::RestoreAllDefaults() {
    RestoreDefaultsOfReset();
    _subtitles = _dataLogging = false;
    _pinnedStick = true;
    if (!SelectLanguage(GetDefLanguage())) SetSelectedLanguage(0);
}

void Settings::UpdateSettings() {
    _localization.Bind(CurrentLanguageCode());
    SelectLanguage();
    SetSfxVolume();
    SetMusicVolume();
    // Tells OnSceneLoaded that the values are out, so that it need not send them again.
    _isSettingsUpdate = true;
}

void Settings::ApplySettings() {
    SaveSettings(SettingsFilepath(), true);
    _isSettingsLoad = false;
}

void Settings::ApplySettingsEnum() {
    StartRoutine(SaveSettingsEnum(SettingsFilepath(), true));
    _isSettingsLoad = false;
}

void Settings::RejectSettings() {
    // Without a file there is nothing to go back to, so the defaults take its place.
    if (!engine::FileExists(SettingsFilepath())) RestoreAllDefaults();
    StartRoutine(LoadSettings(SettingsFilepath(), nullptr, true));
    _isSettingsLoad = false;
}

void Settings::ResetSettings() {
    DeleteSettingsFile();
    // No value is changed here: the defaults come with the next main menu, after the event below
    // has been raised.
    _isDirty = true;
    OnSettingsUpdated.Raise();
}

void Settings::ReloadSettings() {
    LoadSettings(SettingsFilepath(), true);
}

void Settings::SetSfxVolume() {
    // Without a sound manager the volume just stays in its field until a later call.
    if (const auto sound = SoundManager::Instance()) sound->SetVolumeSfx(_volumeSfx);
}

void Settings::SetMusicVolume() {
    if (const auto sound = SoundManager::Instance()) sound->SetVolumeMusic(_volumeMusic);
}

// Runs the other way from the two methods above: a field at 0.3 with the manager at 0.8 becomes
// 0.8.
void Settings::ResetVolume() {
    const auto sound = SoundManager::Instance();
    if (!sound) return;
    _volumeSfx = sound->VolumeSfx();
    _volumeMusic = sound->VolumeMusic();
}

// The live width of the screen, not a value stored in the settings.
int Settings::ResX() {
    return engine::Screen::Width();
}

int Settings::ResY() {
    return engine::Screen::Height();
}
