// The kit's plain text: one text in a bitmap or dynamic font, over an optional background sprite, with inline
// [color] and [sprite] markup, a gradient, an outline, a shadow, alignment, padding and scaling. It can size itself to
// its text, or only its height. Its text is a key of the language table when it is localized, and is wrapped by the
// game's word wrapper in the languages that mark their line breaks.
//
// It draws into two buffers: the background and inline sprites with the atlas, the glyphs with the font.
#pragma once

#include <string>
#include <vector>

#include "kit/controls/zdFontFollower.h"
#include "kit/controls/zdTextShadow.h"
#include "kit/core/zdControl.h"
#include "kit/text/fonts/IRendersText.h"
#include "kit/text/sprites/zdAtlas.h"

class zdLabel : public zdControl,
                public IZDMultiRender,
                public IRendersText,
                public engine::ITextSource,
                public zdTextShadow<zdLabel> {
public:
    static void Describe(engine::TypeBuilder<zdLabel>& type);

    zdLabel();

    PropertyChangedEventHandler<const std::string&> TextChanged;

    /// Its own, or else the manager's default, for good.
    zdAtlas* Atlas() const;
    void SetAtlas(zdAtlas* value);
    zdFontBase* Font() const;
    void SetFont(zdFontBase* value);

    const std::string& Text() const { return text; }
    /// "\t" and "\n" in the value become a tab and a line feed.
    void SetText(const std::string& value);

    const std::string& BackgroundSprite() const { return backgroundSprite; }
    void SetBackgroundSprite(const std::string& value) { Change(backgroundSprite, value); }
    engine::Color32 BackgroundColor() const { return backgroundColor; }
    void SetBackgroundColor(engine::Color32 value) { Change(backgroundColor, value); }
    /// The colour at the bottom of the glyphs while ShowGradient is on.
    engine::Color32 BottomColor() const { return bottomColor; }
    void SetBottomColor(engine::Color32 value);
    bool ShowGradient() const { return enableGradient; }
    void SetShowGradient(bool value) { Change(enableGradient, value); }

    /// Sizes the control to its text; switches AutoHeight off.
    bool AutoSize() const { return autoSize; }
    void SetAutoSize(bool value);
    /// Sizes the height to the text wrapped within the width; switches AutoSize off.
    bool AutoHeight() const { return autoHeight && !autoSize; }
    void SetAutoHeight(bool value);
    bool WordWrap() const { return wordWrap; }
    void SetWordWrap(bool value) { Change(wordWrap, value); }

    zdTextAlignment TextAlignment() const { return align; }
    void SetTextAlignment(zdTextAlignment value) { Change(align, value); }
    zdVerticalAlignment VerticalAlignment() const { return vertAlign; }
    void SetVerticalAlignment(zdVerticalAlignment value) { Change(vertAlign, value); }

    /// At least 0.1.
    float TextScale() const { return textScale; }
    void SetTextScale(float value);
    zdTextScaleMode TextScaleMode() const { return textScaleMode; }
    void SetTextScaleMode(zdTextScaleMode value);

    /// Extra pixels between characters, at least 0.
    int CharacterSpacing() const { return charSpacing; }
    void SetCharacterSpacing(int value) { Change(charSpacing, std::max(value, 0)); }
    bool ColorizeSymbols() const { return colorizeSymbols; }
    void SetColorizeSymbols(bool value) { Change(colorizeSymbols, value); }
    bool ProcessMarkup() const { return processMarkup; }
    void SetProcessMarkup(bool value) { Change(processMarkup, value); }

    bool Outline() const { return outline; }
    void SetOutline(bool value) { Change(outline, value); }
    int OutlineSize() const { return outlineWidth; }
    void SetOutlineSize(int value) { Change(outlineWidth, std::max(value, 0)); }
    engine::Color32 OutlineColor() const { return outlineColor; }
    void SetOutlineColor(engine::Color32 value) { Change(outlineColor, value); }

    const zdMargins& Padding() const { return padding; }
    void SetPadding(zdMargins value);
    /// Pixels, at least 0.
    int TabSize() const { return tabSize; }
    void SetTabSize(int value) { Change(tabSize, std::max(value, 0)); }
    std::vector<int>& TabStops() { return tabStops; }

    void Invalidate() override;
    engine::Vec2 CalculateMinimumSize() override;
    const zdList<zdRenderData*>* RenderMultiple() override;
    void UpdateFontInfo() override;
    std::optional<engine::ShownText> GetShownText() override;

    void OnCreated() override;
    void OnFirstActivation() override;
    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override;

protected:
    void OnLocalize() override;
    virtual void renderBackground();

private:
    float TextScaleMultiplier() const;
    bool IsSizeZero() const;
    engine::Vec2 LayoutBox() const;
    zdPooled<zdFontRendererBase> ObtainRenderer();
    void OnTextChanged();
    void FollowFont();
    void OnFontTextureRebuilt();

    mutable engine::Ref<zdAtlas> atlas;
    mutable engine::Ref<zdFontBase> font;
    std::string backgroundSprite;
    engine::Color32 backgroundColor = engine::WHITE32;
    bool autoSize = false;
    bool autoHeight = false;
    bool wordWrap = false;
    std::string text = "Label";
    engine::Color32 bottomColor = engine::WHITE32;
    zdTextAlignment align = zdTextAlignment::Left;
    zdVerticalAlignment vertAlign = zdVerticalAlignment::Top;
    float textScale = 1;
    zdTextScaleMode textScaleMode = zdTextScaleMode::None;
    int charSpacing = 0;
    bool colorizeSymbols = false;
    bool processMarkup = false;
    bool outline = false;
    int outlineWidth = 1;
    bool enableGradient = false;
    engine::Color32 outlineColor = engine::Color32{0, 0, 0, 255};
    zdMargins padding;
    int tabSize = 48;
    std::vector<int> tabStops;

    engine::Vec2 startSize{0};
    zdFontFollower fontFollower;
    zdPooled<zdRenderData> textRenderData;
    zdPooled<zdList<zdRenderData*>> renderDataBuffers;
};
