// Files of the data folder far beyond any real one, such as a sparse file of some gigabytes: the game must not take the
// memory and the time to read them, and goes on as it does with a damaged file.
#include <gmock/gmock.h>

#include <unistd.h>

#include "engine/storage/Preferences.h"
#include "tests/data/support/ServicesTest.h"
#include "tests/support/LogCapture.h"

namespace {

constexpr off_t SPARSE_BYTES = 3'000'000'000;

class FileBoundsTest : public ServicesTest {};

}  // namespace

TEST_F(FileBoundsTest, AFileFarBeyondAnyRealOneIsTakenForDamagedAndTheGameGoesOn) {
    const std::string_view names[] = {std::string_view(Tags::SAVEFILE).substr(1), "Settings.dat", "preferences.txt"};
    for (const std::string_view name : names) {
        WriteData(name, "");
        ASSERT_EQ(truncate(DataFile(name).c_str(), SPARSE_BYTES), 0);
    }
    const LogCapture log;
    StartServices();
    Frames(2);

    EXPECT_FALSE(Session().CanBeLoaded());
    EXPECT_FALSE(engine::FileExists(DataFile(Tags::SAVEFILE)));
    EXPECT_EQ(Options().VolumeSfx(), 1);
    EXPECT_EQ(Options().CurrentLanguageCode(), "EN");
    EXPECT_TRUE(engine::FileExists(DataFile("preferences.txt.damaged")));
    Player().AddRecord("SurvivalCount", 1);
    engine::Service<engine::Preferences>().Save();
    EXPECT_THAT(ReadData("preferences.txt").value_or(""), testing::HasSubstr("SurvivalCount"));
    for (const std::string_view name : names) {
        EXPECT_THAT(log.warnings, testing::Contains(testing::AllOf(testing::HasSubstr(std::string(name)),
                                                                   testing::HasSubstr("holds 3000000000 bytes"))));
    }
}
