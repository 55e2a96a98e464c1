// The records text, the achievement rows, the games service's screens, and the credits.
#include <cmath>

#include "data/IErrorReporter.h"
#include "data/cloud/SocialFacade.h"
#include "data/options/Settings.h"
#include "data/text/Localization.h"
#include "data/text/TextCollection.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/services/GamesService.h"
#include "engine/text/Format.h"
#include "screens/common/Wrapped.h"
#include "screens/menu/MenuControl.h"
#include "screens/menu/ScorePanel.h"
#include "screens/menu/SimplePanels.h"

using namespace engine;

namespace {

// Pause between two looks at whether the language is ready; the records appear at most about this
// much later than they could.
constexpr float LANGUAGE_WAIT = 0.5f;  // seconds of game time
/// Where the top of the achievement list sits in its view.
constexpr Vec2 ACHIEVEMENTS_AT{-300, 380};

// Reads a whole-number record by name. The names are keys into the profile and have to match those
// under which the records are written.
int Record(const Profile& profile, std::string_view name) {
    return profile.GetRecord<int>(name);
}

std::string FloatRecord(const Profile& profile, std::string_view name) {
    return FloatText(profile.GetRecord<float>(name));
}

/// Opens one of the games service's screens for a player who is signed in.
void OpenServiceScreen(void (GamesService::*show)()) {
    // Without a sign-in the button does nothing, and no sign-in is started from here.
    if (!SocialFacade::IsAuthenticated()) return;
    try {
        // The player may have changed the language since signing in.
        if (Settings::Data()) Settings::Data()->PlayerProfile().RegisterWithSocialPlatform();
        (Service<GamesService>().*show)();
    } catch (const std::exception& error) {
        // A failure in registering or in the service ends here, reported and logged, so the menu
        // carries on without the screen.
        IErrorReporter::Report(error.what(), "");
        Log::Message("{}", error.what());
    }
}

}  // namespace

// Adds one row per achievement by index. The list is placed after the rows are in, so that its
// position is set on the filled list.
void MenuControl::LoadAchievements() {
    if (!_scorePanel || !Settings::Data()) return;
    const auto& achievements = Settings::Data()->PlayerProfile().Achievements();
    if (!achievements) return;
    for (int i = 0; i < achievements->Length(); ++i) _scorePanel->LoadAchievemnts(i);
    _scorePanel->SetAchievemntPosition(ACHIEVEMENTS_AT);
}

// Waits until both the options and the translations exist, because every line starts from a
// translated title. It gives up at once if there is no text to write to.
Routine MenuControl::LoadRecords() {
    if (!_scorePanel || !_scorePanel->RecordText()) co_return;
    while (!Settings::Data() || !Settings::Data()->LocalizationManager().IsAvailable()) co_await Seconds(LANGUAGE_WAIT);

    // Taken only after the wait, when the options are sure to exist. Nothing below waits again, so
    // the text is built in one go.
    const Profile& profile = Settings::Data()->PlayerProfile();
    const auto number = [&profile](std::string_view name) { return std::to_string(Record(profile, name)); };
    // AddRecord appends to what is there, so the text has to start empty.
    _scorePanel->RecordText()->SetText("");

    // Pairs a title's text key with a record's name. The order of the entries is the order of the
    // lines on the screen, and the ratio comes right after the counts it is drawn from.
    static constexpr std::pair<const char*, const char*> COUNTS_BEFORE_RATIO[] = {
        {"menu_score_survived_scavenge", "SurvivedScavenge"},
        {"menu_score_perished_scavenge", "PerishedScavenge"},
        {"menu_score_total_items_collected", "TotalItemsCollected"},
        {"menu_score_most_items_collected", "MostItemsCollected"},
        {"menu_score_total_survival", "TotalSurvival"},
        {"menu_score_longest_survival", "LongestSurvival"},
        {"menu_score_survived_survival", "SurvivedSurvival"},
        {"menu_score_perished_survival", "PerishedSurvival"},
    };
    for (const auto& [key, record] : COUNTS_BEFORE_RATIO) AddRecord(Localized(key), number(record));
    AddRecord(Localized("menu_score_win_loss_ratio"),
              GetRatio(Record(profile, "SurvivedSurvival"), Record(profile, "PerishedSurvival")));

    const int expeditions = Record(profile, "ExpeditionsUndertaken");
    const int lost = Record(profile, "ExpeditionsPerished");
    // Shows expeditions returned against expeditions undertaken: 12 undertaken and 3 lost give 9
    // and 12.
    AddRecord(Localized("menu_score_expeditions_undertaken"), std::to_string(expeditions - lost),
              std::to_string(expeditions));

    static constexpr std::pair<const char*, const char*> DEATHS[] = {
        {"menu_score_expedition_perished", "ExpeditionsPerished"}, {"menu_score_hunger_perished", "HungerPerished"},
        {"menu_score_thirst_perished", "ThirstPerished"},          {"menu_score_sickness_perished", "SicknessPerished"},
        {"menu_score_injury_perished", "InjuryPerished"},          {"menu_score_nuke_perished", "NukePerished"},
    };
    for (const auto& [key, record] : DEATHS) AddRecord(Localized(key), number(record));
    AddRecord(Localized("menu_score_water_count"), FloatRecord(profile, "WaterConsumed"));
    AddRecord(Localized("menu_score_soup_count"), FloatRecord(profile, "SoupConsumed"));

    const int total = Record(profile, "TotalSurvival");
    const int games = Record(profile, "SurvivalCount");
    // Whole-number division drops the fraction: 100 days over 3 games show 33. Requiring at least
    // one game also keeps the division from meeting a zero.
    AddRecord(Localized("menu_score_avg_survival"), std::to_string(total >= 1 && games >= 1 ? total / games : 0));
}

// The title is itself the pattern into which the value is put. A missing translation or value
// drops the whole line instead of leaving a half-filled one.
void MenuControl::AddRecord(const std::string& title, const std::string& val) {
    if (!_scorePanel || !_scorePanel->RecordText() || title.empty() || val.empty()) return;
    Wrapped& text = *_scorePanel->RecordText();
    text.SetText(text.Text() + Format(title, val) + "\n");
}

void MenuControl::AddRecord(const std::string& title, const std::string& val1, const std::string& val2) {
    if (!_scorePanel || !_scorePanel->RecordText() || title.empty() || val1.empty() || val2.empty()) return;
    Wrapped& text = *_scorePanel->RecordText();
    text.SetText(text.Text() + Format(title, val1, val2) + "\n");
}

// Gives the first value's share of both as a whole percentage, not a quotient: 3 wins and 1 loss
// give 75, 2 and 1 give 67. With no games the sum is zero, and a text takes the number's place
// before the division.
std::string MenuControl::GetRatio(int val1, int val2) {
    if (val1 + val2 == 0) return Localized("menu_score_ratio_no_data");
    // Starting with 100.0 makes the calculation a floating-point one; in whole numbers the share
    // would be cut off before it could be rounded.
    const double percent = 100.0 * val1 / (val1 + val2);
    return std::to_string(static_cast<long>(std::round(percent)));
}

void MenuControl::ShowAchievementsIfIOSorAndroid() {
    OpenServiceScreen(&GamesService::ShowAchievements);
    // The click sounds even when no screen opened, as for a player who is not signed in.
    MinorButtonClick();
}

void MenuControl::ShowLeaderboardIfIOSorAndroid() {
    OpenServiceScreen(&GamesService::ShowLeaderboards);
}

void MenuControl::InitializeCredits() {
    if (_creditsTexts.empty() || !_creditsPanel) return;
    std::string joined;
    // The pieces are joined without anything between them, so line breaks have to come from the
    // texts themselves.
    for (const std::string& key : _creditsTexts) joined += Localized(key);
    // Break marks become real line breaks before the inks are filled in, so the text and its
    // shadow start from the same string.
    joined = ReplaceAll(joined, "<br>", "\n");
    // Both inks are written at one length: a language that marks its word breaks counts the markup's characters as
    // well, and the shadow must break its lines where the text does.
    if (Wrapped* text = _creditsPanel->CreaditsText()) text->SetText(Format(joined, "#FFFFFF", "#D9482B", "#E5A83B"));
    // The shadow uses the same pattern with black in all three places, so no coloured word shines
    // through it.
    if (Wrapped* shadow = _creditsPanel->CreaditsTextShadow())
        shadow->SetText(Format(joined, "#000000", "#000000", "#000000"));
}
