// State that exists once for each world: the clock, the asset cache, the kit's pools.
// A service is made the first time it is asked for and dropped with the world, so nothing of one game leaks into the
// next. Use one wherever a mutable static would otherwise be.
#pragma once

#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

/// A service that takes part in every frame once it exists. Systems run in the order in which they were made.
class System {
public:
    virtual ~System() = default;

    /// After the frame's input snapshot, before any component runs.
    virtual void OnInput() {}
    /// Once for each Clock::FIXED_STEP of game time, before the frame steps.
    virtual void OnFixedStep() {}
    /// After the routines, before the late steps.
    virtual void OnAnimate() {}
    /// After the late steps.
    virtual void OnDraw() {}
    /// When the game ends in order, after the components have been told.
    virtual void OnQuit() {}
};

namespace detail {

template <class T>
inline T* serviceInstance = nullptr;

void AddService(void (*drop)(), System* system);

}  // namespace detail

/// Makes `instance` the world's T, which must not have been asked for yet.
template <class T>
T& ProvideService(std::unique_ptr<T> instance) {
    T* service = detail::serviceInstance<T> = instance.release();
    System* system = nullptr;
    if constexpr (std::is_base_of_v<System, T>) system = service;
    detail::AddService(
        [] {
            delete detail::serviceInstance<T>;
            detail::serviceInstance<T> = nullptr;
        },
        system);
    return *service;
}

/// The world's T, or none when nobody has asked for it yet.
template <class T>
T* FindService() {
    return detail::serviceInstance<T>;
}

template <class T>
T& Service() {
    if (T* service = FindService<T>()) [[likely]] {
        return *service;
    }
    return ProvideService(std::make_unique<T>());
}

const std::vector<System*>& Systems();

/// Drops every service, the newest first.
void DropServices();

}  // namespace engine
