/*
 * Passes sound requests on to the SoundManager and reads flags kept as decimal digits. The sound
 * functions ask for the manager's instance on every call and quietly do nothing when there is
 * none, so callers need no check of their own, but must expect a null source.
 */
#include "data/GlobalTools.h"

#include "data/sound/SoundManager.h"
#include "engine/core/Log.h"

namespace {

// Ten entries, because 1'000'000'000 is the largest power of ten that a 32-bit int holds.
constexpr int POWERS_OF_TEN[GlobalTools::BITFIELD_FLAGS] = {1,       10,        100,        1'000,       10'000,
                                                            100'000, 1'000'000, 10'000'000, 100'000'000, 1'000'000'000};

}  // namespace

SoundManager::Source GlobalTools::PlaySound(std::string_view name, bool loop, float delay, float volume, float pitch,
                                            engine::Object* location) {
    const auto manager = SoundManager::Instance();
    if (!manager) return nullptr;
    // What Load returns selects the overload that does the playing, and that one looks up the
    // manager again.
    return PlaySound(manager->Load(name), loop, delay, volume, pitch, location);
}

SoundManager::Source GlobalTools::PlaySound(const std::shared_ptr<AudioEntry>& entry, bool loop, float delay,
                                            float /*volume*/, float /*pitch*/, engine::Object* location) {
    const auto manager = SoundManager::Instance();
    if (!manager) return nullptr;
    return manager->PlaySfxAudioEntry(entry, loop, delay, location);
}

SoundManager::Source GlobalTools::PlaySound(const std::shared_ptr<engine::AudioClip>& clip, bool loop, float delay,
                                            float volume, float pitch, engine::Object* location) {
    const auto manager = SoundManager::Instance();
    if (!manager) return nullptr;
    return manager->PlaySFX(clip, loop, delay, volume, pitch, location);
}

void GlobalTools::StopSound(SoundManager::Source source, bool crossOut, float time) {
    const auto manager = SoundManager::Instance();
    // A null source is accepted, so the result of a PlaySound that played nothing can be handed
    // straight back.
    if (!manager || !source) return;
    if (crossOut) {
        manager->CrossOut(time, source);
    } else {
        manager->StopSFXObject(source);
    }
}

void GlobalTools::DebugLog(std::string_view message) {
    if (engine::Log::IsDevelopment()) engine::Log::Write(engine::LogLevel::Message, message);
}

void GlobalTools::DebugLogError(std::string_view message) {
    if (engine::Log::IsDevelopment()) engine::Log::Write(engine::LogLevel::Error, message);
}

int GlobalTools::GetBitfieldValue(int n) {
    // Flag 3 gives 1'000, while -1 and 10 lie outside the table and give 0.
    return n >= 0 && n < BITFIELD_FLAGS ? POWERS_OF_TEN[n] : 0;
}

bool GlobalTools::TestBitfield(int n, int record) {
    const int flag = GetBitfieldValue(n);
    // For record 10305, flag 2 gives 10305 / 100 = 103, whose last digit 3 counts as set; flag 1
    // gives 1030, whose last digit 0 does not. Testing flag > 0 first prevents a division by zero
    // when n is out of range.
    return flag > 0 && record / flag % 10 > 0;
}
