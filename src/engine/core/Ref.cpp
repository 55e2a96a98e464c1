/*
 * Gives each tracked object a slot in one table and takes it back when the object goes. Handles
 * find their target through the slot, and a raised generation makes old ones read as none.
 */
#include "engine/core/Ref.h"

#include <stdexcept>
#include <vector>

namespace engine {
namespace {

detail::Slot emptySlot{};

struct SlotTable {
    std::vector<detail::Slot> slots{emptySlot};
    std::vector<std::uint32_t> unused;
};

/// Never destroyed, because a static object may hold a handle until the process ends.
SlotTable& Table() {
    static auto* table = new SlotTable;
    return *table;
}

}  // namespace

// Lets handles work before the first tracked object makes the table.
detail::Slot* detail::slots = &emptySlot;

void detail::ThrowEmptyHandle() {
    throw std::logic_error("A reference that is not set, or whose target was destroyed, was used");
}

Tracked::Tracked() {
    SlotTable& table = Table();
    if (table.unused.empty()) {
        _slot = static_cast<std::uint32_t>(table.slots.size());
        table.slots.push_back(emptySlot);
        // Growing may move the slots, so the shared pointer is set again.
        detail::slots = table.slots.data();
    } else {
        _slot = table.unused.back();
        table.unused.pop_back();
    }
    detail::slots[_slot].target = this;
}

Tracked::~Tracked() {
    Untrack();
}

void Tracked::Untrack() {
    // Keeps the destructor from releasing a slot twice after an early Untrack.
    if (_slot == 0) return;
    detail::slots[_slot].target = nullptr;
    ++detail::slots[_slot].generation;
    Table().unused.push_back(_slot);
    _slot = 0;
}

}  // namespace engine
