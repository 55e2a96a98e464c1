// One slot of the challenge list. A completed challenge wears a ribbon, with its date and its record.
#pragma once

#include "data/GameEnums.h"
#include "screens/menu/GamePanelButton.h"

class ChallengeGamePanelButton : public GamePanelButton {
public:
    static void Describe(engine::TypeBuilder<ChallengeGamePanelButton>& type);

    /// An empty slot.
    void Lock();
    void UnLock(const std::string& modeTitle, EGameType gameType, std::shared_ptr<GameSetup> setup);
    void UnLock(const std::string& modeTitle, EGameType gameType, const std::string& recordDate,
                const std::string& recordTime, std::shared_ptr<GameSetup> setup);

private:
    void ShowRecord(bool show);

    std::string _lockedSprite;
    std::string _scavengeSprite;
    std::string _survivalSprite;
    engine::Ref<engine::UiImage> _doneRibbon;
    engine::Ref<Wrapped> _recordDate;
    engine::Ref<Wrapped> _recordTime;
};
