// The character entities that rich text knows. Any other stays as it is written.
#pragma once

#include <string>
#include <string_view>

struct zdMarkupEntity {
    std::string_view EntityName;
    std::string_view EntityChar;

    /// Replaces one entity after the other over the whole text, so "&amp;lt;" ends as "<".
    static std::string Replace(std::string_view text);
};
