/*
 * Places child boxes as they are added and aligns each line once it is complete. AddChild sends
 * blocks to a vertical stack and everything else into the open line, which is itself a child box
 * and is opened on demand. The open line is always the last child, and `currentLinePos` is both
 * the place for the next box and, while 0, the sign that the line is empty. Ending a line aligns
 * its contents, so this must happen before the box is measured or drawn, and FitToContents and
 * Render both see to it.
 */
#include "kit/text/markup/boxes/zdMarkupBox.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "kit/core/zdExtensions.h"
#include "kit/text/fonts/zdDynamicFont.h"
#include "kit/text/markup/boxes/zdMarkupBoxText.h"
#include "kit/text/zdRichTextLabel.h"

using engine::TruncateToInt;
using engine::Vec2;

namespace {

using enum zdMarkupDisplayType;

constexpr float LINE_BASELINE = 0.95f;  // of the line's height

bool IsBlockLike(zdMarkupDisplayType display) {
    return display == block || display == listItem || display == table || display == tableRow;
}

bool IsWhitespace(const zdMarkupBox& box) {
    const zdMarkupBoxText* text = box.AsText();
    return text && text->IsWhitespace();
}

/// The first when both reach equally far down.
const zdMarkupBox* Lower(const zdMarkupBox* first, const zdMarkupBox* second) {
    // The bottom margin counts, so a box that ends higher can still reach further down. `first` is
    // null until a child has been searched.
    const auto reach = [](const zdMarkupBox* box) { return box->Position.y + box->Size.y + box->Margins.bottom; };
    return first && reach(first) >= reach(second) ? first : second;
}

int FontBaseline(const zdMarkupStyle& style) {
    // The style's own font wins, then the host's. Without either, the font size stands in for the
    // baseline.
    const zdDynamicFont* font = style.Font || !style.Host ? style.Font.Get() : style.Host->Font();
    return font ? font->Baseline() : style.FontSize;
}

}  // namespace

zdMarkupBox* zdMarkupBox::AddChild(std::unique_ptr<zdMarkupBox> box) {
    return IsBlockLike(box->Display) ? addBlock(std::move(box)) : addInline(std::move(box));
}

void zdMarkupBox::AddLineBreak() {
    // Marked before OpenLine ends the line, because Justify reads the flag to leave such a line
    // unstretched.
    if (currentLine) currentLine->IsNewline = true;
    // A second break in a row keeps the empty line of the first, which shows as a gap one font
    // size high.
    OpenLine(0, Style.FontSize);
}

void zdMarkupBox::FitToContents() {
    if (children.empty()) {
        // Only the height is cleared, and an empty box keeps its width.
        Size.y = 0;
        return;
    }
    endCurrentLine();
    // Starting from zero lets the box shrink as well as grow. The children's margins are not
    // included.
    Size = {};
    for (const auto& child : children) Size = glm::max(Size, child->Position + child->Size);
}

Vec2 zdMarkupBox::GetOffset() const {
    return Parent ? Parent->GetOffset() + Position : Position;
}

zdMarkupBox* zdMarkupBox::GetContainingBlock() {
    // An inline box passes the question on to its parent. The result is null when no box up to the
    // root qualifies.
    if (IsBlockLike(Display) || Display == inlineBlock || Display == tableCell) return this;
    return Parent ? Parent->GetContainingBlock() : nullptr;
}

zdMarkupBox* zdMarkupBox::HitTest(Vec2 point) {
    const Vec2 min = GetOffset();
    const Vec2 max = min + Size;
    // Children are searched only if the point lies within this box, so parts that stick out of it
    // are not found. On an edge shared by two children the earlier one wins.
    if (point.x < min.x || point.x > max.x || point.y < min.y || point.y > max.y) return nullptr;
    for (const auto& child : children) {
        if (zdMarkupBox* hit = child->HitTest(point)) return hit;
    }
    return this;
}

void zdMarkupBox::Render(zdMarkupCanvas& canvas) {
    endCurrentLine();
    OnRebuildRenderData(canvas);
}

zdMarkupBox& zdMarkupBox::Append(std::unique_ptr<zdMarkupBox> box) {
    box->Parent = this;
    return *children.emplace_back(std::move(box));
}

zdMarkupBox* zdMarkupBox::addBlock(std::unique_ptr<zdMarkupBox> box) {
    if (currentLine) currentLine->IsNewline = true;
    // An empty open line is removed, so a break directly before a block adds no gap.
    endCurrentLine(true);

    const zdMarkupBox* containingBlock = GetContainingBlock();
    if (containingBlock && glm::dot(box->Size, box->Size) <= ZD_SMALLEST) {
        // A box that comes without a size fills the width left by its margins, for instance 300 -
        // (10 + 10) = 280, and starts one font size high.
        box->Size = Vec2(containingBlock->Size.x - box->Margins.horizontal(), Style.FontSize);
    }
    // Must come before Append, because getVerticalPosition takes the last child for the box above.
    box->Position = Vec2(box->Margins.left, getVerticalPosition(box->Margins.top));
    Size.y = std::max(Size.y, box->Position.y + box->Size.y);
    return &Append(std::move(box));
}

zdMarkupBox* zdMarkupBox::addInline(std::unique_ptr<zdMarkupBox> box) {
    // In a line of 200 with the position at 150, a box of 50 still fits and one of 51 opens a new
    // line. A box wider than a fresh line is placed there all the same, and preformatted text
    // never wraps here.
    if (!currentLine || (!Style.Preformatted && currentLinePos + box->Size.x > currentLine->Size.x)) {
        if (!OpenLine(box->Margins.top, Style.LineHeight())) return nullptr;
        currentLine->Baseline = FontBaseline(Style);
    }
    // Tested after the line is opened, so a blank that caused the wrap is dropped as well, and the
    // new line waits for the next word.
    if (currentLinePos == 0 && !box->Style.PreserveWhitespace && IsWhitespace(*box)) return nullptr;

    box->Position = Vec2(static_cast<float>(currentLinePos) + box->Margins.left, box->Margins.top);
    // Truncated to whole pixels: position 40, margins of 2 and 3 and a width of 30.5 give 75.
    currentLinePos = TruncateToInt(box->Position.x + box->Size.x + box->Margins.right);
    // A taller box raises the line's height, and one that overflows widens the line.
    currentLine->Size = glm::max(currentLine->Size, box->Position + box->Size);
    return &currentLine->Append(std::move(box));
}

bool zdMarkupBox::OpenLine(int topMargin, int height) {
    endCurrentLine();
    const zdMarkupBox* containingBlock = GetContainingBlock();
    if (!containingBlock) {
        // Without a containing block the line has no width to take. addInline then drops its box
        // and returns null.
        engine::Log::Error("Containing block not found");
        return false;
    }
    auto line = std::make_unique<zdMarkupBox>(Element, block, Style);
    line->Size = Vec2(containingBlock->Size.x, height);
    line->Position.y = getVerticalPosition(topMargin);
    currentLine = &Append(std::move(line));
    return true;
}

void zdMarkupBox::endCurrentLine(bool removeEmpty) {
    if (!currentLine) return;
    if (currentLinePos != 0) {
        currentLine->AlignHorizontally();
        currentLine->AlignVertically();
    } else if (removeEmpty) {
        // The open line is the last child, since every append to `children` comes after the
        // previous line has ended. Without `removeEmpty` an empty line stays and keeps its height.
        children.pop_back();
    }
    currentLine = nullptr;
    currentLinePos = 0;
}

/// Neighbours' margins collapse into the larger one.
float zdMarkupBox::getVerticalPosition(int topMargin) {
    if (children.empty()) return static_cast<float>(topMargin);
    // Each child is compared once over all calls. The last one is left out because its size may
    // still change, and because it may be an empty line that is about to be removed.
    for (; _searchedChildren + 1 < children.size(); ++_searchedChildren) {
        _lowestSearched = Lower(_lowestSearched, children[_searchedChildren].get());
    }
    const zdMarkupBox* lowest = Lower(_lowestSearched, children.back().get());
    // If the lowest box ends at 40 with a bottom margin of 10 and the next has a top margin of 16,
    // the result is 56, not 66.
    return lowest->Position.y + lowest->Size.y + std::max(lowest->Margins.bottom, topMargin);
}

void zdMarkupBox::AlignHorizontally() {
    if (Style.Align == zdMarkupTextAlign::Left || children.empty()) return;

    // Trailing blanks are left out so that the last word, not a blank, meets the right edge. The
    // index stops at 0, so one box always remains.
    std::size_t last = children.size() - 1;
    while (last > 0 && IsWhitespace(*children[last])) --last;
    const std::span aligned(children.data(), last + 1);
    const float width = Size.x - Padding.horizontal();

    if (Style.Align == zdMarkupTextAlign::Right) {
        // Packs the boxes from the right edge leftwards by their sizes alone, so margins between
        // them are not kept.
        float x = width;
        for (auto child = aligned.rbegin(); child != aligned.rend(); ++child) {
            x -= (*child)->Size.x;
            (*child)->Position.x = x;
        }
    } else if (Style.Align == zdMarkupTextAlign::Center) {
        float used = 0;
        for (const auto& child : aligned) used += child->Size.x;
        // Shifts every box by the same amount: 120 used of 200 moves each by 40.
        for (const auto& child : aligned) child->Position.x += (width - used) * 0.5f;
    } else if (Style.Align == zdMarkupTextAlign::Justify) {
        Justify(last, width);
    } else {
        throw std::logic_error("text-align: " + engine::EnumName(Style.Align) + " is not implemented");
    }
}

void zdMarkupBox::Justify(std::size_t last, float width) {
    // A line that ended at a break or before a block keeps its natural spacing, as the last line
    // of a justified paragraph does.
    if (children.size() < 2 || IsNewline || children.back()->IsNewline) return;
    float rightEdge = 0;
    for (std::size_t i = 0; i <= last; ++i) {
        rightEdge = std::max(rightEdge, children[i]->Position.x + children[i]->Size.x);
    }
    // Five boxes that reach 180 in a width of 200 give a gap of 4, so boxes 1 to 3 move by 4, 8
    // and 12. The last is then set flush with the right edge.
    const float gap = (width - rightEdge) / children.size();
    for (std::size_t i = 1; i <= last; ++i) children[i]->Position.x += gap * i;
    children[last]->Position.x = width - children[last]->Size.x;
}

void zdMarkupBox::AlignVertically() {
    // Without children the unlimited start values below would survive into the positions.
    if (children.empty()) return;
    Baseline = TruncateToInt(Size.y * LINE_BASELINE);

    float baseline = -engine::UNLIMITED;
    // With y down, the greatest value is the lowest baseline. Boxes at y = 0 with baselines 12 and
    // 18 share 18, so the first moves down to 6.
    for (const auto& child : children) baseline = std::max(baseline, child->Position.y + child->Baseline);

    float top = engine::UNLIMITED;
    float bottom = -engine::UNLIMITED;
    for (const auto& child : children) {
        if (child->Style.VerticalAlign == zdMarkupVerticalAlign::Baseline)
            child->Position.y = baseline - child->Baseline;
        top = std::min(top, child->Position.y);
        bottom = std::max(bottom, child->Position.y + child->Size.y);
    }

    float highest = engine::UNLIMITED;
    for (const auto& child : children) {
        // Needs a second pass, because top and bottom alignment refer to the extent left by the
        // baseline pass. Middle uses the line's own height instead.
        switch (child->Style.VerticalAlign) {
            case zdMarkupVerticalAlign::Top: child->Position.y = top; break;
            case zdMarkupVerticalAlign::Middle: child->Position.y = (Size.y - child->Size.y) * 0.5f; break;
            case zdMarkupVerticalAlign::Bottom: child->Position.y = bottom - child->Size.y; break;
            default: break;
        }
        highest = std::min(highest, child->Position.y);
    }
    // Moves the whole line so that its highest box starts at the top. Only whole pixels are taken,
    // so a highest position of 6.5 lifts all by 6 and leaves 0.5.
    const float lift = std::trunc(highest);
    for (const auto& child : children) child->Position.y -= lift;
}
