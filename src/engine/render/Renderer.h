// Draws the world's views at the end of every frame: `Service<Renderer>()`.
// Without a window it does everything but talk to the graphics card, so the game behaves the same unseen.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Service.h"
#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"

namespace engine {

class Drawable;
class GlDevice;
class View;

struct DrawStats {
    /// Whether the frame's picture was drawn: one that the screen shows already is not drawn again, nor shown.
    bool isDrawn = false;
    /// Of the screen's pixels, those that its picture was drawn over: all of them, or only where it had changed.
    std::int64_t pixelsDrawn = 0;
    int drawCalls = 0;
    std::int64_t triangles = 0;
    /// Of the machine's own time, spent in calls to the graphics card.
    double glSeconds = 0;
};

class Renderer : public System {
public:
    Renderer();
    ~Renderer() override;

    /// Of the last frame. The draw calls and triangles are those of its picture, drawn or not.
    const DrawStats& Stats() const { return _stats; }
    /// Pictures drawn for the screen since the world began.
    std::int64_t PicturesDrawn() const { return _picturesDrawn; }
    /// Draws the next frame's picture even if the screen shows it already, for what the screen shows is lost.
    void ForgetDrawn();
    /// A picture that changed is drawn at most once in so many frames, and then as that frame finds it: for a screen
    /// that nobody touches, where only what moves by itself changes. 1 draws every change.
    void SetFramesPerPicture(int frames) { _framesPerPicture = std::max(frames, 1); }
    /// Makes each frame wait until its picture is complete, so that glSeconds tells what the picture cost.
    void SetWaitsForCard(bool on) { _waitsForCard = on; }
    /// While off, frames skip the graphics card as they do without a window; Capture still works.
    void SetDrawsFrames(bool on) { _drawsFrames = on; }
    /// Whether frames go to a graphics card, so that pictures are worth decoding ahead.
    bool DrawsFrames() const;

    /// The screen as it would be drawn now; none without a window. What has changed is drawn, as for a frame.
    std::optional<Bitmap> Capture();

    /// Values for the uniforms that a material does not set itself, such as a scene's light.
    ShaderValues& SharedValues() { return _sharedValues; }

    /// What fills one more list after all the views.
    void SetOverlay(std::function<void(DrawList&)> compose) { _overlay = std::move(compose); }

    /// In the order of drawing. Good until a view is enabled or disabled.
    std::span<View* const> ViewsByDepth();

    // Views and drawables do this themselves as they are enabled and disabled.
    void Add(View& view);
    void Remove(View& view);
    void Add(Drawable& drawable);
    void Remove(Drawable& drawable);
    std::span<Drawable* const> Drawables() const { return _drawables; }

    void OnDraw() override;

private:
    GlDevice* FindDevice();
    DrawStats DrawViews(GlDevice* device);
    void ReportVisibility();

    std::vector<View*> _views;
    std::vector<View*> _viewsByDepth;
    std::vector<Drawable*> _drawables;
    std::vector<Ref<Drawable>> _changedVisibility;
    std::function<void(DrawList&)> _overlay;
    std::vector<DrawList> _lists;  // one for each view, and the overlay's
    ShaderValues _sharedValues;
    DrawStats _stats;
    std::int64_t _picturesDrawn = 0;
    int _framesPerPicture = 1;
    int _lastPictureFrame = 0;
    bool _waitsForCard = false;
    bool _drawsFrames = true;
    /// A picture was taken that drew what the screen does not show yet.
    bool _isShownBehind = false;
    std::unique_ptr<GlDevice> _device;
};

}  // namespace engine
