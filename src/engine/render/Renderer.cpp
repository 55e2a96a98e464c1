#include "engine/render/Renderer.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Drawable.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/render/View.h"
#include "engine/render/gl/GlDevice.h"

namespace engine {
namespace {

/// Logs what `work` throws, and returns whether it got through.
template <class Work>
bool Attempt(const Component& component, Work work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        Log::Error("{}: {}", Whereabouts(component), error.what());
        return false;
    }
}

}  // namespace

Renderer::Renderer() = default;

Renderer::~Renderer() = default;

void Renderer::Add(View& view) {
    _views.push_back(&view);
}

void Renderer::Remove(View& view) {
    std::erase(_views, &view);
}

void Renderer::Add(Drawable& drawable) {
    _drawables.push_back(&drawable);
}

void Renderer::Remove(Drawable& drawable) {
    std::erase(_drawables, &drawable);
}

bool Renderer::DrawsFrames() const {
    return _drawsFrames && FindService<Window>();
}

void Renderer::OnDraw() {
    Texture::StartDecoding();
    GlDevice* device = _drawsFrames ? FindDevice() : nullptr;
    Window* window = FindService<Window>();
    if (device && window && window->TakeUncovered()) device->ForgetDrawn();
    // A frame too soon after the last picture still composes its views, which tell what is seen.
    const bool mayDraw = Clock::FrameNumber() - _lastPictureFrame >= _framesPerPicture;
    _stats = DrawViews(mayDraw ? device : nullptr);
    if (_stats.isDrawn) {
        ++_picturesDrawn;
        _lastPictureFrame = Clock::FrameNumber();
    }
    // A picture taken since the last frame may have drawn a change that the screen is yet to show.
    if (std::exchange(_isShownBehind, false) && device) _stats.isDrawn = true;
    ReportVisibility();
}

void Renderer::ForgetDrawn() {
    if (_device) _device->ForgetDrawn();
}

std::optional<Bitmap> Renderer::Capture() {
    GlDevice* device = FindDevice();
    if (!device) return {};
    // A screen that may have lost its picture once shown is drawn whole.
    if (!device->KeepsPicture()) device->ForgetDrawn();
    _isShownBehind |= DrawViews(device).isDrawn;
    return device->ReadScreen();
}

GlDevice* Renderer::FindDevice() {
    if (const Window* window = FindService<Window>(); !_device && window) {
        _device = std::make_unique<GlDevice>(window->KeepsPicture());
    }
    return _device.get();
}

DrawStats Renderer::DrawViews(GlDevice* device) {
    for (Drawable* drawable : _drawables) drawable->_isSeen = false;

    // Every view first, for a picture that the screen shows already is not drawn again.
    std::size_t count = 0;
    const auto nextList = [&]() -> DrawList& {
        if (count == _lists.size()) _lists.emplace_back();
        return _lists[count];
    };
    for (View* view : ViewsByDepth()) {
        if (Attempt(*view, [&] { view->Compose(nextList()); })) ++count;
    }
    if (_overlay) {
        _overlay(nextList());
        ++count;
    }
    const std::span<const DrawList> lists(_lists.data(), count);

    DrawStats stats;
    for (const DrawList& list : lists) {
        for (const DrawList::Draw& draw : list.Draws()) {
            ++stats.drawCalls;
            stats.triangles += std::ssize(draw.mesh->Triangles(draw.subMesh)) / 3 * draw.material->Copies();
        }
    }
    if (!device) return stats;

    const glm::ivec2 screenSize(Screen::Width(), Screen::Height());
    const PixelRect part = device->PartToDraw(lists, _sharedValues, screenSize);
    if (part.IsEmpty()) return stats;
    stats.isDrawn = true;
    stats.pixelsDrawn = part.Area();
    const auto start = std::chrono::steady_clock::now();
    device->BeginFrame(screenSize, part);
    for (const DrawList& list : lists) device->Draw(list, _sharedValues);
    if (_waitsForCard) device->Finish();
    stats.glSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return stats;
}

std::span<View* const> Renderer::ViewsByDepth() {
    // An insertion sort, because it is stable and needs no memory.
    _viewsByDepth.clear();
    for (View* view : _views) {
        _viewsByDepth.insert(std::ranges::upper_bound(_viewsByDepth, view->Depth(), {}, &View::Depth), view);
    }
    return _viewsByDepth;
}

void Renderer::ReportVisibility() {
    _changedVisibility.clear();
    for (Drawable* drawable : _drawables) {
        if (drawable->_isSeen != drawable->_isVisible) _changedVisibility.emplace_back(drawable);
    }
    for (const Ref<Drawable>& drawable : _changedVisibility) {
        if (drawable && drawable->IsLive()) Attempt(*drawable, [&] { drawable->SetIsVisible(drawable->_isSeen); });
    }
}

}  // namespace engine
