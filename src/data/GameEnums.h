// The enumerations that every phase of the game shares. Their numbers are written into the save file.
#pragma once

#include "engine/core/EnumNames.h"

/// FULL is a run and then the shelter. SCAVENGE is the run alone, and SURVIVAL the shelter after a made-up run.
enum class EGameType { NONE, TUTORIAL, FULL, SCAVENGE, SURVIVAL, CHALLENGE_SCAVENGE, CHALLENGE_SURVIVAL, SCENARIO };

inline engine::EnumNames NamesOf(EGameType) {
    return {"NONE", "TUTORIAL", "FULL", "SCAVENGE", "SURVIVAL", "CHALLENGE_SCAVENGE", "CHALLENGE_SURVIVAL", "SCENARIO"};
}

enum class EGameDifficulty { NONE, EASY, NORMAL, HARD };

inline engine::EnumNames NamesOf(EGameDifficulty) {
    return {"NONE", "EASY", "NORMAL", "HARD"};
}

enum class ECharacter { NONE, DAD, MOM, SON, DAUGHTER, DOG, DOC };

inline engine::EnumNames NamesOf(ECharacter) {
    return {"NONE", "DAD", "MOM", "SON", "DAUGHTER", "DOG", "DOC"};
}

enum class ECurrentGameStage { NONE, SCAVENGE, SURVIVAL, CONCLUSION };

inline engine::EnumNames NamesOf(ECurrentGameStage) {
    return {"NONE", "SCAVENGE", "SURVIVAL", "CONCLUSION"};
}

/// How a game ended: one of the family's stories, or something that happened while the shelter stood empty.
enum class EGameResolution {
    NONE,
    RAIDERS,
    ARMY_RESCUE,
    RECONSTRUCTION,
    ROCKET,
    VIPBUNKER,
    CATS,
    ABSENCE_UNKNOWN = CATS,  // one number in saved games, so the two cannot be told apart
    ABSENCE_RAIDERS,
    ABSENCE_OTHERS,
    ABSENCE_ARMY,
    ABSENCE_CULT,
    ABSENCE_CATS,
};

inline engine::EnumNames NamesOf(EGameResolution) {
    return {"NONE",
            "RAIDERS",
            "ARMY_RESCUE",
            "RECONSTRUCTION",
            "ROCKET",
            "VIPBUNKER",
            "CATS",
            {"ABSENCE_UNKNOWN", EGameResolution::ABSENCE_UNKNOWN},
            "ABSENCE_RAIDERS",
            "ABSENCE_OTHERS",
            "ABSENCE_ARMY",
            "ABSENCE_CULT",
            "ABSENCE_CATS"};
}
