// Lays out and draws one text for a control. The control obtains it from its font, sets what it relies on, measures
// the text if it needs to, renders it, and lets the renderer go. Settings are in pixels unless they say otherwise.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "kit/core/zdPool.h"
#include "kit/text/fonts/zdTextScaleMode.h"

class zdFontBase;
class zdRenderData;

class zdFontRendererBase : public IPoolable {
public:
    /// On an axis of MaxSize: no limit.
    static constexpr float UNBOUNDED = 2147483648.0f;

    virtual ~zdFontRendererBase() = default;

    void Dispose() { Release(); }

    /// One entry for each character, in render units; 0 for those that the font cannot draw.
    virtual std::vector<float> GetCharacterWidths(std::string_view text) = 0;
    /// In pixels.
    virtual engine::Vec2 MeasureString(std::string_view text) = 0;
    /// Appends the text's quads and sets RenderedSize. A dynamic font also gives the buffer its own material.
    virtual void Render(std::string_view text, zdRenderData& destination) = 0;

    virtual void Reset();

    engine::Ref<zdFontBase> Font;
    float PixelRatio = 0;  // render units to the pixel
    float TextScale = 1;
    int CharacterSpacing = 0;
    engine::Vec3 VectorOffset;  // the upper-left corner of the text, in render units
    bool ProcessMarkup = false;
    bool WordWrap = false;
    bool MultiLine = false;             // only carried: a line feed always breaks the line
    bool OverrideMarkupColors = false;  // only carried
    bool ColorizeSymbols = false;       // a bitmap font's inline sprites take the markup's colour
    zdTextAlignment TextAlign = zdTextAlignment::Left;
    engine::Color32 DefaultColor = engine::WHITE32;
    std::optional<engine::Color32> BottomColor;  // makes a vertical gradient
    float Opacity = 1;
    bool Outline = false;
    bool Shadow = false;

    // Reset leaves these as the previous user had them.
    engine::Vec2 MaxSize;  // the text wraps at this width and is cut at both
    int OutlineSize = 0;
    engine::Color32 OutlineColor;
    engine::Color32 ShadowColor;
    engine::Vec2 ShadowOffset;  // y up
    int TabSize = 0;
    std::vector<int> TabStops;  // only carried

    engine::Vec2 RenderedSize;
};
