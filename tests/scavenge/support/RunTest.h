// A test with the game's lasting services and the run's types, and a session that is set up for a run.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "data/options/Settings.h"
#include "data/session/GameSessionData.h"
#include "data/setups/GameSetup.h"
#include "engine/content/Assets.h"
#include "engine/core/EnumNames.h"
#include "engine/reflection/Reflection.h"
#include "engine/storage/Preferences.h"
#include "kit/KitTypes.h"
#include "scavenge/player/PlayerTypes.h"
#include "scavenge/props/PropTypes.h"
#include "scavenge/run/GameFlow.h"
#include "scavenge/run/RunTypes.h"
#include "scavenge/tutorial/TutorialTypes.h"
#include "scavenge/widgets/WidgetTypes.h"
#include "screens/ScreenTypes.h"
#include "tests/data/support/ServicesTest.h"

class RunTest : public ServicesTest {
protected:
    RunTest() {
        RegisterKitTypes();
        RegisterRunTypes();
        RegisterPropTypes();
        RegisterPlayerTypes();
        RegisterTutorialTypes();
        RegisterWidgetTypes();
        RegisterScreenTypes();
        StartServices();
    }

    /// A game of that type, with its times.
    GameSetup& PlayGame(EGameType type, int prepareTime = 15, int gameTime = 60) {
        auto setup = std::make_shared<GameSetup>();
        setup->SetGameType(type);
        setup->SetPrepareTime(prepareTime);
        setup->SetGameTime(gameTime);
        Session().SetSetup(setup);
        return *setup;
    }

    /// A full run of the father's in a house, of `gameTime` seconds after a preparation of `prepareTime`, without items
    /// of its own.
    void ChooseFullRun(int gameTime = 60, int prepareTime = 3) {
        WriteContent("resources/Setups/Test/Run.yaml", fmt::format(R"(type: GameSetup
_gameType: FULL
_prepareTime: {}
_gameTime: {}
_levelData: {{_playerTemplate: "template:Player/Dad"}}
)",
                                                                   prepareTime, gameTime));
        Session().SetSetup(engine::Assets::Load<GameSetup>("Setups/Test/Run", engine::Sharing::Fresh));
    }

    /// As if the player had closed the overlay of the controls in an earlier game of that type.
    static void SkipControlsOverlay(EGameType type) {
        engine::Service<engine::Preferences>().SetString(
            fmt::format("{}.{}.{}", GameFlow::TUTORIAL_SHOWN_KEY, engine::EnumName(type), Settings::Version), "then");
    }

    /// A scene with the run's sounds and these objects.
    void EnterHouse(std::string_view objects) {
        EnterScene("house", "[{name: Sounds, components: {AudioCollectionLoader: {_audioCollection: Audio/Run}}}, " +
                                std::string(objects) + "]");
    }
};
