// What the engine knows about a C++ type at run time: its name, its members, and how to read, write and make one.
// Types are described once (see Reflection.h) and never change, so pointers to them and to their members stay good.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Event.h"
#include "engine/reflection/Value.h"

namespace engine {

class Asset;
class ContentReader;
class Node;

/// Members name their types through these, so that classes can refer to each other.
using TypeGetter = const Type& (*)();
using Arguments = std::span<const Value>;

enum class TypeKind {
    Bool,
    Int,
    Float,
    Text,
    Enum,
    Vec2,
    Vec3,
    Vec4,
    Quat,
    Color,
    Color32,
    Rect,
    Any,       // a Value
    Class,     // a component, an asset or a plain record
    List,      // std::vector or std::array of `element`
    Optional,  // std::optional of `element`
    Pointer,   // Ref or plain pointer to `element`
    Owner,     // std::shared_ptr or std::unique_ptr of `element`
};

enum class MemberKind { Field, Property, Method, Event };

/// A pointer to a member or a function, with its type erased.
struct Accessor {
    std::array<char, 2 * sizeof(void*)> pointer{};
    void* (*address)(const Accessor&, void* self) = nullptr;
    Value (*call)(const Accessor&, void* self, Arguments) = nullptr;
};

struct Member {
    using ValueHandler = std::function<void(Arguments)>;

    std::string_view name;
    MemberKind kind = MemberKind::Field;
    const Type* declaredBy = nullptr;
    /// Of a field, a property or a method's result; none for an event and a method that returns nothing or a routine.
    TypeGetter valueType = nullptr;
    /// Of a method or an event. A class is named as itself whether it is passed by reference, pointer or handle.
    std::vector<TypeGetter> parameters;
    bool returnsRoutine = false;

    Accessor access;  // the field, the event, the method or the getter
    Accessor setter;
    Subscription (*subscribe)(EventBase&, const Tracked*, ValueHandler, HandlerOrder) = nullptr;

    bool IsValue() const { return kind == MemberKind::Field || kind == MemberKind::Property; }
    bool CanWrite() const { return kind == MemberKind::Field || setter.call; }

    // All of these throw CastError when `self` is gone or the member is of the wrong kind.

    Value Get(const Instance& self) const;
    /// Converts the value where a conversion exists.
    void Set(const Instance& self, const Value& value) const;
    /// Where a field or an event lies.
    void* Address(const Instance& self) const;

    /// Whether a method takes exactly these arguments without converting any.
    bool Accepts(Arguments arguments) const;
    /// A routine that the method returns is started on `self`.
    Value Call(const Instance& self, Arguments arguments = {}) const;

    EventBase& GetEvent(const Instance& self) const;
    Subscription Subscribe(const Instance& self, const Tracked* owner, ValueHandler handler,
                           HandlerOrder order = HandlerOrder::Last) const;
};

class Type {
public:
    struct BaseLink {
        const Type* type;
        void* (*upcast)(void*);
    };

    /// A class by its name without any namespace; none unless it has been registered or used.
    static const Type* Find(std::string_view name);
    static const Type* Find(const std::type_info& info);

    bool IsKindOf(const Type& other) const;

    /// Its own members and then those of its bases.
    const std::vector<const Member*>& AllMembers() const { return _allMembers; }
    /// The first member of that name, preferring the most derived class.
    const Member* FindMember(std::string_view memberName) const;
    /// The method of that name that accepts the arguments, or else one without parameters.
    const Member* FindMethod(std::string_view methodName, Arguments arguments) const;

    /// Whether a value is of this type, or of one derived from it, as it stands. None suits any class.
    bool Accepts(const Value& value) const;

    /// The variable at `address`. A record is not copied: `owner` is what keeps it alive, if anything.
    Value Read(void* address, const std::shared_ptr<void>& owner = {}) const;
    /// Assigns to the variable at `address`, converting where a conversion exists.
    void Write(void* address, const Value& value) const;

    std::string name;
    TypeKind kind = TypeKind::Class;
    TypeGetter element = nullptr;

    // Plain values.
    const EnumNames* enumNames = nullptr;
    Value (*toValue)(const void*) = nullptr;
    void (*fromValue)(void*, const Value&) = nullptr;

    // Lists and optionals.
    size_t (*size)(const void*) = nullptr;
    void (*resize)(void*, size_t) = nullptr;
    void* (*at)(void*, size_t) = nullptr;

    // Pointers and owners.
    Instance (*pointee)(const void*) = nullptr;
    void (*pointTo)(void*, const Instance&) = nullptr;
    /// Makes an owner hold a new element and returns that.
    void* (*emplace)(void*) = nullptr;

    // Classes. Each is none where the class cannot do it.
    std::vector<BaseLink> bases;
    std::vector<Member> members;
    Instance (*instanceAt)(void*) = nullptr;
    void* (*create)() = nullptr;
    void (*assign)(void* to, const void* from) = nullptr;
    void (*readContent)(void*, const Node&, ContentReader&) = nullptr;
    void (*onLoaded)(void*) = nullptr;
    std::shared_ptr<Asset> (*loadFile)(std::string_view path) = nullptr;
    bool hasFrameStep = false;
    bool hasLateStep = false;

private:
    friend const Type& AddType(const std::type_info& info, void (*describe)(Type&));

    std::vector<const Member*> _allMembers;
    std::unordered_map<std::string_view, std::vector<const Member*>> _membersByName;
};

/// Makes and keeps the one Type of a C++ type. TypeOf calls it.
const Type& AddType(const std::type_info& info, void (*describe)(Type&));

}  // namespace engine
