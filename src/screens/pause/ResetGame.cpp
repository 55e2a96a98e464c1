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

/// The drill is a run too, though no shelter phase follows it.
bool HasRun(const GameSetup& setup) {
    return setup.IsScavengeGame() || setup.GameType() == EGameType::TUTORIAL;
}

/// A challenge and the drill are played in one house of their own, which the bare stem names.
bool HasOneHouse(const GameSetup& setup) {
    return setup.IsChallengeGame() || setup.GameType() == EGameType::TUTORIAL;
}

}  // namespace

bool ResetGame::CanRestartLevel() {
    const GameSetup* setup = PresentSetup();
    if (!setup || !HasRun(*setup) || setup->ForcedLevelStem().empty()) return false;
    return HasOneHouse(*setup) || setup->ForcedLevelMin() < setup->ForcedLevelMax();
}

void ResetGame::RestartLevel() {
    if (!CanRestartLevel()) return;
    const GameSetup& setup = *PresentSetup();
    SetGameLevel(HasOneHouse(setup) ? setup.ForcedLevelStem() : setup.GetRandomScavengeLevelName());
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
