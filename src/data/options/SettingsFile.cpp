/*
 * Turns the options into lines of text and back. One table of rows drives both ways: ReadLine
 * looks up a line's key in it and fills the member that the row points to, and FileText walks it
 * to print each member. The immediate and the frame-by-frame forms of loading and saving share
 * these steps, so both use one format. The language and the controls are handled beside the table.
 */
#include "data/options/Settings.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "engine/text/Format.h"
#include "engine/text/Unicode.h"

// The member pointer says which field a row fills, and its type decides how the value is parsed
// and printed. A new switch or slider enters the file with one more row in Options().
struct Settings::Option {
    std::string_view key;
    std::variant<bool Settings::*, float Settings::*> field;
    /// Of a number.
    float usual = 0;
};

namespace {

/// And one more for each of the controls.
constexpr std::size_t SLOW_WRITE_FRAMES = 3;

/// The options take a few hundred bytes.
constexpr std::uintmax_t MOST_OPTIONS_BYTES = engine::MEBIBYTE;

// A failure goes no further than the log and the data folder, so callers carry on as after a
// success.
void WriteOptions(const std::filesystem::path& file, std::string_view text) {
    if (const std::error_code error = engine::ReplaceFile(file, text)) {
        engine::Log::Warning("Cannot save the options to {}: {}", file.string(), error.message());
        engine::DataFolder::NoteWriteFailure(error);
    }
}

// Overwrites `value` even when nothing parsed, so a default held there is lost: a switch that was
// true becomes false.
template <class T>
bool TakeParsed(std::optional<T> parsed, T& value) {
    value = parsed.value_or(T());
    return parsed.has_value();
}

std::string ValueText(bool value) {
    return engine::BoolText(value);
}

std::string ValueText(float value) {
    return engine::FloatText(value);
}

}  // namespace

const std::vector<Settings::Option>& Settings::Options() {
    static const std::vector<Option> OPTIONS = {
        {SUBTITLES_STR, &Settings::_subtitles},
        {CONTROL_SENSITIVITY_STR, &Settings::_rotationSensitivity, DEFAULT_SENSITIVITY},
        {VOLUME_SFX_STR, &Settings::_volumeSfx, DEFAULT_VOLUME},
        {VOLUME_MUSIC_STR, &Settings::_volumeMusic, DEFAULT_VOLUME},
        {SKIP_INTRO_STR, &Settings::_skipIntro},
        {DISABLE_FLASHES_STR, &Settings::_disableFlashes},
        {DATA_LOGGING_STR, &Settings::_dataLogging},
        {TOUCH_COUNTROL_PINNED_STICK_STR, &Settings::_pinnedStick},
        {TOUCH_COUNTROL_RIGHT_PANEL_ROTATE_STR, &Settings::_rightPanelRotate},
    };
    return OPTIONS;
}

std::filesystem::path Settings::SettingsFilepath() {
    return engine::Service<engine::DataFolder>().File(DEFAULT_SETTINGS_FILENAME);
}

std::filesystem::path Settings::DataFilepath() {
    return engine::Service<engine::DataFolder>().File(DEFAULT_DATA_FOLDERNAME) / "";
}

bool Settings::LoadSettings(const std::filesystem::path& filepath, bool update) {
    const std::optional<std::string> text = engine::ReadFile(filepath, MOST_OPTIONS_BYTES);
    if (text) {
        for (const std::string_view line : engine::SplitLines(*text)) ReadLine(line);
    }
    _isSettingsLoad = text.has_value();
    _isSettingsUpdate = false;
    if (update) UpdateSettings();
    return _isSettingsLoad;
}

// The path and the callback come by value because the routine outlives the call that started it.
// Each line takes effect on its own, so between frames the options mix old and new values. The ten
// fixed keys have 128 characters together, hence 128 frames before any controls are counted.
engine::Routine Settings::LoadSettings(std::filesystem::path filepath, std::function<void()> onLoad, bool update) {
    const std::optional<std::string> text = engine::ReadFile(filepath, MOST_OPTIONS_BYTES);
    std::vector<std::string_view> lines;
    if (text) lines = engine::SplitLines(*text);

    for (const std::string_view line : lines) {
        // A line that is no option, however long, costs no frames.
        const std::string_view key = line.substr(0, line.find(DEFAULT_SETTINGS_DIVIDER));
        const int frames = IsOwnKey(key) ? engine::CharacterCount(key) : 0;
        for (int frame = 0; frame < frames; ++frame) {
            co_await engine::NextFrame();
        }
        ReadLine(line);
    }
    _isSettingsLoad = true;
    if (update) UpdateSettings();
    if (text && onLoad) onLoad();
}

bool Settings::IsOwnKey(std::string_view key) const {
    const auto isKey = [key](const auto& option) { return option.key == key; };
    // Controls count because FileText writes them, although ReadLine takes nothing from their
    // lines. The map looks up by std::string, hence the copy of the key.
    return key == LANGUAGE_STR || std::ranges::any_of(Options(), isKey) || _controls.contains(std::string(key));
}

// Cuts at the first '=', so a value may contain more of them. A line without one, or with an
// unknown key, changes nothing; of two lines for one option the later wins.
void Settings::ReadLine(std::string_view line) {
    const std::size_t divider = line.find(DEFAULT_SETTINGS_DIVIDER);
    if (divider == std::string_view::npos) return;
    const std::string_view key = line.substr(0, divider);
    const std::string_view value = line.substr(divider + 1);

    // The supported languages must be loaded before this, or the code is refused and the selection
    // stays.
    if (key == LANGUAGE_STR) SelectLanguage(value);
    for (const Option& option : Options()) {
        if (option.key != key) continue;
        if (const auto* number = std::get_if<float Settings::*>(&option.field)) {
            // Text that is no number gives 0, as damaged text gives a switch false.
            this->*(*number) = WithinRange(engine::ParseAnyFloat(value).value_or(0), option.usual);
        } else {
            ParseSetting(value, this->*std::get<bool Settings::*>(option.field));
        }
    }
}

// The finite test must come first, since clamping NaN gives NaN. So 1.7 becomes 1 and -0.2 becomes
// 0, while an infinite sensitivity becomes 0.6.
float Settings::WithinRange(float value, float usual) {
    return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : usual;
}

bool Settings::ParseSetting(std::string_view text, bool& value) {
    return TakeParsed(engine::ParseBool(text), value);
}

bool Settings::ParseSetting(std::string_view text, int& value) {
    return TakeParsed(engine::ParseInt(text), value);
}

bool Settings::ParseSetting(std::string_view text, float& value) {
    return TakeParsed(engine::ParseFloat(text), value);
}

void Settings::SaveSettings(const std::filesystem::path& filepath, bool cleanup) {
    FinishSaving(filepath, FileText(), cleanup);
}

engine::Routine Settings::SaveSettingsEnum(std::filesystem::path filepath, bool cleanup) {
    // The file is replaced in one go, so the frames pass first and nobody ever meets half of it.
    const std::string text = FileText();
    // An option changed during the wait is not in this write. Four controls make it seven frames.
    for (std::size_t frame = 0; frame < SLOW_WRITE_FRAMES + _controls.size(); ++frame) {
        co_await engine::NextFrame();
    }
    FinishSaving(filepath, text, cleanup);
}

// Builds the whole file anew, so lines of the old one with keys unknown here vanish.
std::string Settings::FileText() const {
    std::string text;
    SaveSetting(LANGUAGE_STR, CurrentLanguageCode(), text);
    for (const Option& option : Options()) {
        SaveSetting(option.key, std::visit([this](auto field) { return ValueText(this->*field); }, option.field), text);
    }
    for (const auto& [action, key] : _controls) SaveSetting(action, engine::EnumName(key), text);
    return text;
}

void Settings::SaveSetting(std::string_view key, std::string_view value, std::string& text) {
    text += engine::Format(SETTING_FORMAT, key, value) + '\n';
}

void Settings::FinishSaving(const std::filesystem::path& filepath, std::string_view text, bool cleanup) {
    WriteOptions(filepath, text);
    SetDelimiter();
    if (cleanup) OnSettingsUpdated.Raise();
}

void Settings::CreateSettingsFile() {
    if (!engine::FileExists(SettingsFilepath())) WriteOptions(SettingsFilepath(), "");
}

void Settings::DeleteSettingsFile() {
    engine::RemoveFile(SettingsFilepath());
}
