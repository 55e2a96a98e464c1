// A window on a taller child, its content, which a drag, a flick or the wheel moves up and down. All of its children
// are clipped to its rectangle. It decides the content's height on the screen; the content's x is left alone.
#pragma once

#include "engine/ui/UiElement.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace engine {

class UiScrollView : public UiElement, public IDragHandler, public IWheelHandler {
public:
    static void Describe(TypeBuilder<UiScrollView>& type);

    /// 1 shows the top of the content and 0 its bottom. It reads back exactly as written.
    float VerticalPosition() const { return _position; }
    void SetVerticalPosition(float position);

    bool BlocksPointer() const override { return true; }
    void ShapeChildren(UiPlacement& placement) const override;

    void OnBeginDrag(const PointerEvent&) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { _isDragged = false; }
    void OnWheel(float notches) override;

    void OnLateFrame() override;
    void OnDisabled() override { _isDragged = false; }

private:
    float HiddenHeight() const;
    void MoveContent(float upwards);
    void Glide(float seconds);
    void PlaceContent();
    void PlaceThumb();

    Ref<UiRect> _content;
    /// Optional: shows, on the height of its own parent, which part is in view.
    Ref<UiRect> _thumb;
    float _position = 1;

    bool _isDragged = false;
    float _draggedThisFrame = 0;  // units
    float _speed = 0;             // units in a second, upwards
};

}  // namespace engine
