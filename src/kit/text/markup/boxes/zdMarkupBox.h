// A rectangle of a laid-out rich text. Blocks stack downwards; everything else flows into lines, which are boxes too,
// and each line is aligned when it ends. Positions are pixels from the parent's upper-left corner, with y down.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "kit/core/zdRecycledMemory.h"
#include "kit/text/markup/zdMarkupStyle.h"

class zdMarkupBoxText;
class zdMarkupCanvas;
class zdMarkupElement;

// clang-format off
enum class zdMarkupDisplayType : std::uint8_t {
    Inline, block, listItem, inlineBlock, table, inlineTable, tableRowGroup, tableHeaderGroup, tableFooterGroup,
    tableRow, tableColumnGroup, tableColumn, tableCell, tableCaption, none, inherit,
};
// clang-format on

// A line and a word are made at every layout, so their memory is recycled.
class zdMarkupBox : public zdRecycledMemory<zdMarkupBox> {
public:
    using List = std::vector<std::unique_ptr<zdMarkupBox>>;

    zdMarkupBox(zdMarkupElement* element, zdMarkupDisplayType display, const zdMarkupStyle& style)
        : Element(element), Display(display), Style(style), Baseline(style.FontSize) {}
    zdMarkupBox(const zdMarkupBox&) = delete;
    zdMarkupBox& operator=(const zdMarkupBox&) = delete;
    virtual ~zdMarkupBox() = default;

    zdMarkupBox* Parent = nullptr;
    zdMarkupElement* Element;  // none for the root
    engine::Vec2 Position;
    engine::Vec2 Size;
    zdMarkupDisplayType Display;
    bool IsNewline = false;  // a line that a break, a block or the end of its paragraph ended
    zdMarkupBorders Margins;
    zdMarkupBorders Padding;  // narrows only the alignment of a line
    zdMarkupStyle Style;
    int Baseline;  // pixels below the top

    int Width() const { return engine::TruncateToInt(Size.x); }
    int Height() const { return engine::TruncateToInt(Size.y); }
    void SetWidth(int value) { Size.x = static_cast<float>(value); }
    void SetHeight(int value) { Size.y = static_cast<float>(value); }

    const List& Children() const { return children; }

    /// Returns the box in its place, or none when it was dropped: a line never starts with a collapsed blank.
    zdMarkupBox* AddChild(std::unique_ptr<zdMarkupBox> box);
    /// Ends the line and opens an empty one, into which the next word flows.
    void AddLineBreak();
    /// Ends the open line and shrinks or grows to the children.
    void FitToContents();

    /// The upper-left corner within the root.
    engine::Vec2 GetOffset() const;
    /// This box or the nearest above it that gives its lines their width.
    zdMarkupBox* GetContainingBlock();
    /// The innermost box at a point of the root. Edges count as inside.
    zdMarkupBox* HitTest(engine::Vec2 point);

    /// Ends the open line and draws this box, but not its children.
    void Render(zdMarkupCanvas& canvas);

    virtual const zdMarkupBoxText* AsText() const { return nullptr; }

protected:
    /// Draws in pixels from the box's upper-left corner, with y up.
    virtual void OnRebuildRenderData(zdMarkupCanvas& /*canvas*/) {}

private:
    zdMarkupBox& Append(std::unique_ptr<zdMarkupBox> box);
    zdMarkupBox* addBlock(std::unique_ptr<zdMarkupBox> box);
    zdMarkupBox* addInline(std::unique_ptr<zdMarkupBox> box);
    bool OpenLine(int topMargin, int height);
    void endCurrentLine(bool removeEmpty = false);
    float getVerticalPosition(int topMargin);

    void AlignHorizontally();
    void Justify(std::size_t last, float width);
    void AlignVertically();

    List children;
    zdMarkupBox* currentLine = nullptr;
    int currentLinePos = 0;
    // Only the last child still changes its size, so the search for the lowest need not go over the others again.
    std::uint32_t _searchedChildren = 0;
    const zdMarkupBox* _lowestSearched = nullptr;
};
