// Arranges its object's active children that have a UiRect, late in every frame: in a column, in a row, or in a grid
// that starts a new row when the width is used up. The children keep their sizes.
#pragma once

#include <vector>

#include "engine/ui/Alignment.h"
#include "engine/ui/UiElement.h"

namespace engine {

enum class LayoutKind { Column, Row, Grid };

inline EnumNames NamesOf(LayoutKind) {
    return {"Column", "Row", "Grid"};
}

class UiLayout : public UiElement {
public:
    static void Describe(TypeBuilder<UiLayout>& type);

    void Arrange();

    void OnLateFrame() override { Arrange(); }

private:
    struct Item {
        UiRect* rect;
        Vec2 size;
    };

    struct Row {
        int begin = 0;
        int end = 0;
        Vec2 size{0};
    };

    void FillRows(float width);
    void PlaceRow(const Row& row, Vec2 topLeft) const;

    LayoutKind _kind = LayoutKind::Column;
    Alignment _align = Alignment::TopLeft;
    Vec2 _spacing{0};
    Vec2 _padding{0};
    /// Makes its own rectangle as high as its rows, as the content of a scroll view wants.
    bool _fitsHeight = false;

    // Good only within Arrange; kept for their storage.
    std::vector<Item> _items;
    std::vector<Row> _rows;
};

}  // namespace engine
