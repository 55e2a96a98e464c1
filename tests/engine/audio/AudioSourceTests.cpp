/*
 * Plays a generated clip through a loopback device and measures the samples that come out. The
 * fixture moves device and game forward in turn, one fixed step at a time, and Hear reduces a
 * short stretch to loudness and pitch. Because the clip is a low note followed by a high one, the
 * pitch also tells which half has been reached. The parameterised tests at the end judge timing by
 * IsPlaying instead, with a device and without.
 */
#include "engine/audio/AudioSource.h"

#include <numbers>

#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

constexpr int RATE = AudioDevice::LOOPBACK_RATE;
constexpr float STEP = Clock::FIXED_STEP;
constexpr float LOW_NOTE = 400;   // hertz, the first half second of the test clip
constexpr float HIGH_NOTE = 800;  // and the second

template <class Number>
void Append(std::string& bytes, Number number) {
    bytes.append(reinterpret_cast<const char*>(&number), sizeof number);
}

/// A second of sound whose pitch tells which half is being heard.
std::string TwoNoteWave() {
    std::string wave = "RIFF";
    Append(wave, 36 + 2 * RATE);
    wave += "WAVEfmt ";
    // Where two 16-bit fields share a word, the low half comes first in the file: 0x10001 is
    // format 1 with one channel, 0x100002 is 2 bytes a frame at 16 bits.
    for (const int word : {16, 0x10001 /* mono PCM */, RATE, 2 * RATE, 0x100002 /* 16 bits */}) Append(wave, word);
    wave += "data";
    Append(wave, 2 * RATE);
    for (int i = 0; i < RATE; ++i) {
        // Both halves hold whole cycles, 200 and 400, so the wave does not jump at the change of
        // note or at the seam of a loop.
        const double cycles = (i < RATE / 2 ? LOW_NOTE : HIGH_NOTE) * static_cast<double>(i) / RATE;
        Append(wave, static_cast<std::int16_t>(8000 * std::sin(2 * std::numbers::pi * cycles)));
    }
    return wave;
}

struct Heard {
    float level = 0;  // root mean square
    float pitch = 0;  // hertz
};

class AudioSourceTest : public WorldTest {
protected:
    explicit AudioSourceTest(bool withDevice = true) {
        if (withDevice) Service<AudioDevice>().OpenLoopback();
        content.Write("notes.wav", TwoNoteWave());
        clip = std::make_shared<AudioClip>(content.Path() / "notes.wav");
        Build("- {name: Radio, components: {AudioSource: {}}}");
        source = &Get<AudioSource>("Radio");
        source->SetClip(clip);
    }

    /// Runs the game and the device side by side, and returns what came out on the left.
    std::vector<float> Pass(float seconds) {
        std::vector<float> left;
        // Steps of 1/64 second add up in a float without rounding, so Pass(0.625f) makes exactly
        // 40 rounds. A length between two steps is rounded up.
        for (float time = 0; time < seconds; time += STEP) {
            for (const Vec2& frame : Service<AudioDevice>().Listen(static_cast<int>(RATE * STEP)))
                left.push_back(frame.x);
            Frames(1);
        }
        return left;
    }

    /// Lets the last change settle, then listens: 0.125 seconds in all.
    Heard Hear() {
        Pass(2 * STEP);
        const std::vector<float> left = Pass(6 * STEP);
        float energy = 0, cycles = 0;
        for (size_t i = 1; i < left.size(); ++i) {
            energy += left[i] * left[i];
            // Counts upward zero crossings. Over 6/64 of a second one crossing is worth about 10.7
            // Hz, so ExpectNote's margin of 15 forgives one miscounted cycle but not two.
            cycles += left[i - 1] < 0 && left[i] >= 0;
        }
        const auto count = static_cast<float>(left.size());
        return {std::sqrt(energy / count), cycles * RATE / count};
    }

    void ExpectNote(float pitch) { EXPECT_NEAR(Hear().pitch, pitch, 15); }
    void ExpectSilence() { EXPECT_LT(Hear().level, 1e-4f); }

    /// How long from now the source goes on saying that it plays.
    float SecondsLeft() {
        float seconds = 0;
        for (; source->IsPlaying() && seconds < 10; seconds += STEP) Pass(STEP);
        return seconds;
    }

    std::shared_ptr<AudioClip> clip;
    Ref<AudioSource> source;
};

TEST_F(AudioSourceTest, VolumeAndMuteScaleWhatIsHeard) {
    source->SetLoops(true);
    source->Play();
    const float full = Hear().level;
    ASSERT_GT(full, 0.05f);

    // Volume is held between 0 and 1, and NaN counts as 0. The 0.5 comes last because the level
    // after unmuting is compared with it.
    for (const auto& [volume, share] :
         {std::pair{0.25f, 0.25f}, {3.0f, 1.0f}, {-1.0f, 0.0f}, {NAN, 0.0f}, {0.5f, 0.5f}}) {
        source->SetVolume(volume);
        EXPECT_NEAR(Hear().level / full, share, 0.02f) << volume;
    }
    source->SetMuted(true);
    ExpectSilence();
    source->SetMuted(false);
    EXPECT_NEAR(Hear().level / full, 0.5f, 0.02f);
}

TEST_F(AudioSourceTest, PitchRaisesTheNote) {
    source->SetPitch(1.5f);
    source->Play();
    ExpectNote(1.5f * LOW_NOTE);
    source->SetPitch(0.5f);
    ExpectNote(0.5f * LOW_NOTE);
}

TEST_F(AudioSourceTest, APauseIsSilentAndKeepsThePlace) {
    source->Play();
    Pass(0.625f);
    source->Pause();
    // Longer than the whole clip: had the place run on, nothing would be left to resume. Playing
    // goes on from 0.625, in the high half, and ends at 1.
    Pass(2);
    ExpectSilence();
    source->Resume();
    ExpectNote(HIGH_NOTE);
    Pass(0.25f);
    ExpectSilence();
}

TEST_F(AudioSourceTest, MinimisingSilencesItWithoutUndoingTheGamesOwnPause) {
    source->Play();
    Input::PostPause(true);
    ExpectSilence();
    Input::PostPause(false);
    ExpectNote(LOW_NOTE);

    source->Pause();
    for (const bool minimised : {true, false}) {
        Input::PostPause(minimised);
        ExpectSilence();
    }
}

TEST_F(AudioSourceTest, ALoopComesRoundWithoutAGap) {
    source->SetLoops(true);
    source->Play();
    const float full = Hear().level;
    // Rounds up to 52 steps, which brings the clip to 0.9375. The part that the next Hear measures
    // runs from 0.96875 to 1.0625, across the seam, where a gap would lower the level.
    Pass(0.8f);
    EXPECT_NEAR(Hear().level / full, 1, 0.02f);
    ExpectNote(LOW_NOTE);
}

TEST_F(AudioSourceTest, ADelayedClipStartsLateFromItsBeginning) {
    source->Play(0.75f);
    Pass(0.5f);
    ExpectSilence();
    Pass(0.125f);
    ExpectNote(LOW_NOTE);
}

TEST_F(AudioSourceTest, AOneShotSoundsOverTheClipAndOutlastsAChangeOfIt) {
    source->SetLoops(true);
    source->Play();
    const float alone = Hear().level;
    // The clip is now at 0.5, starting its high note, while the one-shot starts with the low one.
    // Two different notes of equal level add in power, hence the square root of two.
    Pass(0.375f);
    source->PlayOneShot(clip);
    EXPECT_NEAR(Hear().level / alone, std::numbers::sqrt2, 0.05f);

    source->SetClip(nullptr);
    ExpectNote(LOW_NOTE);
    Pass(0.75f);
    ExpectSilence();
}

TEST_F(AudioSourceTest, ASourceThatGoesAwayFallsSilent) {
    source->SetLoops(true);
    source->Play();
    source->GetObject().SetActive(false);
    source->Play();
    ExpectSilence();

    source->GetObject().SetActive(true);
    source->Play();
    ExpectNote(LOW_NOTE);
    source->GetObject().Destroy();
    ExpectSilence();
}

TEST_F(AudioSourceTest, TheDeviceMayFinishWhatTheClockHasPassed) {
    source->Play();
    Wait(2);  // a long frame, most of it before the sound began
    // By the clock the one-second clip is over, but the device has rendered none of it yet, so it
    // can still be heard.
    EXPECT_FALSE(source->IsPlaying());
    ExpectNote(LOW_NOTE);
    source->Stop();
    ExpectSilence();
}

class AudioTiming : public AudioSourceTest, public testing::WithParamInterface<bool> {
protected:
    AudioTiming() : AudioSourceTest(GetParam()) {}
};

TEST_P(AudioTiming, PlayingLastsForTheDelayAndTheClipAtItsPitch) {
    // Game time stands still, yet the source must run out: its timing does not follow the time
    // scale.
    Clock::SetTimeScale(0);
    source->Play(0.5f);
    EXPECT_FLOAT_EQ(SecondsLeft(), 1.5f);

    source->Play();
    Pass(0.5f);
    source->SetPitch(2);
    EXPECT_FLOAT_EQ(SecondsLeft(), 0.25f);

    source->PlayOneShot(clip);
    EXPECT_FLOAT_EQ(SecondsLeft(), 0.5f);
}

TEST_P(AudioTiming, APausedSourceCountsAsPlayingAndHoldsItsDelay) {
    source->Play(0.5f);
    Pass(0.25f);
    source->Pause();
    Pass(3);
    EXPECT_TRUE(source->IsPlaying());
    source->Resume();
    EXPECT_FLOAT_EQ(SecondsLeft(), 1.25f);
}

TEST_P(AudioTiming, APauseDoesNotOutliveAStop) {
    source->Play();
    source->Pause();
    source->Stop();
    source->Pause();
    source->Resume();
    EXPECT_FALSE(source->IsPlaying());

    source->Pause();
    source->PlayOneShot(clip);
    EXPECT_FLOAT_EQ(SecondsLeft(), 1);
}

TEST_P(AudioTiming, ALoopThatIsLetGoFinishesItsRound) {
    source->SetLoops(true);
    source->Play();
    Pass(2.25f);
    // After 2.25 seconds the third round is a quarter done, so 0.75 remains.
    source->SetLoops(false);
    EXPECT_FLOAT_EQ(SecondsLeft(), 0.75f);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutADevice, AudioTiming, testing::Bool());

}  // namespace
}  // namespace engine
