// How a family member died, and the states that a picture of one can show.
#pragma once

#include "engine/core/EnumNames.h"

/// From KILLED_BY_PEOPLE on, no body is left in the shelter. Saves hold the numbers.
enum class EDeathReason {
    NONE,
    HUNGER,
    THIRST,
    SICKNESS,
    INJURIES,
    KILLED,
    KILLED_BY_PEOPLE,
    KILLED_BY_CREATURES,
    LOST_ON_EXPEDITION,
    CAPTURED_ON_EXPEDITION,
    INSANITY,
};

inline engine::EnumNames NamesOf(EDeathReason) {
    return {"NONE",
            "HUNGER",
            "THIRST",
            "SICKNESS",
            "INJURIES",
            "KILLED",
            "KILLED_BY_PEOPLE",
            "KILLED_BY_CREATURES",
            "LOST_ON_EXPEDITION",
            "CAPTURED_ON_EXPEDITION",
            "INSANITY"};
}

/// Bits.
enum class ECharFeatureFlags {
    NONE = 0,
    PROGRESS = 1,
    SICK = 2,
    HURT = 4,
    TIRED = 8,
    FATIGUED = 32,
    CRAZY = 64,
    DEAD = 128
};

inline engine::EnumNames NamesOf(ECharFeatureFlags) {
    return {"NONE", "PROGRESS", "SICK", {"HURT", 4}, {"TIRED", 8}, {"FATIGUED", 32}, {"CRAZY", 64}, {"DEAD", 128}};
}
