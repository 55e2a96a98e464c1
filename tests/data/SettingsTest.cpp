/*
 * Checks the options file and what its values do to sound, language, fonts and text. Settings are
 * read as the services start, so a test writes the file first and starts them afterwards, with a
 * reboot between two starts. DEFAULTS and ALL_CHANGED are complete files with the same keys in the
 * same order. Comparing them byte for byte with what is written covers names, order and number
 * format in one step. Later tests follow the ways to change options: applying, rejecting,
 * resetting and choosing a language.
 */
#include <gmock/gmock.h>

#include <limits>

#include "data/base/WordWrapper.h"
#include "engine/content/Assets.h"
#include "engine/font/Font.h"
#include "engine/reflection/Reflection.h"
#include "kit/text/zdRichTextLabel.h"
#include "tests/data/support/ServicesTest.h"
#include "tests/support/LogCapture.h"

namespace {

constexpr char FILE_NAME[] = "Settings.dat";
constexpr char DEFAULTS[] =
    "Language=EN\nSubtitles=False\nControlSensitivity=0.6\nVolumeSfx=1\nVolumeMusic=1\nSkipIntro=False\n"
    "DisableFlashes=False\nDataLogging=False\nTOUCH_PinnedStick=True\nTOUCH_RightPanelRotate=False\n";
// Every value differs from its default, so a key that is not read or not written shows up.
constexpr char ALL_CHANGED[] =
    "Language=JA\nSubtitles=True\nControlSensitivity=0.25\nVolumeSfx=0.5\nVolumeMusic=0.1\nSkipIntro=True\n"
    "DisableFlashes=True\nDataLogging=True\nTOUCH_PinnedStick=False\nTOUCH_RightPanelRotate=True\n";

class SettingsTest : public ServicesTest {
protected:
    void StartWith(std::string_view file) {
        WriteData(FILE_NAME, file);
        StartServices();
    }

    // Saves to a file of its own, so that looking at the options does not touch the real one.
    static std::string Written() {
        Options().SaveSettings(DataFile("copy"), false);
        return ReadData("copy").value();
    }
};

}  // namespace

TEST_F(SettingsTest, TheFileIsByteExactAndItsValuesTakeEffect) {
    StartServices();
    EXPECT_EQ(Written(), DEFAULTS);
    EXPECT_FALSE(WordWrapper::DoesCurrentLanguageWordwrap());

    Reboot();
    StartWith(ALL_CHANGED);
    EXPECT_EQ(Written(), ALL_CHANGED);
    EXPECT_EQ(Sound().VolumeSfx(), 0.5f);
    EXPECT_EQ(Sound().VolumeMusic(), 0.1f);
    EXPECT_EQ(Options().ControlModeRotationSensitivity(), 0.25f);
    EXPECT_EQ(Localized(Tags::SECONDS_FORMAT), "{0}秒");
    EXPECT_TRUE(WordWrapper::DoesCurrentLanguageWordwrap());
    EXPECT_EQ(WordWrapper::GetInstance().DefaultDelimiter(), '`');
}

TEST_F(SettingsTest, DamagedLinesAreSkippedOrGiveZero) {
    // A byte order mark, spaces, capitals and a carriage return do no harm to the first line. A
    // line without "=" is skipped, keys must match in case, so volumemusic is ignored, and neither
    // "ja" nor "JA=x" is a language. Of two lines for one key the later counts: "maybe" turns
    // logging off again. "loud" reads as 0, but "nan" gives the default.
    StartWith(
        "\uFEFFSkipIntro= TRUE \r\nSkipIntro\nLanguage=ja\nLanguage=JA=x\nVolumeSfx=loud\nvolumemusic=0\n\xFF\xFE=\n"
        "DataLogging=True\nDataLogging=maybe\nControlSensitivity=nan");
    EXPECT_TRUE(Options().SkipIntro());
    EXPECT_EQ(Options().CurrentLanguageCode(), "EN");
    EXPECT_EQ(Options().VolumeSfx(), 0);
    EXPECT_EQ(Options().VolumeMusic(), 1);
    EXPECT_FALSE(Options().DataLogging());
    EXPECT_EQ(Options().ControlModeRotationSensitivity(), 0.6f);
}

TEST_F(SettingsTest, EachNumberIsKeptToItsSliderAndOneThatIsNoNumberIsItsDefault) {
    // Numbers beyond the ends are pulled to 0 or 1, so -5 becomes 0 and 1e30 becomes 1. NaN and
    // the infinities have no place on the slider and give the default: -inf as sensitivity is 0.6,
    // not 0.
    const struct {
        const char* line;
        float sfx, music, sensitivity;
    } cases[] = {
        {"VolumeMusic=-5", 1, 0, 0.6f},
        {"VolumeSfx=-1e30", 0, 1, 0.6f},
        {"VolumeSfx=7\nControlSensitivity=1e30", 1, 1, 1},
        {"ControlSensitivity=nan\nVolumeSfx=NaN", 1, 1, 0.6f},
        {"ControlSensitivity=-inf\nVolumeMusic=infinity\nVolumeSfx=0.25", 0.25f, 1, 0.6f},
        {"ControlSensitivity=0.3\nVolumeMusic=0", 1, 0, 0.3f},
    };
    for (const auto& [line, sfx, music, sensitivity] : cases) {
        Reboot();
        StartWith(line);
        EXPECT_EQ(Options().VolumeSfx(), sfx) << line;
        EXPECT_EQ(Options().VolumeMusic(), music) << line;
        EXPECT_EQ(Options().ControlModeRotationSensitivity(), sensitivity) << line;
        EXPECT_EQ(Sound().VolumeSfx(), sfx) << line;
    }

    // The sliders and the scripted player set them through the same door.
    Options().SetVolumeMusic(-2);
    Options().SetVolumeSfx(std::numeric_limits<float>::quiet_NaN());
    Options().SetControlModeRotationSensitivity(std::numeric_limits<float>::infinity());
    EXPECT_EQ(Options().VolumeMusic(), 0);
    EXPECT_EQ(Options().VolumeSfx(), 1);
    EXPECT_EQ(Options().ControlModeRotationSensitivity(), 0.6f);
}

TEST_F(SettingsTest, TheFirstLanguageIsTheSystemsWhenItIsSupported) {
    // Only the language part of the locale counts, so ja_JP finds Japanese. Polish is not among
    // the languages of these services and falls back to English, as does a locale that does not
    // exist.
    for (const auto& [locale, language] : {std::pair{"ja_JP", "lang_JA"}, {"pl_PL", "lang_EN"}, {"xx", "lang_EN"}}) {
        Reboot();
        engine::Device::SetLocale(locale);
        StartServices();
        EXPECT_EQ(Options().CurrentLanguage(), language);
    }
}

TEST_F(SettingsTest, LanguagesGoRoundAndAnEmptyListStaysEnglish) {
    // These options have no list of languages, so moving on stays at English, and a text that is
    // not found is returned as its key.
    Build("[{name: Bare, components: {Settings: {}}}]");
    Options().NextLanguage();
    EXPECT_EQ(Options().CurrentLanguage(), "lang_EN");
    EXPECT_EQ(Localized("lang_EN"), "lang_EN");

    // The heading may mix commas and semicolons. Going back from EN, the first language, leads
    // round to BR, the last, and forward again to EN.
    Options().LoadSupportedLanguages("KEY,EN;PL,BR\r\nyes,Yes,Tak,Sim\r\n");
    Options().PrevLanguage();
    EXPECT_EQ(Options().CurrentLanguage(), "lang_BR");
    Options().NextLanguage();
    EXPECT_EQ(Options().CurrentLanguage(), "lang_EN");
    Options().SelectLanguageByName("polish");
    EXPECT_EQ(Options().CurrentLanguageCode(), "PL");
}

TEST_F(SettingsTest, ApplyingAnnouncesItselfOnceTheFileIsWhole) {
    StartServices();
    std::optional<std::string> announced;
    // Reads the file at the moment of the announcement, which therefore must not come before the
    // writing is done.
    Options().OnSettingsUpdated.Add(&Options(), [&] { announced = ReadData(FILE_NAME); });
    Options().ApplySettingsEnum();
    // The work is spread over frames: after two nothing has been announced, after four it has.
    Frames(2);
    EXPECT_FALSE(announced);
    Frames(2);
    EXPECT_EQ(announced, DEFAULTS);
}

TEST_F(SettingsTest, OptionsThatCannotBeWrittenStillHold) {
    StartServices();
    // A directory under the name of the file makes the writing fail. The volume must hold all the
    // same, even into the next scene, with one warning.
    std::filesystem::create_directories(DataFile(FILE_NAME));
    const LogCapture log;
    Options().SetVolumeSfx(0.5f);
    Options().ApplySettings();
    EnterScene("next");
    EXPECT_EQ(Sound().VolumeSfx(), 0.5f);
    EXPECT_EQ(log.warnings.size(), 1u);
}

TEST_F(SettingsTest, RejectingGoesBackToTheFileOrWithoutOneToTheDefaults) {
    StartServices();
    WriteData("changed", ALL_CHANGED);
    // Loads the changed values from another file, so there is still no Settings.dat to go back to,
    // and rejecting gives the defaults.
    Options().LoadSettings(DataFile("changed"), true);
    Options().RejectSettings();
    EXPECT_EQ(Written(), DEFAULTS);
    EXPECT_EQ(Localized(Tags::SECONDS_FORMAT), "{0} s");

    // A frame for each letter of the options' own keys; lines that are none cost nothing, however long.
    WriteData(FILE_NAME, std::string(400'000, 'x') + "\n" + std::string(400'000, 'y') + "=1\n" + ALL_CHANGED);
    Options().RejectSettings();
    // The ten keys have 128 letters together, so the work is unfinished after 120 frames and done
    // after 140. The two long lines would take far more if their letters counted.
    Frames(120);
    EXPECT_EQ(Sound().VolumeSfx(), 1);
    Frames(20);
    EXPECT_EQ(Sound().VolumeSfx(), 0.5f);
    EXPECT_EQ(Written(), ALL_CHANGED);
}

TEST_F(SettingsTest, AResetWaitsForTheMenuAndKeepsThreeSwitches) {
    StartWith(ALL_CHANGED);
    Options().ResetSettings();
    // The old file is gone by now, but no other scene than the menu makes the new one appear.
    EnterScene("elsewhere");
    EXPECT_FALSE(ReadData(FILE_NAME));
    EnterScene("main_menu");
    // Subtitles, DataLogging and TOUCH_PinnedStick keep their changed values; the other seven are
    // defaults again.
    EXPECT_EQ(ReadData(FILE_NAME),
              "Language=EN\nSubtitles=True\nControlSensitivity=0.6\nVolumeSfx=1\nVolumeMusic=1\nSkipIntro=False\n"
              "DisableFlashes=False\nDataLogging=True\nTOUCH_PinnedStick=False\nTOUCH_RightPanelRotate=False\n");
}

TEST_F(SettingsTest, ALanguageWithoutSpacesDrawsItsFiguresInItsOwnFace) {
    // Goes back to English at the end, so that a font left over from the Japanese round would be
    // noticed.
    for (const bool japanese : {false, true, false}) {
        Reboot();
        StartWith(japanese ? ALL_CHANGED : DEFAULTS);
        const std::shared_ptr<engine::Font> body = engine::Assets::Load<engine::Font>("Body");
        EXPECT_EQ(body->FaceOf('8') == body->FaceOf(U'日'), japanese);
    }
}

TEST_F(SettingsTest, RichTextIsPreparedForALanguageWithoutSpaces) {
    // The scene text names this type, so it has to be registered before the scene is entered.
    engine::Register<zdRichTextLabel>();
    for (const bool japanese : {false, true}) {
        Reboot();
        StartWith(japanese ? ALL_CHANGED : DEFAULTS);
        // The label is disabled, and still both switches must follow the language.
        EnterScene("page", "[{name: Page, components: {zdRichTextLabel: {enabled: false}}}]");
        EXPECT_EQ(Get<zdRichTextLabel>("Page").PreserveWhitespace(), japanese);
        EXPECT_EQ(Get<zdRichTextLabel>("Page").ForceWordwrap(), japanese);
    }
}
