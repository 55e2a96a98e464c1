/*
 * Writes and reads single values as separate messages in the binary format of .NET serialization,
 * each with its own header, one value and an end mark. The writer appends message after message to
 * one string; the reader takes them from the front of one view, so values must be read in the
 * order in which they were written. Each typed write lays out its record directly, while each
 * typed read goes through Read and then looks at which type came out. Malformed data ends in a
 * DataError.
 */
#include "engine/storage/Nrbf.h"

#include <bit>

#include <fmt/core.h>

namespace engine {

namespace {

// These numbers stand in the data itself, so changing one makes existing data unreadable.
enum Record : std::uint8_t {
    SERIALIZATION_HEADER = 0x00,
    SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES = 0x04,
    CLASS_WITH_MEMBERS_AND_TYPES = 0x05,
    BINARY_OBJECT_STRING = 0x06,
    OBJECT_NULL = 0x0A,
    MESSAGE_END = 0x0B,
    BINARY_LIBRARY = 0x0C,
};

/// A class whose one member is a primitive.
struct Box {
    // Views, not copies: a box taken from a message is valid only as long as the message's bytes.
    std::string_view name;
    std::string_view member;
    std::uint8_t primitive;
};

constexpr Box BOOLEAN{"System.Boolean", "m_value", 1};
constexpr Box INT32{"System.Int32", "m_value", 8};
constexpr Box SINGLE{"System.Single", "m_value", 11};

constexpr std::uint8_t MEMBER_IS_PRIMITIVE = 0;
constexpr int ROOT_ID = 1;
constexpr int NO_HEADER_ID = -1;
constexpr int LIBRARY_ID = 2;
constexpr int MAJOR_VERSION = 1;
constexpr int MINOR_VERSION = 0;
// A null is the smallest: 1 byte of header type, 16 of four integers, 1 of record type and 1 of
// end mark.
constexpr std::size_t SMALLEST_MESSAGE_BYTES = 19;

// An enumeration is stored as a class of its own name around an Int32.
Box EnumBox(std::string_view type) {
    return {type, "value__", INT32.primitive};
}

/// The header, and the type of the message's first record.
void PutStart(std::string& out, Record first) {
    PutByte(out, SERIALIZATION_HEADER);
    for (const int field : {ROOT_ID, NO_HEADER_ID, MAJOR_VERSION, MINOR_VERSION}) PutInt(out, field);
    PutByte(out, first);
}

// TakeBox reads these fields back in the same order, so the two must change together. The 1 is the
// number of members.
void PutBox(std::string& out, const Box& box) {
    PutInt(out, ROOT_ID);
    PutText(out, box.name);
    PutInt(out, 1);
    PutText(out, box.member);
    PutByte(out, MEMBER_IS_PRIMITIVE);
    PutByte(out, box.primitive);
}

void Require(bool condition, const char* problem) {
    if (!condition) throw DataError(problem);
}

Box TakeBox(std::string_view& in) {
    TakeInt(in);  // the object's id
    const std::string_view name = TakeText(in);
    Require(TakeInt(in) == 1, "a class does not have exactly one member");
    const std::string_view member = TakeText(in);
    Require(TakeByte(in) == MEMBER_IS_PRIMITIVE, "a member is not a primitive");
    return {name, member, TakeByte(in)};
}

bool operator==(const Box& a, const Box& b) {
    return a.name == b.name && a.member == b.member && a.primitive == b.primitive;
}

NrbfValue TakePrimitive(std::string_view& in) {
    const Box box = TakeBox(in);
    if (box == BOOLEAN) return TakeByte(in) != 0;
    if (box == INT32) return TakeInt(in);
    Require(box == SINGLE, "a class is unknown");
    // The four bytes are the float's bits, not a number to convert: 1.0f travels as 0x3F800000.
    return std::bit_cast<float>(TakeInt(in));
}

// Comes in the order library id, library name, class record, box, library id again, value. The
// second id must repeat the first, whatever number the writer chose.
NrbfValue TakeEnum(std::string_view& in) {
    const int library = TakeInt(in);
    TakeText(in);  // any library will do
    Require(TakeByte(in) == CLASS_WITH_MEMBERS_AND_TYPES, "a library is not followed by its class");
    const Box box = TakeBox(in);
    // The name is compared with itself, so this checks just the member's name and type; ReadEnum
    // checks the name.
    Require(box == EnumBox(box.name), "a class is not an enumeration");
    Require(TakeInt(in) == library, "a class names an unknown library");
    return NrbfEnum{std::string(box.name), TakeInt(in)};
}

NrbfValue TakeValue(std::string_view& in) {
    switch (const std::uint8_t record = TakeByte(in)) {
        case OBJECT_NULL: return {};
        case SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES: return TakePrimitive(in);
        case BINARY_LIBRARY: return TakeEnum(in);
        case BINARY_OBJECT_STRING: TakeInt(in); return std::string(TakeText(in));
        default: throw DataError(fmt::format("record type {} is unknown", record));
    }
}

template <class T>
T Expect(NrbfValue value, const char* problem) {
    Require(std::holds_alternative<T>(value), problem);
    return std::get<T>(std::move(value));
}

}  // namespace

void NrbfWriter::Write(const NrbfValue& value) {
    if (const auto* flag = std::get_if<bool>(&value)) return WriteBool(*flag);
    if (const auto* whole = std::get_if<int>(&value)) return WriteInt(*whole);
    if (const auto* number = std::get_if<float>(&value)) return WriteFloat(*number);
    if (const auto* text = std::get_if<std::string>(&value)) return WriteString(*text);
    if (const auto* choice = std::get_if<NrbfEnum>(&value)) return WriteEnum(choice->type, choice->value);
    // Whatever holds none of the types above is written as null.
    WriteNull();
}

void NrbfWriter::WriteNull() {
    PutStart(_bytes, OBJECT_NULL);
    PutByte(_bytes, MESSAGE_END);
}

void NrbfWriter::WriteBool(bool value) {
    PutStart(_bytes, SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES);
    PutBox(_bytes, BOOLEAN);
    PutByte(_bytes, value);
    PutByte(_bytes, MESSAGE_END);
}

void NrbfWriter::WriteInt(int value) {
    PutStart(_bytes, SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES);
    PutBox(_bytes, INT32);
    PutInt(_bytes, value);
    PutByte(_bytes, MESSAGE_END);
}

void NrbfWriter::WriteFloat(float value) {
    PutStart(_bytes, SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES);
    PutBox(_bytes, SINGLE);
    PutInt(_bytes, std::bit_cast<int>(value));
    PutByte(_bytes, MESSAGE_END);
}

void NrbfWriter::WriteString(std::string_view text) {
    PutStart(_bytes, BINARY_OBJECT_STRING);
    PutInt(_bytes, ROOT_ID);
    PutText(_bytes, text);
    PutByte(_bytes, MESSAGE_END);
}

void NrbfWriter::WriteOptionalString(const std::optional<std::string>& text) {
    if (!text) return WriteNull();
    WriteString(*text);
}

void NrbfWriter::WriteEnum(std::string_view type, int value) {
    PutStart(_bytes, BINARY_LIBRARY);
    PutInt(_bytes, LIBRARY_ID);
    PutText(_bytes, LIBRARY);
    PutByte(_bytes, CLASS_WITH_MEMBERS_AND_TYPES);
    PutBox(_bytes, EnumBox(type));
    PutInt(_bytes, LIBRARY_ID);
    PutInt(_bytes, value);
    PutByte(_bytes, MESSAGE_END);
}

// Takes exactly one message. The bytes are removed as they are checked, so after a throw the
// reader stands inside the message and cannot go on with the next.
NrbfValue NrbfReader::Read() {
    Require(TakeByte(_rest) == SERIALIZATION_HEADER, "a message has no header");
    TakeBytes(_rest, 2 * sizeof(std::int32_t));  // ids, which writers choose freely
    Require(TakeInt(_rest) == MAJOR_VERSION && TakeInt(_rest) == MINOR_VERSION, "a message has an unknown version");
    NrbfValue value = TakeValue(_rest);
    Require(TakeByte(_rest) == MESSAGE_END, "a message holds more than one value");
    return value;
}

bool NrbfReader::ReadBool() {
    return Expect<bool>(Read(), "a boolean was expected");
}

int NrbfReader::ReadInt() {
    return Expect<int>(Read(), "an integer was expected");
}

float NrbfReader::ReadFloat() {
    return Expect<float>(Read(), "a float was expected");
}

std::string NrbfReader::ReadString() {
    NrbfValue value = Read();
    // A null reads as an empty text; ReadOptionalString keeps the two apart.
    if (std::holds_alternative<std::monostate>(value)) return {};
    return Expect<std::string>(std::move(value), "a string was expected");
}

std::optional<std::string> NrbfReader::ReadOptionalString() {
    NrbfValue value = Read();
    if (auto* text = std::get_if<std::string>(&value)) return std::move(*text);
    return std::nullopt;
}

int NrbfReader::ReadEnum(std::string_view type) {
    const auto choice = Expect<NrbfEnum>(Read(), "an enumeration was expected");
    Require(choice.type == type, "another enumeration was expected");
    return choice.value;
}

int NrbfReader::ReadCount() {
    const int count = ReadInt();
    // The data left after the count must have room for that many of the smallest messages: with 40
    // bytes left, 2 passes and 3 throws. So a damaged count is refused before a caller can make
    // room for it.
    Require(count >= 0 && static_cast<std::size_t>(count) <= _rest.size() / SMALLEST_MESSAGE_BYTES,
            "a count does not fit the data");
    return count;
}

}  // namespace engine
