/*
 * Turns the YAML list of an art folder into recipes, each with the SVG files found below its sets.
 * The constructor parses the whole file into a libyaml document, and the recipes are then read by
 * walking its nodes, which refer to each other by index. Malformed YAML and nodes of the wrong
 * kind end in the same error, which names the file and the line.
 */
#include "tools/bake/AtlasList.h"

#include <algorithm>
#include <iostream>
#include <stdexcept>

#include <yaml.h>

#include "tools/bake/Files.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

class ListFile {
public:
    explicit ListFile(fs::path file) : _file(std::move(file)) {
        const std::string text = ReadFile(_file);
        yaml_parser_t parser;
        yaml_parser_initialize(&parser);
        yaml_parser_set_input_string(&parser, reinterpret_cast<const unsigned char*>(text.data()), text.size());
        const bool isRead = yaml_parser_load(&parser, &_document);
        // Deleting the parser clears it, so the mark and the reason are taken out first.
        const yaml_mark_t mark = parser.problem_mark;
        const std::string problem = parser.problem ? parser.problem : "";
        yaml_parser_delete(&parser);
        if (!isRead) Fail(mark, problem);
    }
    ~ListFile() { yaml_document_delete(&_document); }

    // The destructor frees the document, so a copy would free it a second time.
    ListFile(const ListFile&) = delete;
    ListFile& operator=(const ListFile&) = delete;

    std::vector<AtlasRecipe> Recipes() {
        // An empty file has no root node and simply lists no atlases.
        if (!yaml_document_get_root_node(&_document)) return {};
        std::vector<AtlasRecipe> recipes;
        // libyaml counts nodes from 1, and the first is the root.
        const auto& pairs = Node(1, YAML_MAPPING_NODE).data.mapping.pairs;
        for (const yaml_node_pair_t* pair = pairs.start; pair != pairs.top; ++pair) {
            AtlasRecipe& recipe = recipes.emplace_back(AtlasRecipe{Name(pair->key)});
            const auto& sets = Node(pair->value, YAML_SEQUENCE_NODE).data.sequence.items;
            for (const yaml_node_item_t* set = sets.start; set != sets.top; ++set) AddSet(recipe, Name(*set));
            // Folders are walked in no particular order. Sorting keeps the digest of unchanged
            // pictures the same from run to run.
            std::ranges::sort(recipe.pictures);
        }
        return recipes;
    }

private:
    const yaml_node_t& Node(int index, yaml_node_type_t expected) {
        const yaml_node_t& node = *yaml_document_get_node(&_document, index);
        if (node.type != expected) Fail(node.start_mark, "expected `Atlas: [set, set]`");
        return node;
    }

    std::string Name(int index) {
        return reinterpret_cast<const char*>(Node(index, YAML_SCALAR_NODE).data.scalar.value);
    }

    // Sets are looked up beside the list file. One without a folder brings a warning, and the
    // atlas is made from the remaining sets. Pictures in subfolders count as well.
    void AddSet(AtlasRecipe& recipe, const std::string& set) const {
        const fs::path folder = _file.parent_path() / set;
        if (!fs::is_directory(folder)) {
            std::cerr << _file.string() << ": warning: the set " << set << " has no folder\n";
            return;
        }
        for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
            if (file.extension() == ".svg") recipe.pictures.push_back(file);
        }
    }

    [[noreturn]] void Fail(yaml_mark_t mark, const std::string& problem) const {
        throw std::runtime_error(_file.string() + ":" + std::to_string(mark.line + 1) + ": " + problem);
    }

    fs::path _file;
    yaml_document_t _document{};
};

}  // namespace

std::vector<AtlasRecipe> ReadAtlasList(const fs::path& artFolder) {
    const fs::path file = artFolder / "atlases.yaml";
    if (!fs::exists(file)) return {};
    return ListFile(file).Recipes();
}

}  // namespace bake
