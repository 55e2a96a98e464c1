// Two players of the shelter, who choose through the journal's own controls alone: its buttons, cards, portraits and
// ration rows, tapped where they are drawn. Everything else about the game they only read.
//
// The careful player hands over the first thing that the family can spare, says yes, rations soup and water on
// alternate days, uses the first aid kit on whoever needs it and plans a trip every third day. The random player picks
// any card or none, yes or no, feeds nobody and plans a trip now and then. Both send out anyone who may go, and pack.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/GameEnums.h"

enum class PlayerStyle { CAREFUL, RANDOM };

std::string_view StyleName(PlayerStyle style);

struct JournalGame {
    std::uint32_t seed = 1;
    PlayerStyle style = PlayerStyle::CAREFUL;
    EGameDifficulty difficulty = EGameDifficulty::NORMAL;
    /// The setup played, by its resource path. A survival challenge starts as its menu starts it: with the people and
    /// things that the challenge names, and `collected` is not used.
    std::string setup = "Setups/Full/Full";
    /// The parent who ran through the house and came down.
    ECharacter parent = ECharacter::DAD;
    /// What the run brought down to the shelter: family members and things, by name.
    std::vector<std::string> collected{"mom",   "daughter", "son",      "food",  "food",  "food",
                                       "food",  "water",    "water",    "water", "water", "axe",
                                       "radio", "map",      "firstaid", "cards", "torch"};
    /// Answers that come before the player's own, by event: "ButtonYes", "ButtonNo", the name of a thing on offer or
    /// nothing (""), or the member who is to go out on an "Expedition"; and for "Packed", the thing to take along.
    std::map<std::string, std::string, std::less<>> answers;
    /// The only members whom the careful player feeds and waters, when any are named; the others go without.
    std::vector<std::string> fed;
    /// The careful player rations on one day in this many, soup and water by turns; in between, nobody eats or drinks.
    int rationEvery = 1;
    /// Turns down every question and offer that `answers` leaves out: no to each, and nothing handed over.
    bool refuses = false;
    /// The player gives up after this many days.
    int dayLimit = 120;
    /// Gets each page of the journal as it is turned to, in plain words, and each choice made as "[Event: choice]".
    std::function<void(int day, const std::string& page)> read;
    /// When set, a picture of each page that is read goes into this folder, named by its day and its place in it.
    std::filesystem::path shots;
    /// The language of the game, as a locale, and the window's size in pixels.
    std::string locale = "en";
    int width = 1280;
    int height = 720;
};

struct JournalGameResult {
    int days = 0;
    bool won = false;
    /// A good ending's or the raiders' resolution, the absence record that ended it, or ALL_LOST.
    std::string ending;
    /// Every record that was carried out, each once.
    std::vector<std::string> events;
    /// Whether the game went on from its last page to the conclusion, which agrees on the days and the verdict.
    bool concluded = false;
    /// Whether the player's profile holds the challenge that was played as completed, once the game has concluded.
    bool challengeCompleted = false;
    /// Whether the prize of the setup played, if it has one, is the player's to wear once the game has concluded.
    bool prizeWon = false;
    int errors = 0;
};

/// Plays one game from the shelter's first morning to its conclusion, or to the day limit. Throws where a morning's
/// room draws other things than the family owns, or whoever went out carries other things than the slots showed.
JournalGameResult PlayJournalGame(const JournalGame& game);

/// Every record that a full game may carry out: those drawn, scheduled, run by name and the absences. These two read
/// the records of a running game.
std::vector<std::string> AllShelterEvents();
/// Every ending that a full game may reach, named as in the results.
std::vector<std::string> AllShelterEndings();

/// A game set up and answered so that it reaches an ending, or carries out an event, that chance seldom brings.
struct DirectedGame {
    std::string aim;
    JournalGame game;
    /// Chance still has its say, and any change to the content moves its draws: the game is played on these seeds in
    /// turn until one reaches the aim.
    std::vector<std::uint32_t> seeds;
};

/// Plays a directed game on its seeds in turn until it reaches its aim, and gives the last game played; the game's
/// seed is left at the one played last.
JournalGameResult PlayDirectedGame(DirectedGame& directed);

bool Reaches(const JournalGameResult& result, std::string_view aim);

std::vector<DirectedGame> DirectedGames();

/// For each survival challenge that a player has been found to win, the game that wins it: its aim is the ending.
std::vector<DirectedGame> ChallengeGames();
