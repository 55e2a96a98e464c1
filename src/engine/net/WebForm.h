// The fields of a form, in the order in which they are posted. Two fields may have the same name.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

class WebForm {
public:
    struct File {
        std::string name;
        std::string contentType;
    };

    struct Field {
        std::string name;
        std::string value;
        std::optional<File> file;
    };

    void AddField(std::string name, std::string value) { _fields.push_back({std::move(name), std::move(value), {}}); }

    void AddFile(std::string name, std::string bytes, std::string fileName, std::string contentType) {
        _fields.push_back({std::move(name), std::move(bytes), File{std::move(fileName), std::move(contentType)}});
    }

    const std::vector<Field>& Fields() const { return _fields; }

private:
    std::vector<Field> _fields;
};

}  // namespace engine
