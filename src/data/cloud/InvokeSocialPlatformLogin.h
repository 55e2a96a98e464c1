// Watches the scenes go by: asks for a sign-in at each loading screen, and sends the records to the cloud when a game
// has ended or the main menu opens.
#pragma once

#include <string>

#include "engine/scene/Component.h"

/// The scene loader, as the watcher sees it.
class ISceneLoader {
public:
    /// The scene that the loading screen will open; empty when none is set.
    virtual const std::string& NextLevelName() const = 0;

protected:
    ~ISceneLoader() = default;
};

class InvokeSocialPlatformLogin : public engine::Component {
public:
    /// Counts, in the preferences, the sign-ins that this device has asked for.
    static constexpr char SOCIAL_SERVICES_REQUEST_MADE_STR[] = "SocialServicesRequested";

    void OnCreated() override;
    void OnFirstActivation() override;

private:
    void OnSceneLoaded(const std::string& scene);
    void OnMainMenu();
    void OnLoadingScreen();

    bool _askedAlready = false;  // on this device, ever
    bool _saveAlready = false;   // in this visit to the main menu
};
