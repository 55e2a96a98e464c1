// How a class tells the engine about itself. Include this in .cpp files only; headers need just the declaration
// `static void Describe(engine::TypeBuilder<Lamp>& type);`, which Component.h and Asset.h make possible.
//
//     void Lamp::Describe(engine::TypeBuilder<Lamp>& type) {
//         type.Base<Fixture>()
//             .Field("_period", &Lamp::_period)
//             .Property("IsLit", &Lamp::IsLit, &Lamp::SetIsLit)
//             .Method("Blink", &Lamp::Blink)
//             .Event("Blinked", &Lamp::Blinked);
//     }
//
// Fields are what content files set and what a copy of an object takes along. A plain record may also have
// `void OnLoaded()`, called once its fields are read, or `void Read(const Node&, ContentReader&)` to read itself.
#pragma once

#include <cstring>
#include <optional>

#include "engine/core/Routine.h"
#include "engine/reflection/Type.h"

namespace engine {

// Generates from a C++ type the functions through which the engine can read, write, resize, create
// and call objects that it knows only by address. TypeOf is the way in: it hands DescribeType to
// AddType, and DescribeType picks by KindOf the helper that fills in the Type. For a class, a
// TypeBuilder goes to its Describe and appends members, each with a packed member pointer and a
// function that unpacks it again. Arguments, results and event data cross between C++ and Value
// through ToValue and FromValue, which work through the same Type.
class Component;

// Declared ahead because DescribedBy names it in a signature before the class is defined.
template <class T>
class TypeBuilder;

/// The object under its most derived described type.
template <class T>
Instance InstanceOf(T& object) {
    using Plain = std::remove_const_t<T>;
    // Instance holds a pointer that is not const, so whether the caller's object was const is
    // forgotten from here on.
    Plain& plain = const_cast<Plain&>(object);
    Instance instance{&TypeOf<Plain>(), &plain};
    if constexpr (std::is_polymorphic_v<Plain>) {
        // Type and address are replaced together. A base may lie at an offset within the whole
        // object, and dynamic_cast to void* gives the start of the most derived one, which is the
        // address that its Type needs. When the actual class is not found, the static type and
        // address stay.
        if (const Type* actual = Type::Find(typeid(plain))) instance = {actual, dynamic_cast<void*>(&plain)};
    }
    if constexpr (std::is_base_of_v<Tracked, Plain>) instance.life = Handle(&plain);
    // For an object that no shared_ptr owns, lock() gives null, where shared_from_this() would
    // throw.
    if constexpr (requires { plain.weak_from_this(); }) instance.owner = plain.weak_from_this().lock();
    return instance;
}

namespace detail {

// True when T is an instance of Template itself: IS<std::vector<int>, std::vector> holds, but a
// class derived from a vector does not match.
template <class T, template <class...> class Template>
constexpr bool IS = false;
template <template <class...> class Template, class... Args>
constexpr bool IS<Template<Args...>, Template> = true;

// IS takes templates with type parameters only, and the size of std::array is a number, so arrays
// need a test of their own.
template <class T>
constexpr bool IS_ARRAY = false;
template <class T, size_t N>
constexpr bool IS_ARRAY<std::array<T, N>> = true;

// The first test that holds decides, and whatever matches none is a Class. T must come without
// const or reference, since is_same tells const Vec2 from Vec2.
template <class T>
constexpr TypeKind KindOf() {
    // Must precede the test for integers, which bool would pass too.
    if (std::is_same_v<T, bool>) return TypeKind::Bool;
    if (std::is_integral_v<T>) return TypeKind::Int;
    if (std::is_floating_point_v<T>) return TypeKind::Float;
    if (std::is_same_v<T, std::string>) return TypeKind::Text;
    if (std::is_enum_v<T>) return TypeKind::Enum;
    if (std::is_same_v<T, Vec2>) return TypeKind::Vec2;
    if (std::is_same_v<T, Vec3>) return TypeKind::Vec3;
    if (std::is_same_v<T, Vec4>) return TypeKind::Vec4;
    if (std::is_same_v<T, Quat>) return TypeKind::Quat;
    if (std::is_same_v<T, Color>) return TypeKind::Color;
    if (std::is_same_v<T, Color32>) return TypeKind::Color32;
    if (std::is_same_v<T, Rect>) return TypeKind::Rect;
    if (std::is_same_v<T, Value>) return TypeKind::Any;
    if (IS<T, std::vector> || IS_ARRAY<T>) return TypeKind::List;
    if (IS<T, std::optional>) return TypeKind::Optional;
    if (IS<T, Ref> || std::is_pointer_v<T>) return TypeKind::Pointer;
    if (IS<T, std::shared_ptr> || IS<T, std::unique_ptr>) return TypeKind::Owner;
    return TypeKind::Class;
}

template <class T>
constexpr bool IS_POINTER = KindOf<T>() == TypeKind::Pointer || KindOf<T>() == TypeKind::Owner;

// Holds for std::string, std::string_view, character pointers and literals. nullptr is ruled out
// because it may convert to a character pointer, and from there to a view of nothing.
template <class T>
constexpr bool IS_TEXT = std::is_convertible_v<T, std::string_view> && !std::is_null_pointer_v<T>;

// Found by dereferencing, so that one alias serves raw pointers, Ref and the smart pointers. It
// drops const: const Lamp* gives Lamp.
template <class Pointer>
using Pointee = std::remove_cvref_t<decltype(*std::declval<Pointer>())>;

/// What a variable must be to hold a parameter or a result that is declared as T.
template <class T>
using Stored = std::conditional_t<IS_TEXT<std::remove_cvref_t<T>>, std::string, std::remove_cvref_t<T>>;

// A pointer is recorded as what it points to: Lamp* gives the type of Lamp, and const std::string&
// that of std::string. The result is the address of TypeOf, not a call to it, so describing a
// method does not describe its parameter types on the spot.
template <class T>
constexpr TypeGetter ParameterType() {
    if constexpr (IS_POINTER<Stored<T>>) {
        return &TypeOf<Pointee<Stored<T>>>;
    } else {
        return &TypeOf<Stored<T>>;
    }
}

/// The object that `value` holds, as `type`; throws CastError when there is none.
void* RequireInstance(const Value& value, const Type& type);
// Never returns, so code after a call may rely on the check that led to it.
[[noreturn]] void ThrowCastError(const Value& value, const Type& type);
int ToEnumNumber(const Value& value, const Type& type);

}  // namespace detail

/// An object passed as an lvalue is referred to; a temporary one is kept alive by the value.
template <class T>
Value ToValue(T&& from) {
    using Plain = std::remove_cvref_t<T>;
    if constexpr (std::is_null_pointer_v<Plain>) {
        return {};
    } else if constexpr (detail::IS_TEXT<Plain>) {
        // The characters are copied into a string first, so that the value does not hang on the
        // caller's buffer.
        return std::string(from);
    } else if constexpr (std::is_lvalue_reference_v<T> || detail::KindOf<Plain>() < TypeKind::Class ||
                         detail::KindOf<Plain>() == TypeKind::Pointer) {
        // For an lvalue, T is deduced as a reference, and the caller's own object is read. Kinds
        // that stand before Class in TypeKind come here even as temporaries, as do pointers, so
        // the order of those enumerators matters.
        return TypeOf<Plain>().Read(const_cast<Plain*>(&from));
    } else {
        // The temporary would end with the call. It is moved to the heap, and its shared_ptr goes
        // along to Read as the owner.
        const auto kept = std::make_shared<Plain>(std::forward<T>(from));
        return TypeOf<Plain>().Read(kept.get(), kept);
    }
}

/// Throws CastError or ConversionError when the value does not convert.
template <class T>
T FromValue(const Value& value) {
    // T needs a default constructor, because it is made empty and then written in place by its own
    // Type. If the write throws, the half-made result is dropped.
    T result{};
    TypeOf<T>().Write(&result, value);
    return result;
}

namespace detail {

/// One argument of a call by name.
template <class T, bool = KindOf<T>() == TypeKind::Class>
struct Argument {
    // Holds a converted copy, which lives until the end of the full expression that makes the
    // call; a reference that the method takes is therefore good throughout the call.
    explicit Argument(const Value& from) : value(FromValue<T>(from)) {}
    T& Get() { return value; }
    T value;
};

// A class is not converted or copied but referred to, so a method that takes a reference changes
// the caller's own object. RequireInstance throws when the value holds no such object, before
// anything is bound.
template <class T>
struct Argument<T, true> {
    explicit Argument(const Value& from) : object(*static_cast<T*>(RequireInstance(from, TypeOf<T>()))) {}
    T& Get() { return object; }
    T& object;
};

// Pointer must be exactly the type that Pack stored, since the bytes do not tell. Those who pack
// it keep the type by naming it in the function stored beside it.
template <class Pointer>
Pointer Unpack(const Accessor& accessor) {
    Pointer pointer;
    std::memcpy(&pointer, accessor.pointer.data(), sizeof pointer);
    return pointer;
}

// Copies the bytes because a pointer to a member cannot be cast to void*. Accessor's buffer must
// have room for the largest pointer that is passed.
template <class Pointer>
Accessor Pack(Pointer pointer) {
    Accessor accessor;
    std::memcpy(accessor.pointer.data(), &pointer, sizeof pointer);
    return accessor;
}

// Result and Parameters as SignatureOf reads them from a method or function; the object itself is
// not among the Parameters.
template <class Result, class... Parameters>
struct Signature {
    template <class T, class Pointer>
    static Member Describe(std::string_view name, MemberKind kind, Pointer pointer) {
        Member member{.name = name, .kind = kind, .parameters = {ParameterType<Parameters>()...}};
        member.returnsRoutine = std::is_same_v<Result, Routine>;
        // A routine leaves valueType unset just as void does, because Call gives back an empty
        // value for both.
        if constexpr (!std::is_void_v<Result> && !std::is_same_v<Result, Routine>) {
            member.valueType = ParameterType<Result>();
        }
        member.access = Pack(pointer);
        // Captures nothing: the method comes out of the accessor, so methods with the same pointer
        // type share this function. self must be the address of a T, since a cast from void* does
        // not adjust for a base or a derived class.
        member.access.call = [](const Accessor& accessor, void* self, Arguments arguments) {
            return Call(Unpack<Pointer>(accessor), *static_cast<T*>(self), arguments,
                        std::index_sequence_for<Parameters...>());
        };
        return member;
    }

    // Pairs arguments[I] with the parameter at the same place, so the caller must supply at least
    // as many values as there are parameters. A conversion that throws does so before the method
    // runs; the order in which arguments are converted is not fixed.
    template <class Pointer, class T, size_t... I>
    static Value Call(Pointer pointer, T& self, [[maybe_unused]] Arguments arguments, std::index_sequence<I...>) {
        if constexpr (std::is_void_v<Result>) {
            std::invoke(pointer, self, Argument<Stored<Parameters>>(arguments[I]).Get()...);
            return {};
        } else if constexpr (std::is_same_v<Result, Routine>) {
            // The object runs its own routine, so a class with such a method must have
            // StartRoutine. The caller gets an empty value at once, not what the routine comes to.
            self.StartRoutine(std::invoke(pointer, self, Argument<Stored<Parameters>>(arguments[I]).Get()...));
            return {};
        } else {
            // A method that returns a reference yields a value that refers to that object; one
            // that returns a class by value yields a value that keeps the result alive.
            return ToValue(std::invoke(pointer, self, Argument<Stored<Parameters>>(arguments[I]).Get()...));
        }
    }
};

// These overloads are used only inside decltype and need no body.
template <class Result, class Class, class... Parameters>
Signature<Result, Parameters...> SignatureOf(Result (Class::*)(Parameters...));
template <class Result, class Class, class... Parameters>
Signature<Result, Parameters...> SignatureOf(Result (Class::*)(Parameters...) const);
// For functions that take the object first, Self is split off: float (*)(Lamp&, int) gives
// Signature<float, int>, the same as the method float (Lamp::*)(int).
template <class Result, class Self, class... Parameters>
Signature<Result, Parameters...> SignatureOf(Result (*)(Self, Parameters...));

// Tells whose builder a Describe function takes; used only inside decltype, on behalf of classes
// that inherit theirs.
template <class Described>
Described* DescribedBy(void (*)(TypeBuilder<Described>&));

}  // namespace detail

/// Names must be string literals. Wherever a method is wanted, a lambda without captures that takes the object first
/// serves too, which is also the way to pick one of several overloads.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(Type& type) : _type(type) {}

    /// For a template, whose own name would be unwieldy.
    TypeBuilder& Name(std::string_view name) {
        _type.name = name;
        return *this;
    }

    /// Needed unless the base is Component or Asset.
    template <class B>
    TypeBuilder& Base() {
        // The cast goes by way of T*, because only a cast between the two classes shifts the
        // address to where B lies within T. Unlike a field's type, the base's type is fetched at
        // once.
        _type.bases.push_back(
            {&TypeOf<B>(), [](void* self) -> void* { return static_cast<B*>(static_cast<T*>(self)); }});
        return *this;
    }

    template <class F, class Class>
    TypeBuilder& Field(std::string_view name, F Class::*field) {
        // Keeps the address of TypeOf<F> without calling it, so a class may have fields whose
        // types lead back to the class.
        return Add({.name = name, .valueType = &TypeOf<F>, .access = Locate<F>(field)});
    }

    template <class Getter>
    TypeBuilder& Property(std::string_view name, Getter getter) {
        return Add(Callable(name, MemberKind::Property, getter));
    }

    template <class Getter, class Setter>
    TypeBuilder& Property(std::string_view name, Getter getter, Setter setter) {
        Property(name, getter);
        // The getter's member was appended just now and is therefore the last one. Only the
        // setter's access is kept; the property's value type remains that of the getter.
        _type.members.back().setter = Callable(name, MemberKind::Property, setter).access;
        return *this;
    }

    /// Several methods may share a name.
    template <class Function>
    TypeBuilder& Method(std::string_view name, Function function) {
        return Add(Callable(name, MemberKind::Method, function));
    }

    template <class Class, class... Args>
    TypeBuilder& Event(std::string_view name, engine::Event<Args...> Class::*event) {
        // The event is located as its EventBase, so that code without knowledge of Args can hold
        // it. SubscribeByValues, made from the same Args, casts it back.
        return Add({.name = name,
                    .kind = MemberKind::Event,
                    .parameters = {detail::ParameterType<Args>()...},
                    .access = Locate<EventBase>(event),
                    .subscribe = &SubscribeByValues<Args...>});
    }

private:
    template <class As, class Pointer>
    static Accessor Locate(Pointer pointer) {
        Accessor accessor = detail::Pack(pointer);
        accessor.address = [](const Accessor& packed, void* self) -> void* {
            // For a field, As is the field's own type; for an event it is the base, and binding
            // the reference makes the conversion. The pointer may belong to a base of T, which ->*
            // allows.
            As& member = static_cast<T*>(self)->*detail::Unpack<Pointer>(packed);
            return &member;
        };
        return accessor;
    }

    template <class Function>
    static Member Callable(std::string_view name, MemberKind kind, Function function) {
        // A lambda is a class, which SignatureOf cannot match. The plus turns it into a plain
        // function pointer, and the second pass takes the other branch; a lambda with captures has
        // no such conversion and does not compile.
        if constexpr (std::is_class_v<Function>) {
            return Callable(name, kind, +function);
        } else {
            return decltype(detail::SignatureOf(function))::template Describe<T>(name, kind, function);
        }
    }

    template <class... Args>
    static Subscription SubscribeByValues(EventBase& event, const Tracked* owner, Member::ValueHandler handler,
                                          HandlerOrder order) {
        // The arguments have names here, so ToValue takes them as lvalues and refers to class
        // objects instead of copying them. The array of values ends with the call as well, so a
        // handler must copy whatever it wants to keep.
        auto call = [handler = std::move(handler)](Args... args) {
            const std::array<Value, sizeof...(Args)> values{ToValue(args)...};
            handler(values);
        };
        return static_cast<engine::Event<Args...>&>(event).Add(owner, std::move(call), order);
    }

    TypeBuilder& Add(Member member) {
        _type.members.push_back(std::move(member));
        return *this;
    }

    Type& _type;
};

namespace detail {

template <class T>
void DescribePlain(Type& type) {
    constexpr TypeKind KIND = KindOf<T>();
    // The value passed to NamesOf only selects the overload, which is found in the enum's own
    // namespace; types without one get no names.
    if constexpr (requires { NamesOf(T{}); }) type.enumNames = &AllNames<T>();
    type.toValue = [](const void* address) -> Value {
        const T& from = *static_cast<const T*>(address);
        if constexpr (KIND == TypeKind::Enum) {
            return EnumValue{&TypeOf<T>(), static_cast<int>(from)};
        } else if constexpr (KIND == TypeKind::Int) {
            // Integers of every width travel as int, and floating-point numbers as float, so a
            // wider type is carried only as far as these reach.
            return static_cast<int>(from);
        } else if constexpr (KIND == TypeKind::Float) {
            return static_cast<float>(from);
        } else {
            return from;
        }
    };
    type.fromValue = [](void* address, const Value& value) {
        T& to = *static_cast<T*>(address);
        if constexpr (KIND == TypeKind::Bool) {
            to = value.ToBool();
        } else if constexpr (KIND == TypeKind::Int) {
            // Narrows to the field's width: 300 written to a std::uint8_t arrives as 44.
            to = static_cast<T>(value.ToInt());
        } else if constexpr (KIND == TypeKind::Float) {
            to = value.ToFloat();
        } else if constexpr (KIND == TypeKind::Text) {
            to = value.ToText();
        } else if constexpr (KIND == TypeKind::Enum) {
            to = static_cast<T>(ToEnumNumber(value, TypeOf<T>()));
        } else if constexpr (KIND == TypeKind::Any) {
            to = value;
        } else {
            // The remaining kinds, such as vectors and colors, are not converted. The check comes
            // before the assignment, so after a failure the target still has its old content.
            if (!value.If<T>()) ThrowCastError(value, TypeOf<T>());
            to = *value.If<T>();
        }
    };
}

template <class T>
void DescribeList(Type& type) {
    type.element = &TypeOf<typename T::value_type>;
    type.size = [](const void* list) { return static_cast<const T*>(list)->size(); };
    // The index must be below the size. The address is good until the list is resized, which may
    // move the elements. Since elements need addresses, std::vector<bool> cannot be described.
    type.at = [](void* list, size_t index) -> void* { return &(*static_cast<T*>(list))[index]; };
    // An array has a fixed length, so resize stays unset for it.
    if constexpr (!IS_ARRAY<T>) type.resize = [](void* list, size_t size) { static_cast<T*>(list)->resize(size); };
}

// An optional is treated as a list of no elements or one, with has_value() as its size.
template <class T>
void DescribeOptional(Type& type) {
    type.element = &TypeOf<typename T::value_type>;
    type.size = [](const void* optional) -> size_t { return static_cast<const T*>(optional)->has_value(); };
    // Ignores the index, and may be called only while there is a value.
    type.at = [](void* optional, size_t) -> void* { return &**static_cast<T*>(optional); };
    type.resize = [](void* address, size_t size) {
        T& optional = *static_cast<T*>(address);
        // Size 0 empties it; a larger size makes a default value only when there is none, so
        // asking again for size 1 keeps the content.
        if (size == 0) optional.reset();
        if (size > 0 && !optional) optional.emplace();
    };
}

template <class T>
void DescribePointer(Type& type) {
    using Target = Pointee<T>;
    type.element = &TypeOf<Target>;
    type.pointee = [](const void* address) {
        const T& pointer = *static_cast<const T*>(address);
        Instance instance = pointer ? InstanceOf(*pointer) : Instance{};
        // Takes the owner from the pointer itself, which also covers classes that cannot tell
        // their own shared_ptr.
        if constexpr (IS<T, std::shared_ptr>) instance.owner = std::const_pointer_cast<Target>(pointer);
        return instance;
    };
    type.pointTo = [](void* address, const Instance& instance) {
        T& pointer = *static_cast<T*>(address);
        Target* target = instance.As<Target>();
        if constexpr (IS<T, std::shared_ptr>) {
            // Shares the owner's count but points at target, so the owner may be held under
            // another type or address. With an empty owner, the pointer refers to the target
            // without keeping it alive.
            pointer = target ? T(instance.owner, target) : nullptr;
        } else if constexpr (IS<T, std::unique_ptr>) {
            // A unique_ptr cannot share an object that exists already, so it can only be set to
            // null here. It is filled through emplace instead.
            if (target) ThrowCastError(instance, TypeOf<T>());
            pointer = nullptr;
        } else {
            pointer = target;
        }
    };
    // Abstract targets fail this test too, and so get no emplace.
    if constexpr (KindOf<T>() == TypeKind::Owner && std::is_default_constructible_v<Target>) {
        type.emplace = [](void* address) -> void* {
            auto* target = new Target();
            // The new object is complete before reset frees the former one, so a constructor that
            // throws leaves the old one in place. The smart pointer owns the address that is
            // returned.
            static_cast<T*>(address)->reset(target);
            return target;
        };
    }
}

template <class T>
void DescribeMembers(Type& type) {
    TypeBuilder<T> builder(type);
    // Holds when Describe accepts a builder of T. If T merely inherits Describe, the name leads to
    // the base's function, which takes the base's builder, and the next branch records that base
    // instead.
    if constexpr (requires { T::Describe(builder); }) {
        T::Describe(builder);
    } else if constexpr (requires { DescribedBy(&T::Describe); }) {
        // It has nothing to add to the base whose description it inherits.
        builder.template Base<std::remove_pointer_t<decltype(DescribedBy(&T::Describe))>>();
    }
    using Root = std::conditional_t<std::is_base_of_v<Component, T>, Component, Asset>;
    // Runs after Describe, because only then is it known whether a base was named. The root itself
    // is left out, or it would become its own base.
    if constexpr (std::is_base_of_v<Root, T> && !std::is_same_v<Root, T>) {
        if (type.bases.empty()) builder.template Base<Root>();
    }
}

template <class T>
void DescribeClass(Type& type) {
    DescribeMembers<T>(type);
    type.instanceAt = [](void* address) { return InstanceOf(*static_cast<T*>(address)); };
    if constexpr (std::is_base_of_v<Component, T> || std::is_base_of_v<Asset, T>) {
        // The caller takes charge of the new object. Abstract classes cannot be created by name.
        if constexpr (std::is_default_constructible_v<T>) type.create = []() -> void* { return new T(); };
    } else if constexpr (requires(T & to, const T& from) { to = from, to == from; }) {
        // Only a type that compares by value is copied whole; the rest go field by field.
        type.assign = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
    }

    if constexpr (std::is_base_of_v<Component, T>) {
        using Inherited = void (Component::*)();
        // The type of &T::OnFrame names the class that declares it. Where nothing between
        // Component and T overrides it, that is Component, and there is no step to run. An
        // override in T or a class between changes the type, and a name that cannot be reached
        // from here counts as overridden too.
        type.hasFrameStep = !requires {
            requires std::is_same_v<decltype(&T::OnFrame), Inherited>;
        };
        type.hasLateStep = !requires {
            requires std::is_same_v<decltype(&T::OnLateFrame), Inherited>;
        };
    } else if constexpr (requires(T & record) { record.OnLoaded(); }) {
        // Reached only by classes that are not components.
        type.onLoaded = [](void* address) { static_cast<T*>(address)->OnLoaded(); };
    }
    if constexpr (requires(T & record, const Node& node, ContentReader& reader) { record.Read(node, reader); }) {
        type.readContent = [](void* address, const Node& node, ContentReader& reader) {
            static_cast<T*>(address)->Read(node, reader);
        };
    }
    if constexpr (std::is_base_of_v<Asset, T> && requires { T::LoadFile(std::string_view()); }) {
        // LoadFile is called without an object, and what it returns must convert to a
        // shared_ptr<Asset>.
        type.loadFile = [](std::string_view path) -> std::shared_ptr<Asset> { return T::LoadFile(path); };
    }
}

template <class T>
void DescribeType(Type& type) {
    // A constant, so that only the branch that fits T is compiled; the others would not compile
    // for it.
    constexpr TypeKind KIND = KindOf<T>();
    type.kind = KIND;
    if constexpr (KIND == TypeKind::Class) {
        DescribeClass<T>(type);
    } else if constexpr (KIND == TypeKind::List) {
        DescribeList<T>(type);
    } else if constexpr (KIND == TypeKind::Optional) {
        DescribeOptional<T>(type);
    } else if constexpr (IS_POINTER<T>) {
        DescribePointer<T>(type);
    } else {
        DescribePlain<T>(type);
    }
}

}  // namespace detail

template <class T>
const Type& TypeOf() {
    // A static local is initialised once per T, even when several threads arrive together, and
    // later calls return the same Type. Calling TypeOf<T>() again from within this initialisation
    // would be undefined, which is why members and elements keep its address rather than its
    // result.
    static const Type& type = AddType(typeid(T), &detail::DescribeType<T>);
    return type;
}

/// Makes classes known by name, so that content files can use them. Doing it again is harmless.
template <class... Types>
void Register() {
    (TypeOf<Types>(), ...);
}

}  // namespace engine
