// A value between a minimum and a maximum, shown as a progress sprite over a background sprite of one atlas. The
// progress is stretched to the value, or drawn whole and partly filled. Set to act as a slider, the bar also takes its
// value from presses, drags, the wheel and the arrow keys. Each change travels up the objects as "OnValueChanged".
#pragma once

#include <string>

#include "kit/controls/zdProgressFillMode.h"
#include "kit/core/zdControl.h"

class zdAtlas;

class zdProgressBar : public zdControl {
public:
    static void Describe(engine::TypeBuilder<zdProgressBar>& type);

    PropertyChangedEventHandler<float> ValueChanged;

    float Value() const { return rawValue; }
    /// Held to the range, without rounding.
    void SetValue(float value);
    float MinValue() const { return minValue; }
    void SetMinValue(float value);
    float MaxValue() const { return maxValue; }
    void SetMaxValue(float value);

    zdAtlas* Atlas() const;
    void SetAtlas(zdAtlas* value);
    /// A bar without a size takes that of the item.
    const std::string& BackgroundSprite() const { return backgroundSprite; }
    void SetBackgroundSprite(const std::string& value);
    const std::string& ProgressSprite() const { return progressSprite; }
    void SetProgressSprite(const std::string& value) { Change(progressSprite, value); }
    engine::Color32 ProgressColor() const { return progressColor; }
    void SetProgressColor(engine::Color32 value) { Change(progressColor, value); }
    zdProgressFillMode FillMode() const { return fillMode; }
    void SetFillMode(zdProgressFillMode value) { Change(fillMode, value); }
    /// Insets the progress, and the track that the pointer is measured along.
    const zdMargins& Padding() const { return padding; }
    void SetPadding(zdMargins value) { Change(padding, value); }
    bool ActAsSlider() const { return actAsSlider; }
    void SetActAsSlider(bool value) { actAsSlider = value; }

    virtual void OnValueChanged();

    void OnMouseMove(zdMouseEventArgs& args) override;
    void OnMouseWheel(zdMouseEventArgs& args) override;
    void OnMouseDown(zdMouseEventArgs& args) override;
    void OnKeyDown(zdKeyEventArgs& args) override;

protected:
    void OnRebuildRenderData() override;

private:
    /// 0 while the range is empty.
    float Fraction() const;
    float ValueAt(const zdMouseEventArgs& args) const;
    void RenderItem(const std::string& name, engine::Color32 tint, engine::Vec3 corner, engine::Vec2 extent,
                    float fillAmount);

    mutable engine::Ref<zdAtlas> atlas;
    std::string backgroundSprite;
    std::string progressSprite;
    engine::Color32 progressColor = engine::WHITE32;
    float rawValue = 0.25f;
    float minValue = 0;
    float maxValue = 1;
    zdProgressFillMode fillMode = zdProgressFillMode::Stretch;
    zdMargins padding;
    bool actAsSlider = false;
};
