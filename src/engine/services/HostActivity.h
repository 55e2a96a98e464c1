// A handle on the program that hosts the game, whose methods are called by name.
// On the desktop the game is its own host, and the one method is "ExitGame".
#pragma once

#include <string_view>

namespace engine {

class HostActivity {
public:
    static constexpr std::string_view DESKTOP_CLASS = "Desktop";

    /// The running instance of the host's class. Throws std::runtime_error when there is no such class.
    static HostActivity GetInstance(std::string_view className);

    /// Throws std::runtime_error when there is no such method.
    void Call(std::string_view method) const;

private:
    HostActivity() = default;
};

}  // namespace engine
