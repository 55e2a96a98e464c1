// A bridge to a publisher's program that hosts the game, through which the game can ask to be closed.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/services/HostActivity.h"

class CallJavaQ7V {
public:
    /// Throws when there is no host of that class.
    explicit CallJavaQ7V(std::string_view hostClass = engine::HostActivity::DESKTOP_CLASS)
        : _q7vApp(engine::HostActivity::GetInstance(hostClass)) {}

    const std::optional<engine::HostActivity>& Q7VApp() const { return _q7vApp; }
    void Dispose() { _q7vApp.reset(); }

    void OnExit() const {
        if (!_q7vApp) return engine::Log::Error("Q7VApp is null");
        _q7vApp->Call("ExitGame");
    }

private:
    std::optional<engine::HostActivity> _q7vApp;
};
