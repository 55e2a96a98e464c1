// How a text box draws itself: the background, the one line of text scrolled to keep the caret in view, and the
// selection or the caret over it. The scrolling that this leaves behind is what the pointer handling reads.
#include <cmath>
#include <numeric>

#include "engine/render/Texture.h"
#include "kit/controls/zdTextControlBuffers.h"
#include "kit/controls/zdTextbox.h"
#include "kit/core/zdGUIManager.h"

using engine::Vec2;
using engine::Vec3;

namespace {

/// Of the characters that a text box shows, the quad's corners in the order upper left, upper right, lower right,
/// lower left, drawn as two triangles.
constexpr std::array<int, 6> QUAD_INDICES{0, 1, 3, 3, 1, 2};

}  // namespace

float zdTextbox::TextScaleMultiplier() const {
    return zdTextDrawing::TextScaleMultiplier(*this, textScaleMode, startSize.y, false);
}

std::string zdTextbox::DisplayedText() const {
    if (!displayAsPassword || passwordChar.empty()) return text;
    std::string mask;
    for (int index = Length(); index > 0; --index) mask += passwordChar;
    return mask;
}

float zdTextbox::WidthOf(int from, int to) const {
    from = std::clamp(from, 0, static_cast<int>(charWidths.size()));
    to = std::clamp(to, from, static_cast<int>(charWidths.size()));
    return std::accumulate(charWidths.begin() + from, charWidths.begin() + to, 0.0f);
}

void zdTextbox::LayOutText(zdFontRendererBase& renderer, const std::u32string& shown, float innerWidth) {
    const int length = static_cast<int>(shown.size());
    cursorIndex = std::clamp(cursorIndex, 0, length);
    scrollIndex = std::clamp(scrollIndex, 0, std::min(cursorIndex, length));
    charWidths = renderer.GetCharacterWidths(engine::ToUtf8(shown));
    charWidths.resize(length, 0.0f);
    leftOffset = 0;

    if (textAlign == zdTextAlignment::Left) {
        while (scrollIndex < cursorIndex && WidthOf(scrollIndex, cursorIndex) >= innerWidth) ++scrollIndex;
        return;
    }

    // Centred and right-aligned text keeps as much as fits before the caret in view.
    const float room = innerWidth - 1.25f * static_cast<float>(font->FontSize()) * renderer.PixelRatio;
    scrollIndex = length == 0 ? 0 : std::clamp(cursorIndex, 0, length - 1);
    float width = 0;
    while (scrollIndex > 0 && width + charWidths[scrollIndex - 1] < room) width += charWidths[--scrollIndex];
    const float rest = WidthOf(scrollIndex, length);
    const float free = innerWidth - rest;
    leftOffset = std::max(0.0f, textAlign == zdTextAlignment::Center ? free * 0.5f : free);
    renderer.VectorOffset.x += leftOffset;
}

void zdTextbox::AddQuad(const zdAtlas::ItemInfo& item, Vec2 upperLeft, Vec2 quadSize, engine::Color32 tint,
                        bool insetOneTexel) {
    const float pixelsToUnits = PixelsToUnits();
    const Vec3 origin = zdPivotExtensions::TransformToUpperLeft(pivot, size) * pixelsToUnits;
    const Vec3 corner = origin + Vec3(upperLeft.x, -upperLeft.y, 0);
    const int first = renderData->Vertices.Count();
    renderData->Vertices.AddRange({corner, corner + Vec3(quadSize.x, 0, 0), corner + Vec3(quadSize.x, -quadSize.y, 0),
                                   corner + Vec3(0, -quadSize.y, 0)});

    engine::Rect region = item.region;
    const std::shared_ptr<engine::Texture> texture = Atlas()->Texture();
    if (insetOneTexel && texture && texture->Width() > 0 && texture->Height() > 0) {
        const Vec2 texel(1.0f / static_cast<float>(texture->Width()), 1.0f / static_cast<float>(texture->Height()));
        region = {region.x + texel.x, region.y + texel.y, region.width - 2 * texel.x, region.height - 2 * texel.y};
    }
    const Vec2 low = region.Min(), high = region.Max();
    renderData->UV.AddRange({Vec2(low.x, high.y), high, Vec2(high.x, low.y), low});
    const engine::Color32 shaded = ApplyOpacity(tint);
    renderData->Colors.AddRange({shaded, shaded, shaded, shaded});
    for (const int index : QUAD_INDICES) renderData->Triangles.Add(first + index);
}

void zdTextbox::RenderSelection(float innerWidth) {
    const zdAtlas::ItemInfo* item = FindSprite(selectionSprite);
    if (!item) return;
    const float pixelsToUnits = PixelsToUnits();

    int lastVisible = scrollIndex;
    for (float width = 0; lastVisible < static_cast<int>(charWidths.size()); ++lastVisible) {
        width += charWidths[lastVisible];
        if (width > innerWidth) break;
    }
    if (selectionEnd <= scrollIndex || selectionStart >= lastVisible) return;

    const float start = WidthOf(scrollIndex, std::max(scrollIndex, selectionStart));
    const float end = WidthOf(scrollIndex, std::min(selectionEnd, lastVisible));
    const float width = std::min(end - start, innerWidth);
    const zdAtlas::ItemInfo* background = getBackgroundSprite();
    const zdMargins inset = background ? background->border : padding;
    const float top = static_cast<float>(inset.top + 1) * pixelsToUnits;
    const float height = (size.y - static_cast<float>(inset.Vertical() + 2)) * pixelsToUnits;
    const float x = start + leftOffset + static_cast<float>(padding.left) * pixelsToUnits;
    AddQuad(*item, {x, top}, {width, height}, selectionBackground, true);
}

void zdTextbox::RenderCursor() {
    const zdAtlas::ItemInfo* item = FindSprite(selectionSprite);
    if (!item) return;
    const float pixelsToUnits = PixelsToUnits();
    const float x = WidthOf(scrollIndex, cursorIndex) + leftOffset + static_cast<float>(padding.left) * pixelsToUnits;
    const float pixel = std::floor(x / pixelsToUnits) * pixelsToUnits;
    const float top = static_cast<float>(padding.top) * pixelsToUnits;
    const float height = (size.y - static_cast<float>(padding.Vertical())) * pixelsToUnits;
    AddQuad(*item, {pixel, top}, {static_cast<float>(cursorWidth) * pixelsToUnits, height}, cursorColor, false);
}

const zdList<zdRenderData*>* zdTextbox::RenderMultiple() {
    zdAtlas* currentAtlas = Atlas();
    zdFontBase* currentFont = Font();
    if (!currentAtlas || !currentFont || !isVisible) return nullptr;
    if (!zdTextControlBuffers::Prepare(*currentAtlas, GetTransform().LocalToWorld(), isControlInvalidated, renderData,
                                       textRenderData, *buffers)) {
        return buffers.get();
    }
    renderBackground();

    const float pixelsToUnits = PixelsToUnits();
    const Vec2 inner = size - Vec2(padding.Horizontal(), padding.Vertical());
    const float innerWidth = inner.x * pixelsToUnits;
    const engine::Color32 tint = IsEnabled() ? textColor : disabledColor;
    const Vec3 upperLeft = zdPivotExtensions::TransformToUpperLeft(pivot, size) + Vec3(padding.left, -padding.top, 0);
    {
        const zdPooled<zdFontRendererBase> renderer =
            zdTextDrawing::ObtainRenderer(*currentFont, upperLeft, pixelsToUnits, currentAtlas, renderData.get());
        renderer->WordWrap = false;
        renderer->MultiLine = false;
        renderer->MaxSize = inner;
        renderer->TextScale = TextScaleMultiplier() * textScale;
        renderer->TextAlign = zdTextAlignment::Left;
        renderer->ProcessMarkup = false;
        renderer->DefaultColor = tint;
        renderer->BottomColor = tint;
        renderer->Opacity = CalculateOpacity();
        CastShadowWith(*renderer);

        const std::u32string shown = engine::ToUtf32(DisplayedText());
        LayOutText(*renderer, shown, innerWidth);
        if (SelectionLength() > 0) {
            RenderSelection(innerWidth);
        } else if (cursorShown) {
            RenderCursor();
        }
        renderer->Render(engine::ToUtf8(shown.substr(scrollIndex)), *textRenderData);
    }
    isControlInvalidated = false;
    updateCollider();
    return buffers.get();
}

std::optional<engine::ShownText> zdTextbox::GetShownText() {
    const std::optional<engine::Rect> area = GetShownArea();
    if (!area || text.empty() || CalculateOpacity() < MINIMUM_OPACITY) return std::nullopt;
    return engine::ShownText{DisplayedText(), *area, scrollIndex > 0};
}

void zdTextbox::UpdateFontInfo() {
    zdTextDrawing::RequestCharacters(Font(), DisplayedText(), textScale * TextScaleMultiplier());
}

void zdTextbox::UpdateFontInfoAndInvalidate() {
    UpdateFontInfo();
    Invalidate();
}
