#include "data/cloud/InvokeSocialPlatformLogin.h"

#include "data/SceneNames.h"
#include "data/options/Settings.h"
#include "data/session/GameSessionData.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Scene.h"
#include "engine/services/GamesDispatcher.h"
#include "engine/storage/Preferences.h"

namespace {

/// The first loading screen usually leads to the main menu, but after the video intro it leads into the first game.
bool IsLoadingAGame() {
    const auto* loader = engine::Scene::Find<ISceneLoader>();
    return loader && !loader->NextLevelName().empty() && loader->NextLevelName() != SceneNames::MAIN_MENU;
}

}  // namespace

void InvokeSocialPlatformLogin::OnCreated() {
    engine::Scene::Loaded().Add(this, &InvokeSocialPlatformLogin::OnSceneLoaded);
    _askedAlready = engine::Service<engine::Preferences>().GetInt(SOCIAL_SERVICES_REQUEST_MADE_STR) > 0;
}

void InvokeSocialPlatformLogin::OnFirstActivation() {
    GetObject().Add<engine::GamesDispatcher>();
}

void InvokeSocialPlatformLogin::OnSceneLoaded(const std::string& scene) {
    if (scene == SceneNames::MAIN_MENU) return OnMainMenu();

    _saveAlready = false;
    if (scene == SceneNames::LOADING) OnLoadingScreen();
    // In play the main menu always follows the loading screen, so it is here that the records of a game go up.
    if (scene == SceneNames::CONCLUSION) Settings::Data()->PlayerProfile().SavesStatistics();
}

void InvokeSocialPlatformLogin::OnMainMenu() {
    if (!_askedAlready || _saveAlready) return;
    Settings::Data()->PlayerProfile().SavesStatistics();
    GameSessionData::Instance()->SetSetup(nullptr);
    _saveAlready = true;
}

void InvokeSocialPlatformLogin::OnLoadingScreen() {
    auto& preferences = engine::Service<engine::Preferences>();
    preferences.SetInt(SOCIAL_SERVICES_REQUEST_MADE_STR, preferences.GetInt(SOCIAL_SERVICES_REQUEST_MADE_STR) + 1);

    if (!_askedAlready && !IsLoadingAGame()) GameSessionData::Instance()->SetSetup(nullptr);
    _askedAlready = _saveAlready = true;
    Settings::Data()->PlayerProfile().InvokeSocialPlatformLogin();
}
