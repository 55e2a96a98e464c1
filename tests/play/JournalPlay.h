// The journal's pages turned as a player turns them, for the tests that play whole games.
#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data/session/GameSessionData.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Files.h"
#include "engine/storage/Nrbf.h"
#include "shelter/control/SurvivalControl.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Driver.h"

/// Turns the pages to the end of the day and waits for the next morning or the end. A question is answered yes, and an
/// offer takes its first choice, before the page is turned. `look` is called on each page as it lies open.
inline void PlayDayInTheJournal(Driver& game, const std::function<void()>& look = {}) {
    const GameSessionData& session = *GameSessionData::Instance();
    const auto ended = [] { return engine::Scene::Find<SurvivalControl>()->HasEnded(); };
    const int day = session.DaysSurvived();
    for (int step = 0; step < 60 && session.DaysSurvived() == day && !ended(); ++step) {
        if (game.FindTarget("JournalOpen")) {
            game.Tap("JournalOpen");
        } else {
            if (look) look();
            for (const char* answer : {"ButtonYes", "Item1"}) {
                if (!game.FindTarget(answer)) continue;
                game.Tap(answer);
                game.Wait(0.3);
                break;
            }
            if (game.FindTarget("JournalNext")) game.Tap("JournalNext");
        }
        game.Wait(0.5);
    }
    game.Wait(4);
}

/// Past the end's last page to the conclusion.
inline void TurnToTheConclusion(Driver& game) {
    for (int step = 0; step < 30 && engine::Scene::Name() == "level_survival"; ++step) {
        if (game.FindTarget("JournalNext")) game.Tap("JournalNext");
        if (game.FindTarget("JournalOpen")) game.Tap("JournalOpen");
        game.Wait(0.5);
    }
    game.Until("conclusion", 10);
}

/// Into the shelter with what a run brings, and on until the first morning is saved at `save`.
inline void PlayToTheFirstSave(Driver& game, const std::filesystem::path& save) {
    RunCommands(game, IntoTheShelter());
    for (int step = 0; step < 40 && !engine::FileExists(save); ++step) {
        RunCommand(game, "call SurvivalControl.DecideYes");
        for (const char* command : {"call SurvivalControl.PushState", "wait 0.5"}) {
            ASSERT_THAT(RunCommand(game, command), testing::HasSubstr(R"("ok":true)")) << command;
        }
    }
}

/// The values of a save, in their order in the file.
inline std::vector<engine::NrbfValue> ValuesOf(const std::string& save) {
    std::vector<engine::NrbfValue> values;
    for (engine::NrbfReader file(save); !file.AtEnd();) values.push_back(file.Read());
    return values;
}
