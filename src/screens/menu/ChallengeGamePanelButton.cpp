/*
 * Puts one slot of the challenge list into one of three looks: empty, open, or open with a record.
 * A slot can be filled again and again, so each change first hides the record parts and then sets
 * title, picture and setup anew. The longer UnLock builds on the shorter one and adds the record
 * afterwards.
 */
#include "screens/menu/ChallengeGamePanelButton.h"

#include "data/setups/GameSetup.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Object.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/controls/UiButton.h"
#include "screens/common/Wrapped.h"

using namespace engine;

void ChallengeGamePanelButton::Describe(TypeBuilder<ChallengeGamePanelButton>& type) {
    type.Base<GamePanelButton>()
        .Field("_lockedSprite", &ChallengeGamePanelButton::_lockedSprite)
        .Field("_scavengeSprite", &ChallengeGamePanelButton::_scavengeSprite)
        .Field("_survivalSprite", &ChallengeGamePanelButton::_survivalSprite)
        .Field("_doneRibbon", &ChallengeGamePanelButton::_doneRibbon)
        .Field("_recordDate", &ChallengeGamePanelButton::_recordDate)
        .Field("_recordTime", &ChallengeGamePanelButton::_recordTime);
}

void ChallengeGamePanelButton::ShowRecord(bool show) {
    // Each part is tested by itself, so a missing ribbon does not keep the date and time from
    // switching.
    if (_doneRibbon) _doneRibbon->GetObject().SetActive(show);
    if (_recordDate) _recordDate->GetObject().SetActive(show);
    if (_recordTime) _recordTime->GetObject().SetActive(show);
}

void ChallengeGamePanelButton::Lock() {
    ShowRecord(false);
    if (button) button->SetInteractable(false);
    SetGameModeSprite("");
    SetGameModeTitle("");
    // Gives up this slot's share of the setup, so an empty slot does not keep an old challenge
    // alive.
    gameSetup = nullptr;
}

void ChallengeGamePanelButton::UnLock(const std::string& modeTitle, EGameType gameType,
                                      std::shared_ptr<GameSetup> setup) {
    ShowRecord(false);
    if (button) button->SetInteractable(true);
    SetGameModeTitle(modeTitle);
    // A type that is neither of the two challenge kinds falls back to the locked sprite.
    SetGameModeSprite(gameType == EGameType::CHALLENGE_SCAVENGE   ? _scavengeSprite
                      : gameType == EGameType::CHALLENGE_SURVIVAL ? _survivalSprite
                                                                  : _lockedSprite);
    gameSetup = std::move(setup);
}

void ChallengeGamePanelButton::UnLock(const std::string& modeTitle, EGameType gameType, const std::string& recordDate,
                                      const std::string& recordTime, std::shared_ptr<GameSetup> setup) {
    UnLock(modeTitle, gameType, std::move(setup));
    // Must follow the call above, which hides the record parts.
    ShowRecord(true);
    if (_recordDate) _recordDate->SetText(recordDate);
    if (_recordTime) _recordTime->SetText(recordTime);
}
