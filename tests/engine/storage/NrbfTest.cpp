/*
 * Checks the NRBF writer and reader against bytes spelled out by hand. One table pairs a value
 * with its records, and Message wraps those records in the common header and end byte. The same
 * table drives the exact round trip, the cutting short of messages and some of the refusals, so a
 * new row is covered by the first two at once.
 */
#include "engine/storage/Nrbf.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace std::string_literals;

namespace {

const std::string HEADER = "\0\1\0\0\0\xFF\xFF\xFF\xFF\1\0\0\0\0\0\0\0"s;

// Rows 0 and 6 are picked by index further down, so new rows belong at the end.
const struct {
    NrbfValue value;
    // Numeric escapes are octal unless they begin with \x. Text is preceded by its length in
    // bytes, in groups of seven bits with the lowest first: 300 is \xAC\2, as 44 + 2 * 128.
    std::string records;
} MESSAGES[] = {
    {-2, "\4\1\0\0\0\14System.Int32\1\0\0\0\7m_value\0\10\xFE\xFF\xFF\xFF"s},
    {true, "\4\1\0\0\0\16System.Boolean\1\0\0\0\7m_value\0\1\1"s},
    {1.5f, "\4\1\0\0\0\15System.Single\1\0\0\0\7m_value\0\13\0\0\xC0\x3F"s},
    {""s, "\6\1\0\0\0\0"s},
    {"缶"s, "\6\1\0\0\0\3缶"s},
    {std::string(300, 'x'), "\6\1\0\0\0\xAC\2"s + std::string(300, 'x')},
    {NrbfEnum{"EMood", 6}, "\14\2\0\0\0\11Brinkhold\5\1\0\0\0\5EMood\1\0\0\0\7value__\0\10\2\0\0\0\6\0\0\0"s},
    {std::monostate(), "\12"},
};

std::string Message(const std::string& records) {
    return HEADER + records + "\13";
}

}  // namespace

TEST(Nrbf, EachKindOfValueIsByteExactInBothDirections) {
    std::string chain;
    NrbfWriter writer;
    for (const auto& [value, records] : MESSAGES) {
        writer.Write(value);
        chain += Message(records);
        // The whole stream so far is compared, so messages have to follow one another with nothing
        // between them.
        ASSERT_EQ(writer.Bytes(), chain);
    }
    NrbfReader reader(chain);
    for (const auto& row : MESSAGES) EXPECT_EQ(reader.Read(), row.value);
    EXPECT_TRUE(reader.AtEnd());
}

TEST(Nrbf, EveryCutOffMessageIsAnError) {
    for (const auto& row : MESSAGES) {
        const std::string whole = Message(row.records);
        // The longest cut lacks only the end byte, so that byte is required too.
        for (std::size_t size = 0; size < whole.size(); ++size) {
            EXPECT_THROW(NrbfReader(std::string_view(whole).substr(0, size)).Read(), DataError) << size;
        }
    }
}

TEST(Nrbf, RefusesWhatItDoesNotKnowOrWasNotAskedFor) {
    for (const std::string& records : {"\6\1\0\0\0\xFF\xFF\xFF\xFF\7"s,      // two gigabytes of text
                                       "\6\1\0\0\0\x80\x80\x80\x80\x80\0"s,  // a length of six bytes
                                       "\4\1\0\0\0\4Evil\1\0\0\0\7m_value\0\10\0\0\0\0"s, "\11\1\0\0\0"s, "\12\12"s}) {
        const std::string message = Message(records);
        EXPECT_THROW(NrbfReader(message).Read(), DataError);
    }
    const std::string number = Message(MESSAGES[0].records);
    EXPECT_THROW(NrbfReader(number).ReadFloat(), DataError);
    EXPECT_THROW(NrbfReader(number).ReadString(), DataError);
    // Asking for an optional string turns a value of another kind into none, where ReadString
    // throws.
    EXPECT_EQ(NrbfReader(number).ReadOptionalString(), std::nullopt);
    const std::string mood = Message(MESSAGES[6].records);
    EXPECT_THROW(NrbfReader(mood).ReadEnum("EWeather"), DataError);
}

TEST(Nrbf, ACountMustFitWhatFollows) {
    // The two null messages after the count take 38 bytes together, so a limit of one byte per
    // item would let 3 pass.
    for (const int count : {-1, 2, 3, 2'000'000'000}) {
        NrbfWriter writer;
        writer.WriteInt(count);
        writer.WriteNull();
        writer.WriteNull();
        NrbfReader reader(writer.Bytes());
        if (count == 2) {
            EXPECT_EQ(reader.ReadCount(), 2);
        } else {
            EXPECT_THROW(reader.ReadCount(), DataError) << count;
        }
    }
}
