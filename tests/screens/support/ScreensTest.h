// A test of the game's screens: the lasting services, the loader, and every type that the screens' scenes use.
#pragma once

#include "app/Game.h"
#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/reflection/Reflection.h"
#include "screens/loading/Loading.h"
#include "tests/data/support/ServicesTest.h"

class ScreensTest : public ServicesTest {
protected:
    /// The screens' scenes hold what the rest of the game describes, such as the setups' players.
    ScreensTest() { Game::RegisterTypes(); }

    /// The services and a loader that opens scenes as soon as they are read.
    void StartGame() {
        StartServices();
        Build("[{name: Loader, components: {Loading: {_loadLevels: [loading], _loadingDelay: 0.1}}}]");
    }

    static Loading& Loader() { return *Loading::Loader(); }

    /// Presses a key for one frame and lets it go.
    void Press(engine::Key key) {
        engine::Input::PostKey(key, true);
        Frames();
        engine::Input::PostKey(key, false);
        Frames();
    }
};
