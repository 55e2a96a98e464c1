#include "tests/play/sweep/ScreenSweep.h"

#include <algorithm>
#include <functional>

#include <fmt/core.h>

#include "data/session/GameSessionData.h"
#include "engine/core/Clock.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "tests/play/JournalPlay.h"
#include "tests/play/sweep/DrawnTextFaults.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Driver.h"

using namespace engine;

namespace {

constexpr double PANEL_SECONDS = 0.8;  // for a panel to slide in and settle
constexpr double REACH_SECONDS = 4;    // for a button to come within reach
constexpr int JOURNAL_DAYS = 14;       // enough for page breaks, trips out and rations
constexpr int CHALLENGE_SLOTS = 12;    // on one page of the list

/// Every kind of ending that the conclusion words apart.
struct Ending {
    const char* name;
    EGameResolution resolution;
    bool parentAlive;
    bool away;  // the shelter stood empty at the end
};

constexpr Ending ENDINGS[] = {
    {"starved", EGameResolution::NONE, false, false},
    {"raiders", EGameResolution::RAIDERS, true, false},
    {"army", EGameResolution::ARMY_RESCUE, true, false},
    {"reconstruction", EGameResolution::RECONSTRUCTION, true, false},
    {"rocket", EGameResolution::ROCKET, true, false},
    {"vip-bunker", EGameResolution::VIPBUNKER, true, false},
    {"cats", EGameResolution::CATS, true, false},
    {"away-raiders", EGameResolution::ABSENCE_RAIDERS, true, true},
    {"away-others", EGameResolution::ABSENCE_OTHERS, true, true},
    {"away-army", EGameResolution::ABSENCE_ARMY, true, true},
    {"away-cult", EGameResolution::ABSENCE_CULT, true, true},
    {"away-cats", EGameResolution::ABSENCE_CATS, true, true},
};

class Sweep {
public:
    explicit Sweep(const SweepOptions& options)
        : _options(options),
          _game(GameOptions{.window = Driver::Offscreen(options.width, options.height),
                            .seed = 3,
                            .calendar = Clock::ParseLocal("2026-06-01T10:20:30"),
                            .locale = options.locale}) {
        if (!_options.shots.empty()) std::filesystem::create_directories(_options.shots);
        Service<Renderer>().SetDrawsFrames(!_options.shots.empty());
    }

    SweepResult Run() {
        _game.Until("main_menu", 60);
        _game.Wait(1.5);
        Menus();
        BugForm();
        House();
        Shelter();
        Conclusions();
        return {_looks, std::move(_found)};
    }

private:
    /// Reads the screen as it stands and keeps a picture of it.
    void Look(std::string_view where) {
        const std::string name = fmt::format("{:03}-{}", ++_looks, where);
        const std::vector<Driver::Target> controls = _game.Targets();
        for (const std::string& fault : DrawnTextFaults(_game.Texts(), controls, Screen::Size())) {
            _found.push_back(fmt::format("{}: {}", name, fault));
        }
        for (const std::string& fault : ControlsTooSmallToTap(controls, Screen::Size())) {
            _found.push_back(fmt::format("{}: {}", name, fault));
        }
        if (_options.shots.empty()) return;
        std::string file = name;
        std::ranges::replace(file, '/', '_');
        _game.Shot(_options.shots / (file + ".png"));
    }

    /// Taps the button once it is there; a screen that cannot be reached is a fault too.
    bool Tap(std::string_view button, std::string_view where) {
        if (!_game.WaitFor([&] { return _game.FindTarget(button).has_value(); }, REACH_SECONDS)) {
            _found.push_back(fmt::format("{}: there is no {} to tap", where, button));
            return false;
        }
        _game.TapWhenReady(button);
        _game.Wait(PANEL_SECONDS);
        return true;
    }

    void TapAndLook(std::string_view button, std::string_view where) {
        if (Tap(button, where)) Look(where);
    }

    /// Each panel is reached from a fresh menu, so that one that cannot be left does not hide the rest.
    bool FromMenu(std::initializer_list<std::string_view> taps) {
        _game.Load("main_menu");
        _game.Wait(1.5);
        std::string where = "menu";
        for (std::string_view button : taps) {
            if (!Tap(button, where)) return false;
            where = button;
        }
        return true;
    }

    /// Back to a list by its own arrow, or from a fresh menu where that arrow leads elsewhere.
    bool BackTo(std::string_view shown, std::initializer_list<std::string_view> taps) {
        if (_game.FindTarget("Back")) {
            _game.Tap("Back");
            _game.Wait(PANEL_SECONDS);
            if (_game.FindTarget(shown)) return true;
        }
        return FromMenu(taps);
    }

    void Menus() {
        Look("menu");
        for (const char* panel : {"Options", "RecordsButton", "CreditsButton", "OurGamesButton"}) {
            if (FromMenu({panel})) Look(panel);
        }
        if (FromMenu({"RecordsButton", "Badges"})) {
            Look("achievements");
            Tap("ServiceScreen/Close", "achievements");
        }
        if (FromMenu({"NewGame"})) Look("modes");
        if (!FromMenu({"NewGame", "ModeClassic"})) return;
        Look("classic");
        for (const char* card : {"ModeTutorial", "ModeFull", "ModeScavenge", "ModeSurvival", "ModeScenario"}) {
            if (!Tap(card, "classic")) continue;
            Look(card);
            for (int step = 1; step <= 2 && _game.FindTarget("Up"); ++step) {
                TapAndLook("Up", fmt::format("{}/difficulty{}", card, step));
            }
            if (!BackTo("ModeFull", {"NewGame", "ModeClassic"})) return;
        }
        for (const char* sort : {"SortScavenge", "SortSurvival"}) {
            if (FromMenu({"NewGame", "ModeChallenges", sort})) ChallengePages(sort);
        }
    }

    /// Every challenge of the list.
    void ChallengePages(std::string_view sort) {
        Look(sort);
        for (int slot = 1; slot <= CHALLENGE_SLOTS; ++slot) {
            const std::string name = fmt::format("S{}", slot);
            if (!_game.FindTarget(name)) break;
            TapAndLook(name, fmt::format("{}/{}", sort, name));
            if (!BackTo("S1", {"NewGame", "ModeChallenges", sort}) || !Tap(sort, "challenges")) return;
        }
    }

    /// With no address to send to, the form says that it could not.
    void BugForm() {
        if (!FromMenu({"ReportButton"})) return;
        Look("report");
        if (Tap("Description", "report")) RunCommand(_game, "type The soup tin rolls through the wall.");
        TapAndLook("Send", "report/failed");
        Tap("Close", "report/failed");
    }

    void House() {
        RunCommand(_game, R"(set GameSessionData.Setup "Setups/Full/Full")");
        _game.Load("house_1");
        _game.Wait(3);
        Look("house/preparation");
        _game.Wait(8);
        Look("house/run");
        _game.PressKey(Key::Escape);
        _game.Wait(PANEL_SECONDS);
        Look("house/pause");
        _game.PressKey(Key::Escape);
        _game.Wait(PANEL_SECONDS);
    }

    /// Every page of many days, the pause menu over the room, and the last pages.
    void Shelter() {
        _game.Load("main_menu");
        RunCommands(_game, IntoTheShelter());
        Look("shelter");
        const GameSessionData& session = *GameSessionData::Instance();
        for (int played = 0; played < JOURNAL_DAYS && Scene::Name() == "level_survival"; ++played) {
            const std::string day = fmt::format("day{:02}", session.DaysSurvived());
            int page = 0;
            PlayDayInTheJournal(_game, [&] { Look(fmt::format("{}/page{}", day, page++)); });
        }
        if (Scene::Name() != "level_survival") return;
        _game.PressKey(Key::Escape);
        _game.Wait(PANEL_SECONDS);
        Look("shelter/pause");
        _game.PressKey(Key::Escape);
        _game.Wait(PANEL_SECONDS);
    }

    /// After the days in the shelter, with figures that need formatting.
    void Conclusions() {
        GameSessionData& session = *GameSessionData::Instance();
        for (const auto& [name, resolution, parentAlive, away] : ENDINGS) {
            ConclusionData& figures = session.Conclusion();
            figures.SetDaysSurvived(19);
            figures.SetFoodConsumed(4.75f);
            figures.SetWaterConsumed(12.5f);
            figures.SetExpeditionCount(3);
            figures.SetSuccessfulExpeditions(2);
            figures.SetItemsBroughtBack(7);
            session.FillConclusionData(parentAlive, false, false, away, resolution, 2);
            _game.Load("conclusion");
            _game.Wait(4);
            Look(fmt::format("conclusion/{}", name));
        }
    }

    SweepOptions _options;
    Driver _game;
    int _looks = 0;
    std::vector<std::string> _found;
};

}  // namespace

SweepResult SweepEveryScreen(const SweepOptions& options) {
    return Sweep(options).Run();
}
