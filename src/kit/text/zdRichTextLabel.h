// Shows a text written in a small subset of HTML, with pictures, backgrounds and links, in a viewport that can scroll.
// Every invalidation has the text parsed and laid out again at the next render; scrolling only redraws it.
// A line that crosses an edge of the viewport is drawn whole, and lines beyond the edges not at all.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kit/core/zdControl.h"
#include "kit/text/fonts/IRendersText.h"
#include "kit/text/fonts/zdDynamicFont.h"
#include "kit/text/markup/tags/zdMarkupTagAnchor.h"
#include "kit/text/markup/zdMarkupStyle.h"

class zdMarkupCanvas;
class zdScrollbar;

class zdRichTextLabel : public zdControl, public IZDMultiRender, public IRendersText, public engine::ITextSource {
public:
    using LinkClickEventHandler = engine::Event<zdRichTextLabel&, zdMarkupTagAnchor&>;

    static constexpr int MINIMUM_FONT_SIZE = 6;

    static void Describe(engine::TypeBuilder<zdRichTextLabel>& type);

    zdRichTextLabel();
    ~zdRichTextLabel() override;

    // The text

    const std::string& Text() const { return text; }
    /// A new text scrolls back to the top.
    void SetText(const std::string& value);
    /// Does nothing: SetText localizes.
    void SetLocalizedText(const std::string& /*value*/) {}

    /// Nothing is drawn without one; the manager's default font is not used.
    zdDynamicFont* Font() const { return font.Get(); }
    void SetFont(zdDynamicFont* value);
    int FontSize() const { return fontSize; }
    /// Sets the line height to the same value.
    void SetFontSize(int value);
    /// Sets the font size and keeps the space between the lines as it was.
    void ResizeFontKeepingSpacing(int value);
    /// At least the font size.
    int LineHeight() const { return lineheight; }
    void SetLineHeight(int value) { Change(lineheight, std::max(fontSize, value)); }
    engine::FontStyle FontStyle() const { return fontStyle; }
    void SetFontStyle(engine::FontStyle value) { Change(fontStyle, value); }
    zdMarkupTextAlign TextAlignment() const { return align; }
    void SetTextAlignment(zdMarkupTextAlign value) { Change(align, value); }
    zdTextScaleMode TextScaleMode() const { return textScaleMode; }
    void SetTextScaleMode(zdTextScaleMode value);

    /// Whether runs of blanks and line feeds are kept.
    bool PreserveWhitespace() const { return preserveWhitespace; }
    void SetPreserveWhitespace(bool value) { Change(preserveWhitespace, value); }
    /// Whether a word that is wider than its container is cut.
    bool ForceWordwrap() const { return forceWordwrap; }
    void SetForceWordwrap(bool value);

    /// For pictures and backgrounds: its own, or else the manager's default.
    zdAtlas* Atlas();
    void SetAtlas(zdAtlas* value);
    /// The plain white item that backgrounds are painted with.
    const std::string& BlankTextureSprite() const { return blankTextureSprite; }
    void SetBlankTextureSprite(const std::string& value) { Change(blankTextureSprite, value); }

    /// Whether the control's height follows the text, which then cannot scroll.
    bool AutoHeight() const { return autoHeight; }
    void SetAutoHeight(bool value);
    /// As of the last layout; the control's size before the first.
    engine::Vec2 ContentSize() const;
    /// A line of the laid-out text that holds words or pictures, in pixels from the top of the content.
    struct Line {
        float top = 0;
        float bottom = 0;
        std::string words;  // its words, each followed by what stood after it
    };
    /// The lines that hold words or pictures, from the top down, as of the last layout. Empty lines are left out.
    std::vector<Line> Lines() const;
    /// Lays out a changed text now, although a label does so only when it is drawn: one that is hidden or faded out
    /// would otherwise report the size of an older text.
    void LayOut() { LayOutIfInvalidated(); }

    // Scrolling

    /// Whether its owner shows the text page by page, scrolling it a page at a time: what lies below the view is then
    /// on a later page, and only a line that the view's edge cuts is lost.
    bool ShowsPages() const { return showsPages; }
    void SetShowsPages(bool value) { showsPages = value; }
    bool AllowScrolling() const { return allowScrolling; }
    void SetAllowScrolling(bool value);
    bool UseScrollMomentum() const { return useScrollMomentum; }
    void SetUseScrollMomentum(bool value);

    /// Pixels into the content, with y down.
    engine::Vec2 ScrollPosition() const { return scrollPosition; }
    /// Held to the content, and to zero while scrolling is off.
    void SetScrollPosition(engine::Vec2 value);
    /// Held to nothing, for showing a text page by page.
    void ForceScrollPosition(engine::Vec2 position);
    void ScrollToTop();
    void ScrollToBottom();
    void ScrollToLeft();
    void ScrollToRight();
    /// By a movement on the screen, in its pixels.
    void Scroll(engine::Vec2 delta);

    zdScrollbar* HorizontalScrollbar() const;
    void SetHorizontalScrollbar(zdScrollbar* value);
    zdScrollbar* VerticalScrollbar() const;
    void SetVerticalScrollbar(zdScrollbar* value);

    /// Whether a flick settles on a multiple of `Snap` pixels.
    bool UseSnap = false;
    float Snap = 1;

    PropertyChangedEventHandler<const std::string&> TextChanged;
    PropertyChangedEventHandler<engine::Vec2> ScrollPositionChanged;
    LinkClickEventHandler LinkClicked;

    void Invalidate() override;
    const zdList<zdRenderData*>* RenderMultiple() override;
    void UpdateFontInfo() override;
    /// The words in the viewport. They overflow when more lies to the right or below and the label does not scroll.
    std::optional<engine::ShownText> GetShownText() override;

    void OnMouseDown(zdMouseEventArgs& args) override;
    void OnMouseMove(zdMouseEventArgs& args) override;
    void OnMouseUp(zdMouseEventArgs& args) override;
    void OnMouseWheel(zdMouseEventArgs& args) override;
    void OnDragEnd(zdDragEventArgs& args) override;
    void OnMultiTouch(zdTouchEventArgs& args) override;
    void OnMultiTouchEnd() override;
    void OnKeyDown(zdKeyEventArgs& args) override;

    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDisabled() override;
    void OnDestroyed() override;

protected:
    void OnLocalize() override;
    void OnTextChanged();

private:
    /// The parsed text and its boxes.
    struct Markup;

    /// A font that some of the text is drawn in, and the base font whose texture the label follows for it.
    struct WatchedFont {
        engine::Ref<zdDynamicFont> font;
        std::shared_ptr<engine::Font> baseFont;

        bool operator==(const WatchedFont&) const = default;
    };

    void PreWrap();
    void LayOutIfInvalidated();
    void processMarkup();
    zdMarkupStyle BaseStyle();
    float TextScaleMultiplier() const;
    void GatherBuffers();
    /// Calls `visit(box, upperLeftInViewport)` for the boxes that reach into the viewport, parents first.
    template <class Visit>
    void ForEachBoxInView(Visit visit) const;
    zdMarkupTag* TagAt(const zdMouseEventArgs& args) const;
    void RaiseLinkAround(zdMarkupTag& tag);

    void WatchFont(zdDynamicFont* used);
    void UnwatchFonts();
    void OnFontTextureRebuilt();
    void QueueCharactersInView();

    bool CanScroll() const { return allowScrolling && !autoHeight; }
    bool ScrollByKey(zdKeyCode key);
    void Coast(float seconds);
    void SettleOnSnap(float seconds);
    void UpdateScrollbars();
    void AttachScrollbars();
    void DetachScrollbars();
    void OnHorizontalBarMoved(zdControl& bar, float value);
    void OnVerticalBarMoved(zdControl& bar, float value);
    void FollowScrollbar(engine::Vec2 position);

    engine::Ref<zdAtlas> atlas;
    engine::Ref<zdDynamicFont> font;
    std::string text = "Rich Text Label";
    int fontSize = 16;
    int lineheight = 16;
    zdTextScaleMode textScaleMode = zdTextScaleMode::None;
    engine::FontStyle fontStyle = engine::FontStyle::Normal;
    bool preserveWhitespace = false;
    std::string blankTextureSprite;
    zdMarkupTextAlign align = zdMarkupTextAlign::Left;
    bool allowScrolling = false;
    bool showsPages = false;
    engine::Ref<zdScrollbar> horzScrollbar;
    engine::Ref<zdScrollbar> vertScrollbar;
    bool useScrollMomentum = false;
    bool autoHeight = false;
    bool forceWordwrap = false;

    std::shared_ptr<Markup> _markup;  // shared with whoever calls out while walking it
    std::unique_ptr<zdMarkupCanvas> _canvas;
    std::vector<WatchedFont> _watchedFonts;
    bool isMarkupInvalidated = true;
    bool initialized = false;
    engine::Vec2 startSize;

    engine::Vec2 scrollPosition;
    engine::Vec2 scrollMomentum;  // pixels a frame
    engine::Vec2 _scrollVelocity;
    bool isMouseDown = false;
    const zdMarkupTag* mouseDownTag = nullptr;  // forgotten with the markup
    engine::Vec2 mouseDownScrollPosition;
    std::optional<engine::Vec2> _touchCenter;  // while two fingers are down
    bool _barsAttached = false;
};
