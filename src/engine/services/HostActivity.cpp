/*
 * Accepts one class name and one method name, and turns that method into a request to stop after
 * the current frame. Any other name throws.
 */
#include "engine/services/HostActivity.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/scene/World.h"

namespace engine {

HostActivity HostActivity::GetInstance(std::string_view className) {
    if (className != DESKTOP_CLASS) throw std::runtime_error(fmt::format("There is no host \"{}\".", className));
    return {};
}

void HostActivity::Call(std::string_view method) const {
    if (method != "ExitGame") throw std::runtime_error(fmt::format("The host has no method \"{}\".", method));
    World::RequestQuit();
}

}  // namespace engine
