/*
 * Looks up entries of nodes and converts nodes to engine values. A conversion checks the node's
 * kind, parses its text and ends in Fail, which throws with file and line, when either does not
 * fit. Numbers in a list go through AsFloat one by one, so a bad one reports its own line. A null
 * node passes AsText, AsList and AsMap as empty; whether it makes a number or a truth value is
 * then up to the parser of the text.
 */
#include "engine/content/Node.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include <fmt/format.h>

#include "engine/content/Content.h"
#include "engine/text/Format.h"

namespace engine {
namespace {

/// Between `least` and four numbers; the rest are those of `defaults`.
Vec4 ReadNumbers(const Node& node, size_t least, size_t most, Vec4 defaults = Vec4(0)) {
    // `most` may not exceed the four components of `defaults`, which are overwritten from the
    // front: [2, 3] over defaults of 1 gives (2, 3, 1, 1).
    if (!node.IsList() || node.items.size() < least || node.items.size() > most) {
        node.Fail(fmt::format("expected a list of {} numbers", most));
    }
    for (size_t i = 0; i < node.items.size(); ++i) defaults[static_cast<int>(i)] = node.items[i].AsFloat();
    return defaults;
}

template <class T>
T Require(const Node& node, std::optional<T> parsed, std::string_view expected) {
    if (!parsed) node.Fail(fmt::format("expected {}, not \"{}\"", expected, node.text));
    return *parsed;
}

std::optional<Color> ParseHexColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t bits = 0;
    // from_chars stops at the first character that is no hex digit, so only a stop at the very end
    // shows that the whole text was read. Eight digits just fill the 32 bits, so nothing can
    // overflow.
    if (std::from_chars(text.data() + 1, text.data() + text.size(), bits, 16).ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    // Six digits get an opaque alpha: "#D9482B" becomes 0xD9482BFF, whose top byte 0xD9 is red.
    if (text.size() == 7) bits = bits << 8 | 0xFF;
    const auto byte = [bits](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
    return ToColor({byte(24), byte(16), byte(8), byte(0)});
}

}  // namespace

Node Node::Load(std::string_view contentPath) {
    const std::optional<std::string> yaml = Content::Read(contentPath);
    if (!yaml) throw ContentError(fmt::format("{}: there is no such file", contentPath));
    return Parse(*yaml, std::string(contentPath));
}

const Node* Node::Find(std::string_view wantedKey) const {
    if (!IsMap()) return nullptr;
    const auto found = std::ranges::find(items, wantedKey, &Node::key);
    return found == items.end() ? nullptr : &*found;
}

Node* Node::Find(std::string_view wantedKey) {
    // as_const picks the const overload; without it this function would call itself without end.
    // The cast is sound because this node is not const.
    return const_cast<Node*>(std::as_const(*this).Find(wantedKey));
}

const Node& Node::operator[](std::string_view wantedKey) const {
    const Node* entry = Find(wantedKey);
    if (!entry) Fail(fmt::format("expected a map with \"{}\"", wantedKey));
    return *entry;
}

void Node::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const Node& entry : AsMap()) {
        if (std::ranges::find(keys, entry.key) != keys.end()) continue;
        entry.Fail(fmt::format("unknown key \"{}\"; expected one of {}", entry.key, fmt::join(keys, ", ")));
    }
}

const std::string& Node::AsText() const {
    if (!IsScalar() && !IsNull()) Fail("expected a single value");
    return text;
}

const std::vector<Node>& Node::AsList() const {
    if (!IsList() && !IsNull()) Fail("expected a list");
    return items;
}

const std::vector<Node>& Node::AsMap() const {
    if (!IsMap() && !IsNull()) Fail("expected a map");
    return items;
}

bool Node::AsBool() const {
    return Require(*this, ParseBool(AsText()), "true or false");
}

int Node::AsInt() const {
    return Require(*this, ParseInt(AsText()), "a whole number");
}

float Node::AsFloat() const {
    return Require(*this, ParseFloat(AsText()), "a number");
}

Vec2 Node::AsVec2() const {
    return IsScalar() ? Vec4(AsFloat()) : ReadNumbers(*this, 2, 2);
}

Vec3 Node::AsVec3(float missingZ) const {
    return IsScalar() ? Vec4(AsFloat()) : ReadNumbers(*this, 2, 3, Vec4(missingZ));
}

Vec4 Node::AsVec4() const {
    return IsScalar() ? Vec4(AsFloat()) : ReadNumbers(*this, 4, 4);
}

Rect Node::AsRect() const {
    const Vec4 numbers = ReadNumbers(*this, 4, 4);
    return {numbers.x, numbers.y, numbers.z, numbers.w};
}

Color Node::AsColor() const {
    // Without quotes the # would start a YAML comment and leave a null node, whose empty text is
    // no colour and ends in this message.
    if (!IsList()) return Require(*this, ParseHexColor(AsText()), "a colour such as \"#D9482B\", in quotes");
    const Vec4 numbers = ReadNumbers(*this, 3, 4, Vec4(1));
    return {numbers.x, numbers.y, numbers.z, numbers.w};
}

std::string Node::Where() const {
    return fmt::format("{}:{}", file ? *file : "?", line);
}

void Node::Fail(std::string_view problem) const {
    throw ContentError(fmt::format("{}: {}", Where(), problem));
}

}  // namespace engine
