// A text that is shared like any other asset, such as the language table. Content names it by its whole path.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/content/Asset.h"
#include "engine/content/Content.h"

namespace engine {

class TextAsset : public Asset {
public:
    explicit TextAsset(std::string text) : _text(std::move(text)) {}

    static std::shared_ptr<TextAsset> LoadFile(std::string_view path) {
        std::optional<std::string> text = Content::Read(path);
        return text ? std::make_shared<TextAsset>(std::move(*text)) : nullptr;
    }

    const std::string& Text() const { return _text; }

private:
    std::string _text;
};

}  // namespace engine
