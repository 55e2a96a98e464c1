// What the shelter leaves in the player's profile: lifetime records and achievements.
#include <cmath>

#include "data/GlobalTools.h"
#include "data/Tags.h"
#include "data/items/Item.h"
#include "data/profile/Profile.h"
#include "data/session/GameSessionData.h"
#include "data/setups/GameSetup.h"
#include "engine/storage/Preferences.h"
#include "screens/menu/RatePanel.h"
#include "shelter/TheShelter.h"
#include "shelter/control/SurvivalControl.h"
#include "shelter/events/EventManager.h"
#include "shelter/family/Character.h"
#include "shelter/family/CharacterManager.h"
#include "shelter/family/ItemManager.h"
#include "shelter/family/RationManager.h"

// Relies on food and water having been set from the run, which UnpackCollectedItems does just
// before calling this. The shelter's own stock is added later, so only what the player brought is
// judged.
void SurvivalControl::TryUnlockAchievementsBeforeGame() {
    GameSessionData& session = Data();
    if (!session.SetupOrBlank().IsScavengeGame()) return;
    Profile& player = TheShelter::Player();
    RecordRescues();
    if (Headcount() == 4) player.UnlockAchievement(Tags::ACH_FAMILY_GUY);
    RecordSupplies();

    // The cast drops fractions, so 0.75 of a ration counts as 0 here.
    const int food = static_cast<int>(_rationManager->Food());
    const int water = static_cast<int>(_rationManager->Water());
    const auto& available = session.GetAvailableItems();
    // A size of two together with both named items means that nothing else was brought; with no
    // food or water either, the cards and checkers are all there is.
    if (!player.IsAchievementUnlocked(Tags::ACH_PRO_GAMER) && food == 0 && water == 0 && available.size() == 2 &&
        GameType() == EGameType::FULL && session.IsAvailable(Tags::ITEM_CARDS) &&
        session.IsAvailable(Tags::ITEM_CHECKERS)) {
        player.UnlockAchievement(Tags::ACH_PRO_GAMER);
    }

    if (!player.IsAchievementUnlocked(Tags::ACH_ALL_ITEMS)) {
        // Names are recorded in the profile, so the collection grows over many games. Setting the
        // record to 1 instead of adding to it keeps an item found twice from counting twice.
        for (const std::string& name : available) player.SetRecord(name, 1);
        int found = 0;
        for (const auto& item : _itemManager->Templates()) {
            if (item && player.GetRecord<int>(item->SurvivalName()) == 1) ++found;
        }
        // The number handed over is the whole collection, counted afresh. With five items known
        // from earlier games and three now, one of them known already, it is 7.
        player.ProgressAchievement(Tags::ACH_ALL_ITEMS, "ItemsCollected", found, 14, false, true);
    }
    if (!player.IsAchievementUnlocked(Tags::ACH_BE_PREPARED) && session.IsAvailable(Tags::ITEM_SUITCASE) &&
        session.IsAvailable(Tags::ITEM_PADLOCK)) {
        player.UnlockAchievement(Tags::ACH_BE_PREPARED);
    }
}

void SurvivalControl::RecordRescues() {
    Profile& player = TheShelter::Player();
    bool anyRescued = false;
    for (const auto& [name, record] :
         {std::pair{"mom", "MomRescued"}, std::pair{"son", "SonRescued"}, std::pair{"daughter", "DaughterRescued"}}) {
        const Character* member = _characterManager->GetCharacter(name, false);
        // A relative who is absent or dead is neither counted as rescued nor able to make the run
        // a sacrifice.
        if (!member || member->Dead()) continue;
        player.AddRecord(record, 1);
        anyRescued = true;
    }
    // Added once for the run, not per person: if three relatives are rescued and the player stays
    // outside, each of their records grows by one and this one also by one.
    if (anyRescued && !Data().GotToBunker()) player.AddRecord("Sacrifice", 1);
}

// Amounts are cut to whole rations, so 4.75 cans are handed over as 4 of the 10. Once an
// achievement is unlocked its count is left alone.
void SurvivalControl::RecordSupplies() {
    Profile& player = TheShelter::Player();
    if (!player.IsAchievementUnlocked(Tags::ACH_10_SOUP)) {
        player.ProgressAchievement(Tags::ACH_10_SOUP, "SoupCount", static_cast<int>(_rationManager->Food()), 10);
    }
    if (!player.IsAchievementUnlocked(Tags::ACH_10_WATER)) {
        player.ProgressAchievement(Tags::ACH_10_WATER, "WaterCount", static_cast<int>(_rationManager->Water()), 10);
    }
}

void SurvivalControl::TryUnlockAchievementsDuringGame() {
    Profile& player = TheShelter::Player();
    // These two tests stand before the loop because the loop returns early, and broken items must
    // count whatever state the family is in. Six damaged items unlock both achievements, five only
    // the first.
    const auto damaged = Data().DamagedItems().size();
    if (damaged > 0) player.UnlockAchievement(Tags::ACH_BROKEN);
    if (damaged > 5) player.UnlockAchievement(Tags::ACH_ALL_BROKEN);
    for (const Character* member : _characterManager->GetCharacters(false)) {
        // One member who is sane, dead or otherwise unavailable is enough to rule the achievement
        // out.
        if (!CharacterManager::IsCharAvailable(member) || !member->Crazy()) return;
    }
    player.UnlockAchievement(Tags::ACH_ALL_CRAZY);
}

void SurvivalControl::TryToUnlockAchievementsDuringGame() {
    if (_eventManager->WasEventSuccessful(Tags::EVENT_MANHOLE) && _eventManager->WasEventSuccessful(Tags::EVENT_SAFE) &&
        _eventManager->WasEventSuccessful(Tags::EVENT_HIDDEN_DOOR)) {
        TheShelter::Player().UnlockAchievement(Tags::ACH_EXPLORE_SHELTER);
    }
}

void SurvivalControl::RecordSurvivedDays() {
    const int days = Data().DaysSurvived();
    // The tests must run from the highest number down, since the first match wins: 45 days fail
    // 111 and match 40. Only that one achievement is unlocked by the call, and fewer than five
    // days give none.
    const char* achievement = days >= 111  ? Tags::ACH_SURVIVE_111_DAYS
                              : days >= 40 ? Tags::ACH_SURVIVE_40_DAYS
                              : days >= 20 ? Tags::ACH_SURVIVE_20_DAYS
                              : days >= 10 ? Tags::ACH_SURVIVE_10_DAYS
                              : days >= 5  ? Tags::ACH_SURVIVE_5_DAYS
                                           : nullptr;
    if (achievement) TheShelter::Player().UnlockAchievement(achievement);
}

void SurvivalControl::ProgressAchievement(std::string_view name, int val) {
    // Only these two achievements are counted through here, and other names are ignored.
    // DefendThree is set back to 0 by BeginStory at the start of a new game, while TradeCount is
    // not reset there.
    if (name == Tags::ACH_TRADER) {
        TheShelter::Player().ProgressAchievement(name, "TradeCount", val, 30);
    } else if (name == Tags::ACH_DEFEND_THREE) {
        TheShelter::Player().ProgressAchievement(name, "DefendThree", val, 3);
    }
}

void SurvivalControl::RecordWin() {
    GameSessionData& session = Data();
    const GameSetup& setup = session.SetupOrBlank();
    Profile& player = TheShelter::Player();
    const EGameType type = setup.GameType();
    if (setup.DoesUnlockAchievement()) player.UnlockAchievement(setup.AchievementId());
    if (setup.DoesUnlockRewards()) player.SetUnlockAvailable(setup.RewardId(), true);
    if (setup.IsSurvivalGame()) player.AddRecord(Tags::RECORD_SURVIVED_SURVIVAL, 1);
    // Only these three game types earn difficulty achievements; a challenge is credited below or
    // through its setup.
    if (type == EGameType::FULL || type == EGameType::SCAVENGE || type == EGameType::SURVIVAL) {
        Profile::TryToUnlockDifficultyAchievements(session.Difficulty(), type);
    }
    if (type == EGameType::CHALLENGE_SCAVENGE) player.UnlockAchievement(Tags::ACH_CHALLENGER);
    // The menu counts the wins towards asking for a rating when it next opens.
    auto& preferences = engine::Service<engine::Preferences>();
    preferences.SetInt(AskForRatingManager::TOTAL_WINS_PREFNAME,
                       preferences.GetInt(AskForRatingManager::TOTAL_WINS_PREFNAME) + 1);
    AskForRatingManager::SetShouldCheckAskConditions(true);
    GlobalTools::DebugLog("Zwiększam total wins count jako że wygrał");
}

void SurvivalControl::RecordLoss() {
    const GameSetup& setup = Data().SetupOrBlank();
    // A game without a shelter part leaves no loss behind, so neither the record nor the
    // achievement is touched.
    if (!setup.IsSurvivalGame()) return;
    Profile& player = TheShelter::Player();
    player.AddRecord(Tags::RECORD_PERISHED_SURVIVAL, 1);
    if (_characterManager->AreControlCharsDeadOrGone(true)) player.UnlockAchievement(Tags::ACH_DEAD);
}

// The total grows by the length of every game recorded, while the longest is replaced only by a
// strictly greater one. With a longest of 20, a game of 25 days adds 25 to the total, becomes the
// new longest and is reported as a score; another 25 only adds to the total.
void SurvivalControl::RecordLength() {
    Profile& player = TheShelter::Player();
    const int days = Data().DaysSurvived();
    player.AddRecord(Tags::RECORD_TOTAL_SURVIVAL, days);
    if (player.GetRecord<int>(Tags::RECORD_LONGEST_SURVIVAL) < days) {
        player.SetRecord(Tags::RECORD_LONGEST_SURVIVAL, days);
        player.ReportScore(Tags::RECORD_LONGEST_SURVIVAL, days);
    }
}
