#include "kit/animation/bindings/zdEventLink.h"

#include <functional>

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "kit/animation/tweens/zdTweenPlayableBase.h"
#include "kit/core/zdControl.h"
#include "kit/core/zdEventArgs.h"

namespace {

using Fits = std::function<bool(const engine::Type&)>;

Fits Is(const engine::Type& wanted) {
    return [&wanted](const engine::Type& given) { return given.IsKindOf(wanted); };
}

Fits IsNamed(std::string_view name) {
    return [name](const engine::Type& given) {
        const engine::Type* wanted = engine::Type::Find(name);
        return wanted && given.IsKindOf(*wanted);
    };
}

/// The general object type takes any reference, but no plain value.
bool IsReference(const engine::Type& given) {
    return given.kind == engine::TypeKind::Class;
}

Fits IsKind(engine::TypeKind kind) {
    return [kind](const engine::Type& given) { return given.kind == kind; };
}

/// The shapes of callback that a handler reached by name may listen to, in the order in which they are tried. The
/// handler then takes the callback's arguments or none.
const std::vector<std::vector<Fits>>& CallbackShapes() {
    static const std::vector<std::vector<Fits>> shapes = [] {
        using engine::TypeKind;
        const Fits control = Is(engine::TypeOf<zdControl>());
        std::vector<std::vector<Fits>> all = {
            {},
            {IsReference},
            {Is(engine::TypeOf<zdTweenPlayableBase>())},
            {control, Is(engine::TypeOf<zdMouseEventArgs>())},
            {control, Is(engine::TypeOf<zdKeyEventArgs>())},
            {control, Is(engine::TypeOf<zdDragEventArgs>())},
            {control, control},
            {control, Is(engine::TypeOf<zdFocusEventArgs>())},
        };
        for (const TypeKind kind : {TypeKind::Int, TypeKind::Float, TypeKind::Bool, TypeKind::Text, TypeKind::Vec2,
                                    TypeKind::Vec3, TypeKind::Vec4, TypeKind::Quat}) {
            all.push_back({control, IsKind(kind)});
        }
        all.push_back({control, IsNamed("ButtonState")});
        all.push_back({control, Is(engine::TypeOf<zdPivotPoint>())});
        all.push_back({control, Is(engine::TypeOf<engine::Texture>())});
        all.push_back({control, Is(engine::TypeOf<engine::Material>())});
        all.push_back({IsReference, IsReference});
        return all;
    }();
    return shapes;
}

const std::vector<engine::TypeGetter>& CallbackParameters(const engine::Member& source) {
    static const std::vector<engine::TypeGetter> none;
    return source.kind == engine::MemberKind::Event ? source.parameters : none;
}

bool IsPlainCallbackList(const engine::Member& member) {
    return member.kind == engine::MemberKind::Field && member.valueType == &engine::TypeOf<engine::Event<>>;
}

bool FitsShape(const std::vector<Fits>& shape, const std::vector<engine::TypeGetter>& parameters) {
    if (shape.size() != parameters.size()) return false;
    for (size_t i = 0; i < shape.size(); ++i) {
        if (!shape[i](parameters[i]())) return false;
    }
    return true;
}

bool TakesDirectly(const engine::Member& handler, const std::vector<engine::TypeGetter>& parameters) {
    if (handler.parameters.size() != parameters.size()) return false;
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (!parameters[i]().IsKindOf(handler.parameters[i]())) return false;
    }
    return true;
}

std::string TypeNames(const std::vector<engine::TypeGetter>& types) {
    std::string names;
    for (const engine::TypeGetter type : types) names += (names.empty() ? "" : ", ") + type().name;
    return names;
}

}  // namespace

std::string zdEventLink::FindFault(const zdComponentMemberInfo& source, const zdComponentMemberInfo& handler) {
    const engine::Member* event = source.FindMember();
    const engine::Member* method = handler.GetMethod();
    if (!event || !handler.FindMember()) return "both ends must exist";
    if (!method) return fmt::format("Event handler not found: {}", handler.ToString());
    if (event->kind != engine::MemberKind::Event && !IsPlainCallbackList(*event)) {
        return fmt::format("{} is neither an event nor a list of callbacks", source.ToString());
    }
    const auto& parameters = CallbackParameters(*event);
    if (TakesDirectly(*method, parameters)) return {};
    if (std::ranges::none_of(CallbackShapes(), [&](const auto& shape) { return FitsShape(shape, parameters); })) {
        return fmt::format("no handler can take the arguments ({}) of {}", TypeNames(parameters), source.ToString());
    }
    if (!method->parameters.empty()) {
        return fmt::format("{} takes ({}), which is neither what {} passes ({}) nor nothing", handler.ToString(),
                           TypeNames(method->parameters), source.ToString(), TypeNames(parameters));
    }
    return {};
}

std::string zdEventLink::DescribeFailure(const zdComponentMemberInfo& source, const zdComponentMemberInfo& handler,
                                         std::string_view fault) {
    return fmt::format("Event binding failed - Failed to create event handler for {} ({}) - {}", source.ToString(),
                       handler.ToString(), fault);
}

bool zdEventLink::Connect(const engine::Component& owner, const zdComponentMemberInfo& source,
                          const zdComponentMemberInfo& handler) {
    Disconnect();
    if (const std::string fault = FindFault(source, handler); !fault.empty()) {
        engine::Log::Error("{} [{}]", DescribeFailure(source, handler, fault), engine::Whereabouts(owner));
        return false;
    }
    const engine::Member& event = *source.FindMember();
    const engine::Member& method = *handler.GetMethod();
    const bool passArguments = !method.parameters.empty();
    engine::Ref<engine::Component> target = handler.Component;
    const auto call = [target, &method, passArguments](engine::Arguments arguments) {
        // The handler's component may have gone before the source.
        if (engine::Component* component = target.Get()) {
            method.Call(engine::InstanceOf(*component), passArguments ? arguments : engine::Arguments());
        }
    };

    const engine::Instance self = engine::InstanceOf(*source.Component);
    if (event.kind == engine::MemberKind::Event) {
        _event = &event.GetEvent(self);
        _subscription = event.Subscribe(self, &owner, call, engine::HandlerOrder::Last);
    } else {
        auto& list = *static_cast<engine::Event<>*>(event.Address(self));
        _event = &list;
        _subscription = list.Add(
            &owner, [call] { call({}); }, engine::HandlerOrder::First);
    }
    _source = source.Component;
    _target = target;
    return true;
}

void zdEventLink::Disconnect() {
    // The event lies in its component, and went with it.
    if (_source && _event) _event->Remove(_subscription);
    _source = nullptr;
    _target = nullptr;
    _event = nullptr;
    _subscription = engine::Subscription::None;
}
