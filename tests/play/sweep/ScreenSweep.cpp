#include "tests/play/sweep/ScreenSweep.h"

#include <algorithm>
#include <functional>
#include <set>

#include <fmt/core.h>

#include "data/items/Item.h"
#include "data/session/GameSessionData.h"
#include "data/setups/GameSetup.h"
#include "engine/content/Assets.h"
#include "engine/core/Clock.h"
#include "engine/font/Font.h"
#include "engine/model/ModelRenderer.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteSheet.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "scavenge/run/GameFlow.h"
#include "scavenge/run/Shelter.h"
#include "scavenge/tutorial/ScavengeTutorialDriver.h"
#include "tests/play/HousePlay.h"
#include "tests/play/JournalPlay.h"
#include "tests/play/sweep/DrawnTextFaults.h"
#include "tests/play/sweep/JapaneseLines.h"
#include "tests/scavenge/support/Houses.h"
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
    /// A challenge of a run, whose ending says whether it was met; none for a game with a shelter.
    const char* challenge = nullptr;
    bool gotDown = true;  // the parent who ran reached the shelter
    bool goalAchieved = false;
};

constexpr const char* RUN_CHALLENGE = "DLC/Setups/Challenge/Scavenge/Armed";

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
    {"challenge-met", EGameResolution::NONE, true, false, RUN_CHALLENGE, true, true},
    {"challenge-short", EGameResolution::NONE, true, false, RUN_CHALLENGE, true, false},
    {"challenge-late", EGameResolution::NONE, true, false, RUN_CHALLENGE, false, false},
};

/// The insides of the framed cards on the screen: each nine-slice picture within the frame drawn in the edges that do
/// not stretch, from the top left of the screen as texts are given.
std::vector<Driver::Target> FramedInsides() {
    std::vector<Driver::Target> insides;
    for (const UiImage* image : Scene::FindAll<UiImage>()) {
        const Sprite* sprite = image->IsLive() ? image->GetSprite() : nullptr;
        if (!sprite || sprite->border == SpriteBorder{} || image->KeepsAspect() || image->Alpha() == 0) continue;
        const std::optional<UiPlacement> placement = Canvas::PlacementOf(image->GetObject());
        if (!placement) continue;
        const Rect& area = placement->local;
        const Vec2 low(sprite->border.left, sprite->border.bottom);
        const Vec2 high(sprite->border.right, sprite->border.top);
        // Borders that do not fit shrink together, as the picture draws them.
        const Vec2 fit = glm::min(area.Size() / glm::max(low + high, 1.0f), 1.0f);
        // The frame is drawn about halfway into the edges.
        const Rect inside =
            placement->Around(Rect::Between(area.Min() + low * fit / 2.0f, area.Max() - high * fit / 2.0f));
        insides.push_back(
            {image->GetObject().Path(), {inside.x, Screen::Size().y - inside.Max().y, inside.width, inside.height}});
    }
    return insides;
}

/// What the run shows over the house, which must leave the family in sight; in the drill also its banner and the
/// radio's speech, wherever that speaks from.
constexpr const char* RUN_HUD[] = {"Run/Screen/Watch",
                                   "Run/Screen/Watch/SirenTag",
                                   "Run/Screen/Collect",
                                   "Run/Screen/Main/Restart",
                                   "Run/Screen/Main/Inventory",
                                   "Run/Screen/TutorialGUI/Goal",
                                   "Run/Screen/TutorialGUI/Goal/Count",
                                   "Run/Screen/TutorialGUI/Low/Voice/Back",
                                   "Run/Screen/TutorialGUI/Low/Voice/Wireless",
                                   "Run/Screen/TutorialGUI/High/Voice/Back",
                                   "Run/Screen/TutorialGUI/High/Voice/Wireless"};
/// The walking stick's base, at the bottom left where the thumb rests: the family must stand clear of it too.
constexpr const char* STICK = "Run/Screen/Main/Controls/Stick/Base";
/// The drill's banner and the radio's speech, which must lie over nothing else of the run's screen.
constexpr const char* DRILL_PANEL = "Run/Screen/TutorialGUI/";
/// Of a member's drawn box, before the member is said to stand under a piece of it or off the screen.
constexpr float UNDER_SHARE = 0.2f;

/// The box on the screen, from the top left, that the camera draws an object's models in; none for one behind it or
/// whose middle lies off the screen.
std::optional<Rect> SeenBox(const Object& object) {
    const Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;
    const Vec2 screen = Screen::Size();
    Vec2 low(INFINITY), high(-INFINITY);
    for (ModelRenderer* model : object.FindAllBelow<ModelRenderer>()) {
        const std::optional<Bounds> bounds = model->WorldBounds();
        if (bounds && !TakeInOnScreen(*camera, *bounds, low, high)) return std::nullopt;
    }
    if (low.x > high.x) return std::nullopt;
    const Rect box{low.x, screen.y - high.y, high.x - low.x, high.y - low.y};
    if (!Rect{0, 0, screen.x, screen.y}.Contains(box.Center())) return std::nullopt;
    return box;
}

/// The box on the screen, from the top left, that the camera draws each of the family in.
std::vector<Driver::Target> FamilyInSight() {
    std::vector<Driver::Target> people;
    for (const Item* item : Scene::FindAll<Item>()) {
        if (!item->IsCharacter() || !item->IsLive()) continue;
        if (const std::optional<Rect> box = SeenBox(item->GetObject()))
            people.push_back({item->GetObject().Path(), *box});
    }
    return people;
}

/// The hatch that the family make for, where it is in sight.
std::optional<Driver::Target> HatchInSight() {
    const Shelter* hatch = Scene::Find<Shelter>();
    const std::optional<Rect> box = hatch ? SeenBox(hatch->GetObject()) : std::nullopt;
    if (!box) return std::nullopt;
    return Driver::Target{hatch->GetObject().Path(), *box};
}

/// Where a piece of a canvas is drawn on the screen, from the top left; none for one that is not shown.
std::optional<Rect> ScreenBox(const Object* piece) {
    const std::optional<UiPlacement> placed =
        piece && piece->IsActiveInScene() ? Canvas::PlacementOf(*piece) : std::nullopt;
    if (!placed) return std::nullopt;
    const Rect box = placed->Around(placed->local);
    return Rect{box.x, Screen::Size().y - box.Max().y, box.width, box.height};
}

/// The pieces of the run's screen, from the top left.
std::vector<Driver::Target> RunHud() {
    std::vector<Driver::Target> pieces;
    for (const char* path : RUN_HUD) {
        if (const std::optional<Rect> box = ScreenBox(Scene::Find(path))) pieces.push_back({path, *box});
    }
    return pieces;
}

/// The pieces of the run's screen and the walking stick's base under the thumb.
std::vector<Driver::Target> RunHudAndStick() {
    std::vector<Driver::Target> pieces = RunHud();
    if (const std::optional<Rect> box = ScreenBox(Scene::Find(STICK))) pieces.push_back({STICK, *box});
    return pieces;
}

/// Lines of Japanese that end inside a word, mix two faces or set a number's sign apart from its figures. Every family
/// of type that the texts are set in falls back on the Japanese one alike, so a line is read in each, until one errs.
std::vector<std::string> JapaneseLineFaults(const std::vector<Driver::Text>& texts) {
    constexpr int SIZE = 40;  // a text scale of 1
    std::vector<std::string> faults = WordsCutAtLineEnds(texts);
    for (const char* family : {"Body", "Title", "Journal"}) {
        const std::shared_ptr<Font> font = Assets::Load<Font>(family);
        if (!font) continue;
        const auto faceOf = [&font](char32_t character) -> const void* { return font->FaceOf(character); };
        const auto inkOf = [&font](char32_t character) { return font->InkOf(character, SIZE); };
        std::vector<std::string> found = FacesMixedInJapaneseLines(texts, faceOf);
        // Only the Japanese face's figures are read so; the typewriter's stand on a fixed pitch in English, as it
        // should.
        const bool setInJapanese = font->FaceOf('0') == font->FaceOf(U'日');
        if (setInJapanese) {
            for (std::string& apart : FiguresSetApartInJapaneseLines(texts, inkOf, SIZE)) {
                found.push_back(std::move(apart));
            }
        }
        for (const std::string& fault : found) faults.push_back(fmt::format("{}, in {}", fault, family));
        if (!found.empty()) break;
    }
    return faults;
}

/// The arrow to the hatch while it is out of sight, and the walking stick that it must keep off.
constexpr const char* HATCH_POINTER = "Run/Screen/HatchPointer/Badge";
constexpr const char* HATCH_POINTER_TIP = "Run/Screen/HatchPointer/Badge/Tip";
constexpr const char* STICK_KNOB = "Run/Screen/Main/Controls/Stick/Base/Knob";  // out of the base while held
constexpr double TURN_SECONDS = 4;  // long enough for a whole turn of the parent, away from the hatch and back
constexpr double TURN_STEP_SECONDS = 0.1;
constexpr double WALK_AWAY_SECONDS = 4;  // from the hatch, far enough for it to lie well off the screen
constexpr double SIREN_SECONDS = 12;     // from the controls card's closing, through the preparation
constexpr double WAVE_SECONDS = 1.2;     // about one wave of the arms of one of the family
constexpr int WAVE_LOOKS = 4;

/// The things about the menu's garden, each of which shows up on some visits.
constexpr const char* GARDEN = "Menu/Decor";
/// The pages of the pamphlet that the loading screen shows, one at a time.
constexpr const char* LOADING_PAGES[] = {"Screen/Listen", "Screen/Gather", "Screen/Settle"};
/// The places in the shelter's room that answer a tap with a tip.
constexpr const char* ROOM_TAPS[] = {"TapDad",  "TapMom",   "TapDaughter",  "TapSon",  "TapDog",
                                     "TapSoup", "TapWater", "TapRadio",     "TapMap",  "TapFan",
                                     "TapLamp", "TapCards", "TapHarmonica", "TapGrime"};
/// The drill's stages in which the radio speaks, each with the ring that it sends the parent to, if any.
using Stage = ScavengeTutorialDriver::ETutorialStage;
struct DrillStage {
    Stage stage;
    const char* name;
    const char* ring = nullptr;
};
constexpr DrillStage DRILL_RINGS[] = {{Stage::MOVE1, "ring1", "MoveMarker1"},
                                      {Stage::MOVE2, "ring2", "MoveMarker2"},
                                      {Stage::EXPLORE, "ring3", "ExploreMarker"}};
constexpr double DRILL_STAGE_SECONDS = 90;  // the longest lines of a stage, read at the pace of Japanese

/// The two labels of the tip that a tap in the room brings up, its name over its words.
constexpr const char* ROOM_TIP = "Shelter/Tooltip";
constexpr double TIP_SECONDS = 0.4;        // for a tip to come up, well before it fades
constexpr double TIP_FADES_SECONDS = 3.0;  // after it came up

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
        Drill();
        Shelter();
        Questions();
        Conclusions();
        LoadingPages();
        return {_looks, std::move(_found)};
    }

private:
    /// Reads the screen as it stands and keeps a picture of it. With `within`, only the texts below that object are
    /// read: the rest lie under its veil, shaded and out of reach, and were read on their own screens.
    void Look(std::string_view where, std::string_view within = "") {
        const std::string name = fmt::format("{:03}-{}", ++_looks, where);
        const std::vector<Driver::Target> controls = _game.Targets();
        std::vector<Driver::Text> texts = _game.Texts();
        if (!within.empty())
            std::erase_if(texts, [&](const Driver::Text& text) { return !text.path.starts_with(within); });
        for (const std::string& fault : DrawnTextFaults(texts, controls, Screen::Size(), FramedInsides())) {
            _found.push_back(fmt::format("{}: {}", name, fault));
        }
        for (const std::string& fault : ControlsTooSmallToTap(controls, Screen::Size())) {
            _found.push_back(fmt::format("{}: {}", name, fault));
        }
        for (const std::string& fault : JapaneseLineFaults(_game.Texts())) {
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

    /// Each page of the pamphlet, as the loading screen may draw any of them.
    void LoadingPages() {
        _game.Load("loading");
        _game.Wait(1);
        for (const char* shown : LOADING_PAGES) {
            for (const char* page : LOADING_PAGES) {
                if (Object* object = Scene::Find(page, Search::IncludeInactive)) object->SetActive(page == shown);
            }
            _game.Wait(0.2);
            Look(fmt::format("loading/{}", std::string_view(shown).substr(std::string_view(shown).rfind('/') + 1)));
        }
    }

    /// The garden with all its things at once, none of which may stand against a button.
    void LookAtTheGarden() {
        const Object* garden = Scene::Find(GARDEN, Search::IncludeInactive);
        if (!garden) {
            _found.push_back(fmt::format("menu: there is no {}", GARDEN));
            return;
        }
        std::vector<Driver::Target> pictures;
        for (Object* thing : garden->Children()) {
            thing->SetActive(true);
            if (const std::optional<Rect> box = ScreenBox(thing)) pictures.push_back({thing->Path(), *box});
        }
        for (const std::string& fault : PicturesAgainstControls(pictures, _game.Targets(), Screen::Size())) {
            _found.push_back(fmt::format("menu/garden: {}", fault));
        }
        Look("menu/garden");
    }

    void Menus() {
        Look("menu");
        LookAtTheGarden();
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

    /// The questions asked before what cannot be undone: leaving, and a new game over the one that the shelter
    /// saved.
    void Questions() {
        if (FromMenu({"ExitGame"})) {
            Look("leave", "Menu/LeaveQuestion/");
            Tap("LeaveQuestion/No", "leave");
        }
        // A morning in the shelter saves a game to write over; the week and more above ends in the family's deaths.
        _game.Load("main_menu");
        RunCommands(_game, IntoTheShelter());
        PlayDayInTheJournal(_game);
        if (FromMenu({"NewGame", "ModeClassic", "ModeFull", "StartGame"})) {
            Look("replace-saved-game", "Menu/NewGameQuestion/");
            Tap("NewGameQuestion/No", "replace-saved-game");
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

    /// The run's screen must not hide one of the family in sight, who stand about the parent at the start, nor the
    /// camera cut them at the screen's edge.
    void LookAtTheFamily(std::string_view where) {
        for (std::string& fault : FamilyFaults(where)) _found.push_back(std::move(fault));
    }

    static std::vector<std::string> FamilyFaults(std::string_view where) {
        std::vector<std::string> faults;
        const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
        for (const Driver::Target& member : FamilyInSight()) {
            const float area = member.rect.width * member.rect.height;
            if (area - SharedArea(member.rect, screen) > UNDER_SHARE * area) {
                faults.push_back(fmt::format("{}: {} stands half off the screen", where, member.path));
            }
            for (const Driver::Target& piece : RunHudAndStick()) {
                if (SharedArea(member.rect, piece.rect) > UNDER_SHARE * area) {
                    faults.push_back(fmt::format("{}: {} stands under {}", where, member.path, piece.path));
                }
            }
        }
        return faults;
    }

    /// Pauses, reads the pause menu and carries on.
    void LookPaused(std::string_view where) {
        _game.PressKey(Key::Escape);
        _game.Wait(PANEL_SECONDS);
        Look(where);
        _game.PressKey(Key::Escape);
        _game.Wait(PANEL_SECONDS);
    }

    /// The hatch in sight must not stand under the run's screen either, unless its pointer shows where it lies.
    void LookAtTheHatch(std::string_view where) {
        const std::optional<Driver::Target> hatch = HatchInSight();
        if (!hatch || ScreenBox(Scene::Find(HATCH_POINTER))) return;
        const float area = hatch->rect.width * hatch->rect.height;
        for (const Driver::Target& piece : RunHud()) {
            if (SharedArea(hatch->rect, piece.rect) > UNDER_SHARE * area) {
                _found.push_back(fmt::format("{}: {} stands under {}", where, hatch->path, piece.path));
            }
        }
    }

    /// With the hatch behind the parent, its pointer stands at the screen's edge, clear of the run's screen and of
    /// the walking stick.
    void LookAtTheHatchPointer() {
        // The hatch lies to the left of the parent at the start: turning right puts it behind.
        RunCommand(_game, "key D down");
        for (double turned = 0; turned < TURN_SECONDS && !ScreenBox(Scene::Find(HATCH_POINTER));
             turned += TURN_STEP_SECONDS) {
            _game.Wait(TURN_STEP_SECONDS);
        }
        RunCommand(_game, "key D up");
        _game.Wait(PANEL_SECONDS);
        Look("house/hatch-behind");
        if (!ScreenBox(Scene::Find(HATCH_POINTER))) {
            _found.push_back("house/hatch-behind: the hatch is out of sight, and nothing points to it");
            return;
        }
        // Then away from it, with the stick held forward, and round on the spot, the pointer looked at all the
        // while.
        std::set<std::string> seen;
        const auto lookAtThePointer = [&](const char* keys, double seconds) {
            RunCommand(_game, fmt::format("key {} down", keys));
            for (double held = 0; held < seconds; held += TURN_STEP_SECONDS) {
                _game.Wait(TURN_STEP_SECONDS);
                for (const std::string& fault : PointerFaults()) {
                    if (seen.insert(fault).second) _found.push_back("house/hatch-behind: " + fault);
                }
            }
            RunCommand(_game, fmt::format("key {} up", keys));
        };
        lookAtThePointer("W", WALK_AWAY_SECONDS);
        lookAtThePointer("D", TURN_SECONDS);
    }

    /// The hatch's pointer, its badge and the point of its tip, where it shows, lying over a piece of the run's
    /// screen or the walking stick.
    static std::vector<std::string> PointerFaults() {
        std::vector<Driver::Target> pieces = RunHudAndStick();
        if (const std::optional<Rect> box = ScreenBox(Scene::Find(STICK_KNOB))) pieces.push_back({STICK_KNOB, *box});
        std::vector<std::string> faults;
        const std::pair<const char*, std::optional<Rect>> parts[] = {
            {HATCH_POINTER, ScreenBox(Scene::Find(HATCH_POINTER))}, {HATCH_POINTER_TIP, PointOfTheTip()}};
        for (const auto& [part, drawn] : parts) {
            for (const Driver::Target& piece : pieces) {
                if (drawn && SharedArea(*drawn, piece.rect) > 0) {
                    faults.push_back(fmt::format("{} lies over {}", part, piece.path));
                }
            }
        }
        return faults;
    }

    /// Where the point of the pointer's tip is drawn, from the top left: the little triangle at the rim of its
    /// picture, which turns with the tip towards the hatch.
    static std::optional<Rect> PointOfTheTip() {
        const Object* tip = Scene::Find(HATCH_POINTER_TIP);
        const std::optional<UiPlacement> placed =
            tip && tip->IsActiveInScene() ? Canvas::PlacementOf(*tip) : std::nullopt;
        if (!placed) return std::nullopt;
        // As the picture draws it: 24 either side of its middle, from 58 to 96 above it, of 200.
        const Rect& whole = placed->local;
        const Rect point{whole.Center().x - 0.12f * whole.width, whole.Center().y + 0.29f * whole.height,
                         0.24f * whole.width, 0.19f * whole.height};
        const Rect box = placed->Around(point);
        return Rect{box.x, Screen::Size().y - box.Max().y, box.width, box.height};
    }

    static Stage DrillStageNow() {
        const auto* voice = Scene::Find<ScavengeTutorialDriver>();
        return voice ? voice->CurrentStage() : Stage::NONE;
    }

    /// The radio's speech in the drill lies over no other piece of the run's screen nor the walking stick.
    void LookAtTheSpeech(std::string_view where) {
        const std::vector<Driver::Target> pieces = RunHudAndStick();
        for (const Driver::Target& speech : pieces) {
            if (!speech.path.starts_with(DRILL_PANEL) || speech.path.find("/Voice/") == std::string::npos) continue;
            for (const Driver::Target& piece : pieces) {
                if (piece.path.starts_with(speech.path.substr(0, speech.path.rfind('/')))) continue;
                if (SharedArea(speech.rect, piece.rect) > 0) {
                    _found.push_back(fmt::format("{}: {} lies over {}", where, speech.path, piece.path));
                }
            }
        }
    }

    /// Waits until the drill is at the stage and the radio speaks there, and reads the screen once its speech has
    /// slid in; false when the drill never gets there.
    bool HearTheRadio(Stage stage, std::string_view name) {
        const std::string where = fmt::format("drill/{}", name);
        const bool speaks = _game.WaitFor(
            [stage] {
                const GameFlow* flow = Scene::Find<GameFlow>();
                return DrillStageNow() == stage && flow && !flow->GmanText().empty();
            },
            DRILL_STAGE_SECONDS);
        if (!speaks) {
            _found.push_back(fmt::format("{}: the drill never gets here", where));
            return false;
        }
        _game.Wait(PANEL_SECONDS);
        Look(where);
        LookAtTheFamily(where);
        LookAtTheHatch(where);
        LookAtTheSpeech(where);
        return true;
    }

    /// Takes a thing that the voice asks for once the parent may move again.
    bool FetchInTheDrill(Steering& steering, std::string_view thing) {
        const bool free = _game.WaitFor([] { return Parent() && !Parent()->Find<PlayerMovement>()->IsBlocked(); },
                                        DRILL_STAGE_SECONDS);
        if (free && Fetch(_game, steering, thing)) return true;
        _found.push_back(fmt::format("drill: the parent cannot take the {}", thing));
        return false;
    }

    /// The drill, stage by stage, as far as the practice against the watch: the radio speaks from the foot of the
    /// screen and then, once the parent carries things, from higher up, where it may cover neither the son, nor the
    /// hatch and its arrow, nor the banner.
    void Drill() {
        RunCommand(_game, R"(set GameSessionData.Setup "Setups/Tutorial/Tutorial")");
        _game.Load("tutorial");
        if (!Tap("Hands/Panel/Ok", "drill")) return;
        for (const auto& [stage, name, ring] : DRILL_RINGS) {
            if (!HearTheRadio(stage, name)) return;
            // Straight into the ring, which a test of the drill of its own finds by sight.
            Parent()->GetTransform().SetPosition(Scene::Find(ring)->GetTransform().Position());
        }
        Steering steering{[this] { _game.Frames(1); }, &Parent};
        using House = TutorialHouse;
        if (!HearTheRadio(Stage::GRAB_SON, "son") || !FetchInTheDrill(steering, "son")) return;
        if (!HearTheRadio(Stage::GRAB_FOOD, "soup") || !FetchInTheDrill(steering, "tutorial_soup")) return;
        if (!HearTheRadio(Stage::GRAB_WATER, "water") || !FetchInTheDrill(steering, "tutorial_water")) return;
        if (!HearTheRadio(Stage::DROP, "hatch")) return;
        if (!Unload(_game, steering, {House::HALL_DOOR_EAST, House::HALL_DOOR_WEST}, House::BEFORE_HATCH,
                    House::HATCH)) {
            _found.push_back("drill: the hatch takes nothing");
            return;
        }
        if (!HearTheRadio(Stage::SPECIALS, "radio")) return;
        for (const Vec3& doorway :
             {House::HALL_DOOR_WEST, House::HALL_DOOR_EAST, House::KITCHEN_DOOR_WEST, House::KITCHEN_DOOR_EAST}) {
            steering.WalkTo(doorway);
        }
        if (!FetchInTheDrill(steering, "radio") || !HearTheRadio(Stage::TIMED_SCAVENGE, "practice")) return;
        if (!_game.WaitFor([] { return Scene::Find<GameFlow>()->GameRunning(); }, DRILL_STAGE_SECONDS)) {
            _found.push_back("drill/practice: the watch never starts");
            return;
        }
        _game.Wait(PANEL_SECONDS);
        Look("drill/practice-running");
        LookAtTheFamily("drill/practice-running");
        LookAtTheHatch("drill/practice-running");
    }

    /// The explanation of the controls covers the house, stick and watch and all, until it is closed; it shows
    /// before the first run of a kind.
    void CloseTheControlsCard(const std::function<void()>& look = {}) {
        _game.Wait(3);
        if (!_game.FindTarget("Hands/Panel/Ok")) return;
        if (look) look();
        _game.Tap("Hands/Panel/Ok");
        _game.Wait(PANEL_SECONDS);
    }

    /// Every place where a house may put one of the family, with that one put there as the run begins: nobody may
    /// stand under the run's screen or half off the screen's edge, whichever places the run draws.
    void LookAtEveryPlaceOfTheFamily(const char* house) {
        auto setup = std::make_shared<GameSetup>(*Assets::Load<GameSetup>("Setups/Full/Full"));
        SLevelData level = setup->LevelData();
        level.SetFlowData(false);  // the house puts nobody anywhere: the sweep puts each in turn
        setup->SetLevelData(level);
        GameSessionData::Instance()->SetSetup(setup);
        _game.Load(house);
        std::vector<SpawnPlace> places = SpawnPlaces();
        std::erase_if(places, [](const SpawnPlace& place) {
            const Item* item = place.thing->Find<Item>();
            return !item || !item->IsCharacter();
        });
        if (places.empty()) _found.push_back(fmt::format("{}: the house has no place for the family", house));
        CloseTheControlsCard();
        // Once the siren sounds they wave for help, arms and all: looked at through a wave.
        if (!_game.WaitFor([] { return Scene::Find<GameFlow>()->GameRunning(); }, SIREN_SECONDS)) {
            _found.push_back(fmt::format("{}: the siren never sounds", house));
            return;
        }
        for (const SpawnPlace& place : places) {
            const Ref<Object> member = &place.thing->Copy(place.at, place.turn);
            std::set<std::string> seen;
            for (int look = 0; look < WAVE_LOOKS; ++look) {
                _game.Wait(WAVE_SECONDS / WAVE_LOOKS);
                for (const std::string& fault : FamilyFaults(fmt::format("{}/run, {}", house, place.point))) {
                    if (seen.insert(fault).second) _found.push_back(fault);
                }
            }
            if (member) member->Destroy();
            _game.Frames(1);
        }
    }

    void House() {
        RunCommand(_game, R"(set GameSessionData.Setup "Setups/Full/Full")");
        _game.Load("house_1");
        CloseTheControlsCard([this] { Look("house/controls"); });
        Look("house/preparation");
        LookAtTheFamily("house/preparation");
        LookAtTheHatch("house/preparation");
        _game.Wait(8);
        Look("house/run");
        LookAtTheFamily("house/run");
        LookAtTheHatch("house/run");
        LookPaused("house/pause");
        LookAtTheHatchPointer();
        for (const char* house : {"house_1", "house_2", "house_3"}) LookAtEveryPlaceOfTheFamily(house);
    }

    /// Each place in the room that tells of itself, tapped while the journal lies aside, with the tip that it
    /// shows.
    void LookAtTheRoomsTips() {
        if (!_game.FindTarget("JournalOpen")) {
            _found.push_back("shelter: the journal does not lie aside, and nothing in the room can be tapped");
            return;
        }
        for (const char* place : ROOM_TAPS) {
            if (!_game.FindTarget(place)) continue;
            _game.Tap(place);
            _game.Wait(TIP_SECONDS);
            const std::string where = fmt::format("shelter/{}", place);
            Look(where);
            std::vector<Driver::Text> tip = _game.Texts();
            std::erase_if(tip, [](const Driver::Text& text) { return !text.path.starts_with(ROOM_TIP); });
            for (const std::string& fault : TextsUnderControlsOfAnotherScreen(tip, _game.Targets(), Screen::Size())) {
                _found.push_back(fmt::format("{}: {}", where, fault));
            }
        }
        _game.Wait(TIP_SECONDS + TIP_FADES_SECONDS);
    }

    /// Every page of many days, the pause menu over the room, and the last pages.
    void Shelter() {
        _game.Load("main_menu");
        RunCommands(_game, IntoTheShelter());
        Look("shelter");
        LookAtTheRoomsTips();
        const GameSessionData& session = *GameSessionData::Instance();
        for (int played = 0; played < JOURNAL_DAYS && Scene::Name() == "level_survival"; ++played) {
            const std::string day = fmt::format("day{:02}", session.DaysSurvived());
            int page = 0;
            PlayDayInTheJournal(_game, [&] { Look(fmt::format("{}/page{}", day, page++)); });
        }
        if (Scene::Name() != "level_survival") return;
        LookPaused("shelter/pause");
    }

    /// After the days in the shelter, with figures that need formatting.
    void Conclusions() {
        GameSessionData& session = *GameSessionData::Instance();
        for (const auto& [name, resolution, parentAlive, away, challenge, gotDown, goalAchieved] : ENDINGS) {
            if (challenge) {
                session.SetSetup(Assets::Load<GameSetup>(challenge));
                session.SetGotToBunker(gotDown);
            }
            ConclusionData& figures = session.Conclusion();
            figures.SetDaysSurvived(19);
            figures.SetFoodConsumed(4.75f);
            figures.SetWaterConsumed(12.5f);
            figures.SetExpeditionCount(3);
            figures.SetSuccessfulExpeditions(2);
            figures.SetItemsBroughtBack(7);
            session.FillConclusionData(parentAlive, false, goalAchieved, away, resolution, 2);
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
