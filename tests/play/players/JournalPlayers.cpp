#include "tests/play/players/JournalPlayers.h"

#include <algorithm>
#include <cctype>
#include <random>
#include <regex>
#include <set>
#include <stdexcept>

#include <fmt/core.h>
#include <fmt/ranges.h>

#include "data/Tags.h"
#include "data/items/Item.h"
#include "data/options/Settings.h"
#include "data/profile/Profile.h"
#include "data/session/GameSessionData.h"
#include "data/setups/GameSetup.h"
#include "engine/content/Assets.h"
#include "engine/core/Clock.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "kit/core/zdControl.h"
#include "kit/text/sprites/zdSprite.h"
#include "shelter/control/SurvivalControl.h"
#include "shelter/events/EventManager.h"
#include "shelter/events/SurvivalEvent.h"
#include "shelter/family/Character.h"
#include "shelter/family/ItemManager.h"
#include "shelter/journal/SurvivalGUI.h"
#include "shelter/journal/widgets/EventItem.h"
#include "shelter/journal/widgets/ExpeditionCharacter.h"
#include "shelter/journal/widgets/SurvivalInventoryItem.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Driver.h"

using namespace engine;
using State = SurvivalControl::ESurvivalState;

namespace {

/// The journal's animations take their time; a player who taps faster is ignored.
constexpr double SECONDS_BETWEEN_TAPS = 0.5;
constexpr const char* ALL_LOST = "ALL_LOST";
/// More than a shelter holds, so that a slot turned this often has shown everything.
constexpr int MOST_THINGS = 40;
/// The folders of records that a full game draws on; the tutorial's and custom queues play in other games.
constexpr const char* EVENT_FOLDERS[] = {"Events/Regular", "Events/Peace", "Events/PostExpeditions", "Events/Absence",
                                         "Events/Story"};

bool EndsWith(std::string_view path, std::string_view name) {
    return path.ends_with(name) && (path.size() == name.size() || path[path.size() - name.size() - 1] == '/');
}

/// What the journal shows, as a reader sees it: without its markup.
std::string Plain(std::string text) {
    static const std::regex BREAK(R"(<br\s*/?>)");
    static const std::regex TAG("<[^>]+>");
    text = std::regex_replace(text, BREAK, "\n");
    text = std::regex_replace(text, TAG, "");
    std::erase(text, '`');
    return text;
}

class Player {
public:
    Player(Driver& game, const JournalGame& setup) : _game(game), _setup(setup), _chance(setup.seed) {}

    JournalGameResult Play() {
        _game.Until("main_menu", 60);
        SetUp();
        _game.Load("level_survival");
        _game.Wait(5);
        while (Scene::Name() == "level_survival" && Session().DaysSurvived() <= _setup.dayLimit) {
            if (SurvivalControl* shelter = SurvivalControl::Find()) Step(*shelter);
            _game.Wait(SECONDS_BETWEEN_TAPS);
        }
        _result.days = Session().DaysSurvived();
        if (_game.WaitFor([] { return Scene::Name() == "conclusion"; }, 10)) {
            const ConclusionData& conclusion = Session().Conclusion();
            _result.concluded = conclusion.DaysSurvived() == _result.days && conclusion.GoalAchieved() == _result.won;
            const GameSetup& setup = Session().SetupOrBlank();
            Profile& profile = Settings::Data()->PlayerProfile();
            _result.challengeCompleted = profile.WasChallengeCompleted(setup.Name());
            _result.prizeWon = setup.DoesUnlockRewards() && profile.IsUnlockAvailable(setup.RewardId());
        }
        _result.events.assign(_events.begin(), _events.end());
        _result.errors = _game.TakeStats().errors;
        return _result;
    }

private:
    static GameSessionData& Session() { return *GameSessionData::Instance(); }

    /// What the run hands over, as the house would; a survival challenge has no run, and starts as the menu starts it.
    void SetUp() {
        Run(fmt::format(R"(set GameSessionData.Setup "{}")", _setup.setup));
        Run(fmt::format(R"(set GameSessionData.Difficulty "{}")", EnumName(_setup.difficulty)));
        if (Session().SetupOrBlank().GameType() == EGameType::CHALLENGE_SURVIVAL) {
            Run("call GameSessionData.SetSurvivalData [false, true, 0, 0, 0, 0]");
            return;
        }
        std::string collected;
        for (const std::string& name : _setup.collected)
            collected += fmt::format("{}\"{}\"", collected.empty() ? "" : ",", name);
        Run(fmt::format(R"(set GameSessionData.Character "{}")", EnumName(_setup.parent)));
        Run("set GameSessionData.Alive true");
        Run("set GameSessionData.GotToBunker true");
        Run(fmt::format("set GameSessionData.CollectedItems [{}]", collected));
    }

    void Run(const std::string& command) {
        const std::string answer = RunCommand(_game, command);
        if (answer.find(R"("ok":true)") == std::string::npos) throw std::runtime_error(command + ": " + answer);
    }

    void Step(SurvivalControl& shelter) {
        Note(shelter);
        const int day = Session().DaysSurvived();
        if (shelter.State() == State::SCENE_PREVIEW && _roomSeenOn != day) {
            _roomSeenOn = day;
            ExpectTheRoomToShowWhatIsOwned(shelter, day);
        }
        if (_packedOn >= 0 && day > _packedOn) ExpectTheExplorerToCarryWhatTheSlotsShowed(shelter, day);
        const std::vector<Driver::Target> targets = _game.Targets();
        const auto paths = [&targets](std::string_view part) {
            std::vector<std::string> found;
            for (const Driver::Target& target : targets) {
                if (target.path.find(part) != std::string::npos) found.push_back(target.path);
            }
            return found;
        };
        Read(day, shelter.State());

        if (!shelter.HasEnded()) {
            switch (shelter.State()) {
                case State::JOURNAL_RATIONING: Ration(day, paths("/Rations/")); break;
                case State::JOURNAL_EXPEDITION: Plan(day, paths("/Plan/Confirm")); break;
                case State::JOURNAL_EVENT: Decide(shelter, day, paths("/EventPage/")); break;
                default: break;
            }
        }
        for (const char* button : {"JournalOpen", "JournalNext"}) {
            if (_game.FindTarget(button)) {
                _game.Tap(button);
                break;
            }
        }
    }

    /// Keeps what the game has carried out, and how it ended.
    void Note(SurvivalControl& shelter) {
        const EventManager& events = shelter.TheEventManager();
        // A record that has run may leave its database, so the absences are known from the first morning on.
        if (_absences.empty()) {
            for (const SurvivalEvent* record : events.AbsenceEventDatabase()) _absences.insert(record->Name());
        }
        std::string absence;
        for (const EventManager::PastEvent& past : events.PastEvents()) {
            if (!past.Event) continue;
            _events.insert(past.Event->Name());
            if (_absences.contains(past.Event->Name())) absence = past.Event->Name();
        }
        if (!shelter.HasEnded()) return;
        _result.won = events.GoalAchieved();
        if (events.AbsenceFail() && !absence.empty()) {
            _result.ending = absence;
        } else if (events.GoalAchieved() || events.Resolution() == EGameResolution::RAIDERS) {
            _result.ending = EnumName(events.Resolution());
        } else {
            _result.ending = ALL_LOST;
        }
    }

    void Read(int day, State state) {
        if (!_setup.read) return;
        std::string page;
        for (const Driver::Text& text : _game.Texts()) {
            if (text.path.find("Journal/Page") == std::string::npos || text.path.ends_with("Title")) continue;
            page += (page.empty() ? "" : "\n") + Plain(text.text);
        }
        if (page.empty() || page == _lastPage) return;
        _lastPage = page;
        _setup.read(day, fmt::format("---- day {}, {} ----\n{}", day, EnumName(state), page));
        if (!_setup.shots.empty()) {
            _shotsOfDay = day == _shotDay ? _shotsOfDay + 1 : 1;
            _shotDay = day;
            _game.Shot(_setup.shots / fmt::format("day{:03}-{:02}-{}.png", day, _shotsOfDay, EnumName(state)));
        }
    }

    void Tell(int day, std::string_view event, std::string_view choice) const {
        if (_setup.read) _setup.read(day, fmt::format("[{}: {}]", event, choice));
    }

    bool Careful() const { return _setup.style == PlayerStyle::CAREFUL; }
    bool Chance(double probability) { return std::bernoulli_distribution(probability)(_chance); }
    template <class T>
    const T& Pick(const std::vector<T>& among) {
        return among[std::uniform_int_distribution<std::size_t>(0, among.size() - 1)(_chance)];
    }

    /// Once a day: the first aid kit for whoever needs it, and on a rationing day soup for all or water by turns (on
    /// even days and odd ones, when every day is one).
    void Ration(int day, const std::vector<std::string>& controls) {
        if (!Careful() || _rationedOn == day) return;
        _rationedOn = day;
        for (const std::string& path : controls) {
            if (EndsWith(path, "Medkit")) _game.Tap(path);
        }
        if (day % _setup.rationEvery != 0) return;
        const bool soup = day / _setup.rationEvery % 2 == 0;
        if (_setup.fed.empty()) {
            if (const char* all = soup ? "FeedAll" : "WaterAll"; _game.FindTarget(all)) _game.Tap(all);
        }
        // A member's row is named after the member: "SonRow" holds the son's soup and water.
        for (std::string member : _setup.fed) {
            member[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(member[0])));
            const std::string ration = fmt::format("{}Row/{}", member, soup ? "Food" : "Water");
            for (const std::string& path : controls) {
                if (EndsWith(path, ration)) _game.Tap(path);
            }
        }
    }

    void Plan(int day, const std::vector<std::string>& confirm) {
        if (confirm.empty() || _plannedOn == day) return;
        _plannedOn = day;
        if (Careful() ? day % 3 == 0 : Chance(0.3)) {
            _game.Tap(confirm.front());
            Tell(day, "Plan", "planned a trip");
        }
    }

    /// Answers the day's question, offer or call for an explorer once.
    void Decide(SurvivalControl& shelter, int day, const std::vector<std::string>& controls) {
        const SurvivalEvent* event = shelter.TheEventManager().CurrentEvent();
        const std::string name = event ? event->Name() : "Expedition";
        if (_decidedOn == day) return;
        std::vector<std::string> answers, things, spare, members;
        for (const std::string& path : controls) {
            Object* object = Scene::Find(path);
            if (EndsWith(path, "ButtonYes") || EndsWith(path, "ButtonNo")) answers.push_back(path);
            if (const EventItem* card = object ? object->Find<EventItem>() : nullptr) {
                things.push_back(path);
                if (!card->DecisionItemDisabled()) spare.push_back(path);
            }
            if (const ExpeditionCharacter* portrait = object ? object->Find<ExpeditionCharacter>() : nullptr) {
                if (!portrait->DecisionCharDisabled()) members.push_back(path);
            }
        }
        if (answers.empty() && things.empty() && members.empty()) return;
        _decidedOn = day;

        std::optional<std::string> choice = Directed(name, answers, things, members);
        if (!choice && _setup.refuses) {
            const auto no =
                std::ranges::find_if(answers, [](const std::string& path) { return EndsWith(path, "ButtonNo"); });
            if (no != answers.end()) {
                choice = *no;
            } else if (!things.empty()) {
                choice = std::string();
            }
        }
        if (!choice && !answers.empty()) choice = Careful() || Chance(0.5) ? answers.front() : answers.back();
        if (!choice && !things.empty()) {
            if (Careful()) {
                if (!spare.empty()) choice = spare.front();
            } else {
                std::vector<std::string> any = things;
                any.emplace_back();
                choice = Pick(any);
            }
        }
        if (!choice && !members.empty()) choice = Pick(members);
        if (choice && !choice->empty()) {
            _game.Tap(*choice);
            Tell(day, name, choice->substr(choice->rfind('/') + 1));
        } else {
            Tell(day, name, "kept everything");
        }
        _game.Wait(0.3);
        if (!members.empty()) Equip(day);
    }

    /// Packs for whoever goes out: the careful player takes the first thing that the shelter can spare, but never the
    /// padlock of a shelter that is left empty, and the random one turns each slot any number of times. A slot opens
    /// once a member is chosen, and the others with a suitcase. An answer for "Packed" turns the first slot until it
    /// holds that thing.
    void Equip(int day) {
        const auto wanted = _setup.answers.find("Packed");
        const auto holds = [](const char* slot) {
            const Object* object = Scene::Find(slot);
            const SurvivalInventoryItem* widget = object ? object->Find<SurvivalInventoryItem>() : nullptr;
            return widget ? widget->ItemName() : std::string();
        };
        for (const char* slot : {"Slot1", "Slot2", "Slot3"}) {
            int taps = Careful() ? slot == std::string_view("Slot1") : std::uniform_int_distribution(0, 8)(_chance);
            if (wanted != _setup.answers.end()) taps = slot == std::string_view("Slot1") ? MOST_THINGS : 0;
            for (int tap = 0; tap < taps && _game.FindTarget(slot); ++tap) {
                if (wanted != _setup.answers.end() && holds(slot) == wanted->second) break;
                Press(day, slot);
                _game.Wait(0.3);
            }
        }
        if (Careful() && wanted == _setup.answers.end() && LeavesNobodyHome()) {
            // The lock keeps the shelter while nobody is in it; the next thing, or nothing, goes instead.
            for (int tap = 0; tap < MOST_THINGS && holds("Slot1") == "padlock" && _game.FindTarget("Slot1"); ++tap) {
                Press(day, "Slot1");
                _game.Wait(0.3);
            }
        }
        _packedOn = day;
        _shownInSlots = ThingsShownInTheSlots();
        std::string packed;
        for (const SurvivalInventoryItem* slot : Scene::FindAll<SurvivalInventoryItem>()) {
            if (!slot->ItemName().empty()) packed += " " + slot->ItemName();
        }
        if (!packed.empty()) Tell(day, "Packed", packed.substr(1));
    }

    /// Players with a mouse click where others touch: the slots are pressed by touch on even days, by mouse on odd
    /// ones.
    void Press(int day, const char* slot) {
        if (day % 2 == 0) {
            _game.Tap(slot);
        } else {
            _game.Click(slot);
        }
    }

    /// The things whose pictures the trip's slots show, in the slots' order, read from the pictures drawn.
    static std::vector<std::string> ThingsShownInTheSlots() {
        const SurvivalControl* shelter = SurvivalControl::Find();
        std::vector<std::string> shown;
        if (!shelter) return shown;
        for (const auto& slot : shelter->TheSurvivalGUI().InventoryItems()) {
            const zdSprite* picture = slot ? slot->GetObject().Find<zdSprite>() : nullptr;
            if (!picture) continue;
            for (const Ref<Item>& item : shelter->TheItemManager().Templates()) {
                if (item && item->IconName() == picture->SpriteName()) shown.push_back(item->SurvivalName());
            }
        }
        return shown;
    }

    /// The night after the packing, whoever went out carries what the slots showed, no more and no less.
    void ExpectTheExplorerToCarryWhatTheSlotsShowed(const SurvivalControl& shelter, int day) {
        const int packedOn = std::exchange(_packedOn, -1);
        const Character* explorer = shelter.TheEventManager().CurrentExpeditionChar();
        if (!explorer || !explorer->AwayOnExpedition()) return;
        if (explorer->Inventory() != _shownInSlots) {
            throw std::runtime_error(fmt::format("On day {} the slots showed [{}], and on day {} {} is out with [{}]",
                                                 packedOn, fmt::join(_shownInSlots, " "), day, explorer->Name(),
                                                 fmt::join(explorer->Inventory(), " ")));
        }
    }

    /// Each morning the room draws every thing that the family owns, and the broken form of one owned only broken.
    static void ExpectTheRoomToShowWhatIsOwned(const SurvivalControl& shelter, int day) {
        const GameSessionData& session = Session();
        const auto drawn = [](const std::string& name) {
            const Object* object = Scene::Find("Shelter/Scene/" + name);
            const zdControl* picture = object ? object->Find<zdControl>() : nullptr;
            return picture && picture->GetIsVisibleRaw();
        };
        for (const Ref<Item>& item : shelter.TheItemManager().Templates()) {
            const std::string& name = item->SurvivalName();
            if (name == Tags::ITEM_FOOD || name == Tags::ITEM_WATER) continue;
            const bool owned = session.GetAvailableItemCount(name) > 0;
            const bool broken = !owned && session.IsDamaged(name);
            const bool brokenDrawn = !item->SurvivalDmgName().empty() && drawn(item->SurvivalDmgName());
            if (drawn(name) != owned || (!item->SurvivalDmgName().empty() && brokenDrawn != broken)) {
                throw std::runtime_error(fmt::format(
                    "On day {} the family has {} {} (broken: {}), and the room draws it whole: {}, broken: {}", day,
                    session.GetAvailableItemCount(name), name, session.IsDamaged(name), drawn(name), brokenDrawn));
            }
        }
    }

    /// Whether the member chosen to go out is the only one at home.
    static bool LeavesNobodyHome() {
        const SurvivalControl* shelter = SurvivalControl::Find();
        return shelter && shelter->Headcount() <= 1;
    }

    /// The answer that the game's set-up asks for, when its control is on the page.
    std::optional<std::string> Directed(const std::string& event, const std::vector<std::string>& answers,
                                        const std::vector<std::string>& things,
                                        const std::vector<std::string>& members) const {
        const auto wanted = _setup.answers.find(event);
        if (wanted == _setup.answers.end()) return std::nullopt;
        if (wanted->second.empty()) return std::string();
        for (const std::string& path : answers) {
            if (EndsWith(path, wanted->second)) return path;
        }
        for (const std::string& path : things) {
            const EventItem* card = Scene::Find(path)->Find<EventItem>();
            if (card->ItemName() == wanted->second) return path;
        }
        for (const std::string& path : members) {
            if (EndsWith(path, wanted->second)) return path;
        }
        return std::nullopt;
    }

    Driver& _game;
    const JournalGame& _setup;
    std::mt19937 _chance;
    JournalGameResult _result;
    std::set<std::string> _events, _absences;
    std::string _lastPage;
    int _shotDay = 0;
    int _shotsOfDay = 0;
    int _rationedOn = -1, _plannedOn = -1, _decidedOn = -1;
    int _roomSeenOn = -1, _packedOn = -1;
    std::vector<std::string> _shownInSlots;
};

/// The shelter draws its chances from the calendar as well, so the seed sets the hour at which the game begins.
std::string StartOfGame(std::uint32_t seed) {
    return fmt::format("2026-06-01T{:02}:{:02}:{:02}", 1 + seed % 23, 1 + seed / 23 % 59, 1 + seed / 1357 % 59);
}

}  // namespace

std::string_view StyleName(PlayerStyle style) {
    return style == PlayerStyle::CAREFUL ? "careful" : "random";
}

JournalGameResult PlayJournalGame(const JournalGame& game) {
    Driver driver(GameOptions{.window = Driver::Offscreen(game.width, game.height),
                              .seed = game.seed,
                              .calendar = Clock::ParseLocal(StartOfGame(game.seed)),
                              .locale = game.locale});
    Service<Renderer>().SetDrawsFrames(!game.shots.empty());
    return Player(driver, game).Play();
}

std::vector<std::string> AllShelterEvents() {
    std::set<std::string> names;
    for (const char* folder : EVENT_FOLDERS) {
        for (const auto& record : Assets::LoadAll<SurvivalEvent>(folder, Sharing::Fresh)) {
            if (EventManager::ShouldEventBeRecorded(*record)) names.insert(record->Name());
        }
    }
    return {names.begin(), names.end()};
}

std::vector<std::string> AllShelterEndings() {
    std::set<std::string> endings{ALL_LOST};
    for (const char* folder : EVENT_FOLDERS) {
        for (const auto& record : Assets::LoadAll<SurvivalEvent>(folder, Sharing::Fresh)) {
            const bool absence = std::string_view(folder).ends_with("Absence");
            for (const SurvivalEvent::Effects* effects : {&record->SuccessEffects(), &record->FailEffects()}) {
                for (const EventEffect& effect : *effects) {
                    if (effect.Action() == EEventEffectAction::ACHIEVE_GOAL ||
                        (effect.Action() == EEventEffectAction::FAIL_GOAL && !absence)) {
                        endings.insert(EnumName(static_cast<EGameResolution>(effect.Value())));
                    } else if (effect.Action() == EEventEffectAction::FAIL_GOAL) {
                        endings.insert(record->Name());
                    }
                }
            }
        }
    }
    return {endings.begin(), endings.end()};
}

bool Reaches(const JournalGameResult& result, std::string_view aim) {
    return result.ending == aim || std::ranges::find(result.events, aim) != result.events.end();
}

JournalGameResult PlayDirectedGame(DirectedGame& directed) {
    JournalGameResult result;
    for (const std::uint32_t seed : directed.seeds) {
        directed.game.seed = seed;
        result = PlayJournalGame(directed.game);
        if (Reaches(result, directed.aim)) break;
    }
    return result;
}

std::vector<DirectedGame> DirectedGames() {
    // The other storylines are turned down, so that nothing else comes first.
    const std::map<std::string, std::string, std::less<>> onlyTheDoctor{
        {"RescueRadio", ""},          {"CatArrives", ""},           {"RebuildCall", "ButtonNo"},
        {"AgentsSurvey", "ButtonNo"}, {"DoctorArrives", "food"},    {"DoctorFrame", "radio"},
        {"DoctorFuel", "food"},       {"DoctorLaunch", "ButtonYes"}};
    // The rifle answers the army's signal and the raiders follow it home; at their assault nothing is held against
    // them.
    const std::map<std::string, std::string, std::less<>> raidersFollow{
        {"RescueRadio", "radio"},    {"ArmySignal", "rifle"},      {"InvasionAssault", ""}, {"RescueTime", "ButtonNo"},
        {"RebuildCall", "ButtonNo"}, {"AgentsSurvey", "ButtonNo"}, {"CatArrives", ""},      {"DoctorArrives", ""}};
    // The doctor's storyline is long: on easy, with stores to spare, the family lives to see it through.
    JournalGame rocket{.difficulty = EGameDifficulty::EASY, .answers = onlyTheDoctor};
    rocket.collected.insert(rocket.collected.end(), {"food", "food", "water", "water"});
    JournalGame raiders{.answers = raidersFollow};
    raiders.collected.push_back("rifle");
    // The handbook, taken along, finds what grows by the road.
    JournalGame hedgerow{.answers = {{"Packed", "handbook"}}};
    hedgerow.collected.push_back("handbook");
    // So does the rifle, which the toll bridge's keepers respect.
    JournalGame tollBridge{.answers = {{"Packed", "rifle"}}};
    tollBridge.collected.push_back("rifle");
    // Mother and daughter go without, and every comfort is turned down: their deaths and the gloom drive the son out of
    // his wits, and his father lives through the week and more that passes before the son's fit.
    const JournalGame madness{.fed = {"dad", "son"}, .refuses = true};
    // And the other way about: father and son go without, and the daughter's wits go while her mother holds on.
    const JournalGame daughtersMadness{.fed = {"mom", "daughter"}, .refuses = true};
    return {{"ROCKET", rocket, {6, 8, 20, 22}},
            {"RAIDERS", raiders, {1, 2, 5, 10}},
            {"FoundHedgerow", hedgerow, {16, 18, 23, 25}},
            {"FoundTollBridge", tollBridge, {8, 10, 16, 27}},
            {"CrazySabotageSon", madness, {1, 3, 7}},
            {"CrazySabotageDaughter", daughtersMadness, {5, 6, 7, 8, 9, 10}}};
}

std::vector<DirectedGame> ChallengeGames() {
    const auto challenge = [](std::string_view name) {
        return JournalGame{.setup = fmt::format("DLC/Setups/Challenge/Survival/{}", name)};
    };
    // The hungry eat and drink on every other day, and so last until the trips bring more.
    const auto sparing = [](JournalGame game) {
        game.rationEvery = 2;
        return game;
    };
    // Each is won on one seed of its list as the content stands; the others are there for when it changes.
    return {{"RECONSTRUCTION", challenge("Alone"), {288, 58, 225, 278, 294}},
            {"RECONSTRUCTION", challenge("Family"), {15, 16, 20, 35, 48, 77, 37, 62}},
            {"RECONSTRUCTION", sparing(challenge("Hungry")), {12, 20, 32, 22, 39, 44}},
            {"RECONSTRUCTION", challenge("Pests"), {28, 64, 30, 45, 60}},
            {"RECONSTRUCTION", challenge("Siege"), {16, 29, 23}},
            {"RECONSTRUCTION", challenge("Thirsty"), {16, 52, 54, 70, 151}}};
}
