// Rewrites the object entries of a content file into plain ones: `template` is replaced by that template's entry, with
// its `${parameters}` filled in from `with` and the entry's own keys and `overrides` merged over it.
// Every node keeps the file and line it came from. All operations throw ContentError.
#pragma once

#include <map>
#include <string>

#include "engine/content/Node.h"

namespace engine {

class TemplateExpander {
public:
    /// A list of entries.
    Node ExpandAll(Node entries, int depth = 0);
    /// A template by itself, with the defaults of its parameters.
    Node ExpandTemplate(std::string_view path);

private:
    Node Expand(Node entry, int depth);
    Node Instantiate(const Node& path, const Node* arguments, int depth);
    void Merge(Node& base, Node over, int depth);
    const Node& FileOf(const Node& path);

    std::map<std::string, Node> _files;
};

}  // namespace engine
