/*
 * Stores a challenge's completions in three records, whose keys are its id followed by Done,
 * DoneTime and DoneDate: a count, the best result and the date of that result. Both kinds of
 * challenge compare the new result with the stored one, lower being better, and then share
 * CompleteChallenge. Ids of completed challenges also go into completedChalleges, from which
 * GetLocalExistingRecords picks what to upload.
 */
#include "data/profile/Profile.h"

#include "data/Lists.h"
#include "engine/core/Math.h"

namespace {

constexpr float SCORE_PER_UNIT = 1000;

/// The digits yyyyMMdd.
int DateDigits(const engine::DateTime& date) {
    return date.year * 10000 + date.month * 100 + date.day;
}

/// The default date for what is no date.
engine::DateTime DateFromDigits(int digits) {
    using namespace std::chrono;
    if (digits < DateDigits({.year = 1000}) || digits >= DateDigits({.year = 10000})) return {};

    // 20240229 splits into 2024, 20240229 / 100 % 100 = 2 and 20240229 % 100 = 29. The calendar
    // check accepts that but refuses 20230229, as 2023 has no 29 February.
    engine::DateTime date{.year = digits / 10000, .month = digits / 100 % 100, .day = digits % 100};
    const year_month_day calendarDay = year(date.year) / date.month / date.day;
    if (!calendarDay.ok()) return {};
    date.weekday = static_cast<int>(weekday(calendarDay).c_encoding());
    return date;
}

}  // namespace

std::string Profile::GetChallengeDoneRecordId(std::string_view challengeId) {
    return std::string(challengeId) + "Done";
}

std::string Profile::GetChallengeDoneTimeRecordId(std::string_view challengeId) {
    return std::string(challengeId) + "DoneTime";
}

std::string Profile::GetChallengeDoneDateRecordId(std::string_view challengeId) {
    return std::string(challengeId) + "DoneDate";
}

// More than a query: a positive count also puts the id into completedChalleges, so asking about a
// challenge makes its records part of the next upload.
bool Profile::WasChallengeCompleted(std::string_view id) {
    if (GetRecord<int>(GetChallengeDoneRecordId(id)) <= 0) return false;
    Lists::AddOnce(completedChalleges, id);
    return true;
}

std::optional<Profile::ChallengeResult> Profile::GetChallengeCompletionData(std::string_view id) {
    if (!WasChallengeCompleted(id)) return std::nullopt;
    return ChallengeResult{GetRecord<float>(GetChallengeDoneTimeRecordId(id)),
                           DateFromDigits(GetRecord<int>(GetChallengeDoneDateRecordId(id)))};
}

void Profile::CompleteScavengeChallenge(std::string_view id, float time, const engine::DateTime& date,
                                        std::string_view scoreID) {
    const bool isBetter = time < GetRecord<float>(GetChallengeDoneTimeRecordId(id));
    // A time of 12.5 is stored as it is but sent to the board as the whole number 12500.
    CompleteChallenge(id, time, isBetter, date, scoreID, engine::RoundToInt(time * SCORE_PER_UNIT));
}

void Profile::CompleteSurvivalChallenge(std::string_view id, int days, const engine::DateTime& date,
                                        std::string_view scoreID) {
    const bool isBetter = days < GetRecord<int>(GetChallengeDoneTimeRecordId(id));
    CompleteChallenge(id, days, isBetter, date, scoreID, days);
}

void Profile::CompleteChallenge(std::string_view id, const RecordValue& result, bool isBetter,
                                const engine::DateTime& date, std::string_view scoreID, std::int64_t score) {
    // Read before the count goes up, or no completion would look like the first. The first needs a
    // test of its own, since it has no stored result to beat. A tie is not better and keeps the
    // earlier date.
    const bool isFirst = GetRecord<int>(GetChallengeDoneRecordId(id)) == 0;
    AddRecord(GetChallengeDoneRecordId(id), 1);
    if (isFirst || isBetter) {
        SetRecord(GetChallengeDoneTimeRecordId(id), result);
        SetRecord(GetChallengeDoneDateRecordId(id), DateDigits(date));
        if (!scoreID.empty()) ReportScore(scoreID, score);
    }
    Lists::AddOnce(completedChalleges, id);
}
