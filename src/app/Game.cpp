/*
 * Sets up a game in an order that matters: types first, then the data folder, the window and the
 * other services, then content, clock, locale and seed, and the first scene last. Whatever that
 * scene asks for while it loads is then in place.
 */
#include "app/Game.h"

#include "data/DataTypes.h"
#include "engine/EngineTypes.h"
#include "engine/content/Content.h"
#include "engine/core/Random.h"
#include "engine/core/Service.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/scene/Scene.h"
#include "engine/services/CloudFolder.h"
#include "engine/storage/DataFolder.h"
#include "kit/KitTypes.h"
#include "scavenge/player/PlayerTypes.h"
#include "scavenge/props/PropTypes.h"
#include "scavenge/run/RunTypes.h"
#include "scavenge/tutorial/TutorialTypes.h"
#include "scavenge/widgets/WidgetTypes.h"
#include "screens/ScreenTypes.h"
#include "shelter/control/ControlTypes.h"
#include "shelter/events/EventTypes.h"
#include "shelter/family/FamilyTypes.h"
#include "shelter/journal/JournalTypes.h"
#include "shelter/room/RoomTypes.h"

using namespace engine;

Game::Game(const GameOptions& options) {
    RegisterTypes();
    // Held before the window opens, so that a second game on the same folder ends without showing one.
    auto dataFolder = options.dataFolder.empty() ? nullptr : std::make_unique<DataFolder>(options.dataFolder);
    if (options.window) ProvideService(std::make_unique<Window>(*options.window));
    // Until here the folder belongs to the local pointer, so if opening the window throws, it is
    // released with the rest of the constructor's locals.
    if (dataFolder) ProvideService(std::move(dataFolder));
    if (!options.cloudFolder.empty()) ProvideService(std::make_unique<CloudFolder>(options.cloudFolder));
    // Must come before the scene is loaded, or the first scene would not see the files laid over
    // the shipped ones.
    if (!options.contentFolder.empty()) Content::AddFolder(options.contentFolder);
    if (options.calendar) Clock::SetNow(*options.calendar);
    if (options.locale) Device::SetLocale(*options.locale);
    // Seeded ahead of the first scene, so that random numbers drawn while it loads follow from the
    // seed too.
    Random::Seed(options.seed);

    Input::SetMouseActsAsFinger(true);
    Input::BindButton("Grab", Key::Space);

    if (!options.firstScene.empty()) Scene::Load(options.firstScene);
}

// Static, so it can be called without a Game. The constructor calls it before anything else,
// because scene files name their components by type.
void Game::RegisterTypes() {
    RegisterEngineTypes();
    RegisterKitTypes();
    RegisterDataTypes();
    RegisterScreenTypes();
    RegisterShelterControlTypes();
    RegisterShelterEventTypes();
    RegisterFamilyTypes();
    RegisterJournalTypes();
    RegisterRoomTypes();
    RegisterRunTypes();
    RegisterPropTypes();
    RegisterPlayerTypes();
    RegisterTutorialTypes();
    RegisterWidgetTypes();
}
