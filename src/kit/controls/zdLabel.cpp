/*
 * Lays out and draws a text over an optional background, and can fit the control's size to that
 * text. Setters store a value and invalidate; Invalidate measures the text at once if the size
 * depends on it, and RenderMultiple rebuilds the buffers at the next draw. Measuring and drawing
 * both go through ObtainRenderer, so they use the same settings and LayoutBox. The font may arrive
 * late, from the manager, and its texture rebuilds are followed only while the label is switched
 * on.
 */
#include "kit/controls/zdLabel.h"

#include <cmath>

#include "data/base/WordWrapper.h"
#include "engine/core/Math.h"
#include "engine/text/Format.h"
#include "kit/controls/zdBackground.h"
#include "kit/controls/zdControlAtlas.h"
#include "kit/core/zdGUIManager.h"
#include "kit/text/fonts/zdFontManager.h"

using engine::Vec2;
using engine::Vec3;

namespace {

// Given by OnEnabled to a label without a size; the empty size below is what Invalidate starts
// from when such a label has no text.
const Vec2 DEFAULT_SIZE{150, 25};
const Vec2 DEFAULT_EMPTY_SIZE{150, 24};

/// "\t" and "\n" as they are typed in a scene file or a language table.
std::string ReplaceEscapes(std::string text) {
    // Each two-character escape shrinks to one character, so the search goes on at the next
    // position and does not read the replacement again.
    for (const auto& [escape, replacement] : {std::pair{"\\t", "\t"}, std::pair{"\\n", "\n"}}) {
        for (std::size_t at = text.find(escape); at != std::string::npos; at = text.find(escape, at + 1)) {
            text.replace(at, 2, replacement);
        }
    }
    return text;
}

}  // namespace

// Field entries point at the stored members, while Property entries name a getter and, where
// given, a setter with its clamping and invalidation.
void zdLabel::Describe(engine::TypeBuilder<zdLabel>& type) {
    using Self = zdLabel;
    type.Base<zdControl>()
        .Field("atlas", &Self::atlas)
        .Field("font", &Self::font)
        .Field("backgroundSprite", &Self::backgroundSprite)
        .Field("backgroundColor", &Self::backgroundColor)
        .Field("autoSize", &Self::autoSize)
        .Field("autoHeight", &Self::autoHeight)
        .Field("wordWrap", &Self::wordWrap)
        .Field("text", &Self::text)
        .Field("bottomColor", &Self::bottomColor)
        .Field("align", &Self::align)
        .Field("vertAlign", &Self::vertAlign)
        .Field("textScale", &Self::textScale)
        .Field("textScaleMode", &Self::textScaleMode)
        .Field("charSpacing", &Self::charSpacing)
        .Field("colorizeSymbols", &Self::colorizeSymbols)
        .Field("processMarkup", &Self::processMarkup)
        .Field("outline", &Self::outline)
        .Field("outlineWidth", &Self::outlineWidth)
        .Field("enableGradient", &Self::enableGradient)
        .Field("outlineColor", &Self::outlineColor)
        .Field("padding", &Self::padding)
        .Field("tabSize", &Self::tabSize)
        .Field("tabStops", &Self::tabStops)
        .Property("Atlas", &Self::Atlas, &Self::SetAtlas)
        .Property("Font", &Self::Font, &Self::SetFont)
        .Property("Text", &Self::Text, &Self::SetText)
        .Property("BackgroundSprite", &Self::BackgroundSprite, &Self::SetBackgroundSprite)
        .Property("BackgroundColor", &Self::BackgroundColor, &Self::SetBackgroundColor)
        .Property("BottomColor", &Self::BottomColor, &Self::SetBottomColor)
        .Property("ShowGradient", &Self::ShowGradient, &Self::SetShowGradient)
        .Property("AutoSize", &Self::AutoSize, &Self::SetAutoSize)
        .Property("AutoHeight", &Self::AutoHeight, &Self::SetAutoHeight)
        .Property("WordWrap", &Self::WordWrap, &Self::SetWordWrap)
        .Property("TextAlignment", &Self::TextAlignment, &Self::SetTextAlignment)
        .Property("VerticalAlignment", &Self::VerticalAlignment, &Self::SetVerticalAlignment)
        .Property("TextScale", &Self::TextScale, &Self::SetTextScale)
        .Property("TextScaleMode", &Self::TextScaleMode, &Self::SetTextScaleMode)
        .Property("CharacterSpacing", &Self::CharacterSpacing, &Self::SetCharacterSpacing)
        .Property("ColorizeSymbols", &Self::ColorizeSymbols, &Self::SetColorizeSymbols)
        .Property("ProcessMarkup", &Self::ProcessMarkup, &Self::SetProcessMarkup)
        .Property("Outline", &Self::Outline, &Self::SetOutline)
        .Property("OutlineSize", &Self::OutlineSize, &Self::SetOutlineSize)
        .Property("OutlineColor", &Self::OutlineColor, &Self::SetOutlineColor)
        .Property("Padding", &Self::Padding, &Self::SetPadding)
        .Property("TabSize", &Self::TabSize, &Self::SetTabSize)
        .Event("TextChanged", &Self::TextChanged);
    DescribeTextShadow(type);
}

// The buffer list is obtained once and refilled by RenderMultiple, which hands out the same list
// while nothing has changed.
zdLabel::zdLabel() : renderDataBuffers(zdList<zdRenderData*>::Obtain()) {}

// Settings

zdAtlas* zdLabel::Atlas() const {
    return zdControlAtlas::Resolve(*this, atlas);
}

void zdLabel::SetAtlas(zdAtlas* value) {
    zdControlAtlas::Change(*this, atlas, value);
}

// Reading can change the label: a missing font is replaced by the manager's default and kept. The
// result is still null when there is no manager or it has no default.
zdFontBase* zdLabel::Font() const {
    if (const zdGUIManager* manager = font ? nullptr : GetManager()) font = manager->DefaultFont();
    return font.Get();
}

// The old font is let go before the field changes. FollowFont takes up the new one only if the
// label is switched on; otherwise OnEnabled does it later.
void zdLabel::SetFont(zdFontBase* value) {
    fontFollower.Stop(*this);
    font = value;
    FollowFont();
    Invalidate();
}

// The comparison is with the text as shown, after translation and wrapping, so setting a key again
// whose translation differs from it runs the whole change again. The key is kept apart from the
// shown text for OnLocalize.
void zdLabel::SetText(const std::string& value) {
    const std::string unescaped = ReplaceEscapes(value);
    if (unescaped == text) return;
    zdFontManager::Invalidate(Font());
    localizationKey = unescaped;
    text = getLocalizedValue(unescaped);
    OnTextChanged();
}

// For languages that need it, the wrapped result replaces the stored text. A width of 150 with
// characters 16 wide gives lines of 9. Invalidate runs before the signal and the event, so a label
// that fits itself to its text has been measured by the time handlers run.
void zdLabel::OnTextChanged() {
    if (font && WordWrapper::DoesCurrentLanguageWordwrap()) {
        const float characterSize = std::ceil(textScale * static_cast<float>(font->FontSize()));
        const int lineLength = characterSize > 0 ? static_cast<int>(Width() / characterSize) : 0;
        text = WordWrapper::GetInstance().WrapText(text, lineLength, WordWrapper::EWrapAlgorithm::Dynamic);
    }
    Invalidate();
    Signal("OnTextChanged", text);
    TextChanged.Raise(*this, text);
}

void zdLabel::SetBottomColor(engine::Color32 value) {
    bottomColor = value;
    OnColorChanged();
}

// Auto size and auto height exclude each other: switching one on switches the other off, while
// switching one off leaves the other as it was.
void zdLabel::SetAutoSize(bool value) {
    if (value) autoHeight = false;
    autoSize = value;
    Invalidate();
}

void zdLabel::SetAutoHeight(bool value) {
    if (value) autoSize = false;
    autoHeight = value;
    Invalidate();
}

void zdLabel::SetTextScale(float value) {
    zdTextDrawing::SetTextScale(*this, Font(), textScale, value);
}

void zdLabel::SetTextScaleMode(zdTextScaleMode value) {
    textScaleMode = value;
    Invalidate();
}

void zdLabel::SetPadding(zdMargins value) {
    Change(padding, zdRectExtensions::ConstrainPadding(value));
}

void zdLabel::OnLocalize() {
    zdControl::OnLocalize();
    // Without a recorded key, the current text serves as the key.
    SetText(getLocalizedValue(localizationKey.empty() ? text : localizationKey));
}

// Sizing

float zdLabel::TextScaleMultiplier() const {
    // Relative to the height that OnCreated recorded, not to the current one.
    return zdTextDrawing::TextScaleMultiplier(*this, textScaleMode, startSize.y, autoSize);
}

bool zdLabel::IsSizeZero() const {
    // Compares the squared length with a small threshold, so tiny rounding remainders still count
    // as no size.
    return glm::dot(size, size) <= ZD_SMALLEST;
}

engine::Vec2 zdLabel::CalculateMinimumSize() {
    const Vec2 base = zdControl::CalculateMinimumSize();
    zdFontBase* current = Font();
    if (!current) return base;
    // At scale 1 a font size of 16 asks for at least 12 on both axes; a larger base minimum wins
    // on its own axis.
    return glm::max(base, Vec2(0.75f * textScale * static_cast<float>(current->FontSize())));
}

// Besides marking the control for redrawing, this refits its size. A label with a fixed, non-zero
// size stops early, because its text cannot change its size.
void zdLabel::Invalidate() {
    zdControl::Invalidate();
    // A label that is being switched on has no font yet: it sizes itself once it has one.
    zdFontBase* current = font.Get();
    if (!current || !current->IsValid() || !GetManager()) return;

    const bool zero = IsSizeZero();
    if (!autoSize && !zero && !autoHeight) return;

    if (text.empty()) {
        Vec2 wanted = zero ? DEFAULT_EMPTY_SIZE : size;
        if (autoSize || autoHeight) wanted.y = std::ceil(textScale * static_cast<float>(current->LineHeight()));
        // Once the size fits, a repeated call changes nothing, which also ends any chain of
        // resizing and invalidating.
        if (wanted != size) {
            SuspendLayout();
            SetSize(wanted);
            ResumeLayout();
        }
        return;
    }

    const Vec2 before = size;
    {
        // The inner block gives up the renderer before the size event is raised, so handlers do
        // not run while it is held.
        const zdPooled<zdFontRendererBase> renderer = ObtainRenderer();
        const Vec2 measured = zdVectorExtensions::RoundToInt(renderer->MeasureString(text));
        const Vec2 paddingSums(padding.Horizontal(), padding.Vertical());
        if (zero || autoSize) {
            size = measured + paddingSums;
        } else {
            // Auto height keeps the width, which is what the text was wrapped to, and takes only
            // the measured height.
            size = {size.x, measured.y + paddingSums.y};
        }
    }
    const Vec2 moved = size - before;
    // The squared distance is compared, so a change of half a pixel on both axes (0.5) stays quiet
    // and one whole pixel on either axis is reported.
    if (glm::dot(moved, moved) >= 1) raiseSizeChangedEvent();
}

// Drawing

engine::Vec2 zdLabel::LayoutBox() const {
    // The room for the text, without padding. Auto height bounds only the width; a fixed size
    // bounds both axes. A label that sizes itself is bounded by maxSize, where 0 means no limit: a
    // maximum of (300, 0) wraps at 300 and may grow downwards freely.
    const Vec2 paddingSums(padding.Horizontal(), padding.Vertical());
    if (autoHeight) return {size.x - paddingSums.x, zdFontRendererBase::UNBOUNDED};
    if (!IsSizeZero() && !autoSize) return size - paddingSums;
    const auto limit = [](float axis) { return axis > 0 ? axis : zdFontRendererBase::UNBOUNDED; };
    return {limit(maxSize.x), limit(maxSize.y)};
}

// Needs a font, since it dereferences Font(); the callers test for one first. The top padding is
// subtracted because y points up. Inline sprites go to renderData, the buffer that also holds the
// background, which may still be null when measuring before the first draw.
zdPooled<zdFontRendererBase> zdLabel::ObtainRenderer() {
    const Vec3 upperLeft = zdPivotExtensions::TransformToUpperLeft(pivot, size) + Vec3(padding.left, -padding.top, 0);
    zdPooled<zdFontRendererBase> renderer =
        zdTextDrawing::ObtainRenderer(*Font(), upperLeft, PixelsToUnits(), Atlas(), renderData.get());
    const bool enabled = IsEnabled();
    renderer->WordWrap = wordWrap;
    renderer->TextScale = textScale * TextScaleMultiplier();
    renderer->MaxSize = LayoutBox();
    renderer->CharacterSpacing = charSpacing;
    renderer->MultiLine = true;
    renderer->TabSize = tabSize;
    renderer->TabStops = tabStops;
    // An auto-sized label is as wide as its text, so there is no spare width to align in.
    renderer->TextAlign = autoSize ? zdTextAlignment::Left : align;
    renderer->ColorizeSymbols = colorizeSymbols;
    renderer->ProcessMarkup = processMarkup;
    renderer->DefaultColor = enabled ? color : disabledColor;
    renderer->BottomColor = enableGradient ? std::optional(bottomColor) : std::nullopt;
    renderer->OverrideMarkupColors = !enabled;
    renderer->Opacity = CalculateOpacity();
    renderer->Outline = outline;
    renderer->OutlineSize = outlineWidth;
    renderer->OutlineColor = outlineColor;
    CastShadowWith(*renderer);
    // Comes last because it measures the text, and the result depends on the scale, spacing and
    // box set above.
    zdTextDrawing::AlignVertically(*renderer, text, vertAlign, size.y - static_cast<float>(padding.Vertical()));
    return renderer;
}

const zdList<zdRenderData*>* zdLabel::RenderMultiple() {
    // The flag is read and cleared in one step. Missing buffers force a build even when nothing
    // was invalidated.
    const bool rebuild = std::exchange(isControlInvalidated, false) || !renderData || !textRenderData;
    if (!rebuild) {
        // A label that only moved keeps its geometry and just takes its new transform.
        for (zdRenderData* buffer : *renderDataBuffers) buffer->Transform = GetTransform().LocalToWorld();
        return renderDataBuffers.get();
    }

    zdAtlas* currentAtlas = Atlas();
    zdFontBase* currentFont = Font();
    if (!currentAtlas || !currentFont || !isVisible) return nullptr;
    currentAtlas->CreateMaterial();
    if (!renderData) renderData = zdRenderData::Obtain();
    if (!textRenderData) textRenderData = zdRenderData::Obtain();

    renderDataBuffers->Clear();
    // The background buffer goes into the list ahead of the text buffer, and both use the atlas's
    // material.
    for (zdRenderData* buffer : {renderData.get(), textRenderData.get()}) {
        buffer->Clear();
        buffer->Material = currentAtlas->Material();
        buffer->Transform = GetTransform().LocalToWorld();
        renderDataBuffers->Add(buffer);
    }
    renderBackground();

    if (text.empty()) {
        // An empty label that fits itself still keeps the height of one line.
        if (autoSize || autoHeight) SetHeight(std::ceil(textScale * static_cast<float>(currentFont->LineHeight())));
        return renderDataBuffers.get();
    }

    const bool zero = IsSizeZero();
    try {
        const zdPooled<zdFontRendererBase> renderer = ObtainRenderer();
        renderer->Render(text, *textRenderData);
        const Vec2 paddingSums(padding.Horizontal(), padding.Vertical());
        if (zero || autoSize) {
            // Rounded up so that the text is not cut: a rendered 61.2 by 15.5 with padding sums of
            // 4 becomes 66 by 20.
            SetSize(zdVectorExtensions::CeilToInt(renderer->RenderedSize + paddingSums));
        } else if (autoHeight) {
            SetSize({size.x, std::ceil(renderer->RenderedSize.y + paddingSums.y)});
        }
    } catch (...) {
        // A text that cannot be drawn fails once, not again in every frame until it changes.
        isControlInvalidated = false;
        throw;
    }
    // Cleared a second time, so that an invalidation raised while drawing, for instance by the
    // resize above, does not cause another rebuild in the next frame. The collider follows once
    // the size is settled.
    isControlInvalidated = false;
    updateCollider();
    return renderDataBuffers.get();
}

void zdLabel::renderBackground() {
    zdBackground::Draw(*this, *renderData, Atlas(), backgroundSprite, ApplyOpacity(backgroundColor));
}

// Gives nothing for a label without a shown area, text or valid font, or one that is too faint.
// Font() is asked before `font` is used because it may fill that field.
std::optional<engine::ShownText> zdLabel::GetShownText() {
    const std::optional<engine::Rect> area = GetShownArea();
    if (!area || text.empty() || CalculateOpacity() < MINIMUM_OPACITY || !Font() || !font->IsValid()) {
        return std::nullopt;
    }
    bool overflows = false;
    if (!autoSize) {
        const zdPooled<zdFontRendererBase> renderer = ObtainRenderer();
        // The height limit is lifted to learn how much the text really needs; the width stays
        // bound only when wrapping, so that wrapped lines are counted.
        renderer->MaxSize = {wordWrap ? LayoutBox().x : zdFontRendererBase::UNBOUNDED, zdFontRendererBase::UNBOUNDED};
        const Vec2 measured = renderer->MeasureString(text);
        const Vec2 room = size - Vec2(padding.Horizontal(), padding.Vertical());
        // One pixel of tolerance absorbs rounding: in a room of 100, a width of 100.8 fits and
        // 101.5 overflows. With auto height only the width can overflow.
        overflows = measured.x > room.x + 1 || (!autoHeight && measured.y > room.y + 1);
    }
    return engine::ShownText{text, *area, overflows};
}

// The font

void zdLabel::UpdateFontInfo() {
    // Uses the same scale and multiplier as ObtainRenderer, so the glyphs are queued at the size
    // at which they are drawn.
    zdTextDrawing::RequestCharacters(Font(), text, textScale * TextScaleMultiplier());
}

void zdLabel::FollowFont() {
    // A label that is off must not listen: OnDisabled stops the following, and OnEnabled starts it
    // again.
    if (IsSwitchedOn()) fontFollower.Follow(font.Get(), *this, &zdLabel::OnFontTextureRebuilt);
}

// A rebuilt texture makes the drawn glyphs stale, so the characters are asked for again before the
// label is redrawn.
void zdLabel::OnFontTextureRebuilt() {
    UpdateFontInfo();
    Invalidate();
}

// Hooks

void zdLabel::OnCreated() {
    zdControl::OnCreated();
    // The reference height for scaling with the control, taken before later resizes.
    startSize = size;
}

void zdLabel::OnFirstActivation() {
    zdControl::OnFirstActivation();
    // A text that came with the scene has not passed through SetText, so its key is recorded here.
    localizationKey = text;
}

// The font is settled before it is followed, so a default taken here is followed too. The default
// size comes last and applies only to a label still without one.
void zdLabel::OnEnabled() {
    zdControl::OnEnabled();
    const zdGUIManager* manager = GetManager();
    if (manager && (!font || !font->IsValid())) font = manager->DefaultFont();
    FollowFont();
    if (IsSizeZero()) SetSize(DEFAULT_SIZE);
}

void zdLabel::OnFrame() {
    // Both flags can be set when fields are filled without the setters; auto size then wins.
    if (autoSize) autoHeight = false;
    // Tries again in each frame while the font is missing, for a manager that turns up late, and
    // goes through SetFont so that the font is followed.
    if (const zdGUIManager* manager = font ? nullptr : GetManager()) SetFont(manager->DefaultFont());
    zdControl::OnFrame();
}

void zdLabel::OnDisabled() {
    zdControl::OnDisabled();
    fontFollower.Stop(*this);
}
