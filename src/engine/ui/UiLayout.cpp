/*
 * Measures the children into rows, then places the rows from the top down. FillRows has to run
 * first, since PlaceRow reads the _items that each row refers to by index. Positions count from
 * the upper left corner of the layout's own rectangle with y pointing up, so lower rows have more
 * negative values.
 */
#include "engine/ui/UiLayout.h"

#include "engine/reflection/Reflection.h"
#include "engine/scene/Object.h"
#include "engine/ui/UiRect.h"

namespace engine {
namespace {

constexpr float SLACK = 0.01f;  // units; a row that fits exactly is not broken by rounding

}  // namespace

void UiLayout::Describe(TypeBuilder<UiLayout>& type) {
    type.Field("kind", &UiLayout::_kind)
        .Field("align", &UiLayout::_align)
        .Field("spacing", &UiLayout::_spacing)
        .Field("padding", &UiLayout::_padding)
        .Field("fitsHeight", &UiLayout::_fitsHeight);
}

void UiLayout::Arrange() {
    UiRect& own = GetRect();
    Vec2 room = own.Size() - 2.0f * _padding;
    FillRows(room.x);

    // Without the test for no rows, the unsigned size() - 1 would wrap around to a huge number.
    float height = _rows.empty() ? 0 : _spacing.y * (_rows.size() - 1);
    for (const Row& row : _rows) height += row.size.y;
    if (_fitsHeight) {
        room.y = height;
        own.SetSize(room + 2.0f * _padding);
    }

    const Vec2 share = ShareOf(_align);
    // With 100 units of room, rows 60 high, a padding of 10 and Center, this is -10 - 40 * 0.5 =
    // -30. A fitted height leaves nothing to share out.
    float top = -_padding.y - (room.y - height) * (1 - share.y);
    for (const Row& row : _rows) {
        PlaceRow(row, {_padding.x + (room.x - row.size.x) * share.x, top});
        top -= row.size.y + _spacing.y;
    }
}

void UiLayout::FillRows(float width) {
    _items.clear();
    _rows.clear();
    for (const Object* child : GetObject().Children()) {
        UiRect* rect = child->IsActive() && !child->IsDoomed() ? child->Find<UiRect>() : nullptr;
        if (!rect) continue;
        const Vec2 size = rect->Size();
        const int index = static_cast<int>(_items.size());
        _items.push_back({rect, size});

        // In a grid 100 wide with a spacing of 10, two children of 45 fill a row and a third
        // starts the next.
        const bool startsRow = _rows.empty() || _kind == LayoutKind::Column ||
                               (_kind == LayoutKind::Grid && _rows.back().size.x + _spacing.x + size.x > width + SLACK);
        if (startsRow) {
            _rows.push_back({index, index + 1, size});
            continue;
        }
        Row& row = _rows.back();
        row.end = index + 1;
        row.size = {row.size.x + _spacing.x + size.x, std::max(row.size.y, size.y)};
    }
}

void UiLayout::PlaceRow(const Row& row, Vec2 topLeft) const {
    const Vec2 corner = ShareOf(Alignment::TopLeft);
    for (int i = row.begin; i < row.end; ++i) {
        const auto [rect, size] = _items[i];
        const Vec2 lowerLeft{topLeft.x, topLeft.y - row.size.y + (row.size.y - size.y) * ShareOf(_align).y};
        rect->SetAnchors(corner, corner);
        rect->SetSizeDelta(size);
        // The position is that of the pivot: a 40x20 child with pivot (0.5, 0.5) and its lower
        // left at (10, -30) gets (30, -20).
        rect->SetAnchoredPosition(lowerLeft + size * rect->Pivot());
        topLeft.x += size.x + _spacing.x;
    }
}

}  // namespace engine
