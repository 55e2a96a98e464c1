// The base of the focusable controls whose background is a sprite that changes with their state: the button, the text
// box, the list box and the dropdown. It draws nothing itself; a derived control calls renderBackground as it rebuilds.
#pragma once

#include <string>

#include "kit/core/zdControl.h"
#include "kit/text/sprites/zdAtlas.h"

class zdInteractiveBase : public zdControl {
public:
    static void Describe(engine::TypeBuilder<zdInteractiveBase>& type);

    /// A control without an atlas takes its manager's default one, for good.
    zdAtlas* Atlas() const;
    void SetAtlas(zdAtlas* value);

    /// Setting it also sizes a control that has no size yet.
    const std::string& BackgroundSprite() const { return backgroundSprite; }
    void SetBackgroundSprite(const std::string& value);
    /// For derived controls to choose; the base never shows it.
    const std::string& HoverSprite() const { return hoverSprite; }
    void SetHoverSprite(const std::string& value) { Change(hoverSprite, value); }
    const std::string& DisabledSprite() const { return disabledSprite; }
    void SetDisabledSprite(const std::string& value) { Change(disabledSprite, value); }
    const std::string& FocusSprite() const { return focusSprite; }
    void SetFocusSprite(const std::string& value) { Change(focusSprite, value); }

    /// Always while it is enabled and visible.
    bool CanFocus() const override;
    /// At least the borders of its sprite.
    engine::Vec2 CalculateMinimumSize() override;

    void OnMouseEnter(zdMouseEventArgs& args) override;
    void OnMouseLeave(zdMouseEventArgs& args) override;
    void OnGotFocus(zdFocusEventArgs& args) override;
    void OnLostFocus(zdFocusEventArgs& args) override;

protected:
    /// Appends the background to `renderData`, whose material the caller has set to the atlas's.
    virtual void renderBackground();
    virtual engine::Color32 getActiveColor();
    virtual const zdAtlas::ItemInfo* getBackgroundSprite();

    /// None without an atlas, and for a name that is empty or unknown.
    const zdAtlas::ItemInfo* FindSprite(const std::string& name) const;

    mutable engine::Ref<zdAtlas> atlas;
    std::string backgroundSprite;
    std::string hoverSprite;
    std::string disabledSprite;
    std::string focusSprite;

private:
    void setDefaultSize(const std::string& spriteName);
};
