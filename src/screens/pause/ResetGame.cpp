#include "screens/pause/ResetGame.h"

#include "data/session/GameSessionData.h"
#include "data/setups/GameSetup.h"
#include "data/sound/SoundManager.h"
#include "screens/loading/Loading.h"

namespace {

struct Restart {
    std::optional<std::string> gameLevel;
};

const GameSetup* PresentSetup() {
    return GameSessionData::Instance() ? GameSessionData::Instance()->Setup().get() : nullptr;
}

}  // namespace

bool ResetGame::CanRestartLevel() {
    const GameSetup* setup = PresentSetup();
    if (!setup || !setup->IsScavengeGame() || setup->ForcedLevelStem().empty()) return false;
    return setup->IsChallengeGame() || setup->ForcedLevelMin() < setup->ForcedLevelMax();
}

void ResetGame::RestartLevel() {
    if (!CanRestartLevel()) return;
    const GameSetup& setup = *PresentSetup();
    SetGameLevel(setup.IsChallengeGame() ? setup.ForcedLevelStem() : setup.GetRandomScavengeLevelName());
    DoRestart();
}

const std::optional<std::string>& ResetGame::GameLevel() {
    return engine::Service<Restart>().gameLevel;
}

void ResetGame::SetGameLevel(std::optional<std::string> name) {
    engine::Service<Restart>().gameLevel = std::move(name);
}

void ResetGame::DoRestart() {
    if (SoundManager::Instance()) SoundManager::Instance()->StopSFX();
    Loading::GoTo(GameLevel().value_or(""));
}
