// Something loaded from the content folder and shared by all who use it. Assets are compared by identity.
//
// A record is read field by field from content/resources/<path>.yaml, whose `type` names its class. Any other asset
// has `static std::shared_ptr<T> LoadFile(std::string_view path)`, which decides where its file lies, returns none when
// there is no such file and throws when it is damaged. Content refers to either kind by that path.
#pragma once

#include <memory>
#include <string>

namespace engine {

template <class T>
class TypeBuilder;

class Asset {
public:
    static void Describe(TypeBuilder<Asset>& type);

    virtual ~Asset() = default;

    /// At first the last part of its path; empty for one made in code.
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

private:
    std::string _name;
};

}  // namespace engine
