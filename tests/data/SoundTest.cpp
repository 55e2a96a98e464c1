/*
 * Checks the order in which a playlist hands out its tracks, then drives the sound manager through
 * small scenes on stepped time. The fixture writes a sound collection and builds a manager with a
 * child source for music. A test enters a room whose loader names that collection, lets time pass,
 * and reads clip, volume and playing state back from the audio sources. The playlist test needs no
 * world.
 */
#include <gmock/gmock.h>

#include "data/GlobalTools.h"
#include "engine/audio/AudioSource.h"
#include "tests/data/support/ServicesTest.h"
#include "tests/support/LogCapture.h"

using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

// Draws until the playlist has nothing more to give or atMost tracks are collected. The cap is
// what ends a looped style.
std::vector<int> Play(EPlaybackStyle style, int tracks, std::size_t atMost) {
    Playlist playlist(style, tracks);
    std::vector<int> played;
    while (played.size() < atMost) {
        const std::optional<int> next = playlist.Next();
        if (!next) break;
        played.push_back(*next);
    }
    return played;
}

class SoundTest : public ServicesTest {
protected:
    SoundTest() {
        WriteContent("resources/Test/Sounds.yaml", R"(
type: AudioCollection
_musicEntries: [{_clip: JingleCat, _baseVolume: 0.5}, {_clip: JingleDoc}]
_sfxEntries:
  - {_clip: Grab1, _group: Grab, _baseVolume: 0.5}
  - {_clip: Grab2, _group: Grab}
  - {_clip: BackgroundNoise}
  - {_group: Silent}
)");
        // With _sfxSourceCount at 0 the tests still count on one effect source: a first sound
        // plays, and a second is refused while it runs.
        Build(R"(
- name: Sound
  components: {SoundManager: {_musicSource: ./Music, _sfxSourceCount: 0}}
  children: [{name: Music, components: {AudioSource: {}}}])");
    }

    // The fields are spliced into the loader's flow mapping after a comma; with none given the
    // trailing comma is still valid YAML. The doubled braces are literal ones to fmt.
    void EnterRoom(std::string_view loaderFields = "") {
        EnterScene("room", fmt::format(R"(
- {{name: Loader, components: {{AudioCollectionLoader: {{_audioCollection: Test/Sounds, {}}}}}}}
- {{name: Radio, components: {{AudioSource: {{}}}}}})",
                                       loaderFields));
    }

    static engine::AudioSource& Music() { return *Sound().MusicSource(); }
};

}  // namespace

TEST(Playlist, EachStyleOrdersTheTracksItsOwnWay) {
    using enum EPlaybackStyle;
    EXPECT_THAT(Play(SEQUENCE, 3, 9), ElementsAre(0, 1, 2));
    EXPECT_THAT(Play(LOOPED_SEQUENCE, 2, 5), ElementsAre(0, 1, 0, 1, 0));
    EXPECT_THAT(Play(RANDOM, 3, 9), UnorderedElementsAre(0, 1, 2));
    EXPECT_THAT(Play(LOOPED_RANDOM, 3, 3), UnorderedElementsAre(0, 1, 2));
    EXPECT_THAT(Play(LOOPED_RANDOM, 1, 3), ElementsAre(0, 0, 0));
    EXPECT_THAT(Play(NONE, 3, 9), ElementsAre());
    // A hundred draws cross many rounds, so the last track of one round must also differ from the
    // first of the next. Line-ups of one track are left out, as they can only repeat.
    for (const int tracks : {2, 3}) {
        const std::vector<int> played = Play(LOOPED_RANDOM, tracks, 100);
        EXPECT_EQ(played.size(), 100u);
        EXPECT_EQ(std::ranges::adjacent_find(played), played.end());
    }
    for (const auto style : {SEQUENCE, LOOPED_SEQUENCE, RANDOM, LOOPED_RANDOM})
        EXPECT_THAT(Play(style, 0, 9), ElementsAre());
}

TEST_F(SoundTest, TracksFollowEachOtherAndAPauseHoldsThem) {
    EnterRoom();
    Wait(1.1f);
    ASSERT_TRUE(Music().IsPlaying());
    EXPECT_EQ(Music().Volume(), 0.5f);
    const float length = Music().Clip()->Length();

    Sound().PauseToggle();
    // The pause outlasts the clip. Had the music run on meanwhile, JingleDoc would be playing
    // after the resume.
    Wait(length + 2);
    Sound().PauseToggle();
    Wait(length - 1);
    EXPECT_EQ(Music().Clip()->Name(), "JingleCat");
    EXPECT_TRUE(Music().IsPlaying());
    // Until here the music has had length + 0.1 unpaused seconds since the room was entered, less
    // the moment before it started; 2.1 more carry it over the end of the first clip.
    Wait(2.1f);
    EXPECT_EQ(Music().Clip()->Name(), "JingleDoc");
}

TEST_F(SoundTest, WithoutAutoPlayTheMusicWaitsToBeStarted) {
    EnterRoom("_musicAutoPlay: false");
    Wait(2);
    EXPECT_FALSE(Music().IsPlaying());
    Sound().StartMusic();
    EXPECT_TRUE(Music().IsPlaying());
}

TEST_F(SoundTest, ASourceIsBusyUntilItsEffectHasEnded) {
    EnterRoom();
    Sound().SetVolumeSfx(0.5f);
    EXPECT_FALSE(GlobalTools::PlaySound("NoSuchClip"));
    EXPECT_FALSE(GlobalTools::PlaySound(Sound().LoadFromGroup("Silent")));
    // The volume is the manager's 0.5 times the entry's base of 0.5. The two refused calls before
    // this must not have used up the source.
    EXPECT_EQ(GlobalTools::PlaySound("Grab1")->Volume(), 0.25f);
    {
        const LogCapture log;
        // Either clip of the group may be drawn; both are refused, because Grab1 still holds the
        // source.
        EXPECT_FALSE(GlobalTools::PlaySound(Sound().LoadFromGroup("Grab")));
        EXPECT_THAT(log.errors, ElementsAre("Not enough sfx audio sources for playback."));
    }
    Wait(2);
    ASSERT_TRUE(GlobalTools::PlaySound("Grab2", true));
    // Three seconds on, the effect is still playing because it loops; StopSFX then ends it with no
    // frame in between.
    Wait(3);
    EXPECT_TRUE(Sound().IsAudioClipPlaying("Grab2"));
    Sound().StopSFX();
    EXPECT_FALSE(Sound().IsAudioClipPlaying("Grab2"));
}

TEST_F(SoundTest, ADelayedEffectIsHeardToItsEndBeforeItsSourceIsFreed) {
    EnterRoom();
    constexpr float DELAY = 2.5f;  // several clean-ups come and go before it starts
    const auto source = GlobalTools::PlaySound("Grab1", false, DELAY);
    ASSERT_TRUE(source);
    const float length = source->Clip()->Length();

    // Half way through the clip, counted from the delayed start. The source has to stay reserved
    // during the silent delay too, or a clean-up would take its clip away.
    Wait(DELAY + length / 2);
    ASSERT_TRUE(source->Clip());
    EXPECT_EQ(source->Clip()->Name(), "Grab1");
    EXPECT_TRUE(source->IsPlaying());
    {
        const LogCapture log;
        EXPECT_FALSE(GlobalTools::PlaySound("Grab2"));  // the only source is still in use
    }

    Wait(length + 1.1f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(Sound().GetFreeSfxSource(), source);
}

TEST_F(SoundTest, ALoopFadesInWhileNewMusicWaitsAndGivesItsSourceBackAfterFadingOut) {
    EnterRoom();
    const auto fan = GlobalTools::PlaySound("BackgroundNoise", true);
    Sound().CrossIn(0.5f, fan);
    Wait(0.25f);
    // Half of a half-second fade towards 1, the volume of an entry that names no base volume.
    EXPECT_NEAR(fan->Volume(), 0.5f, 0.1f);
    Wait(0.5f);
    EXPECT_EQ(fan->Volume(), 1);

    GlobalTools::StopSound(fan, true, 1);
    Wait(1.1f);
    EXPECT_FALSE(fan->IsPlaying());
    EXPECT_EQ(Sound().GetFreeSfxSource(), fan);
}

TEST_F(SoundTest, AFadeOfTheOldMusicLeavesTheNewAlone) {
    EnterRoom();
    Wait(1.1f);
    // The fade is still running when the room is entered again. The two seconds after that outlast
    // it, so a fade that clung to the source would show in the new music's volume.
    Sound().CrossOut(1.5f, Sound().MusicSource());
    EnterRoom();
    Wait(2);
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_EQ(Music().Volume(), 0.5f);
}

TEST_F(SoundTest, AnObjectsOwnSourcePlaysOverItselfAndMayDieUnderTheManager) {
    EnterRoom();
    const auto radio = GlobalTools::PlaySound("BackgroundNoise", true, 0, 1, 1, &GetObject("Radio"));
    // Given an object, the sound goes through that object's own source. The second effect sounds
    // on top and leaves the looping clip in place, so both calls return the same source.
    EXPECT_EQ(GlobalTools::PlaySound("Grab1", false, 0, 1, 1, &GetObject("Radio")), radio);
    EXPECT_EQ(radio->Clip()->Name(), "BackgroundNoise");

    Sound().CrossOut(1, radio);
    // The radio goes with its scene while its fade is still under way. Pausing, asking, waiting
    // past the fade and stopping must all cope with the vanished source; getting to the end is the
    // check.
    EnterScene("elsewhere");
    Sound().PauseToggle();
    Sound().PauseToggle();
    EXPECT_FALSE(Sound().IsAudioClipPlaying("BackgroundNoise"));
    Wait(2);
    Sound().Stop();
}
