// Small behaviours that scenes put on controls: a dropdown list that grows and fades, a button that loads a scene or
// quits, a radar of markers, and a window that leans with its place on the screen.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

class zdControl;

/// Animates a dropdown's list as it opens and closes, on game time. The dropdown beside it sends the signals.
class AnimatePopup : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<AnimatePopup>& type);

    static constexpr float ANIMATION_LENGTH = 0.15f;  // seconds

    void OnDropdownOpen(zdControl& dropdown, zdControl& popup);
    /// Destroys the list at the end, unless another list has been opened meanwhile.
    void OnDropdownClose(zdControl& dropdown, zdControl& popup);

private:
    engine::Routine Open(engine::Ref<zdControl> popup);
    engine::Routine Close(engine::Ref<zdControl> popup);

    engine::Ref<zdControl> target;
};

class zdLoadLevelByName : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<zdLoadLevelByName>& type);

    /// The scene goes at the end of the frame.
    void OnClick();

    std::string LevelName;
};

class zdQuitOnClick : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<zdQuitOnClick>& type);

    void OnClick();
};

class zdRadarMarker;

/// Shows the marked objects around its control, turned with the heading of its target.
class zdRadarMain : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<zdRadarMain>& type);

    engine::Ref<engine::Object> target;
    float maxDetectDistance = 100;  // world units
    int radarRadius = 100;          // pixels
    /// Templates, named by their objects.
    std::vector<engine::Ref<zdControl>> markerTypes;

    void AddMarker(zdRadarMarker& item);
    void RemoveMarker(zdRadarMarker& item);

    void OnFirstActivation() override;
    void OnLateFrame() override;

private:
    /// Looked up when first wanted, since markers may come before the radar's first activation.
    zdControl* Control();
    zdControl* MakeMarker(const std::string& type);

    std::vector<engine::Ref<zdRadarMarker>> markers;
    engine::Ref<zdControl> control;
};

/// Marks its object on the radar for as long as it is switched on.
class zdRadarMarker : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<zdRadarMarker>& type);

    /// None means the scene's.
    engine::Ref<zdRadarMain> radar;
    std::string markerType;
    /// Shown at the rim, pointing the way, while the object is out of range.
    std::string outOfRangeType;

    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class zdRadarMain;

    engine::Ref<zdControl> marker;
    engine::Ref<zdControl> outOfRangeMarker;
};

/// Turns its control by up to 20 degrees about the vertical, with its place across the screen.
class zdWindowTilt : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<zdWindowTilt>& type);

    void OnFirstActivation() override;
    void OnFrame() override;

private:
    engine::Ref<zdControl> control;
};
