/*
 * Turns entries that name a template into plain maps by recursion. Expand takes `template` and
 * `with` out of an entry, Instantiate copies the template's file, fills in its parameters and
 * expands the result in turn, and Merge lays the entry's remaining keys over what came back. Merge
 * also expands children, then applies overrides. Files are kept in _files as they were loaded,
 * before any filling in.
 */
#include "engine/content/TemplateExpander.h"

#include <optional>

#include <fmt/core.h>

#include "engine/content/Content.h"

namespace engine {
namespace {

// Instantiate accepts depths 0 to 32, so a chain of 33 templates expands and the 34th fails.
constexpr int DEEPEST_TEMPLATE = 32;

// Removes the entry as well as returning it, so a key that has been dealt with does not reach a
// later merge. Order among the rest is kept.
std::optional<Node> Take(Node& map, std::string_view key) {
    Node* entry = map.Find(key);
    if (!entry) return std::nullopt;
    Node taken = std::move(*entry);
    map.items.erase(map.items.begin() + (entry - map.items.data()));
    return taken;
}

/// Maps are merged key by key; anything else is replaced.
void MergeValues(Node& base, Node over) {
    // A null leaves an empty map standing, but replaces a map that has entries.
    if (base.IsMap() && over.IsNull() && base.items.empty()) return;
    if (!base.IsMap() || !over.IsMap()) {
        base = std::move(over);
        return;
    }
    for (Node& entry : over.items) {
        if (Node* existing = base.Find(entry.key)) {
            MergeValues(*existing, std::move(entry));
        } else {
            base.items.push_back(std::move(entry));
        }
    }
}

// A failure is reported at `user`, the node that holds the placeholder.
const Node& Parameter(const Node& parameters, std::string_view name, const Node& user) {
    const Node* value = parameters.Find(name);
    if (!value) user.Fail(fmt::format("expected a value for ${{{}}}, in `with` or `params`", name));
    return *value;
}

void FillText(std::string& text, const Node& parameters, const Node& user) {
    for (size_t start = text.find("${"); start != std::string::npos; start = text.find("${", start)) {
        const size_t end = text.find('}', start);
        if (end == std::string::npos) user.Fail("expected a '}' after \"${\"");
        const std::string& value = Parameter(parameters, text.substr(start + 2, end - start - 2), user).AsText();
        text.replace(start, end + 1 - start, value);
        // Going on behind the inserted value means that a "${" inside it is never expanded, which
        // could otherwise loop for ever. With a = "xy", "${a}-${b}" becomes "xy-${b}" and the
        // search resumes at 2.
        start += value.size();
    }
}

/// A scalar that is one parameter and nothing else takes that parameter's whole value, be it a list or a map.
void Fill(Node& node, const Node& parameters) {
    FillText(node.key, parameters, node);
    // The first '}' must also be the last character, so "${a}${b}" is left to FillText. For
    // "${size}" it stands at 6 of 7 characters, and the name is the 4 from index 2.
    if (node.text.starts_with("${") && node.text.find('}') == node.text.size() - 1) {
        Node value = Parameter(parameters, node.text.substr(2, node.text.size() - 3), node);
        // The copied value carries the parameter's key, which must give way to the key this node
        // had.
        value.key = std::move(node.key);
        node = std::move(value);
        return;
    }
    FillText(node.text, parameters, node);
    for (Node& item : node.items) Fill(item, parameters);
}

Node* FindEntry(Node& entry, std::string_view path) {
    Node* children = entry.Find("children");
    if (!children) return nullptr;
    const size_t slash = path.find('/');
    // Only the first child with a matching name is followed; unnamed children are passed over.
    for (Node& child : children->items) {
        const Node* name = child.Find("name");
        if (!name || name->text != path.substr(0, slash)) continue;
        return slash == std::string_view::npos ? &child : FindEntry(child, path.substr(slash + 1));
    }
    return nullptr;
}

}  // namespace

Node TemplateExpander::ExpandAll(Node entries, int depth) {
    entries.AsList();
    for (Node& entry : entries.items) entry = Expand(std::move(entry), depth);
    return entries;
}

Node TemplateExpander::ExpandTemplate(std::string_view path) {
    return Instantiate({.kind = Node::Kind::Scalar, .text = std::string(path)}, nullptr, 0);
}

Node TemplateExpander::Expand(Node entry, int depth) {
    if (!entry.IsMap()) entry.Fail("expected an object's entry, such as {name: Door}");
    Node expanded{.kind = Node::Kind::Map};
    // `with` is taken only beside a `template`; in other entries it stays an ordinary key.
    if (const std::optional<Node> path = Take(entry, "template")) {
        const std::optional<Node> arguments = Take(entry, "with");
        expanded = Instantiate(*path, arguments ? &*arguments : nullptr, depth);
    }
    expanded.file = entry.file;
    expanded.line = entry.line;
    Merge(expanded, std::move(entry), depth);
    return expanded;
}

Node TemplateExpander::Instantiate(const Node& path, const Node* arguments, int depth) {
    if (depth > DEEPEST_TEMPLATE) path.Fail(fmt::format("the template \"{}\" includes itself", path.text));
    Node entry = FileOf(path);
    // Taken out before Fill runs, so the defaults themselves are not filled in.
    Node parameters = Take(entry, "params").value_or(Node{.kind = Node::Kind::Map});
    if (arguments) MergeValues(parameters, *arguments);
    Fill(entry, parameters);

    if (entry.IsMap() && !entry.Find("name")) {
        // "props/Door" gives "Door". Without a slash, rfind returns npos, and adding 1 wraps it to
        // 0, which keeps the whole path.
        const std::string name = path.text.substr(path.text.rfind('/') + 1);
        entry.items.push_back({.kind = Node::Kind::Scalar, .key = "name", .text = name});
    }
    return Expand(std::move(entry), depth + 1);
}

void TemplateExpander::Merge(Node& base, Node over, int depth) {
    // Both are taken out first because MergeValues would replace the list of children, whereas
    // here new ones are appended: [A, B] and [C] give [A, B, C].
    std::optional<Node> children = Take(over, "children");
    std::optional<Node> overrides = Take(over, "overrides");
    MergeValues(base, std::move(over));

    if (children) {
        Node added = ExpandAll(std::move(*children), depth);
        if (Node* existing = base.Find("children")) {
            existing->kind = Node::Kind::List;
            std::move(added.items.begin(), added.items.end(), std::back_inserter(existing->items));
        } else {
            base.items.push_back(std::move(added));
        }
    }
    if (!overrides) return;
    // Runs after the children are added, so a path can lead to those as well. An override may
    // bring children and overrides of its own.
    for (const Node& change : overrides->AsMap()) {
        Node* target = FindEntry(base, change.key);
        if (!target) change.Fail(fmt::format("expected the path of a descendant, not \"{}\"", change.key));
        if (!change.IsMap()) change.Fail("expected a map");
        Merge(*target, change, depth);
    }
}

const Node& TemplateExpander::FileOf(const Node& path) {
    const auto found = _files.find(path.AsText());
    if (found != _files.end()) return found->second;

    const std::string file = "templates/" + path.text + ".yaml";
    if (!Content::Find(file)) path.Fail(fmt::format("expected a template, but there is no {}", file));
    // The right side is evaluated first, so a Load that throws leaves no empty entry to be found
    // next time.
    return _files[path.text] = Node::Load(file);
}

}  // namespace engine
