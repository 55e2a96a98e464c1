// How a scroll panel shows a long list through a few tiles: as one scrolls out of view, it moves to the other end and
// shows the next item there.
#include <cmath>

#include "engine/core/Log.h"
#include "kit/controls/zdPanel.h"
#include "kit/controls/zdScrollPanel.h"
#include "kit/controls/zdScrollbar.h"

using engine::Vec2;
using engine::Vec3;

namespace {

// Takes the first component that implements the interface and gives null when there is none, so
// callers must test the result before they use it.
IZDVirtualScrollingTile* TileOf(const engine::Object& object) {
    for (const auto& component : object.Components()) {
        if (auto* tile = dynamic_cast<IZDVirtualScrollingTile*>(component.get())) return tile;
    }
    return nullptr;
}

// Scales a scroll position to an item by its share of the bar's range: with a maximum of 900 and
// 10 items, position 300 gives 3. A maximum of 0 would divide by zero, so it means the first item.
// The result isn't clamped here; LayTiles does that.
int ItemNear(float position, const zdScrollbar& bar, int count) {
    const float maximum = bar.MaxValue();
    return maximum == 0 ? 0 : static_cast<int>(std::nearbyint(position / maximum * static_cast<float>(count - 1)));
}

}  // namespace

zdScrollbar* zdScrollPanel::FlowScrollbar() const {
    return vertScroll ? vertScroll.Get() : horzScroll.Get();
}

// Copies the template under this panel, adopts the copy as a child control and parks it at the
// scroll padding. Callers then place it along the flow.
zdControl& zdScrollPanel::initTile() {
    engine::Object& copy = virtualScrollingTile->GetObject().Copy(&GetObject());
    IZDVirtualScrollingTile* tile = TileOf(copy);
    zdPanel* panel = tile ? tile->GetZdPanel() : nullptr;
    if (!panel) throw std::runtime_error("a virtual scrolling tile without a zdPanel");
    AddControl(*panel);
    // Only the size across the flow is fitted. The length along it stays the template's, because
    // the stride between items is worked out from it.
    if (autoFitVirtualTiles) {
        if (IsFlowVertical()) {
            panel->SetWidth(size.x - static_cast<float>(scrollPadding.Horizontal()));
        } else {
            panel->SetHeight(size.y - static_cast<float>(scrollPadding.Vertical()));
        }
    }
    panel->SetRelativePosition(Vec3(scrollPadding.left, scrollPadding.top, 0));
    return *panel;
}

// A dummy is a full copy of the tile, so its size also serves to measure the stride.
zdControl& zdScrollPanel::MakeDummy() {
    zdControl& dummy = initTile();
    dummy.Disable();
    dummy.SetOpacity(0);
    return dummy;
}

// The index is set before the callback, so the tile can already read it while it takes in the
// item. The index must lie within BackingList; the callers check that.
void zdScrollPanel::ShowItem(zdControl& tile, int index) {
    if (IZDVirtualScrollingTile* shown = TileOf(tile.GetObject())) {
        shown->SetVirtualScrollItemIndex(index);
        shown->OnScrollPanelItemVirtualize(virtualData->BackingList[index]);
    }
}

void zdScrollPanel::Virtualize(const std::vector<engine::Value>& list, zdControl& tile) {
    if (!TileOf(tile.GetObject())) {
        engine::Log::Error("The tile you've chosen does not implement IZDVirtualScrollingTile!");
        return;
    }
    useVirtualScrolling = true;
    virtualScrollingTile = &tile;
    Virtualize(list, 0);
}

void zdScrollPanel::Virtualize(const std::vector<engine::Value>& list, int startIndex) {
    if (!useVirtualScrolling) {
        engine::Log::Error("Virtual scrolling not enabled for this zdScrollPanel: {}", GetObject().Name());
        return;
    }
    if (!virtualScrollingTile) {
        engine::Log::Error("Virtual scrolling cannot be started without assigning VirtualScrollingTile: {}",
                           GetObject().Name());
        return;
    }
    // A later call reuses the record, and with it the tiles and dummies already made.
    if (!virtualData) virtualData.emplace();
    virtualData->BackingList = list;
    virtualData->ItemPadding = flowPadding;
    // Positions are assigned by hand from here on, and an automatic layout or reset would
    // overwrite them.
    autoLayout = autoReset = false;

    const int axis = IsFlowVertical() ? 1 : 0;
    if (!virtualData->DummyTop) virtualData->DummyTop = &MakeDummy();
    const float padding = static_cast<float>(axis == 1 ? flowPadding.Vertical() : flowPadding.Horizontal());
    const float stride = virtualData->DummyTop->Size()[axis] + padding;
    // LayTiles divides by the stride, so it must be positive before going on.
    if (stride <= 0 || list.empty()) return;

    const int count = static_cast<int>(list.size());
    if (zdScrollbar* bar = FlowScrollbar()) {
        if (!virtualData->DummyBottom) {
            zdControl& bottom = MakeDummy();
            Vec3 place = virtualData->DummyTop->RelativePosition();
            // This is where the last item would lie. With 40 pixel tiles, flow padding of 5 on
            // both sides and scroll padding of 10, the stride is 50 and the last of 100 items
            // starts at 10 + 4950 + 5 = 4965.
            place[axis] += stride * static_cast<float>(count - 1) +
                           static_cast<float>(axis == 1 ? flowPadding.top : flowPadding.left);
            bottom.SetRelativePosition(place);
            virtualData->DummyBottom = &bottom;
        }
        // A start of 0 means no preference: the list opens at the item that matches the bar's
        // current value.
        if (startIndex == 0) startIndex = ItemNear(bar->Value(), *bar, count);
        bar->SetValue(stride * static_cast<float>(startIndex));
    }
    LayTiles(startIndex);

    // Set only after the tiles are laid, since OnVirtualScroll ignores every scroll until then.
    // The follower is added once, however often the list is replaced.
    virtualData->IsInitialized = true;
    if (!followsOwnScrolling) {
        followsOwnScrolling = true;
        ScrollPositionChanged.Add(this, [this](zdControl&, Vec2 position) { OnVirtualScroll(position); });
    }
}

// Fills the view from its leading edge with consecutive items, making tiles only when too few
// exist. DummyTop must exist, as its size gives the stride.
void zdScrollPanel::LayTiles(int startIndex) {
    zdVirtualScrollData& data = *virtualData;
    const int axis = IsFlowVertical() ? 1 : 0;
    const int count = static_cast<int>(data.BackingList.size());
    const float padding = static_cast<float>(axis == 1 ? flowPadding.Vertical() : flowPadding.Horizontal());
    const float stride = data.DummyTop->Size()[axis] + padding;
    const float leading =
        static_cast<float>(axis == 1 ? scrollPadding.top + flowPadding.top : scrollPadding.left + flowPadding.left);
    // Two spare tiles cover the partly visible ones at either end: a view of 220 with a stride of
    // 50 gets 4 + 2 = 6.
    const int tiles = static_cast<int>(std::floor(size[axis] / stride)) + 2;

    startIndex = std::clamp(startIndex, 0, std::max(count - 1, 0));
    int placed = 0;
    for (int i = 0; i < tiles; ++i) {
        int index = startIndex + i;
        // With 10 items, 6 tiles and a start of 7, the first three tiles show 7 to 9. Each further
        // tile then shifts the start back by one, ending with items 4 to 9.
        if (index >= count) {
            // Past the end: the tiles already placed step back by one item instead, while there are items before them.
            if (startIndex == 0) break;
            --startIndex;
            for (int j = 0; j < placed; ++j) ShowItem(*data.Tiles[j], startIndex + j);
            index = startIndex + placed;
        }
        if (index < 0 || index >= count) break;
        if (static_cast<int>(data.Tiles.size()) <= placed) data.Tiles.emplace_back(&initTile());
        zdControl& tile = *data.Tiles[placed];
        Vec3 place(scrollPadding.left + flowPadding.left, scrollPadding.top + flowPadding.top, 0);
        place[axis] = leading + stride * static_cast<float>(placed);
        tile.SetRelativePosition(place);
        ShowItem(tile, index);
        ++placed;
    }
}

void zdScrollPanel::OnVirtualScroll(Vec2 position) {
    if (!virtualData || !virtualData->IsInitialized) return;
    zdVirtualScrollData& data = *virtualData;
    const int axis = IsFlowVertical() ? 1 : 0;
    const float moved = position[axis] - data.LastScrollPosition[axis];
    data.LastScrollPosition = position;
    const int count = static_cast<int>(data.BackingList.size());
    // Recycling moves a tile just one place past the others, which can't catch up with a large
    // jump, so all tiles are laid afresh.
    if (zdScrollbar* bar = FlowScrollbar(); bar && std::abs(moved) > size.y) {
        LayTiles(ItemNear(position[axis], *bar, count));
        return;
    }

    const float padding = static_cast<float>(axis == 1 ? flowPadding.Vertical() : flowPadding.Horizontal());
    const float view = size[axis];
    for (const engine::Ref<zdControl>& tile : data.Tiles) {
        if (!tile) continue;
        const float start = tile->RelativePosition()[axis], length = tile->Size()[axis];
        // A tile is recycled only if it left on the side the content moves towards, so spare tiles
        // waiting at the other end stay put.
        const bool before = moved > 0 && start + length <= 0;
        const bool after = moved < 0 && start >= view;
        if (!before && !after) continue;

        float limit = before ? std::numeric_limits<float>::lowest() : std::numeric_limits<float>::max();
        int index = before ? -1 : count;
        // The outermost position and index are searched anew for each tile, so that several tiles
        // recycled in one pass line up behind one another.
        for (const engine::Ref<zdControl>& other : data.Tiles) {
            const IZDVirtualScrollingTile* shown = other ? TileOf(other->GetObject()) : nullptr;
            if (!shown) continue;
            const float at = other->RelativePosition()[axis];
            limit = before ? std::max(limit, at) : std::min(limit, at);
            index = before ? std::max(index, shown->VirtualScrollItemIndex())
                           : std::min(index, shown->VirtualScrollItemIndex());
        }
        index += before ? 1 : -1;
        // At either end of the list there is no further item, and the tile stays where it is.
        if (index < 0 || index >= count) continue;
        Vec3 place = tile->RelativePosition();
        // With the furthest tile at 200, a length of 40 and padding of 10, the recycled tile goes
        // to 250.
        place[axis] = before ? limit + length + padding : limit - (length + padding);
        scrolling = true;
        tile->SetRelativePosition(place);
        scrolling = false;
        ShowItem(*tile, index);
    }
}

// Removes and destroys every child, not just tiles and dummies. The template reference and the
// virtual scrolling setting remain, while automatic layout and reset stay off.
void zdScrollPanel::ResetVirtualScrollingData() {
    // The follower goes first, or the scroll below would reach a record that is gone.
    if (std::exchange(followsOwnScrolling, false)) ScrollPositionChanged.RemoveAll(this);
    virtualData.reset();
    ForEachChild([this](zdControl& child) {
        RemoveControl(child);
        child.GetObject().Destroy();
    });
    SetScrollPosition(Vec2(0));
}
