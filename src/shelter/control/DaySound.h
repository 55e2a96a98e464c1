// What is to be heard at one turn of the day: a single sound or one of a group, whichever was asked for more urgently.
#pragma once

#include <string>

struct DaySound {
    /// These refuse when a sound of their kind is pending with a higher priority.
    bool SetSingle(std::string name, int priority);
    bool SetGroup(std::string name, int priority);

    bool IsPending() const { return !single.empty() || !group.empty(); }
    void Play() const;
    void PlayAndClear() {
        Play();
        *this = {};
    }

    std::string single;
    std::string group;
    int singlePriority = 0;
    int groupPriority = 0;
};
