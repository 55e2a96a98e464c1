// The player's options and their file, kept across all scenes. It also owns the profile and the way to the language
// table, and knows the build's versions. A setter changes only the option: the menus then apply, reject or reset.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/Singleton.h"
#include "data/profile/Profile.h"
#include "data/text/Localization.h"
#include "engine/input/Key.h"
#include "engine/scene/Component.h"

class Settings : public engine::Component {
public:
    /// The build's version, as the options screen shows it.
    static const char* const Version;
    /// A save file of any other version is deleted.
    static constexpr int SaveVersion = 10008;
    /// Setups of a later version are not offered.
    static constexpr int VersionId = 1214;

    static constexpr char DEFAULT_SETTINGS_FILENAME[] = "Settings.dat";
    static constexpr char DEFAULT_DATA_FOLDERNAME[] = "Logs";
    static constexpr char FALLBACK_LANGUAGE[] = "EN";
    static constexpr char SETTING_FORMAT[] = "{0}={1}";
    static constexpr char RESOLUTION_FORMAT[] = "{0} x {1}";
    static constexpr char DEFAULT_SETTINGS_DIVIDER = '=';
    static constexpr char DEFAULT_TIME_DIVIDER = ':';
    static constexpr char DEFAULT_DATA_SEPARATOR = ';';
    static constexpr char DEFAULT_BOOK_SEPARATOR = ',';

    // The keys of the file, in its order.
    static constexpr char LANGUAGE_STR[] = "Language";
    static constexpr char SUBTITLES_STR[] = "Subtitles";
    static constexpr char CONTROL_SENSITIVITY_STR[] = "ControlSensitivity";
    static constexpr char VOLUME_SFX_STR[] = "VolumeSfx";
    static constexpr char VOLUME_MUSIC_STR[] = "VolumeMusic";
    static constexpr char SKIP_INTRO_STR[] = "SkipIntro";
    static constexpr char DISABLE_FLASHES_STR[] = "DisableFlashes";
    static constexpr char DATA_LOGGING_STR[] = "DataLogging";
    static constexpr char TOUCH_COUNTROL_PINNED_STICK_STR[] = "TOUCH_PinnedStick";
    static constexpr char TOUCH_COUNTROL_RIGHT_PANEL_ROTATE_STR[] = "TOUCH_RightPanelRotate";

    static void Describe(engine::TypeBuilder<Settings>& type);
    static engine::Ref<Settings> Data() { return Singleton<Settings>::Get(); }

    /// After the options were written with clean-up, and after a reset.
    engine::Event<> OnSettingsUpdated;

    void OnCreated() override { Initialize(); }
    void OnEnabled() override;
    void OnFirstActivation() override;
    void OnDisabled() override;

    void Initialize();

    Profile& PlayerProfile() { return _profile; }
    Localization& LocalizationManager() { return _localization; }

    float VolumeSfx() const { return _volumeSfx; }
    void SetVolumeSfx(float value) { _volumeSfx = WithinRange(value, DEFAULT_VOLUME); }
    float VolumeMusic() const { return _volumeMusic; }
    void SetVolumeMusic(float value) { _volumeMusic = WithinRange(value, DEFAULT_VOLUME); }
    float ControlModeRotationSensitivity() const { return _rotationSensitivity; }
    void SetControlModeRotationSensitivity(float value) {
        _rotationSensitivity = WithinRange(value, DEFAULT_SENSITIVITY);
    }
    bool Subtitles() const { return _subtitles; }
    void SetSubtitles(bool value) { _subtitles = value; }
    bool SkipIntro() const { return _skipIntro; }
    void SetSkipIntro(bool value) { _skipIntro = value; }
    bool DisableFlashes() const { return _disableFlashes; }
    void SetDisableFlashes(bool value) { _disableFlashes = value; }
    bool DataLogging() const { return _dataLogging; }
    void SetDataLogging(bool value) { _dataLogging = value; }
    bool PinnedStick() const { return _pinnedStick; }
    void SetPinnedStick(bool value) { _pinnedStick = value; }
    bool RightPanelRotate() const { return _rightPanelRotate; }
    void SetRightPanelRotate(bool value) { _rightPanelRotate = value; }
    /// Keys by the name of their action. They are written to the file but never read from it.
    std::map<std::string, engine::Key>& Controls() { return _controls; }

    /// Hand the volumes to the sound manager.
    void SetSfxVolume();
    void SetMusicVolume();
    /// Takes them back from it.
    void ResetVolume();

    // Languages. Selecting one does not yet change any text: UpdateSettings does.

    /// "EN", "JA" and so on.
    std::string CurrentLanguageCode() const;
    /// The text key of the language's name.
    const std::string& CurrentLanguage() const { return _selectedLanguageStr; }
    bool DoesCurrentLanguageWordwrap() const;
    /// An index into the supported languages.
    int SelectedLanguage() const { return _selectedLanguage; }
    void SetSelectedLanguage(int index);
    /// False, with nothing changed, for a code that is not supported.
    bool SelectLanguage(std::string_view code);
    /// Brings CurrentLanguage up to date.
    void SelectLanguage();
    /// By its English name in lower case.
    void SelectLanguageByName(std::string_view name);
    void NextLanguage() { StepLanguage(1); }
    void PrevLanguage() { StepLanguage(-1); }
    /// The code for the system's language.
    static std::string GetDefLanguage();
    /// The system's language at the last reset; nothing follows from it.
    const std::string& Language() const { return _language; }
    void SetLanguage(std::string value) { _language = std::move(value); }
    /// Takes the supported languages from the heading of a language table.
    void LoadSupportedLanguages(std::string_view bookText);
    /// Puts the word wrapper into delimiter mode if the language needs it.
    void SetDelimiter();

    /// Pixels.
    static int ResX();
    static int ResY();
    const std::string& CurrentResolution() const { return _selectedResStr; }
    void SetCurrentResolution(std::string value) { _selectedResStr = std::move(value); }

    // Applying and discarding changes.

    /// Loads the language and passes the volumes on.
    void UpdateSettings();
    /// These three write the file; the last takes a few frames over it.
    void ApplySettings();
    void ApplySettingsManually(bool cleanup) { SaveSettings(SettingsFilepath(), cleanup); }
    void ApplySettingsEnum();
    /// Goes back to what the file says, over a good hundred frames; or at once to the defaults when there is no file.
    void RejectSettings();
    /// Deletes the file. The defaults come back when the main menu next loads.
    void ResetSettings();
    void ReloadSettings();

    // The file: lines of "key=value".

    static std::filesystem::path SettingsFilepath();
    /// The folder of the play-test logs, with a slash at its end.
    static std::filesystem::path DataFilepath();
    /// Returns whether there was a file. A value that does not parse gives 0 or false.
    bool LoadSettings(const std::filesystem::path& filepath, bool update);
    /// The same at a frame for each character of each of the file's own keys. `onLoad` is called if there was a file.
    engine::Routine LoadSettings(std::filesystem::path filepath, std::function<void()> onLoad, bool update);
    /// A file that cannot be written is logged; the options then hold until the game ends.
    void SaveSettings(const std::filesystem::path& filepath, bool cleanup);
    engine::Routine SaveSettingsEnum(std::filesystem::path filepath, bool cleanup);
    static void SaveSetting(std::string_view key, std::string_view value, std::string& text);
    /// Return whether the text parsed; `value` is 0 or false when not.
    static bool ParseSetting(std::string_view text, bool& value);
    static bool ParseSetting(std::string_view text, int& value);
    static bool ParseSetting(std::string_view text, float& value);
    static void CreateSettingsFile();
    static void DeleteSettingsFile();

private:
    static constexpr float DEFAULT_VOLUME = 1;
    static constexpr float DEFAULT_SENSITIVITY = 0.6f;

    /// Every number among the options is a slider's, from 0 to 1; one that is no number at all, such as NaN or an
    /// infinity, is `usual`.
    static float WithinRange(float value, float usual);

    /// A line of the file, other than the language's.
    struct Option;
    static const std::vector<Option>& Options();

    void OnSceneLoaded(const std::string& scene);
    void RestoreDefaultsOfReset();
    void RestoreAllDefaults();
    void StepLanguage(int step);
    /// Tells the word wrapper, and so the kit, whether the language wraps.
    void PublishLanguage() const;
    /// Whether the file is written with the key: the language's, an option's or a control's.
    bool IsOwnKey(std::string_view key) const;
    void ReadLine(std::string_view line);
    std::string FileText() const;
    void FinishSaving(const std::filesystem::path& filepath, std::string_view text, bool cleanup);

    float _volumeSfx = DEFAULT_VOLUME;
    float _volumeMusic = DEFAULT_VOLUME;
    bool _subtitles = false;
    float _rotationSensitivity = DEFAULT_SENSITIVITY;
    bool _skipIntro = false;
    bool _disableFlashes = false;
    bool _dataLogging = false;
    bool _pinnedStick = true;
    bool _rightPanelRotate = false;
    std::map<std::string, engine::Key> _controls;
    std::string _language = FALLBACK_LANGUAGE;
    std::vector<std::string> _supportedLanguages;
    int _selectedLanguage = 0;
    std::string _selectedLanguageStr;
    std::string _selectedResStr;
    Profile _profile;
    Localization _localization;
    bool _isDirty = false;           // a reset waits for the main menu
    bool _isSettingsLoad = false;    // while false, the next scene reads the file again
    bool _isSettingsUpdate = false;  // while false, the next scene applies the options again
};
