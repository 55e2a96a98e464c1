// The kit's plain container: a rectangle that may draw a background sprite, and whose padding insets the clipping of
// its children. It can also fit itself around its children, or centre them, once when asked.
#pragma once

#include <string>

#include "kit/core/zdControl.h"

class zdAtlas;

class zdPanel : public zdControl {
public:
    static void Describe(engine::TypeBuilder<zdPanel>& type);

    /// Its own, or else the manager's default, for good.
    zdAtlas* Atlas() const;
    void SetAtlas(zdAtlas* value);
    /// A key of the language table when the panel is localized.
    const std::string& BackgroundSprite() const { return backgroundSprite; }
    void SetBackgroundSprite(const std::string& value);
    engine::Color32 BackgroundColor() const { return backgroundColor; }
    void SetBackgroundColor(engine::Color32 value) { Change(backgroundColor, value); }
    const zdMargins& Padding() const { return padding; }
    void SetPadding(zdMargins value);

    /// Sizes the panel to reach the right and bottom edges of its children, plus the right and bottom padding.
    void FitToContents();
    /// Moves the children together so that their bounds sit in the middle of the panel.
    void CenterChildControls();

    zdMargins GetClipPadding() const override { return padding; }
    std::optional<zdClipPlanes> GetClippingPlanes() const override;

    void OnEnabled() override;

protected:
    void OnLocalize() override;
    void OnRebuildRenderData() override;

private:
    mutable engine::Ref<zdAtlas> atlas;
    std::string backgroundSprite;
    engine::Color32 backgroundColor = engine::WHITE32;
    zdMargins padding;
};
