// How input and focus changes pass through a control: its signals, its events and the way up to its parent.
#include "engine/render/Camera.h"
#include "engine/scene/Message.h"
#include "kit/core/zdGUIManager.h"

using engine::Object;

namespace {

// The event is raised even when a script has used the arguments during the signal. BubbleDrag
// differs in just this.
template <class Args>
void Announce(zdControl& control, std::string_view signal, engine::Event<zdControl&, Args&>& event, Args& args) {
    control.Signal(signal, args);
    event.Raise(control, args);
}

/// The common rule: tell the listeners unless the arguments are used, and pass them up in any case.
template <class Args>
void Bubble(zdControl& control, std::string_view signal, engine::Event<zdControl&, Args&>& event,
            void (zdControl::*handler)(Args&), Args& args) {
    if (!args.Used) Announce(control, signal, event, args);
    // The parent's handler applies the same rule and calls its own parent, so the climb goes on to
    // the topmost control. Used arguments silence the announcements on the way, but not what the
    // handlers do besides, such as keeping isMouseHovering.
    if (zdControl* parent = control.Parent()) (parent->*handler)(args);
}

/// A script that takes a drag also keeps it from the control's own event.
void BubbleDrag(zdControl& control, std::string_view signal, DragEventHandler& event,
                void (zdControl::*handler)(zdDragEventArgs&), zdDragEventArgs& args) {
    if (!args.Used) control.Signal(signal, args);
    // Asked a second time because the signal just sent may have used the arguments.
    if (!args.Used) event.Raise(control, args);
    if (zdControl* parent = control.Parent()) (parent->*handler)(args);
}

}  // namespace

bool zdControl::HasListener(const Object* target, std::string_view name) const {
    if (!allowSignalEvents || !target || shutdownInProgress) return false;
    // Looks for a switched-on component, other than this control, that has a member of the
    // signal's name. The answer does not promise that a call will succeed; Dispatch finds that
    // out.
    return std::ranges::any_of(target->Components(), [&](const auto& component) {
        return component.get() != this && component->IsSwitchedOn() && component->GetType().FindMember(name);
    });
}

bool zdControl::Dispatch(Object& target, std::string_view name, engine::Arguments arguments) {
    // Equal first and second arguments are passed on once: {a, a, b} becomes {a, b}.
    if (arguments.size() > 1 && arguments[1] == arguments[0]) arguments = arguments.subspan(1);

    // Components go only at the end of a frame and new ones come last, so a count is as good as a snapshot.
    bool handled = false;
    for (std::size_t index = 0, count = target.Components().size(); index < count; ++index) {
        engine::Component& component = *target.Components()[index];
        // The control skips itself because its own handlers are named like the signals, and
        // calling them from here could go round in circles. The result is gathered without
        // stopping early, so the later components are still called after one has handled the
        // signal.
        if (&component != this && component.IsSwitchedOn()) handled |= engine::CallByName(component, name, arguments);
    }
    return handled;
}

// Starts at the control's own object and stops at the first one where a component handles the
// call. An object whose components have the member but do not handle the call is passed over.
bool zdControl::DispatchUpwards(std::string_view name, engine::Arguments arguments) {
    for (Object* object = &GetObject(); object; object = object->Parent()) {
        if (HasListener(object, name) && Dispatch(*object, name, arguments)) return true;
    }
    return false;
}

void zdControl::RemoveEventHandlers(std::string_view eventName) {
    const engine::Member* member = GetType().FindMember(eventName);
    // An unknown name, or the name of a member that is no event, changes nothing.
    if (member && member->kind == engine::MemberKind::Event) member->GetEvent(engine::InstanceOf(*this)).Clear();
}

void zdControl::RemoveAllEventHandlers() {
    const engine::Instance self = engine::InstanceOf(*this);
    for (const engine::Member* member : GetType().AllMembers()) {
        if (member->kind == engine::MemberKind::Event) member->GetEvent(self).Clear();
    }
}

// Acts out a left click on the middle of the control. Only OnClick runs, so there is no press or
// release and the focus stays where it is. Without a manager or a camera nothing happens, since
// the arguments need a ray and a screen point.
void zdControl::DoClick() {
    const zdGUIManager* manager = GetManager();
    const engine::Camera* camera = manager ? manager->RenderCamera() : nullptr;
    if (!camera) return;
    const engine::Vec2 point = camera->WorldToScreen(GetCenter());
    OnClick(*std::make_shared<zdMouseEventArgs>(this, zdMouseButtons::Left, 1, camera->RayThrough(point), point, 0.0f));
}

void zdControl::OnMouseEnter(zdMouseEventArgs& args) {
    // Set before the announcement, so that listeners already see the new state. The call climbs,
    // so the ancestors count as hovered too.
    isMouseHovering = true;
    Bubble(*this, "OnMouseEnter", MouseEnter, &zdControl::OnMouseEnter, args);
}

void zdControl::OnMouseLeave(zdMouseEventArgs& args) {
    isMouseHovering = false;
    Bubble(*this, "OnMouseLeave", MouseLeave, &zdControl::OnMouseLeave, args);
}

void zdControl::OnMouseDown(zdMouseEventArgs& args) {
    // The press climbs to the ancestors, and each runs this line. Without the ContainsFocus test a
    // parent would take the focus away from the child that has just received it. Focus comes
    // before the announcement, so listeners find it settled.
    if (IsInteractive() && !ContainsFocus()) Focus();
    Bubble(*this, "OnMouseDown", MouseDown, &zdControl::OnMouseDown, args);
}

void zdControl::OnMouseMove(zdMouseEventArgs& args) {
    Bubble(*this, "OnMouseMove", MouseMove, &zdControl::OnMouseMove, args);
}

void zdControl::OnMouseHover(zdMouseEventArgs& args) {
    Bubble(*this, "OnMouseHover", MouseHover, &zdControl::OnMouseHover, args);
}

void zdControl::OnMouseWheel(zdMouseEventArgs& args) {
    Bubble(*this, "OnMouseWheel", MouseWheel, &zdControl::OnMouseWheel, args);
}

void zdControl::OnMouseUp(zdMouseEventArgs& args) {
    Bubble(*this, "OnMouseUp", MouseUp, &zdControl::OnMouseUp, args);
}

void zdControl::OnClick(zdMouseEventArgs& args) {
    Bubble(*this, "OnClick", Click, &zdControl::OnClick, args);
}

void zdControl::OnDoubleClick(zdMouseEventArgs& args) {
    Bubble(*this, "OnDoubleClick", DoubleClick, &zdControl::OnDoubleClick, args);
}

void zdControl::OnMultiTouch(zdTouchEventArgs& args) {
    Bubble(*this, "OnMultiTouch", MultiTouch, &zdControl::OnMultiTouch, args);
}

// There are no arguments to mark as used, so the end of a touch is announced by this control and
// each one above it.
void zdControl::OnMultiTouchEnd() {
    Signal("OnMultiTouchEnd");
    MultiTouchEnd.Raise(*this);
    if (parent) parent->OnMultiTouchEnd();
}

void zdControl::OnDragStart(zdDragEventArgs& args) {
    BubbleDrag(*this, "OnDragStart", DragStart, &zdControl::OnDragStart, args);
}

void zdControl::OnDragEnd(zdDragEventArgs& args) {
    BubbleDrag(*this, "OnDragEnd", DragEnd, &zdControl::OnDragEnd, args);
}

void zdControl::OnDragDrop(zdDragEventArgs& args) {
    BubbleDrag(*this, "OnDragDrop", DragDrop, &zdControl::OnDragDrop, args);
}

void zdControl::OnDragEnter(zdDragEventArgs& args) {
    BubbleDrag(*this, "OnDragEnter", DragEnter, &zdControl::OnDragEnter, args);
}

void zdControl::OnDragLeave(zdDragEventArgs& args) {
    BubbleDrag(*this, "OnDragLeave", DragLeave, &zdControl::OnDragLeave, args);
}

void zdControl::OnDragOver(zdDragEventArgs& args) {
    BubbleDrag(*this, "OnDragOver", DragOver, &zdControl::OnDragOver, args);
}

void zdControl::OnKeyPress(zdKeyEventArgs& args) {
    if (IsInteractive() && !args.Used) Announce(*this, "OnKeyPress", KeyPress, args);
    if (parent) parent->OnKeyPress(args);
}

void zdControl::OnKeyDown(zdKeyEventArgs& args) {
    if (IsInteractive() && !args.Used) {
        // Tab is tried as a focus move before anyone hears of it. If a stop is found the arguments
        // are used, which keeps the key from being announced here and keeps the ancestors from
        // moving the focus once more. With no stop to go to, Tab is announced like another key.
        if (args.KeyCode == zdKeyCode::Tab) OnTabKeyPressed(args);
        if (!args.Used) Announce(*this, "OnKeyDown", KeyDown, args);
    }
    if (parent) parent->OnKeyDown(args);
}

void zdControl::OnKeyUp(zdKeyEventArgs& args) {
    // Unlike the other two key handlers this does not look at Used, so a release is announced even
    // when something below has used it.
    if (IsInteractive()) Announce(*this, "OnKeyUp", KeyUp, args);
    if (parent) parent->OnKeyUp(args);
}

void zdControl::OnGotFocus(zdFocusEventArgs& args) {
    Bubble(*this, "OnGotFocus", GotFocus, &zdControl::OnGotFocus, args);
}

void zdControl::OnLostFocus(zdFocusEventArgs& args) {
    Bubble(*this, "OnLostFocus", LostFocus, &zdControl::OnLostFocus, args);
}

// Entering and leaving concern this control alone: neither handler calls the parent, unlike
// OnGotFocus and OnLostFocus.
void zdControl::OnEnterFocus(zdFocusEventArgs& args) {
    Announce(*this, "OnEnterFocus", EnterFocus, args);
}

void zdControl::OnLeaveFocus(zdFocusEventArgs& args) {
    Announce(*this, "OnLeaveFocus", LeaveFocus, args);
}
