/*
 * Builds the run-time descriptions of C++ types and uses them to read, write and call members of
 * objects through erased pointers. AddType lets a callback fill in a Type, then flattens the
 * inherited members and enters classes in a shared registry that Find searches. Member access
 * first goes through RequireSelf, which turns an Instance into the address of the declaring
 * class's part. Reading and writing then pass to the member's own Type, which recurses through
 * element() for lists and optionals.
 */
#include "engine/reflection/Type.h"

#include <cxxabi.h>

#include <algorithm>
#include <deque>
#include <typeindex>

#include <fmt/core.h>

#include "engine/reflection/Reflection.h"

namespace engine {
namespace {

struct Registry {
    // A deque does not move its elements when it grows at the end, so references from AddType stay
    // valid even if describing one type adds others.
    std::deque<Type> types;
    // The keys are views into Type::name, so a name must not change once its class is entered.
    std::unordered_map<std::string_view, const Type*> classesByName;
    std::unordered_map<std::type_index, const Type*> classesByInfo;
};

Registry& AllTypes() {
    static Registry registry;
    return registry;
}

std::string ShortName(const std::type_info& info) {
    if (info == typeid(std::string)) return "text";
    if (info == typeid(Vec2)) return "Vec2";
    if (info == typeid(Vec3)) return "Vec3";
    if (info == typeid(Vec4)) return "Vec4";
    if (info == typeid(Quat)) return "Quat";

    // The demangler returns a buffer from malloc, which is why it is released with free.
    const std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(info.name(), nullptr, nullptr, nullptr),
                                                      free);
    const std::string name = full.get();
    // Searching backwards from the first '<' ignores scopes inside template arguments:
    // "a::B<c::D>" gives "B<c::D>", not "D>". Without a '<' the whole name is searched.
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

// Callers evaluate this as an argument of the accessor call, so it throws before a function
// pointer that is null for the wrong kind of member could be called. A missing object is reported
// ahead of a wrong kind.
void* RequireSelf(const Member& member, const Instance& self, bool isRightKind) {
    void* address = self.As(*member.declaredBy);
    if (!address || !isRightKind) {
        throw CastError(fmt::format("{}.{} cannot be used {}", member.declaredBy->name, member.name,
                                    address ? "in this way" : "without its object"));
    }
    return address;
}

void WriteList(const Type& type, void* address, const Value& value) {
    const auto* items = value.If<Value::List>();
    // A fixed-size list has no resize, so its length must match already: three items for an array
    // of four throw before any element is written.
    if (items && type.resize) type.resize(address, items->size());
    if (!items || items->size() != type.size(address)) detail::ThrowCastError(value, type);
    for (size_t i = 0; i < items->size(); ++i) type.element().Write(type.at(address, i), (*items)[i]);
}

// Copies with the class's own assignment if it has one, or else field by field, including the
// fields of its bases. None throws, as there is no object to copy from.
void WriteRecord(const Type& type, void* address, const Value& value) {
    void* from = detail::RequireInstance(value, type);
    if (from == address) return;
    if (type.assign) return type.assign(address, from);
    for (const Member* member : type.AllMembers()) {
        if (member->kind == MemberKind::Field) member->Set({&type, address}, member->Get({&type, from}));
    }
}

}  // namespace

// Types are compared by address, so this must run once for each C++ type. The bases must be
// complete by the time their member lists are copied.
const Type& AddType(const std::type_info& info, void (*describe)(Type&)) {
    Type& type = AllTypes().types.emplace_back();
    type.name = ShortName(info);
    describe(type);

    // Pointers to members are taken only after describe has returned, because the vector may move
    // them while it grows.
    for (Member& member : type.members) {
        member.declaredBy = &type;
        type._allMembers.push_back(&member);
    }
    for (const Type::BaseLink& base : type.bases) {
        type._allMembers.insert(type._allMembers.end(), base.type->_allMembers.begin(), base.type->_allMembers.end());
    }
    // Own members come before inherited ones in the list, and each name keeps that order, so
    // front() is the most derived.
    for (const Member* member : type._allMembers) type._membersByName[member->name].push_back(member);

    if (type.kind == TypeKind::Class) {
        AllTypes().classesByName[type.name] = &type;
        AllTypes().classesByInfo[info] = &type;
    }
    return type;
}

const Type* Type::Find(std::string_view name) {
    const auto found = AllTypes().classesByName.find(name);
    return found == AllTypes().classesByName.end() ? nullptr : found->second;
}

const Type* Type::Find(const std::type_info& info) {
    const auto found = AllTypes().classesByInfo.find(info);
    return found == AllTypes().classesByInfo.end() ? nullptr : found->second;
}

bool Type::IsKindOf(const Type& other) const {
    return this == &other ||
           std::ranges::any_of(bases, [&](const BaseLink& base) { return base.type->IsKindOf(other); });
}

const Member* Type::FindMember(std::string_view memberName) const {
    const auto found = _membersByName.find(memberName);
    return found == _membersByName.end() ? nullptr : found->second.front();
}

// The first pass tries the given arguments on every class level before the second tries none. With
// one int, a base's Hit(int) thus wins over a derived Hit(). When the second pass finds the
// method, the caller must call it without arguments.
const Member* Type::FindMethod(std::string_view methodName, Arguments arguments) const {
    const auto found = _membersByName.find(methodName);
    if (found == _membersByName.end()) return nullptr;
    for (const Arguments attempt : {arguments, Arguments()}) {
        for (const Member* member : found->second) {
            if (member->Accepts(attempt)) return member;
        }
    }
    return nullptr;
}

bool Type::Accepts(const Value& value) const {
    switch (kind) {
        case TypeKind::Any: return true;
        // The elements are not examined here; each is checked or converted when the list is
        // written.
        case TypeKind::List: return value.If<Value::List>() != nullptr;
        case TypeKind::Optional: return value.IsNone() || element().Accepts(value);
        case TypeKind::Pointer:
        case TypeKind::Owner: return element().Accepts(value);
        case TypeKind::Class: return value.IsNone() || (value.GetType() && value.GetType()->IsKindOf(*this));
        // The match is exact, so an int does not suit a Float, and none suits no plain type.
        default: return value.GetType() == this;
    }
}

Value Type::Read(void* address, const std::shared_ptr<void>& owner) const {
    if (toValue) return toValue(address);
    if (kind == TypeKind::Optional) return size(address) ? element().Read(at(address, 0), owner) : Value();
    if (kind == TypeKind::List) {
        Value::List items;
        for (size_t i = 0; i < size(address); ++i) items.push_back(element().Read(at(address, i), owner));
        return items;
    }
    Instance instance = pointee ? pointee(address) : instanceAt(address);
    if (!instance) return {};
    // A record inside a larger object lives only as long as that object, so it shares its owner.
    // The target of a Pointer is not part of the object and gets no such owner.
    if (!instance.owner && kind != TypeKind::Pointer) instance.owner = owner;
    return instance;
}

void Type::Write(void* address, const Value& value) const {
    if (fromValue) {
        fromValue(address, value);
    } else if (kind == TypeKind::Class) {
        WriteRecord(*this, address, value);
    } else if (kind == TypeKind::List) {
        WriteList(*this, address, value);
    } else if (kind == TypeKind::Optional) {
        // The element has to exist before it can be written in place.
        resize(address, value.IsNone() ? 0 : 1);
        if (!value.IsNone()) element().Write(at(address, 0), value);
    } else {
        // For a class element, Accepts leaves only none or a live instance, so the If below is not
        // null. An instance that has gone counts as none and clears the pointer.
        if (!Accepts(value)) detail::ThrowCastError(value, element());
        pointTo(address, value.IsNone() ? Instance() : *value.If<Instance>());
    }
}

Value Member::Get(const Instance& self) const {
    if (kind == MemberKind::Field) return valueType().Read(Address(self), self.owner);
    return access.call(access, RequireSelf(*this, self, kind == MemberKind::Property), {});
}

void Member::Set(const Instance& self, const Value& value) const {
    if (kind == MemberKind::Field) return valueType().Write(Address(self), value);
    setter.call(setter, RequireSelf(*this, self, CanWrite()), {&value, 1});
}

void* Member::Address(const Instance& self) const {
    return access.address(access, RequireSelf(*this, self, access.address != nullptr));
}

bool Member::Accepts(Arguments arguments) const {
    // The comparison also fails when the numbers of arguments and parameters differ.
    return kind == MemberKind::Method &&
           std::ranges::equal(parameters, arguments, [](TypeGetter parameter, const Value& argument) {
               return parameter().Accepts(argument);
           });
}

Value Member::Call(const Instance& self, Arguments arguments) const {
    // Only the number of arguments is checked here, not their types; Accepts does that.
    const bool isRightKind = kind == MemberKind::Method && arguments.size() == parameters.size();
    return access.call(access, RequireSelf(*this, self, isRightKind), arguments);
}

// A cast from void* adjusts nothing, so the accessor must yield the address of the EventBase part
// itself.
EventBase& Member::GetEvent(const Instance& self) const {
    return *static_cast<EventBase*>(access.address(access, RequireSelf(*this, self, kind == MemberKind::Event)));
}

Subscription Member::Subscribe(const Instance& self, const Tracked* owner, ValueHandler handler,
                               HandlerOrder order) const {
    // Getting the event first throws for other kinds of member, before their null subscribe is
    // called.
    EventBase& event = GetEvent(self);
    return subscribe(event, owner, std::move(handler), order);
}

}  // namespace engine
