/*
 * Reads assets and templates when they are first asked for and keeps them under lower-case paths,
 * so that later loads share one instance. Load goes through ReadAsset, which uses the type's own
 * loadFile or has ReadRecord build a record from YAML. An entry is made before its file is read,
 * and a damaged file leaves an empty one, so its fault is reported once. FreeUnused drops only
 * assets; templates stay until the cache is destroyed.
 */
#include "engine/content/Assets.h"

#include <map>

#include "engine/content/Content.h"
#include "engine/content/ContentReader.h"
#include "engine/content/ObjectBuilder.h"
#include "engine/content/TemplateExpander.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/scene/Lifecycle.h"
#include "engine/text/Format.h"

namespace engine {
namespace {

constexpr std::string_view RECORD_FOLDER = "resources/";
constexpr std::string_view YAML = ".yaml";

/// Keys are paths in lower case. An entry that holds none remembers a damaged file.
struct AssetCache {
    ~AssetCache() {
        for (const auto& [path, root] : templates) {
            if (root) Lifecycle::Free(*root);
        }
    }

    /// Records share one space of paths, filed under no type; every other kind of asset has its own.
    std::map<std::pair<const Type*, std::string>, std::shared_ptr<Asset>> assets;
    std::map<std::string, Object*> templates;
};

std::string FileOf(std::string_view folder, std::string_view path) {
    return fmt::format("{}{}{}", folder, path, YAML);
}

/// `slot` is filled before the fields are read, so that records can refer to each other.
void ReadRecord(const std::string& file, std::shared_ptr<Asset>& slot) {
    const Node node = Node::Load(file);
    const Type* type = Type::Find(node["type"].AsText());
    if (!type || !type->create || !type->IsKindOf(TypeOf<Asset>())) {
        node["type"].Fail(fmt::format("expected a type of record, not \"{}\"", node["type"].text));
    }
    const Instance record{type, type->create()};
    slot.reset(record.As<Asset>());
    slot->SetName(Content::Find(file)->stem());
    ContentReader().ReadFields(node, record, {"type"});
    if (type->onLoaded) type->onLoaded(record.address);
}

/// Returns whether there is such a file.
bool ReadAsset(const Type& type, std::string_view path, std::shared_ptr<Asset>& slot) {
    try {
        if (type.loadFile) {
            slot = type.loadFile(path);
            // For "doors/creak" the name is "creak"; without a slash rfind gives npos, which wraps
            // to 0 and keeps the whole path.
            if (slot && slot->Name().empty()) slot->SetName(std::string(path.substr(path.rfind('/') + 1)));
            return slot != nullptr;
        }
        const std::string file = FileOf(RECORD_FOLDER, path);
        if (!Content::Find(file)) return false;
        ReadRecord(file, slot);
    } catch (const ContentError& error) {
        Content::ReportFault(fmt::format("The {} \"{}\" cannot be loaded: {}", type.name, path, error.what()));
        slot = nullptr;
    } catch (const std::exception& failure) {
        Log::Error("The {} \"{}\" cannot be loaded: {}", type.name, path, failure.what());
        slot = nullptr;
    }
    // A damaged file counts as there, with an empty slot, so Load keeps the entry and does not
    // read it again.
    return true;
}

}  // namespace

void Asset::Describe(TypeBuilder<Asset>& type) {
    type.Property("AssetName", &Asset::Name);
}

std::shared_ptr<Asset> Assets::Load(const Type& type, std::string_view path, Sharing sharing) {
    std::shared_ptr<Asset> asset;
    if (sharing == Sharing::Fresh) {
        ReadAsset(type, path, asset);
    } else {
        auto& assets = Service<AssetCache>().assets;
        // Map entries do not move, so this one stays valid while reading its fields adds others.
        // With no type in the key, a record asked for by its own class or by a base class is the
        // same instance.
        const auto [entry, isNew] = assets.try_emplace({type.loadFile ? &type : nullptr, AsciiLower(path)});
        if (isNew && !ReadAsset(type, path, entry->second)) {
            assets.erase(entry);
            return nullptr;
        }
        asset = entry->second;
    }
    // A record's class comes from its file and may not be the one asked for; the unchecked cast in
    // the header relies on this test.
    return asset && (type.loadFile || InstanceOf(*asset).As(type)) ? asset : nullptr;
}

std::vector<std::string> Assets::ListRecords(std::string_view folder) {
    std::vector<std::string> paths = Content::List(fmt::format("{}{}", RECORD_FOLDER, folder), YAML);
    for (std::string& path : paths) {
        // "resources/items/key.yaml" has 24 characters; dropping 10 in front and 5 behind leaves
        // "items/key".
        path = path.substr(RECORD_FOLDER.size(), path.size() - RECORD_FOLDER.size() - YAML.size());
    }
    return paths;
}

Object* Assets::LoadTemplate(std::string_view path) {
    auto& templates = Service<AssetCache>().templates;
    const std::string key = AsciiLower(path);
    if (const auto found = templates.find(key); found != templates.end()) return found->second;
    // Checked before the entry is made, so a missing template is looked for again next time, while
    // a damaged one is remembered.
    if (!Content::Find(FileOf("templates/", path))) return nullptr;

    Object*& slot = templates[key];
    try {
        ObjectBuilder().BuildTemplate(Service<TemplateExpander>().ExpandTemplate(path), slot);
    } catch (const ContentError& error) {
        Content::ReportFault(fmt::format("The template \"{}\" cannot be loaded: {}", path, error.what()));
    }
    return slot;
}

// A count of 1 is the cache's own. Entries for damaged files count 0 and stay, so their fault is
// not logged again.
void Assets::FreeUnused() {
    // Dropping one asset may leave another without a user.
    while (
        std::erase_if(Service<AssetCache>().assets, [](const auto& entry) { return entry.second.use_count() == 1; })) {
    }
}

}  // namespace engine
