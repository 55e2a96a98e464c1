// Every object is on one layer. Cameras and casts pick the layers that they see with a mask.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "engine/core/EnumNames.h"

namespace engine {

class ContentReader;
class Node;

enum class Layer { Default, Interface, Gui, GuiOverlay, GuiTop, Player, Room, Wall, Prop, Item, Trigger, Effect };

inline EnumNames NamesOf(Layer) {
    return {"Default", "Interface", "Gui",  "GuiOverlay", "GuiTop",  "Player",
            "Room",    "Wall",      "Prop", "Item",       "Trigger", "Effect"};
}

/// In content, a list of layers or one of the words `All` and `World`.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(std::initializer_list<Layer> layers) {
        LayerMask mask;
        for (Layer layer : layers) mask.bits |= 1u << static_cast<int>(layer);
        return mask;
    }
    /// What a camera in the house sees: everything but the interface and the triggers.
    static constexpr LayerMask World() {
        return Of({Layer::Default, Layer::Player, Layer::Room, Layer::Wall, Layer::Prop, Layer::Item, Layer::Effect});
    }

    constexpr bool Contains(Layer layer) const { return (bits & Of({layer}).bits) != 0; }
    constexpr LayerMask Without(Layer layer) const { return {bits & ~Of({layer}).bits}; }

    void Read(const Node& node, ContentReader& reader);

    friend bool operator==(const LayerMask&, const LayerMask&) = default;
};

}  // namespace engine
