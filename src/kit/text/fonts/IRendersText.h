// What the font manager asks of every control that draws text.
#pragma once

class IRendersText {
public:
    /// When the control's dynamic font is dirty, queues the control's text with zdDynamicFont::AddCharacterRequest.
    virtual void UpdateFontInfo() = 0;

protected:
    ~IRendersText() = default;
};
