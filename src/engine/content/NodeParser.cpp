/*
 * Pulls events from libyaml one at a time and builds the tree of nodes by recursive descent.
 * ReadNode expects the first event of its node to be current and returns with the last one
 * current, so callers advance between nodes. An anchored node is stored as a copy and each alias
 * copies it again, which leaves a plain tree without links. Limits on nesting and on copied bytes
 * keep a small file from using up the stack or the memory. A Parser reads a single document, once.
 */
#include <cstddef>
#include <map>

#include <fmt/core.h>
#include <yaml.h>

#include "engine/content/Node.h"

namespace engine {
namespace {

// The root has depth 0, so a node written 200 levels below it still passes and the next level
// fails.
constexpr int DEEPEST_NESTING = 200;
/// What the aliases of one file may add to it, counted as `SizeOf` counts: hundreds of times the largest file that the
/// game ships, and far short of the gigabytes that a few lines of aliases of aliases would otherwise grow to.
constexpr std::size_t MOST_ALIASED_BYTES = 32 << 20;

/// Roughly what a node takes in memory with everything under it.
std::size_t SizeOf(const Node& node) {
    std::size_t size = sizeof(Node) + node.key.size() + node.text.size();
    for (const Node& item : node.items) size += SizeOf(item);
    return size;
}

std::string ToText(const yaml_char_t* text) {
    return text ? reinterpret_cast<const char*>(text) : "";
}

/// Turns libyaml's stream of events into nodes.
class Parser {
public:
    Parser(std::string_view yaml, std::string fileName) : _file(std::make_shared<std::string>(std::move(fileName))) {
        yaml_parser_initialize(&_parser);
        // libyaml demands a non-null pointer even for no bytes. It does not copy the input, so
        // `yaml` must outlive the parser.
        const char* bytes = yaml.empty() ? "" : yaml.data();
        yaml_parser_set_input_string(&_parser, reinterpret_cast<const unsigned char*>(bytes), yaml.size());
    }

    ~Parser() {
        yaml_event_delete(&_event);
        yaml_parser_delete(&_parser);
    }

    Node ReadDocument() {
        Advance();
        // The first event opens the stream. The second opens a document or, for an empty file,
        // ends the stream, and the result is a null node.
        if (Advance() == YAML_STREAM_END_EVENT) return NodeHere();
        Advance();
        Node root = ReadNode(0);
        Advance();
        if (Advance() != YAML_STREAM_END_EVENT) NodeHere().Fail("expected the end of the file");
        return root;
    }

private:
    yaml_event_type_t Advance() {
        // Frees the texts of the previous event, so whatever is still needed of it must have been
        // copied, as ReadNode does with the anchor before it reads the children.
        yaml_event_delete(&_event);
        if (!yaml_parser_parse(&_parser, &_event)) {
            throw ContentError(fmt::format("{}:{}: {}", *_file, _parser.problem_mark.line + 1, _parser.problem));
        }
        return _event.type;
    }

    Node NodeHere() const { return {.file = _file, .line = static_cast<int>(_event.start_mark.line) + 1}; }

    Node ReadNode(int depth) {
        Node node = NodeHere();
        if (depth > DEEPEST_NESTING) node.Fail("nested too deeply");

        std::string anchor;
        if (_event.type == YAML_ALIAS_EVENT) {
            const auto found = _anchors.find(ToText(_event.data.alias.anchor));
            if (found == _anchors.end()) node.Fail("unknown anchor");
            // Counted before the copy is made. The size includes what earlier aliases brought into
            // the anchored node, so aliases of aliases count in full.
            _aliasedBytes += found->second.size;
            if (_aliasedBytes > MOST_ALIASED_BYTES) {
                node.Fail(fmt::format("the aliases grow the file past {} MB", MOST_ALIASED_BYTES >> 20));
            }
            return found->second.node;
        } else if (_event.type == YAML_SCALAR_EVENT) {
            anchor = ToText(_event.data.scalar.anchor);
            ReadScalar(node);
        } else if (_event.type == YAML_SEQUENCE_START_EVENT) {
            anchor = ToText(_event.data.sequence_start.anchor);
            node.kind = Node::Kind::List;
            while (Advance() != YAML_SEQUENCE_END_EVENT) node.items.push_back(ReadNode(depth + 1));
        } else {
            anchor = ToText(_event.data.mapping_start.anchor);
            ReadMap(node, depth);
        }
        // Stored only once the node is complete, so an alias within the node cannot reach the
        // unfinished node and no cycle arises. A repeated anchor replaces the earlier one for the
        // aliases that follow.
        if (!anchor.empty()) _anchors[anchor] = {node, SizeOf(node)};
        return node;
    }

    void ReadScalar(Node& node) const {
        const std::string_view text(reinterpret_cast<const char*>(_event.data.scalar.value), _event.data.scalar.length);
        node.quoted = _event.data.scalar.style != YAML_PLAIN_SCALAR_STYLE;
        // Only a plain text can mean nothing; "" or "null" in quotes stays a text. Block styles
        // count as quoted too.
        if (!node.quoted && (text.empty() || text == "~" || text == "null")) return;
        node.kind = Node::Kind::Scalar;
        node.text = text;
    }

    void ReadMap(Node& map, int depth) {
        // Set before the first entry, since Find returns null for anything but a map and repeated
        // keys would go unnoticed.
        map.kind = Node::Kind::Map;
        std::vector<Node> inherited;
        while (Advance() != YAML_MAPPING_END_EVENT) {
            const Node key = ReadNode(depth + 1);
            if (map.Find(key.AsText())) key.Fail(fmt::format("\"{}\" is given twice", key.text));
            Advance();
            Node entry = ReadNode(depth + 1);
            if (key.text == "<<") {
                inherited = entry.AsMap();
                continue;
            }
            entry.key = key.text;
            entry.line = key.line;
            map.items.push_back(std::move(entry));
        }
        // Merged after the loop, so the map's own entries win wherever the "<<" stands: {a: 1, b:
        // 2} merged into {b: 3} gives b: 3, then a: 1.
        for (Node& entry : inherited) {
            if (!map.Find(entry.key)) map.items.push_back(std::move(entry));
        }
    }

    std::shared_ptr<const std::string> _file;
    yaml_parser_t _parser{};
    yaml_event_t _event{};
    struct Anchor {
        Node node;
        std::size_t size = 0;
    };
    std::map<std::string, Anchor> _anchors;
    /// What the aliases so far have copied.
    std::size_t _aliasedBytes = 0;
};

}  // namespace

Node Node::Parse(std::string_view yaml, std::string fileName) {
    return Parser(yaml, std::move(fileName)).ReadDocument();
}

}  // namespace engine
