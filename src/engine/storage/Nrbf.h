// Single values in the published binary format [MS-NRBF], one complete message for each, chained in a string of bytes.
// Only the handful of records that such messages need are known. The reader trusts nothing: it makes no object that
// the data names and allocates nothing that the data does not hold.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/storage/Bytes.h"

namespace engine {

struct NrbfEnum {
    std::string type;
    int value = 0;

    bool operator==(const NrbfEnum&) const = default;
};

/// The first alternative is null, which is not the same as an empty string.
using NrbfValue = std::variant<std::monostate, bool, int, float, std::string, NrbfEnum>;

class NrbfWriter {
public:
    /// The library that enumerations are said to come from.
    static constexpr std::string_view LIBRARY = "Brinkhold";

    void Write(const NrbfValue& value);
    void WriteNull();
    void WriteBool(bool value);
    void WriteInt(int value);
    void WriteFloat(float value);
    void WriteString(std::string_view text);
    /// None is written as null.
    void WriteOptionalString(const std::optional<std::string>& text);
    void WriteEnum(std::string_view type, int value);
    /// The length of a list, as an integer.
    void WriteCount(std::size_t count) { WriteInt(static_cast<int>(count)); }

    const std::string& Bytes() const { return _bytes; }

private:
    std::string _bytes;
};

/// Each read consumes exactly one message, or throws DataError.
class NrbfReader {
public:
    /// The bytes must outlive the reader.
    explicit NrbfReader(std::string_view bytes) : _rest(bytes) {}
    explicit NrbfReader(std::string&&) = delete;

    NrbfValue Read();
    bool ReadBool();
    int ReadInt();
    float ReadFloat();
    /// Null reads as an empty string; any other type is an error.
    std::string ReadString();
    /// Whatever is not a string reads as none.
    std::optional<std::string> ReadOptionalString();
    int ReadEnum(std::string_view type);
    /// The length of a list: an integer, not negative, and no more than the messages that could still follow.
    int ReadCount();

    bool AtEnd() const { return _rest.empty(); }

private:
    std::string_view _rest;
};

}  // namespace engine
