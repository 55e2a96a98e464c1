/*
 * Checks the sounds themselves and how they are played: the peak and the end of each clip in the
 * sound folder, the device's mix against a direct decode, and the error for damaged files. The
 * device is opened as a loopback, so that Listen returns the mix as numbers to compare.
 */
#include "engine/audio/AudioClip.h"

#include <gmock/gmock.h>

#include "engine/audio/AudioDevice.h"
#include "engine/content/Assets.h"
#include "engine/content/Content.h"
#include "tests/support/LogCapture.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using AudioClipTest = WorldTest;

TEST_F(AudioClipTest, EveryShippedClipIsAudibleUnclippedAndEndsWithoutAClick) {
    const std::vector<std::string> files = Content::List("sound", ".ogg");
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const auto clip = Assets::Load<AudioClip>(std::filesystem::path(file).stem().string());
        ASSERT_TRUE(clip);
        const AudioClip::Samples samples = clip->Decode();
        ASSERT_FALSE(samples.empty());

        const auto [lowest, highest] = std::ranges::minmax(samples);
        // The peak is the larger swing of either sign. The upper bound stays short of 32767, the
        // 16-bit limit.
        EXPECT_THAT(std::max<int>(-lowest, highest), testing::AllOf(testing::Gt(2000), testing::Lt(31000)));
        // A loop may end anywhere, as long as that is where it begins.
        const int last = samples[samples.size() - clip->Channels()];
        // Both samples belong to the first channel. A clip that ends at 5000 passes if it begins
        // at 4900, but not if it begins at 0.
        EXPECT_LT(std::min(std::abs(last), std::abs(last - samples.front())), 330);
    }
}

TEST_F(AudioClipTest, MusicThatWasDecodedAheadIsHeard) {
    AudioDevice& device = Service<AudioDevice>();
    device.OpenLoopback();
    const auto clip = Assets::Load<AudioClip>("JingleArmy");
    const Voice voice = device.Start(clip, {});

    const std::vector<Vec2> mix = device.Listen(AudioDevice::LOOPBACK_RATE);
    const AudioClip::Samples samples = clip->Decode();
    for (const size_t frame : {10'000, 20'000, 30'000}) {
        // Samples are interleaved in pairs, so frame 10,000 is found at 20,000 and 20,001. The mix
        // is scaled up to 16 bits, and a difference of 2 allows for rounding.
        EXPECT_NEAR(mix[frame].x * 32768, samples[2 * frame], 2);
        EXPECT_NEAR(mix[frame].y * 32768, samples[2 * frame + 1], 2);
    }
    device.Stop(voice);
}

TEST_F(AudioClipTest, ADamagedClipIsOneErrorThatNamesItsFile) {
    const std::string whole = Content::Read("sound/Siren.ogg").value();
    std::string holed = whole;
    // Overwrites the middle third and keeps the length, so the beginning and the end of the file
    // stay intact.
    holed.replace(holed.size() / 3, holed.size() / 3, holed.size() / 3, 'x');
    WriteContent("sound/Text.ogg", "not a sound");
    WriteContent("sound/CutOff.ogg", whole.substr(0, whole.size() / 2));
    WriteContent("sound/Holed.ogg", holed);
    AudioDevice& device = Service<AudioDevice>();
    device.OpenLoopback();

    for (const std::string name : {"Text", "CutOff", "Holed"}) {
        LogCapture log;
        // The fault may show on loading or only once the clip is started, so both count. The
        // second attempt must not log it again.
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (const auto clip = Assets::Load<AudioClip>(name)) device.Stop(device.Start(clip, {}));
        }
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr(name + ".ogg")));
    }
}

}  // namespace
}  // namespace engine
