/*
 * Turns a marked-up string into boxes and draws those that the viewport shows. A change to the
 * text or its style marks the layout as stale; the next render parses the text, lays its elements
 * out in one viewport box, adapts the height and the scrollbars, and then fills the canvas.
 * Drawing, reading back the shown words and requesting glyphs share one walk over the visible
 * boxes, which starts from the scroll position. The label also follows the base fonts whose
 * textures its text uses, and is laid out again when one of them is rebuilt.
 */
#include "kit/text/zdRichTextLabel.h"

#include <algorithm>

#include "data/base/WordWrapper.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/text/Format.h"
#include "engine/text/Unicode.h"
#include "kit/controls/zdScrollbar.h"
#include "kit/core/zdGUIManager.h"
#include "kit/text/fonts/zdFontManager.h"
#include "kit/text/markup/boxes/zdMarkupBoxText.h"
#include "kit/text/markup/zdMarkupCanvas.h"
#include "kit/text/markup/zdMarkupParser.h"
#include "kit/text/sprites/zdAtlas.h"

using engine::Vec2;

// Boxes point back to the elements they came from, so both live and die together. Members are
// destroyed in reverse order: the boxes go before the elements.
struct zdRichTextLabel::Markup {
    zdMarkupElement::List elements;
    std::unique_ptr<zdMarkupBox> viewportBox;
};

namespace {

const Vec2 DEFAULT_SIZE{320, 200};
constexpr int DEFAULT_FONT_SIZE = 16;

/// Wraps the text between the tags at its delimiters, and removes them all.
std::string WrapBetweenTags(std::string_view text, int charactersPerLine) {
    WordWrapper& wrapper = WordWrapper::GetInstance();
    std::string wrapped;
    while (!text.empty()) {
        std::size_t afterFirst = 0;
        const char32_t first = engine::NextCharacter(text, afterFirst);
        // A piece runs from a '<' through its '>', or from other text up to the next '<':
        // `ab<b>cd` gives `ab`, `<b>` and `cd`. A '<' that is never closed takes the whole rest,
        // which then counts as text and not as a tag.
        const std::size_t stop = text.find(first == '<' ? '>' : '<');
        const bool isTag = first == '<' && stop != std::string_view::npos;
        const std::string_view piece = text.substr(0, isTag ? stop + 1 : stop);
        text.remove_prefix(piece.size());

        if (isTag) {
            wrapped += piece;
        } else if (first == '<' || engine::IsWhiteSpace(first)) {
            // Such a piece loses its delimiters but gets no line breaks.
            wrapped += wrapper.ClearDelimiters(std::string(piece));
        } else {
            wrapped += wrapper.WrapText(piece, charactersPerLine, WordWrapper::EWrapAlgorithm::Dynamic);
        }
    }
    return wrapped;
}

// Positions are relative to the parent, so the corner is summed up on the way down. A box outside
// the viewport, or one that is not displayed, takes its children with it. Touching an edge counts
// as outside: with the content scrolled by 50, a box at y 30 that is 20 high ends at 0 and is
// skipped.
template <class Visit>
void VisitInView(zdMarkupBox& box, Vec2 parentCorner, Vec2 viewport, Visit& visit) {
    const Vec2 min = parentCorner + box.Position;
    const Vec2 max = min + box.Size;
    const bool isOutside = min.x >= viewport.x || min.y >= viewport.y || max.x <= 0 || max.y <= 0;
    if (isOutside || box.Display == zdMarkupDisplayType::none) return;

    visit(box, min);
    for (const auto& child : box.Children()) VisitInView(*child, min, viewport, visit);
}

}  // namespace

// Fields are registered as the members themselves, properties by their accessors, so only a
// property runs the limits and invalidation of its setter. ContentSize has a getter alone.
void zdRichTextLabel::Describe(engine::TypeBuilder<zdRichTextLabel>& type) {
    using Self = zdRichTextLabel;
    type.Base<zdControl>()
        .Field("atlas", &Self::atlas)
        .Field("font", &Self::font)
        .Field("text", &Self::text)
        .Field("fontSize", &Self::fontSize)
        .Field("lineheight", &Self::lineheight)
        .Field("textScaleMode", &Self::textScaleMode)
        .Field("fontStyle", &Self::fontStyle)
        .Field("preserveWhitespace", &Self::preserveWhitespace)
        .Field("blankTextureSprite", &Self::blankTextureSprite)
        .Field("align", &Self::align)
        .Field("allowScrolling", &Self::allowScrolling)
        .Field("showsPages", &Self::showsPages)
        .Field("horzScrollbar", &Self::horzScrollbar)
        .Field("vertScrollbar", &Self::vertScrollbar)
        .Field("useScrollMomentum", &Self::useScrollMomentum)
        .Field("autoHeight", &Self::autoHeight)
        .Field("forceWordwrap", &Self::forceWordwrap)
        .Field("Snap", &Self::Snap)
        .Field("UseSnap", &Self::UseSnap)
        .Property("Text", &Self::Text, &Self::SetText)
        .Property("Font", &Self::Font, &Self::SetFont)
        .Property("FontSize", &Self::FontSize, &Self::SetFontSize)
        .Property("LineHeight", &Self::LineHeight, &Self::SetLineHeight)
        .Property("FontStyle", &Self::FontStyle, &Self::SetFontStyle)
        .Property("TextAlignment", &Self::TextAlignment, &Self::SetTextAlignment)
        .Property("TextScaleMode", &Self::TextScaleMode, &Self::SetTextScaleMode)
        .Property("PreserveWhitespace", &Self::PreserveWhitespace, &Self::SetPreserveWhitespace)
        .Property("ForceWordwrap", &Self::ForceWordwrap, &Self::SetForceWordwrap)
        .Property("Atlas", &Self::Atlas, &Self::SetAtlas)
        .Property("BlankTextureSprite", &Self::BlankTextureSprite, &Self::SetBlankTextureSprite)
        .Property("AutoHeight", &Self::AutoHeight, &Self::SetAutoHeight)
        .Property("ContentSize", &Self::ContentSize)
        .Property("AllowScrolling", &Self::AllowScrolling, &Self::SetAllowScrolling)
        .Property("UseScrollMomentum", &Self::UseScrollMomentum, &Self::SetUseScrollMomentum)
        .Property("ScrollPosition", &Self::ScrollPosition, &Self::SetScrollPosition)
        .Property("HorizontalScrollbar", &Self::HorizontalScrollbar, &Self::SetHorizontalScrollbar)
        .Property("VerticalScrollbar", &Self::VerticalScrollbar, &Self::SetVerticalScrollbar)
        .Method("ForceScrollPosition", &Self::ForceScrollPosition)
        .Method("ScrollToTop", &Self::ScrollToTop)
        .Method("ScrollToBottom", &Self::ScrollToBottom)
        .Method("ScrollToLeft", &Self::ScrollToLeft)
        .Method("ScrollToRight", &Self::ScrollToRight)
        .Event("TextChanged", &Self::TextChanged)
        .Event("ScrollPositionChanged", &Self::ScrollPositionChanged)
        .Event("LinkClicked", &Self::LinkClicked);
}

zdRichTextLabel::zdRichTextLabel() : _canvas(std::make_unique<zdMarkupCanvas>()) {}

// Defined here because destroying the canvas needs its complete type, which the header only
// declares.
zdRichTextLabel::~zdRichTextLabel() = default;

// Settings

void zdRichTextLabel::SetText(const std::string& value) {
    std::string localized = getLocalizedValue(value);
    if (localized == text) return;
    text = std::move(localized);
    scrollPosition = {};
    OnTextChanged();
}

void zdRichTextLabel::OnTextChanged() {
    // Goes first because it may pre-wrap `text`; the handlers then receive the wrapped text.
    Invalidate();
    const std::string current = text;  // a handler may change it
    Signal("OnTextChanged", current);
    TextChanged.Raise(*this, current);
}

void zdRichTextLabel::OnLocalize() {
    zdControl::OnLocalize();
    SetText(getLocalizedValue(text));
}

void zdRichTextLabel::SetFont(zdDynamicFont* value) {
    if (font == value) return;
    // Drops the fonts used by tags as well; GatherBuffers watches those again as it draws them.
    UnwatchFonts();
    font = value;
    WatchFont(value);
    // The line height is held to at least the label's font size: a font of size 12 in a label of
    // size 16 leaves it at 16.
    if (value) SetLineHeight(value->FontSize());
    Invalidate();
}

void zdRichTextLabel::SetFontSize(int value) {
    Change(fontSize, std::max(MINIMUM_FONT_SIZE, value));
    // Follows the font size because it is limited by it: going from 24 to 16 in the other order
    // would hold the line height at 24.
    SetLineHeight(fontSize);
}

void zdRichTextLabel::ResizeFontKeepingSpacing(int value) {
    // Read before SetFontSize overwrites the line height. With size 16 and line height 20 the
    // spacing is 4, so a new size of 24 ends with a line height of 28.
    const int spacing = lineheight - fontSize;
    SetFontSize(value);
    SetLineHeight(fontSize + spacing);
}

void zdRichTextLabel::SetTextScaleMode(zdTextScaleMode value) {
    textScaleMode = value;
    Invalidate();
}

void zdRichTextLabel::SetForceWordwrap(bool value) {
    forceWordwrap = value;
    Invalidate();
}

zdAtlas* zdRichTextLabel::Atlas() {
    if (atlas) return atlas.Get();
    // The default is stored in the label's own field, so a later call returns it without asking
    // the manager.
    if (const zdGUIManager* manager = GetManager()) atlas = manager->DefaultAtlas();
    return atlas.Get();
}

void zdRichTextLabel::SetAtlas(zdAtlas* value) {
    if (!zdAtlas::Equals(value, atlas.Get())) Change(atlas, value);
}

void zdRichTextLabel::SetAutoHeight(bool value) {
    if (Change(autoHeight, value)) scrollPosition = {};
}

Vec2 zdRichTextLabel::ContentSize() const {
    return _markup ? _markup->viewportBox->Size : size;
}

std::vector<zdRichTextLabel::Line> zdRichTextLabel::Lines() const {
    std::vector<Line> lines;
    if (!_markup) return lines;
    const zdMarkupBox* last = nullptr;
    // A word or a picture is an inline box without children; the box that holds it is its line. An empty line is a
    // block without children.
    const auto visit = [&](const auto& self, const zdMarkupBox& box) -> void {
        for (const auto& child : box.Children()) self(self, *child);
        // The box without a parent is the viewport box itself, which has no children when the text
        // produced nothing.
        if (!box.Children().empty() || !box.Parent || box.Display == zdMarkupDisplayType::block) return;
        // Neighbouring leaves with the same parent extend one entry. The first leaf always opens
        // one, since `last` starts as null, so `lines.back()` exists below.
        if (box.Parent != last) {
            last = box.Parent;
            const float top = last->GetOffset().y;
            lines.push_back({top, top + last->Size.y, ""});
        }
        if (const zdMarkupBoxText* word = box.AsText()) lines.back().words += word->Text();
    };
    visit(visit, *_markup->viewportBox);
    return lines;
}

// Life

void zdRichTextLabel::OnCreated() {
    zdControl::OnCreated();
    // The reference height for the ControlSize scale mode.
    startSize = size;
}

void zdRichTextLabel::OnEnabled() {
    zdControl::OnEnabled();
    WatchFont(font.Get());
    // A label with practically no size gets the default size, and with it the default font size
    // and line height.
    if (glm::dot(size, size) <= ZD_SMALLEST) {
        SetSize(DEFAULT_SIZE);
        SetFontSize(DEFAULT_FONT_SIZE);
    }
    // The glyphs may have moved while nobody was watching.
    zdControl::Invalidate();
}

void zdRichTextLabel::OnLateFrame() {
    zdControl::OnLateFrame();
    if (std::exchange(initialized, true)) return;
    AttachScrollbars();
    Invalidate();
    SetScrollPosition({});
    UpdateScrollbars();
}

void zdRichTextLabel::OnDisabled() {
    zdControl::OnDisabled();
    // OnEnabled watches only the label's own font again; the others return with the next drawing.
    UnwatchFonts();
}

void zdRichTextLabel::OnDestroyed() {
    DetachScrollbars();
    zdControl::OnDestroyed();
}

// Layout

void zdRichTextLabel::Invalidate() {
    zdControl::Invalidate();
    zdFontManager::Invalidate(font.Get());
    isMarkupInvalidated = true;
    if (WordWrapper::DoesCurrentLanguageWordwrap()) PreWrap();
}

/// Wrapping takes the delimiters out, so it happens once for each text.
void zdRichTextLabel::PreWrap() {
    if (text.find(WordWrapper::GetInstance().DefaultDelimiter()) == std::string::npos) return;
    // The breaks suit the width and the font size of this moment, and they replace the stored
    // text, so Text() returns them too.
    text = WrapBetweenTags(text, engine::TruncateToInt(FractionOf(size.x, fontSize)));
}

void zdRichTextLabel::LayOutIfInvalidated() {
    // Without a font the flag is not touched, so the pending layout still happens once a font is
    // set.
    if (font && std::exchange(isMarkupInvalidated, false)) processMarkup();
}

void zdRichTextLabel::processMarkup() {
    // It points into the elements that are about to be released.
    mouseDownTag = nullptr;
    _markup.reset();

    // Built in a local and stored only at the end, so code called during the layout finds no
    // half-built boxes; until then ContentSize answers with the control's size.
    const auto markup = std::make_shared<Markup>(Markup{zdMarkupParser::Parse(this, text)});
    const zdMarkupStyle style = BaseStyle();
    markup->viewportBox = std::make_unique<zdMarkupBox>(nullptr, zdMarkupDisplayType::block, style);
    // The box starts with the control's size as the space to lay out in. FitToContents then
    // changes it to the size that ContentSize reports.
    markup->viewportBox->Size = size;
    try {
        for (const auto& element : markup->elements) element->PerformLayout(*markup->viewportBox, style);
        markup->viewportBox->FitToContents();
    } catch (const std::exception& error) {
        engine::Log::Error("FitContentFailed {}", error.what());
        // An empty box takes the place of the failed layout, so `_markup` is still set and
        // RenderMultiple does not start over at each render.
        markup->viewportBox = std::make_unique<zdMarkupBox>(nullptr, zdMarkupDisplayType::block, style);
    }
    _markup = markup;
}

zdMarkupStyle zdRichTextLabel::BaseStyle() {
    const float scale = TextScaleMultiplier();
    // Scaled sizes are rounded up: font size 16 at a scale of 1.1 is 17.6 and becomes 18.
    zdMarkupStyle style(font, engine::CeilToInt(scale * fontSize), fontStyle);
    style.Host = this;
    style.Atlas = Atlas();
    style.SetLineHeight(engine::CeilToInt(scale * lineheight));
    style.Color = engine::ToColor(ApplyOpacity(color));
    style.Opacity = CalculateOpacity();
    style.Align = align;
    style.PreserveWhitespace = preserveWhitespace;
    return style;
}

float zdRichTextLabel::TextScaleMultiplier() const {
    // A control that was created 200 high and is now 250 high scales by 1.25. A starting height of
    // zero falls through to a scale of 1, as does a missing manager.
    if (textScaleMode == zdTextScaleMode::ControlSize && startSize.y != 0) return size.y / startSize.y;
    const zdGUIManager* manager = textScaleMode == zdTextScaleMode::ScreenResolution ? GetManager() : nullptr;
    return manager ? static_cast<float>(engine::Screen::Height()) / manager->FixedHeight() : 1;
}

// Drawing

template <class Visit>
void zdRichTextLabel::ForEachBoxInView(Visit visit) const {
    // The local copy keeps the boxes alive if `visit` causes a new layout.
    if (const std::shared_ptr<Markup> markup = _markup) {
        VisitInView(*markup->viewportBox, -zdVectorExtensions::RoundToInt(scrollPosition), size, visit);
    }
}

const zdList<zdRenderData*>* zdRichTextLabel::RenderMultiple() {
    if (!IsVisible() || !font) return nullptr;

    // The flag is cleared before the work, so an invalidation raised during it leads to another
    // pass at the next render. A hidden label returns above and keeps its flag for later.
    if (std::exchange(isControlInvalidated, false) || !_markup) {
        try {
            LayOutIfInvalidated();
            // The order matters: the height needs the finished layout, and the scrollbars and the
            // visible boxes depend on the height. A content height of 47.6 gives 47.
            if (autoHeight) SetHeight(std::trunc(ContentSize().y));
            UpdateScrollbars();
            GatherBuffers();
        } catch (const std::exception& error) {
            engine::Log::Error("FitContentFailed {}", error.what());
        }
        updateCollider();
    }
    // Set at each render, so moving the label does not require its buffers to be gathered again.
    _canvas->SetTransform(GetTransform().LocalToWorld());
    return &_canvas->Buffers();
}

void zdRichTextLabel::GatherBuffers() {
    // Atlas() stores the default in `atlas`, so the field can be used directly once the call
    // returned something.
    _canvas->Begin(PixelsToUnits(), Atlas() ? atlas->Material() : nullptr);
    const Vec2 corner = zdPivotExtensions::TransformToUpperLeft(pivot, size);
    zdDynamicFont* lastFont = nullptr;
    ForEachBoxInView([&](zdMarkupBox& box, Vec2 offset) {
        // Tags can switch fonts, so each font met here is watched. `lastFont` spares the lookup
        // while neighbouring boxes share one.
        if (box.Style.Font != lastFont) WatchFont(lastFont = box.Style.Font.Get());
        // Box offsets count down from the top, while the canvas has y up.
        _canvas->MoveTo(corner + Vec2(offset.x, -offset.y));
        box.Render(*_canvas);
    });
}

std::optional<engine::ShownText> zdRichTextLabel::GetShownText() {
    const std::optional<engine::Rect> area = GetShownArea();
    if (!area) return std::nullopt;

    std::string words;
    const zdMarkupBox* line = nullptr;
    bool overflows = false;
    ForEachBoxInView([&](const zdMarkupBox& box, Vec2 offset) {
        const zdMarkupBoxText* word = box.AsText();
        if (!word) return;
        // A new parent means a new line. Blanks at the end of the previous one are cut, then a
        // line feed or a space joins the two: `Hello ` and `world` become `Hello world`.
        if (line && line != box.Parent) {
            words.resize(engine::TrimEnd(words).size());
            words += line->IsNewline ? '\n' : ' ';
        }
        line = box.Parent;
        words += word->Text();
        // One pixel of excess is tolerated, and blanks may stick out: in a label 200 wide a word
        // that ends at 200.8 still fits, one that ends at 202 does not.
        overflows |= !word->IsWhitespace() && offset.x + box.Size.x > size.x + 1;
        overflows |= showsPages && offset.y + box.Size.y > size.y + 1;
    });
    // Counts the content below the view, including lines that the walk did not reach. Content of
    // 500 scrolled by 300 leaves 200, which fits a height of 200.
    if (!showsPages) overflows |= ContentSize().y - scrollPosition.y > size.y + 1;

    const std::string_view shown = engine::Trim(words);
    if (shown.empty()) return std::nullopt;
    return engine::ShownText{std::string(shown), *area, overflows && !CanScroll()};
}

zdMarkupTag* zdRichTextLabel::TagAt(const zdMouseEventArgs& args) const {
    // Boxes are placed in the content, so the scroll offset is added to the hit position. From the
    // element that was hit, the search climbs to the nearest tag, or to null if there is none.
    const zdMarkupBox* box = _markup ? _markup->viewportBox->HitTest(GetHitPosition(args) + scrollPosition) : nullptr;
    zdMarkupElement* element = box ? box->Element : nullptr;
    while (element && !element->AsTag()) element = element->Parent();
    return element ? element->AsTag() : nullptr;
}

// The fonts' textures

void zdRichTextLabel::UpdateFontInfo() {
    const auto isDirty = [](const WatchedFont& watched) { return zdFontManager::IsDirty(watched.font.Get()); };
    // One dirty font is enough to request the characters of all visible text again, whatever font
    // it uses.
    if (std::ranges::any_of(_watchedFonts, isDirty)) QueueCharactersInView();
}

void zdRichTextLabel::WatchFont(zdDynamicFont* used) {
    if (!used || !used->BaseFont() || !IsLive()) return;
    // The pair is compared, so a dynamic font that has received another base font counts as a new
    // entry.
    const WatchedFont watched{used, used->BaseFont()};
    if (std::ranges::find(_watchedFonts, watched) != _watchedFonts.end()) return;
    _watchedFonts.push_back(watched);

    engine::Event<>& rebuilt = watched.baseFont->TextureRebuilt;
    // Several dynamic fonts may share a base font; the handler is added once, so that one rebuild
    // does not run it repeatedly.
    if (!rebuilt.Contains(this, &zdRichTextLabel::OnFontTextureRebuilt)) {
        rebuilt.Add(this, &zdRichTextLabel::OnFontTextureRebuilt);
    }
}

void zdRichTextLabel::UnwatchFonts() {
    // The list is emptied at once, while the entries being walked still own their base fonts, so
    // each event exists when the label leaves it.
    for (const WatchedFont& watched : std::exchange(_watchedFonts, {}))
        watched.baseFont->TextureRebuilt.RemoveAll(this);
}

void zdRichTextLabel::OnFontTextureRebuilt() {
    Invalidate();
    // Invalidating keeps the old boxes until the next render, so their characters can be requested
    // for the new texture now.
    QueueCharactersInView();
}

void zdRichTextLabel::QueueCharactersInView() {
    ForEachBoxInView([](const zdMarkupBox& box, Vec2 /*offset*/) {
        const zdMarkupBoxText* word = box.AsText();
        const zdMarkupStyle& style = box.Style;
        // Requests the size from the box's style, which includes the text scale, and not the
        // label's `fontSize`. Boxes without text, such as pictures, need no glyphs.
        if (word && style.Font) style.Font->AddCharacterRequest(word->Text(), style.FontSize, style.FontStyle);
    });
}
