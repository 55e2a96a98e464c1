// A survival game from the menu to the conclusion, played on the journal's pages by taps, flicks and a pinch alone.
#include <gmock/gmock.h>

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "data/items/Item.h"
#include "data/options/Settings.h"
#include "data/profile/Profile.h"
#include "data/session/GameSessionData.h"
#include "data/sound/AudioEntry.h"
#include "data/sound/SoundManager.h"
#include "data/text/Localization.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "kit/controls/zdLabel.h"
#include "kit/core/zdControl.h"
#include "kit/text/sprites/zdSprite.h"
#include "shelter/control/SurvivalControl.h"
#include "shelter/events/EventManager.h"
#include "shelter/events/SurvivalEvent.h"
#include "shelter/family/Character.h"
#include "shelter/family/CharacterManager.h"
#include "shelter/family/ItemManager.h"
#include "shelter/family/RationManager.h"
#include "shelter/journal/SurvivalGUI.h"
#include "shelter/journal/widgets/DecisionCharacter.h"
#include "shelter/journal/widgets/EventItem.h"
#include "shelter/journal/widgets/SurvivalInventoryItem.h"
#include "tests/play/JournalPlay.h"
#include "tests/support/Pixels.h"
#include "tests/support/TempFolder.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Driver.h"

using namespace engine;
using State = SurvivalControl::ESurvivalState;

namespace {

// Both prefixes are paths below the journal's page and end in a slash, so a member's or a slot's
// name is simply appended. The same string then serves FindTarget, Tap and Widget.
constexpr char EXPLORERS[] = "EventPage/Explorers/CharacterPanel/";
constexpr char SLOTS[] = "EventPage/Explorers/InventoryPanel/";
// The order matters: RationRow and Equip go through it from the front and settle for the first who
// will do, so Dad is preferred to Mom. The capitals are those of the object paths; the characters
// themselves are looked up as "dad" or "mom".
constexpr std::initializer_list<const char*> MEMBERS = {"Dad", "Mom", "Daughter", "Son"};
/// The first days' rations come from the ration buttons; after that nobody eats, so that the game comes to its end.
constexpr int LAST_RATION_DAY = 14;

/// Turned down, so that somebody falls ill and needs the first aid kit.
constexpr const char* ASH = "AshDrift";

class ShelterByTouch : public testing::Test {
protected:
    // Plays in the fixture's own folder at 1280 by 720, the screen that the fixed points in Flick
    // and Pinch are measured on. Tests that launch several games in a row use the static overload
    // and hand in a fresh folder each time.
    std::unique_ptr<Driver> Launch(std::uint32_t seed = 1) { return Launch(data.Path(), {1280, 720}, "en", seed); }
    static std::unique_ptr<Driver> Launch(const std::filesystem::path& folder, Vec2 screen, const char* locale = "en",
                                          std::uint32_t seed = 1) {
        // Seed, calendar and locale are all given, so that a run does not depend on the day or the
        // machine's language. The choice of seed is part of a test: the long game asks for 4
        // because of what happens in it.
        auto game = std::make_unique<Driver>(
            GameOptions{.window = Driver::Offscreen(static_cast<int>(screen.x), static_cast<int>(screen.y)),
                        .dataFolder = folder,
                        .seed = seed,
                        .calendar = Clock::ParseLocal("2026-06-01T10:20:30"),
                        .locale = locale});
        // The tests mostly read targets, texts and widgets, which need no picture. The one that
        // compares pixels asks for its pictures itself through CaptureScreen.
        Service<Renderer>().SetDrawsFrames(false);
        return game;
    }

    /// From the menu to the shelter: a survival game on easy.
    static void StartSurvival(Driver& game) {
        game.Until("main_menu", 40);
        game.Wait(1.5);
        // The buttons follow the menu's own order, each one leading to the next, and one step down
        // in the difficulty choice gives easy. The pause after each tap lets the next screen come
        // in before its button is sought.
        for (const char* button : {"NewGame", "ModeClassic", "ModeSurvival", "DifficultyChoice/Down", "StartGame"}) {
            game.TapWhenReady(button);
            game.Wait(0.6);
        }
    }

    // These accessors look their object up afresh at each call, so nothing is held over a change
    // of scene. They dereference without a check: Shelter() and the two built on it may be called
    // only while the shelter's scene is loaded.
    static GameSessionData& Session() { return *GameSessionData::Instance(); }
    static SurvivalControl& Shelter() { return *Scene::Find<SurvivalControl>(); }
    static EventManager& Events() { return Shelter().TheEventManager(); }
    static RationManager& Rations() { return Shelter().TheRationManager(); }
    static float JournalScale() { return Scene::Find("Shelter/Journal/Page")->GetTransform().LocalScale().x; }

    // Null when there is no object at the path and also when the object has no T, so callers that
    // cannot be sure of the page assert on the pointer first.
    template <typename T>
    static T* Widget(std::string_view path) {
        Object* object = Scene::Find(std::string("Shelter/Journal/Page/") + std::string(path));
        return object ? object->Find<T>() : nullptr;
    }

    // False for a picture that is hidden, for an object without a control and for a name that is
    // not in the room at all. An expected false therefore says nothing about the name being right.
    static bool Shown(std::string_view path) {
        const Object* object = Scene::Find(fmt::format("Shelter/Scene/{}", path));
        const zdControl* control = object ? object->Find<zdControl>() : nullptr;
        return control && control->IsVisible();
    }

    /// Each morning the room shows what the family has, what is broken, and how each member is.
    static void ExpectTheRoomToFollowTheGame() {
        const int day = Session().DaysSurvived();
        for (const Ref<Item>& item : Shelter().TheItemManager().Templates()) {
            const std::string& name = item->SurvivalName();
            // Soup and water have no single picture under their own name. They are drawn as rows
            // of cans and bottles and are checked by stem further down.
            if (name == "food" || name == "water") continue;
            const bool owned = Session().IsAvailable(name, false);
            EXPECT_EQ(Shown(name), owned) << name << " on day " << day;
            if (!item->SurvivalDmgName().empty()) {
                // The damaged picture stands in for the whole one, so at most one of the two may
                // show: a thing that is owned again must not be drawn broken as well.
                EXPECT_EQ(Shown(item->SurvivalDmgName()), !owned && Session().GetDamagedItem(name))
                    << item->SurvivalDmgName() << " on day " << day;
            }
        }
        // Soup and water show down to the last helping, in an open can and an open bottle.
        const auto anyShown = [](std::string_view stem) {
            // Joined to the stem these give names such as can3, can_open or bottle_group. One
            // visible picture is enough, since the check is about having some or none and not
            // about how many are drawn.
            for (const char* place : {"1", "2", "3", "4", "5", "6", "7", "8", "_open", "_group"}) {
                if (Shown(fmt::format("{}{}", stem, place))) return true;
            }
            return false;
        };
        EXPECT_EQ(anyShown("can"), Rations().Food() > 0) << Rations().Food() << " on day " << day;
        EXPECT_EQ(anyShown("bottle"), Rations().Water() > 0) << Rations().Water() << " on day " << day;
        for (const Character* member : Shelter().TheCharacterManager().GetCharacters(false)) {
            const std::string& name = member->Name();
            const Object* figure = Scene::Find(fmt::format("Shelter/Scene/{}", name));
            // A fatal assertion in a helper leaves the helper alone, not the test that called it.
            // Here it keeps the lines below from dereferencing a missing figure.
            ASSERT_TRUE(figure);
            // The figure's own control is among those found, so it is left out: a member counts as
            // drawn when at least one part below the figure is visible.
            const bool drawn = std::ranges::any_of(figure->FindAllBelow<zdControl>(), [figure](const zdControl* part) {
                return &part->GetObject() != figure && part->IsVisible();
            });
            const bool home = !member->AwayOnExpedition() && !member->Gone();
            EXPECT_EQ(drawn, home) << name << " on day " << day;
            // The order of the two early exits matters. Somebody away or gone has no parts to look
            // at, and for the dead the pictures of sickness and injury are not compared, whatever
            // flags the character still carries.
            if (!home) continue;
            EXPECT_EQ(Shown(name + "/Dead"), member->Dead()) << name << " on day " << day;
            if (member->Dead()) continue;
            EXPECT_EQ(Shown(name + "/Sick"), member->Sick()) << name << " on day " << day;
            EXPECT_EQ(Shown(name + "/Hurt"), member->Hurt()) << name << " on day " << day;
        }
    }

    /// Every button of the open page can be tapped on its own, and lies on the screen.
    static void ExpectSeparateButtons(const Driver& game, std::string_view page, Vec2 screen = {1280, 720}) {
        std::vector<Driver::Target> buttons;
        for (const Driver::Target& target : game.Targets()) {
            // The filter keeps to the page's own buttons. Places in the room and the button that
            // opens the journal lie elsewhere in the tree and may well be covered by the page.
            if (target.path.find("Journal/Page/") != std::string::npos) buttons.push_back(target);
        }
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            const Rect& a = buttons[i].rect;
            EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.x + a.width <= screen.x && a.y + a.height <= screen.y)
                << buttons[i].path << " off the screen on " << page;
            // Starting at i + 1 compares each pair once and no button with itself.
            for (std::size_t j = i + 1; j < buttons.size(); ++j) {
                const Rect& b = buttons[j].rect;
                // Two rectangles are apart when a gap, even of zero width, separates them along
                // one axis. A button from x 100 that is 50 wide and another from x 150 pass,
                // because 150 <= 150; with the second at 149 they overlap unless they are apart
                // vertically.
                const bool apart =
                    a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
                EXPECT_TRUE(apart) << buttons[i].path << " overlaps " << buttons[j].path << " on " << page;
            }
        }
    }

    /// What the open page shows: its state and its texts.
    static std::string Page(const Driver& game) {
        // The state's name followed by every text on the page, joined by bars, makes a
        // fingerprint. Two pages of the same state differ by their texts, so comparing two of
        // these strings tells whether a page was turned.
        std::string page = EnumName(Shelter().State());
        for (const Driver::Text& text : game.Texts()) {
            if (text.path.find("Journal/Page/") != std::string::npos) page += "|" + text.text;
        }
        return page;
    }

    void TapAndSettle(Driver& game, std::string_view name) {
        game.Tap(name);
        game.Wait(0.4);
    }

    /// A quick stroke across the page, which turns it: to the left for the next page, to the right for the last.
    static void Flick(Driver& game, bool forward) {
        // The stroke is centred on this point. Forward, the finger goes down at x 640 + 150 = 790
        // and lifts at 490; backward it runs from 490 to 790. The height stays at 400 throughout,
        // so the stroke is purely sideways.
        const Vec2 middle{640, 400};
        const Vec2 reach{forward ? -300.0f : 300.0f, 0};
        game.Down(0, middle - reach * 0.5f);
        game.Frames();
        for (int i = 1; i <= 5; ++i) {
            // Five moves of 60 pixels with frames run after each, so the game sees a finger
            // travelling and not a jump. The divisor is a float because i / 5 in integers would
            // stay 0 until the last step.
            game.Move(0, middle - reach * 0.5f + reach * (i / 5.0f));
            game.Frames();
        }
        game.Up(0);
        game.Wait(1);
    }

    /// Two fingers on the page drawing apart, or together.
    static void Pinch(Driver& game, bool apart) {
        const Vec2 middle{640, 360};
        // Each finger's distance from the middle changes by 12 pixels in each of 12 steps, 144 in
        // all. Apart it goes from 40 to 184 and together from 184 to 40, so the two pinches mirror
        // each other, and at the widest the fingers are at y 176 and 544, well on a 720 high
        // screen.
        const float from = apart ? 40 : 184;
        const float step = apart ? 12 : -12;
        game.Down(0, middle - Vec2{0, from});
        game.Down(1, middle + Vec2{0, from});
        game.Frames(2);
        for (int i = 1; i <= 12; ++i) {
            // Both fingers are moved before frames are run, which keeps them level about the
            // middle. Moving one a frame ahead of the other would shift their midpoint as well.
            game.Move(0, middle - Vec2{0, from + step * i});
            game.Move(1, middle + Vec2{0, from + step * i});
            game.Frames();
        }
        game.Up(0);
        game.Up(1);
        game.Wait(0.5);
    }

    /// The first member's row on the ration page whose buttons can be tapped.
    static std::optional<std::string> RationRow(const Driver& game, std::string_view button) {
        // A button that cannot be tapped is no target, so members without a usable row are passed
        // over. The path is returned instead of the target because it is tapped by name
        // afterwards.
        for (const char* member : MEMBERS) {
            const std::string path = fmt::format("Rations/Panel/{}Row/{}", member, button);
            if (game.FindTarget(path)) return path;
        }
        return std::nullopt;
    }

    // Called each time the loop stands on the ration page. The first visit uses the buttons of one
    // row; later ones feed all on even days and water all on odd days up to LAST_RATION_DAY, after
    // which no rations are handed out. The kit is looked for on every visit until somebody has it.
    void Ration(Driver& game, int day) {
        if (!rationedByRow) {
            // A member's own soup and water, one button each.
            const std::optional<std::string> food = RationRow(game, "Food");
            const std::optional<std::string> water = RationRow(game, "Water");
            ASSERT_TRUE(food && water);
            // The figure includes tonight's plan, so it falls as soon as the button is tapped and
            // the check need not wait for the night. It must be read before the tap.
            const float stock = Rations().FoodWithConsumption();
            TapAndSettle(game, *food);
            EXPECT_LT(Rations().FoodWithConsumption(), stock);
            const float drink = Rations().WaterWithConsumption();
            TapAndSettle(game, *water);
            EXPECT_LT(Rations().WaterWithConsumption(), drink);
            rationedByRow = true;
        } else if (day <= LAST_RATION_DAY) {
            const bool soup = day % 2 == 0;
            const float before = soup ? Rations().FoodWithConsumption() : Rations().WaterWithConsumption();
            TapAndSettle(game, soup ? "FeedAll" : "WaterAll");
            const float after = soup ? Rations().FoodWithConsumption() : Rations().WaterWithConsumption();
            // Counted only when the tap really lowered the figure. Some days may have nothing to
            // hand out, so a single visit proves nothing; the test asks at the end that each
            // button worked at least once.
            if (after < before) ++(soup ? fedAll : wateredAll);
        }
        // The kit's button stands by whoever is ill or hurt, also when the shelter has no kit left to give.
        if (!patient && Session().GetAvailableItemCount("firstaid") > 0) {
            if (const std::optional<std::string> kit = RationRow(game, "Medkit")) {
                TapAndSettle(game, *kit);
                // Who receives the kit is taken from the ration manager and not from the row
                // tapped. While this stays null the search goes on, and once it is set no second
                // kit is given.
                patient = Rations().MedkitTarget();
                ASSERT_TRUE(patient) << "the kit is promised to the member of the row";
                EXPECT_TRUE(patient->Sick() || patient->Hurt() || patient->Health() < 100);
                // The promise does not take the kit off the shelf yet, so this is the count before
                // the night. With 2 here the main loop expects 1 on a later day, and then sets the
                // field to 0 so that the check runs once.
                kitsBefore = Session().GetAvailableItemCount("firstaid");
                kitDay = day;
            }
        }
    }

    void PlanExpedition(Driver& game) {
        // One trip is enough. After it has been planned the page is simply turned, and on days
        // when the page offers no button nothing is tapped.
        if (planned || !game.FindTarget("Expedition/Plan/Confirm")) return;
        TapAndSettle(game, "Expedition/Plan/Confirm");
        planned = Events().IsExpeditionPlanned();
        EXPECT_TRUE(planned);
    }

    /// Chooses who goes, and packs the suitcase in the first slot and the next thing in the second.
    void Equip(Driver& game) {
        // Being tappable does not mean being able to go, so after each tap the widget is asked
        // whether the member was chosen. The first who was becomes the explorer; if nobody was,
        // the assertion below the loop ends the equipping.
        for (const char* member : MEMBERS) {
            const std::string portrait = std::string(EXPLORERS) + member;
            if (!game.FindTarget(portrait)) continue;
            TapAndSettle(game, portrait);
            if (Widget<DecisionCharacter>(portrait)->IsChosen()) {
                explorer = Widget<DecisionCharacter>(portrait)->DecisionChar();
                break;
            }
        }
        ASSERT_TRUE(explorer) << "somebody can go out";
        auto* first = Widget<SurvivalInventoryItem>(std::string(SLOTS) + "Slot1");
        auto* second = Widget<SurvivalInventoryItem>(std::string(SLOTS) + "Slot2");
        ASSERT_TRUE(first && second);
        // Each tap moves the slot on by one thing, so the suitcase is reached by tapping until it
        // shows. The limit of 20 ends the search when it is not on offer, and the assertion after
        // the loop then reports that.
        for (int tap = 0; tap < 20 && first->ItemName() != "suitcase"; ++tap) {
            TapAndSettle(game, std::string(SLOTS) + "Slot1");
        }
        ASSERT_EQ(first->ItemName(), "suitcase");
        EXPECT_EQ(first->Icon(), "icon_suitcase") << "the slot shows what it holds";
        // The second slot opens through the suitcase, so it has to come after the first. One tap
        // takes whatever stands next in the list; the name is kept because the main loop looks for
        // it in the explorer's inventory the day after.
        TapAndSettle(game, std::string(SLOTS) + "Slot2");
        packed = second->ItemName();
        EXPECT_FALSE(packed.empty()) << "the suitcase opens the other slots";
        EXPECT_NE(second->Icon(), "icon_hand");
    }

    // One call gives at most one answer. The trip's page is tried first, then a yes or no
    // question, then a choice among things; a page that offers none of these is left as it is for
    // the loop to turn.
    void Answer(Driver& game) {
        const SurvivalEvent* event = Events().CurrentEvent();
        // Mom's portrait serves as the sign that the page asks who is to go. Once an explorer is
        // known the branch is closed, so a later trip is not equipped.
        if (!explorer && game.FindTarget(std::string(EXPLORERS) + "Mom")) {
            Equip(game);
            equipDay = Session().DaysSurvived();
        } else if (game.FindTarget("YesNo/ButtonYes")) {
            // The missing arrow is what makes the page wait: until the question is answered the
            // main loop has no way to turn it. That it comes back after the tap is checked just
            // below.
            EXPECT_FALSE(game.FindTarget("JournalNext")) << "the page waits for an answer";
            TapAndSettle(game, "YesNo/ButtonYes");
            EXPECT_EQ(Events().LastDecisionYes(), EYesAndNoDecision::YES);
            EXPECT_TRUE(game.FindTarget("JournalNext"));
            ++answered;
        } else if (event && event->Name() != ASH) {
            // The first thing on offer that the shelter can give.
            for (const char* panel : {"Items1", "Items2", "Items3", "Items4"}) {
                for (const char* slot : {"Item1", "Item2", "Item3", "Item4"}) {
                    const std::string item = fmt::format("EventPage/{}/{}", panel, slot);
                    // Not every panel or slot is in use in each event, so a place that is no
                    // target is skipped before its widget is touched. A disabled thing is one that
                    // can be tapped but not given.
                    if (!game.FindTarget(item) || Widget<EventItem>(item)->DecisionItemDisabled()) continue;
                    TapAndSettle(game, item);
                    EXPECT_TRUE(Widget<EventItem>(item)->IsChosen()) << event->Name();
                    // A trade is told by what started the event and is noted by name instead of
                    // being counted among the choices. The test can then ask for the pedlar's
                    // trade and for an ordinary choice separately.
                    const bool trade = std::ranges::any_of(event->Initializers(), [](const EventInitializer& each) {
                        return each.InitializerType() == EEventInitializer::TRADE_BARTER;
                    });
                    if (trade) {
                        traded = event->Name();
                    } else {
                        ++chosen;
                    }
                    // Leaves both loops at once, so one thing is chosen and a second tap cannot
                    // replace it or add to it.
                    return;
                }
            }
        }
    }

    // Googletest builds a new fixture for each test, so each starts with an empty folder and with
    // the notes below at their initial values.
    TempFolder data;
    // What has been done so far, carried from one pass of the main loop to the next by Ration,
    // PlanExpedition, Equip and Answer. The test reads these at the end to prove that each kind of
    // page was really played.
    bool rationedByRow = false;
    int fedAll = 0, wateredAll = 0, answered = 0, chosen = 0;
    // Not owned: it points at one of the shelter's characters. It may be dereferenced while the
    // shelter is loaded; after that it tells no more than whether there was a patient.
    Character* patient = nullptr;
    int kitsBefore = 0, kitDay = 0;
    bool planned = false;
    Character* explorer = nullptr;
    std::string packed;
    // The day on which the explorer was equipped, with 0 meaning that no check of the departure is
    // due.
    int equipDay = 0;
    std::string traded;
};

TEST_F(ShelterByTouch, ASurvivalGameIsPlayedFromTheMenuToItsEndByTapsFlicksAndAPinch) {
    // A game in which somebody falls ill or is hurt while the shelter still has its kit.
    auto game = Launch(4);
    StartSurvival(*game);
    // The session is directed while the shelter loads: a suitcase among what came down, ash in the vent on day 8 that
    // is left to make somebody ill, and a pedlar on day 5.
    ASSERT_TRUE(game->WaitFor([] { return Scene::Name() == "loading"; }, 10));
    // The list is copied, extended and set back, so what the seed brought down stays and the
    // suitcase comes on top.
    std::vector<std::string> collected = Session().CollectedItems();
    collected.push_back("suitcase");
    Session().SetCollectedItems(collected);
    game->Until("level_survival", 30);
    // The events can be scheduled only from here on, because Events() goes through the shelter's
    // control and that belongs to the scene just reached.
    ASSERT_TRUE(Events().ScheduleEvent(ASH, 8));
    ASSERT_TRUE(Events().ScheduleEvent("Peddler", 5));
    game->Wait(4);

    int pagesRead = 0;
    bool flicked = false, pinched = false;
    std::string lastPage;
    int roomDay = 0;
    // Each pass does at most one page. The scene's name is tested before HasEnded because
    // Shelter() has nothing to return in another scene, and the step limit turns a game that gets
    // stuck into a failure instead of an endless run.
    for (int step = 0; step < 3000 && Scene::Name() == "level_survival" && !Shelter().HasEnded(); ++step) {
        const int day = Session().DaysSurvived();
        // The room is compared once a day and only with the journal shut. Days count from 1, so
        // starting roomDay at 0 has the first morning checked too.
        if (day != roomDay && Shelter().State() == State::SCENE_PREVIEW) {
            ExpectTheRoomToFollowTheGame();
            roomDay = day;
        }
        // The effect of the kit shows after the night, so the check waits for a later day than the
        // one on which it was promised. It has to come before the ration page is played again.
        if (patient && day > kitDay && kitsBefore > 0) {
            EXPECT_EQ(Session().GetAvailableItemCount("firstaid"), kitsBefore - 1) << "the kit is used up at night";
            EXPECT_FALSE(patient->Hurt());
            kitsBefore = 0;
        }
        if (explorer && day > equipDay && equipDay > 0) {
            // The night may kill the explorer before the departure, and either outcome is right.
            // The inventory is asked to contain the two packed things and may hold more.
            EXPECT_TRUE(explorer->AwayOnExpedition() || explorer->Dead());
            EXPECT_THAT(explorer->Inventory(), testing::IsSupersetOf({std::string("suitcase"), packed}));
            equipDay = 0;
        }
        if (game->FindTarget("JournalOpen")) {
            TapAndSettle(*game, "JournalOpen");
            // The page is read on the next pass, so that day, state and texts are all taken after
            // the journal has opened.
            continue;
        }
        const std::string page = Page(*game);
        // The layout is checked when the page changes and not on every pass. The counter therefore
        // counts changes, and a page that is seen again later counts again.
        if (page != lastPage) {
            ++pagesRead;
            ExpectSeparateButtons(*game, page);
        }
        lastPage = page;
        switch (Shelter().State()) {
            case State::JOURNAL_STATUS:
                if (!flicked && day > 1) {
                    // The first page of the report; a flick turns to the next, and one the other way turns back.
                    game->Wait(1);
                    // The stroke forward must show another page and the stroke back the very same
                    // one, so the report stands where it was when the loop goes on to turn it by
                    // the arrow.
                    Flick(*game, true);
                    const std::string next = Page(*game);
                    EXPECT_NE(next, page);
                    Flick(*game, false);
                    EXPECT_EQ(Page(*game), page);
                    flicked = true;
                }
                if (!pinched) {
                    // The margins of 5 percent keep a page that merely trembles from passing. From
                    // a scale of 1 the page must grow beyond 1.05; had it reached 1.3, the second
                    // pinch must bring it below 1.235.
                    const float scale = JournalScale();
                    Pinch(*game, true);
                    const float larger = JournalScale();
                    EXPECT_GT(larger, scale * 1.05f) << "fingers drawing apart enlarge the page";
                    EXPECT_EQ(Page(*game), page) << "a pinch turns no page";
                    Pinch(*game, false);
                    EXPECT_LT(JournalScale(), larger * 0.95f) << "and drawing together make it smaller";
                    pinched = true;
                }
                break;
            case State::JOURNAL_RATIONING: Ration(*game, day); break;
            case State::JOURNAL_EXPEDITION: PlanExpedition(*game); break;
            case State::JOURNAL_EVENT: Answer(*game); break;
            default: break;
        }
        // The arrow is missing while a page waits for an answer or while the journal is on the
        // move. Half a second is then let pass and the next pass looks at everything anew.
        if (game->FindTarget("JournalNext")) {
            TapAndSettle(*game, "JournalNext");
        } else {
            game->Wait(0.5);
        }
    }
    ASSERT_TRUE(Shelter().HasEnded()) << "on day " << Session().DaysSurvived() << " in " << Scene::Name();
    // From here on the test asks whether the game came past each kind of page at all. Without
    // these lines a game that ended early would pass with most of its checks never run.
    EXPECT_TRUE(flicked && pinched);
    EXPECT_GT(pagesRead, 40);
    EXPECT_TRUE(rationedByRow);
    EXPECT_GT(fedAll, 0);
    EXPECT_GT(wateredAll, 0);
    EXPECT_TRUE(patient) << "somebody fell ill or was hurt and had the kit";
    EXPECT_GT(answered, 0);
    EXPECT_GT(chosen, 0);
    EXPECT_EQ(traded, "Peddler");
    EXPECT_TRUE(Events().WasEventSuccessful("Peddler")) << "the trade was made";
    EXPECT_TRUE(planned);
    EXPECT_TRUE(explorer);

    // The last pages, the conclusion, and back to the menu.
    game->Wait(6);
    TurnToTheConclusion(*game);
    game->Wait(2);
    game->Tap(Vec2{640, 360});
    game->Until("main_menu", 10);
    EXPECT_EQ(game->TakeStats().errors, 0);
}

// The way to the gear page takes two days. On the first the trip is confirmed and dad is hurt; on
// the second the kit is promised to him on the ration page, and the gear page that follows must
// offer everything else but not the kit.
TEST_F(ShelterByTouch, EachTapOfAGearSlotStepsOnceInTheListsOrderAndTheExplorerLeavesWithWhatTheSlotsShow) {
    auto game = Launch();
    StartSurvival(*game);
    ASSERT_TRUE(game->WaitFor([] { return Scene::Name() == "loading"; }, 10));
    std::vector<std::string> collected = Session().CollectedItems();
    // A long list makes a skipped or doubled step visible. These come on top of what the seed
    // brought down, and without the kit seven of them are left to walk through.
    for (const char* thing : {"suitcase", "gasmask", "map", "axe", "rifle", "firstaid", "radio", "cards"}) {
        collected.emplace_back(thing);
    }
    Session().SetCollectedItems(collected);
    game->Until("level_survival", 30);
    game->Wait(4);

    // What a slot shows is the picture drawn on it, read from the screen's sprite and not from the widget.
    const auto shown = [](const char* slot) {
        const Object* object = Scene::Find(fmt::format("Shelter/Journal/Page/{}{}", SLOTS, slot));
        return object->Find<zdSprite>()->SpriteName();
    };
    const auto iconOf = [](const std::string& name) {
        return Shelter().TheItemManager().GetItemTemplate(name)->IconName();
    };
    // The things that the shelter can spare today, in the order of the list that the slots walk.
    const auto spare = [] {
        std::vector<std::string> names;
        // The order is that of the templates, and this is the order the taps are compared with.
        // Sorting the names or gathering them from the session would break the comparison.
        for (const Ref<Item>& item : Shelter().TheItemManager().Templates()) {
            const std::string& name = item->SurvivalName();
            if (Session().GetAvailableItemCount(name) == 0) continue;
            // While the kit is promised to somebody it is left out altogether, whatever the number
            // in stock.
            if (name == "firstaid" && Rations().MedkitTarget()) continue;
            names.push_back(name);
        }
        return names;
    };
    // A slot answers a touch and a mouse's click alike.
    bool byMouse = false;
    // The flag is captured by reference, so changing byMouse between the rounds changes how every
    // later tap is made.
    const auto tap = [&game, &byMouse](const char* slot) {
        if (byMouse) {
            game->Click(std::string(SLOTS) + slot);
        } else {
            game->Tap(std::string(SLOTS) + slot);
        }
        game->Wait(0.4);
    };

    Character* mom = Shelter().TheCharacterManager().GetCharacter("mom", false);
    ASSERT_TRUE(mom);
    bool kitGiven = false, checked = false;
    std::vector<std::string> packed;
    for (int step = 0; step < 400 && !checked && !Shelter().HasEnded(); ++step) {
        if (game->FindTarget("JournalOpen")) {
            TapAndSettle(*game, "JournalOpen");
            continue;
        }
        if (Shelter().State() == State::JOURNAL_EXPEDITION && game->FindTarget("Expedition/Plan/Confirm") &&
            !Events().IsExpeditionPlanned()) {
            // Dad is hurt straight after the plan is confirmed, which gives his row a kit button
            // by the next ration page. The condition above is false once the trip is planned, so
            // this happens once.
            TapAndSettle(*game, "Expedition/Plan/Confirm");
            // Tomorrow the kit goes to whoever is hurt, and is not for the trip.
            Shelter().TheCharacterManager().GetCharacter("dad", false)->SetHurt(true);
        }
        if (Shelter().State() == State::JOURNAL_RATIONING && Events().IsExpeditionPlanned() && !kitGiven &&
            game->FindTarget("Rations/Panel/DadRow/Medkit")) {
            TapAndSettle(*game, "Rations/Panel/DadRow/Medkit");
            kitGiven = Rations().MedkitTarget() != nullptr;
        }
        if (game->FindTarget(std::string(EXPLORERS) + "Mom")) {
            ASSERT_TRUE(kitGiven) << "the kit was promised on the ration page";
            TapAndSettle(*game, std::string(EXPLORERS) + "Mom");
            ASSERT_TRUE(game->FindTarget(std::string(SLOTS) + "Slot1"));
            // Taken after the kit was promised and mom was chosen, so it is the list that the
            // slots walk at this moment.
            const std::vector<std::string> things = spare();
            ASSERT_GE(things.size(), 6u);
            // Twice round, by touch and then by mouse: each tap shows the next thing, and after the last the empty
            // hand.
            for (int round = 0; round < 2; ++round) {
                // A round starts and ends at the empty hand. With 7 things it takes 8 taps, the
                // eighth showing the hand again, so the second round starts from the same place
                // and can expect the same order.
                byMouse = round == 1;
                for (const std::string& thing : things) {
                    tap("Slot1");
                    EXPECT_EQ(shown("Slot1"), iconOf(thing)) << "round " << round;
                }
                tap("Slot1");
                EXPECT_EQ(shown("Slot1"), "icon_hand") << "round " << round;
            }
            // The suitcase opens the other two; each then steps past what another slot holds.
            while (shown("Slot1") != iconOf("suitcase")) tap("Slot1");
            // Call the things after the suitcase p, q and r. The second slot takes p; the third
            // steps past p to q and then to r; the second moves on to q. The slots end with the
            // suitcase, q and r, and both of the others have had to step while their neighbour was
            // full.
            tap("Slot2");
            tap("Slot3");
            tap("Slot3");
            tap("Slot2");
            for (const char* slot : {"Slot1", "Slot2", "Slot3"}) {
                const std::string icon = shown(slot);
                ASSERT_NE(icon, "icon_hand") << slot;
                for (const std::string& thing : things) {
                    // The pictures are turned back into names by comparing icons. Two things with
                    // the same icon would both be added, and the count of three asserted below
                    // would catch it.
                    if (iconOf(thing) == icon) packed.push_back(thing);
                }
            }
            ASSERT_EQ(packed.size(), 3u);
            EXPECT_EQ(std::set<std::string>(packed.begin(), packed.end()).size(), 3u) << "three different things";
            // To the end of the day, and she goes with what the slots showed.
            for (int turn = 0; turn < 40 && !mom->AwayOnExpedition(); ++turn) {
                if (game->FindTarget("JournalNext")) game->Tap("JournalNext");
                game->Wait(0.5);
            }
            ASSERT_TRUE(mom->AwayOnExpedition());
            // The order of the slots does not matter, but the inventory must hold exactly these
            // things: one more or one fewer fails.
            EXPECT_THAT(mom->Inventory(), testing::UnorderedElementsAreArray(packed));
            checked = true;
            break;
        }
        if (game->FindTarget("JournalNext")) {
            TapAndSettle(*game, "JournalNext");
        } else {
            game->Wait(0.5);
        }
    }
    // All the real checks lie inside the branch for the trip's page. If that page never came the
    // loop would end quietly, and this line makes it a failure.
    EXPECT_TRUE(checked) << "the trip's page came";
    EXPECT_EQ(game->TakeStats().errors, 0);
}

TEST_F(ShelterByTouch, AWonHatIsDrawnOnItsWearerAndADoubleTapTakesItOffAndPutsItBack) {
    auto game = Launch();
    game->Until("main_menu", 40);
    // The hat is set in the player's profile at the menu, before the new game begins, so the dad
    // of that game comes down already wearing it.
    Profile& player = Settings::Data()->PlayerProfile();
    player.SetUnlockAvailable("reward_armed", true);
    player.SetCurrentHat("dad", "reward_armed");
    StartSurvival(*game);
    game->Until("level_survival", 30);
    game->Wait(4);
    const Character* dad = Shelter().TheCharacterManager().GetCharacter("dad", false);
    ASSERT_TRUE(dad) << "the seed brings dad down";
    EXPECT_EQ(dad->CurrentHat(), "reward_armed");

    // The crown of dad's head, where the hat sits and eyelids never blink, on a screen of 1280 by 720 for a room
    // laid out at 1920 by 1080.
    const int left = 558 * 2 / 3, top = 368 * 2 / 3, side = 220 * 2 / 3;
    const auto changed = [&](const Bitmap& before, const Bitmap& after) {
        int pixels = 0;
        // Only the upper half of the square is compared, 146 by 73 pixels or 10658 in all. The
        // upper limit of y counts from the top of the screen, like the layout.
        for (int y = top; y < top + side / 2; ++y) {
            // Pictures keep their bottom row first.
            const int row = before.Height() - 1 - y;
            // The comparison yields 0 or 1, so the sum is the number of pixels that differ. Row
            // 245 from the top is row 474 of a picture 720 high.
            for (int x = left; x < left + side; ++x) pixels += before.At(x, row) != after.At(x, row);
        }
        return pixels;
    };
    const auto doubleTap = [&game] {
        // There is no wait between the two taps, because a pause could make them two single ones.
        game->Tap("TapDad");
        game->Tap("TapDad");
        // Until the name that the tap brings up has faded.
        game->Wait(4);
    };
    const Bitmap worn = CaptureScreen();
    doubleTap();
    EXPECT_EQ(dad->CurrentHat(), "");
    const Bitmap bare = CaptureScreen();
    // The limit is 21316 / 20 = 1065 pixels, about a tenth of the area compared. The check for the
    // hat's return allows 106, about a hundredth, so small movements in the room do not fail it
    // while a missing hat would.
    EXPECT_GT(changed(worn, bare), side * side / 20) << "the hat was drawn, and is gone";
    doubleTap();
    EXPECT_EQ(dad->CurrentHat(), "reward_armed");
    EXPECT_LT(changed(worn, CaptureScreen()), side * side / 200) << "the same hat is back";
    EXPECT_EQ(player.GetCurrentHat("dad"), "reward_armed") << "and is kept for the next game";
    EXPECT_EQ(game->TakeStats().errors, 0);
}

TEST_F(ShelterByTouch, EachPlaceInTheRoomAnswersItsTap) {
    auto game = Launch();
    StartSurvival(*game);
    game->Until("level_survival", 30);
    game->Wait(4);
    ASSERT_EQ(Shelter().State(), State::SCENE_PREVIEW) << "the room, with the journal shut";
    // A hidden label may still hold the text of an earlier tap, so it reads as empty here. The
    // checks below thereby ask for a tip that is on show.
    const auto tip = [](const char* name) {
        const zdLabel* label = Scene::Find(fmt::format("Shelter/{}", name))->Find<zdLabel>();
        return label->IsVisible() ? label->Text() : std::string();
    };
    const auto playing = [](std::initializer_list<const char*> names) {
        for (const char* name : names) {
            // The sound is recognised by its clip: any source that plays the clip of one of the
            // names will do. An entry that cannot be loaded matches nothing, so it counts as
            // silence.
            const std::shared_ptr<AudioEntry> entry = SoundManager::Instance()->Load(name);
            const bool found = std::ranges::any_of(Scene::FindAll<AudioSource>(), [&entry](const AudioSource* source) {
                return entry && source->IsPlaying() && source->Clip() == entry->Clip();
            });
            if (found) return true;
        }
        return false;
    };
    const auto tap = [&game](const char* place) {
        game->Tap(place);
        game->Wait(0.6);
    };

    // A member is named, with a line for each thing that ails him.
    Character* dad = Shelter().TheCharacterManager().GetCharacter("dad", false);
    ASSERT_TRUE(dad);
    // The injury gives the second line of the tip something to say, as the test cannot count on
    // dad being ailing on the first day.
    dad->SetHurt(true);
    tap("TapDad");
    EXPECT_EQ(tip("Tooltip1"), Localized("srv_room_dad"));
    EXPECT_THAT(tip("Tooltip2"), testing::HasSubstr(Localized("srv_info_hurt")));
    // The shelves count what is left after tonight's plan.
    tap("TapSoup");
    EXPECT_THAT(tip("Tooltip2"), testing::HasSubstr(fmt::format("{}", Rations().FoodWithConsumption())));
    tap("TapWater");
    EXPECT_THAT(tip("Tooltip2"), testing::HasSubstr(fmt::format("{}", Rations().WaterWithConsumption())));
    // The floor has something to say, and not the same thing twice running.
    tap("TapGrime");
    const std::string remark = tip("Tooltip2");
    EXPECT_FALSE(remark.empty());
    game->Wait(3);
    tap("TapGrime");
    EXPECT_NE(tip("Tooltip2"), remark);

    // The fan's state is read first and expected to change, so the check holds whether the fan
    // starts on or off.
    const bool fan = Shelter().TheSurvivalGUI().FanOn();
    tap("TapFan");
    EXPECT_NE(Shelter().TheSurvivalGUI().FanOn(), fan);
    // Short sounds are heard as the finger lifts.
    game->Tap("TapLamp");
    EXPECT_TRUE(playing({"Lamp1", "Lamp2", "Lamp3"}));
    game->Wait(0.6);
    // A little later the lights flicker: the room goes dark and the lamp's light with it, and both come back.
    EXPECT_TRUE(game->WaitFor([] { return Shown("LightsOut") && !Shown("LampGlow"); }, 4));
    EXPECT_TRUE(game->WaitFor([] { return !Shown("LightsOut") && Shown("LampGlow"); }, 2));
    tap("TapRadio");
    EXPECT_TRUE(playing({"Broadcast1"})) << "the usual hiss on the first day";
    // By the screen's right edge the radio's remark, wider than its name, keeps on the screen with the name.
    for (const char* name : {"Tooltip1", "Tooltip2"}) {
        const std::optional<Rect> shown = Scene::Find(fmt::format("Shelter/{}", name))->Find<zdLabel>()->GetShownArea();
        ASSERT_TRUE(shown) << name;
        // One pixel of slack allows for rounding where the label is pushed up against the edge.
        EXPECT_LE(shown->Max().x, Screen::Size().x + 1) << name;
    }
    // Looked at before the tap as well, so that the marker is known to come from the tap and not
    // to have been there already.
    EXPECT_FALSE(Shown("marker"));
    game->Tap("TapMap");
    EXPECT_TRUE(Shown("marker"));
    EXPECT_TRUE(playing({"DiaryConfirm"}));
    game->Wait(0.6);

    // The fly comes now and then; a tap swats it, silences it and takes it away.
    Shelter().FlyControlGo();
    // The fly must be both drawn and tappable before the test goes on, since the tap by name
    // further down needs its target.
    ASSERT_TRUE(game->WaitFor([&game] { return Shown("Fly") && game->FindTarget("TapFly"); }, 10));
    EXPECT_TRUE(playing({"FlyBuzz"}));
    // On its way it crosses the room's middle third, where the player sees it.
    const auto inTheMiddle = [] {
        const Object& room = *Scene::Find("Shelter/Scene");
        const Object* flying = Scene::Find("Shelter/Scene/Fly");
        if (!flying) return false;
        // Measured in the room's own space, whose origin is the picture's top left corner with y
        // pointing up. Points inside the picture therefore have a negative y, which is why it is
        // negated. In a picture 1920 wide the middle third runs from 640 to 1280.
        const Vec3 fly = room.GetTransform().PointToLocal(flying->GetTransform().Position());
        const zdControl& picture = *room.Find<zdControl>();
        // The picture's size is in pixels and the fly's place in units, so the size is converted
        // before the two are compared.
        const Vec2 size = picture.Size() * picture.PixelsToUnits();
        return fly.x > size.x / 3 && fly.x < size.x * 2 / 3 && -fly.y > 0 && -fly.y < size.y;
    };
    EXPECT_TRUE(game->WaitFor(inTheMiddle, 5));
    tap("TapFly");
    EXPECT_FALSE(Shown("Fly"));
    EXPECT_FALSE(playing({"FlyBuzz"}));

    // With the journal open the room takes no taps; looking past the journal lets it, and a tap on the page brings
    // the journal back.
    tap("JournalOpen");
    // The missing target is the proof that the room is shut off. It comes back with the journal
    // put aside and must be gone again after the page is tapped.
    EXPECT_FALSE(game->FindTarget("TapDad"));
    tap("JournalLook");
    EXPECT_TRUE(Shelter().TheSurvivalGUI().JournalHiddenTemp());
    ASSERT_TRUE(game->FindTarget("TapDad"));
    tap("TapSoup");
    EXPECT_THAT(tip("Tooltip2"), testing::HasSubstr(fmt::format("{}", Rations().FoodWithConsumption())));
    tap("Journal/Page");
    EXPECT_FALSE(Shelter().TheSurvivalGUI().JournalHiddenTemp());
    EXPECT_FALSE(game->FindTarget("TapDad"));
    EXPECT_EQ(game->TakeStats().errors, 0);
}

TEST_F(ShelterByTouch, ATapOnTheArrowOfTheJournalPutAsideOnlyBringsItBack) {
    auto game = Launch();
    RunCommands(*game, IntoTheShelter());
    game->TapWhenReady("JournalOpen");
    game->Wait(1.5);
    const SurvivalGUI& journal = Shelter().TheSurvivalGUI();
    // Noted before the journal is put aside, as the number that the first tap on the arrow must
    // leave alone.
    const int page = journal.CurrentStatusPage();
    game->Tap("JournalLook");
    game->Wait(1.5);
    ASSERT_TRUE(journal.JournalHiddenTemp());
    // The arrow is measured after the journal has moved aside and is then tapped as a point on the
    // screen, as a finger would, without asking whether it counts as a target there.
    const Rect arrow = Scene::Find("Shelter/Journal/Page/JournalNext")->Find<zdControl>()->GetScreenRect();
    ASSERT_GT(arrow.Max().x, 0) << "the arrow shows beside the room";

    game->Tap(arrow.Center());
    game->Wait(1.5);
    EXPECT_FALSE(journal.JournalHiddenTemp());
    EXPECT_EQ(journal.CurrentStatusPage(), page) << "the same tap turned a page as well";
    EXPECT_EQ(Shelter().State(), State::JOURNAL_STATUS);
    // The second tap shows that the first one was spent on bringing the journal back and that the
    // arrow has not simply stopped working.
    game->TapWhenReady("JournalNext");
    game->Wait(1);
    EXPECT_NE(journal.CurrentStatusPage(), page) << "once back, the arrow turns pages again";
    EXPECT_EQ(game->TakeStats().errors, 0);
}

TEST_F(ShelterByTouch, TheEndsSunsetSaysSoOverTheFamilysHeadsAndTheJournalLiesOverIt) {
    auto game = Launch();
    RunCommands(*game, IntoTheShelter());
    Events().StartCountdown(5);
    Shelter().ForceEnd(EGameResolution::ARMY_RESCUE, "");
    game->Wait(6);
    const zdControl& sunset = *Scene::Find("Shelter/TheEnd")->Find<zdControl>();
    ASSERT_TRUE(sunset.IsVisible());
    const Rect shown = sunset.GetScreenRect();
    const auto words = game->Texts();
    // The words must lie with their centre inside the sunset's own area, so the same text
    // elsewhere on the screen does not count. They are the English ones, which suits the default
    // locale of Launch.
    EXPECT_TRUE(std::ranges::any_of(words, [&shown](const Driver::Text& text) {
        return text.text == "The End" && shown.Contains(text.rect.Center());
    })) << "the ribbon is blank";
    for (const char* member : {"TapDad", "TapMom", "TapSon", "TapDaughter"}) {
        const auto tap = game->FindTarget(member);
        ASSERT_TRUE(tap) << member;
        // Screen heights grow downwards, so the lower edge of the sunset must be no lower than the
        // upper edge of each member's place.
        EXPECT_LE(shown.Max().y, tap->rect.y) << member << " is hidden behind it";
    }
    game->TapWhenReady("JournalOpen");
    game->Wait(1.5);
    const zdControl& page = *Scene::Find("Shelter/Journal/Page")->Find<zdControl>();
    // The higher order is drawn later and so on top. The comparison is made with the journal open,
    // when the two can cover each other.
    EXPECT_LT(sunset.RenderOrder(), page.RenderOrder()) << "the sunset is drawn over the last pages";
    EXPECT_EQ(game->TakeStats().errors, 0);
}

TEST_F(ShelterByTouch, TheRoomAndTheJournalsButtonsAreOnScreenAtEveryShape) {
    for (const Vec2& screen : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{2560, 1080}}) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
        // A folder for each shape keeps one game's save and settings from the next. It is declared
        // before the game, so the game is destroyed first and the folder is still there while it
        // shuts down.
        const TempFolder empty;
        auto game = Launch(empty.Path(), screen);
        StartSurvival(*game);
        game->Until("level_survival", 30);
        game->Wait(4);
        const auto onScreen = [&screen](const Rect& rect) {
            return rect.x >= 0 && rect.y >= 0 && rect.x + rect.width <= screen.x && rect.y + rect.height <= screen.y;
        };
        // Every place in the room, the journal's own button among them.
        int places = 0;
        for (const Driver::Target& target : game->Targets()) {
            // The fly is left out because it moves and may be beyond the edge at any time, while
            // the other places stay where they are.
            if (target.path.find("Shelter/Taps/") == std::string::npos || target.path.ends_with("TapFly")) continue;
            EXPECT_TRUE(onScreen(target.rect)) << target.path;
            ++places;
        }
        // Without a lower bound the loop would also pass if it had found no places at all.
        EXPECT_GE(places, 10);
        const std::optional<Driver::Target> open = game->FindTarget("JournalOpen");
        ASSERT_TRUE(open);
        EXPECT_TRUE(onScreen(open->rect));
        game->Tap("JournalOpen");
        game->Wait(1);
        EXPECT_EQ(Shelter().State(), State::JOURNAL_STATUS);
        // The screen is passed along because the default bounds are those of 1280 by 720 and would
        // be wrong for the other two shapes.
        ExpectSeparateButtons(*game, "the first page", screen);
        EXPECT_TRUE(game->FindTarget("JournalNext"));
    }
}

TEST_F(ShelterByTouch, TheDaysStoryIsWrittenUnderTheTitleInEitherLanguageOnAFullSizedScreen) {
    for (const char* locale : {"en", "ja"}) {
        SCOPED_TRACE(locale);
        const TempFolder empty;
        auto game = Launch(empty.Path(), {1920, 1080}, locale);
        StartSurvival(*game);
        game->Until("level_survival", 30);
        game->Wait(4);
        game->Tap("JournalOpen");
        game->Wait(1);
        // The number of pages before the event is not fixed, so the arrow is tapped until the
        // event's page is open, at most four times. The assertion after the loop reports a page
        // that was not reached.
        for (int page = 0; page < 4 && Shelter().State() != State::JOURNAL_EVENT; ++page) {
            game->Tap("JournalNext");
            game->Wait(1);
        }
        ASSERT_EQ(Shelter().State(), State::JOURNAL_EVENT);
        std::optional<Rect> title, story;
        // Both areas are taken from one reading of the texts, so they belong to the same moment.
        // Each stays empty if its text is not shown, and the assertion catches that before they
        // are used.
        for (const Driver::Text& text : game->Texts()) {
            if (text.path.ends_with("Journal/Page/Title")) title = text.rect;
            if (text.path.ends_with("EventPage/TextLabel")) story = text.rect;
        }
        ASSERT_TRUE(title && story);
        // Heights grow downwards, so the story's top edge must lie at or below the title's bottom
        // edge. Touching is allowed and overlapping is not, in both languages.
        EXPECT_GE(story->y, title->y + title->height) << "the story is written under the day's title";
    }
}

}  // namespace
