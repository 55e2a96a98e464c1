// Tells the player, once in a run of the game, that what they play cannot be kept, and why: the first write of the
// save, the options or the records that failed, or the trial write when the game's folder was taken. It waits for a
// screen where no clock is running against the player (the menu, the shelter, the conclusion), then lies over
// everything and takes every tap and key until it is closed.
#pragma once

#include <optional>
#include <string>
#include <system_error>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

class SaveFailureNotice : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<SaveFailureNotice>& type);

    /// The text key of what the player is told of a failure.
    static std::string ReasonKey(std::error_code error);

    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;

    bool IsShown() const { return static_cast<bool>(_notice); }
    /// Where its button is on the screen, in pixels from the lower left; none while it is closed.
    std::optional<engine::Rect> ButtonArea() const;
    void Close();

private:
    void ShowWhenCalm();
    void Show(std::error_code error);
    void ReadInput();

    engine::Ref<engine::Object> _notice;
    bool _wasShown = false;
    bool _hasInput = false;
};
