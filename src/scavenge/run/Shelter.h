// The hatch down to the shelter, on the object tagged "Exit": its door swings, a marker shows the range in which the
// player drops what it carries, and an arrow above it points the way once the sirens start.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class Effector;

class Shelter : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Shelter>& type);

    void OnFirstActivation() override;
    void OnFrame() override;

    /// Swings the door open or shut over `time` seconds, from where it is now.
    void OpenHatch(bool open, float time);
    /// Shows the arrow and pulses it, and flashes the range marker.
    void Flash();
    void ShowRange(bool show);
    /// Finds the arrow, the active object named "pointer", and hides it.
    void SetGuider();
    void ShowGuider(bool show);
    Effector* GetEffector();
    /// Each colour of the marker's flash.
    void OnRangeUpdated(engine::Color color);

    engine::Transform* RangeMarker() const { return _rangeMarker.Get(); }
    engine::Object* Guider() const { return _guider.Get(); }

private:
    void SetRangeColor(engine::Color color);

    engine::Ref<engine::Transform> _hatch;
    float _guiderLoopTime = 1;
    engine::Vec3 _guiderScaleDelta{0};
    engine::Ref<engine::Object> _rangeMarkerPositioner;
    engine::Ref<engine::Object> _rangeMarkerTemplate;
    float _rangeMarkerFlashTime = 2;
    // As the code has them, on the scale on which 1 is full: scenes give their own.
    engine::Color _rangeMarkerFlashColorLow{255, 255, 255, 0};
    engine::Color _rangeMarkerFlashColorHigh{255, 255, 255, 100};
    engine::Ref<Effector> effector;
    /// In whole turns.
    float _swingFactor = 0.275f;
    engine::Ref<engine::Transform> _rangeMarker;
    engine::Ref<engine::Object> _guider;
    engine::Ref<engine::Transform> _playerTransform;
    engine::Ref<engine::Transform> _guiderTransform;
};
