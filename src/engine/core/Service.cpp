#include "engine/core/Service.h"

namespace engine {
namespace {

struct Entry {
    void (*drop)();
    System* system;
};

std::vector<Entry> entries;
std::vector<System*> systems;

}  // namespace

void detail::AddService(void (*drop)(), System* system) {
    entries.push_back({drop, system});
    if (system) systems.push_back(system);
}

const std::vector<System*>& Systems() {
    return systems;
}

void DropServices() {
    // A destructor may ask for a service that has already gone; it is made again and dropped in its turn.
    while (!entries.empty()) {
        const Entry newest = entries.back();
        entries.pop_back();
        std::erase(systems, newest.system);
        newest.drop();
    }
}

}  // namespace engine
