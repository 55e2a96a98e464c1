// What the games service calls our achievements and leaderboards. The game itself uses only its own codes, and
// SocialFacade translates; these values must match the service's configuration.
#pragma once

#include <string_view>

#include "data/Tags.h"

namespace Tags {

// Achievements.
inline constexpr char ANDROID_ACH_SURVIVE_5_DAYS[] = "achievement.survive_5_days";
// The rows of Android_Achievements_Mapper stand in another order than these constants. That does
// no harm, since each row pairs a code with an id by name.
inline constexpr char ANDROID_ACH_SURVIVE_10_DAYS[] = "achievement.survive_10_days";
inline constexpr char ANDROID_ACH_SURVIVE_20_DAYS[] = "achievement.survive_20_days";
inline constexpr char ANDROID_ACH_SURVIVE_40_DAYS[] = "achievement.survive_40_days";
// Each survival length has an id and a mapper row of its own, and nothing in this header links
// them: the code for 40 days translates to its own id and leaves those for 5, 10 and 20 days
// alone.
inline constexpr char ANDROID_ACH_SURVIVE_111_DAYS[] = "achievement.survive_111_days";
inline constexpr char ANDROID_ACH_10_SOUP[] = "achievement.10_soup";
inline constexpr char ANDROID_ACH_10_WATER[] = "achievement.10_water";
inline constexpr char ANDROID_ACH_ALL_BROKEN[] = "achievement.all_broken";
// Lookups compare whole strings, so this id is never taken for achievement.all_broken, though both
// end in the same word.
inline constexpr char ANDROID_ACH_BROKEN[] = "achievement.broken";
inline constexpr char ANDROID_ACH_ALL_CRAZY[] = "achievement.all_crazy";
inline constexpr char ANDROID_ACH_ALL_ITEMS[] = "achievement.all_items";
inline constexpr char ANDROID_ACH_ATOMIC_DRILL[] = "achievement.atomic_drill";
inline constexpr char ANDROID_ACH_BAD_ENDING[] = "achievement.bad_ending";
inline constexpr char ANDROID_ACH_GOOD_ENDING[] = "achievement.good_ending";
inline constexpr char ANDROID_ACH_BUG_KILLER[] = "achievement.bug_killer";
inline constexpr char ANDROID_ACH_DEAD[] = "achievement.dead";
inline constexpr char ANDROID_ACH_DOGE[] = "achievement.doge";
inline constexpr char ANDROID_ACH_FAMILY_GUY[] = "achievement.family_guy";
inline constexpr char ANDROID_ACH_KAMIKAZE[] = "achievement.kamikaze";
inline constexpr char ANDROID_ACH_LUMBERSEXUAL[] = "achievement.lumbersexual";
inline constexpr char ANDROID_ACH_MADE_IT[] = "achievement.made_it";
inline constexpr char ANDROID_ACH_MUTANT[] = "achievement.mutant";
inline constexpr char ANDROID_ACH_NOT_MADE_IT[] = "achievement.not_made_it";
inline constexpr char ANDROID_ACH_PAN_KROWA[] = "achievement.pan_krowa";
inline constexpr char ANDROID_ACH_FIRE_POLICE[] = "achievement.fire_police";
inline constexpr char ANDROID_ACH_TOILET_BUSTER[] = "achievement.toilet_buster";
inline constexpr char ANDROID_ACH_EASY[] = "achievement.easy";
inline constexpr char ANDROID_ACH_NORMAL[] = "achievement.normal";
inline constexpr char ANDROID_ACH_HARD[] = "achievement.hard";
inline constexpr char ANDROID_ACH_YESMAN[] = "achievement.yesman";
inline constexpr char ANDROID_ACH_TRADER[] = "achievement.trader";
inline constexpr char ANDROID_ACH_ROBBERY[] = "achievement.robbery";
inline constexpr char ANDROID_ACH_RESCUE[] = "achievement.rescue";
inline constexpr char ANDROID_ACH_PRESENT[] = "achievement.present";
inline constexpr char ANDROID_ACH_NAYSAYER[] = "achievement.naysayer";
inline constexpr char ANDROID_ACH_HELP[] = "achievement.help";
inline constexpr char ANDROID_ACH_EXPLORE_SHELTER[] = "achievement.explore_shelter";
inline constexpr char ANDROID_ACH_DEFEND_THREE[] = "achievement.defend_three";
inline constexpr char ANDROID_ACH_DEFEND[] = "achievement.defend";
inline constexpr char ANDROID_ACH_BE_PREPARED[] = "achievement.be_prepared";
inline constexpr char ANDROID_ACH_BLUE_HARVEST[] = "achievement.blue_harvest";
inline constexpr char ANDROID_ACH_PRO_GAMER[] = "achievement.pro_gamer";
inline constexpr char ANDROID_ACH_MADHATTER[] = "achievement.madhatter";
inline constexpr char ANDROID_ACH_HOLIDAYS[] = "achievement.holidays";
inline constexpr char ANDROID_ACH_CHALLENGER[] = "achievement.challenger";
inline constexpr char ANDROID_ACH_CATLADY[] = "achievement.catlady";
inline constexpr char ANDROID_ACH_CATDOM[] = "achievement.catdom";
inline constexpr char ANDROID_ACH_DOCEND[] = "achievement.docend";
inline constexpr char ANDROID_ACH_MIB[] = "achievement.mib";
inline constexpr char ANDROID_ACH_CATVSDOG[] = "achievement.catvsdog";
inline constexpr char ANDROID_ACH_CAT[] = "achievement.cat";
inline constexpr char ANDROID_ACH_VERADINE[] = "achievement.veradine";
inline constexpr char ANDROID_ACH_ENIGMA[] = "achievement.enigma";
// The name has CH where its neighbours have ACH, and the row for ACH_DISCO spells it the same way.
// Only the string reaches the service, so a rename touches that row and nothing that is sent.
inline constexpr char ANDROID_CH_DISCO[] = "achievement.disco";
inline constexpr char ANDROID_ACH_DEEDEE[] = "achievement.deedee";
inline constexpr char ANDROID_ACH_RICK[] = "achievement.rick";

// Leaderboards.
inline constexpr char ANDROID_RECORD_MOST_ITEMS_COLLECTED[] = "board.most_items_collected";
// The boards have their own prefix and their own table. A score code is looked up in
// Android_Score_Mapper and never among the achievements, so the same code could stand in both
// tables without a clash.
inline constexpr char ANDROID_RECORD_LONGEST_SURVIVAL[] = "board.longest_survival";

// One row of a translation table. It owns no text: both members are views, and the id constants
// above suit them because they have static storage. A row built from a temporary std::string would
// dangle.
struct ServiceId {
    // The key when a request goes out: ServiceIdOf compares the game's code with this member. Both
    // members have the same type, so a row with the two swapped still compiles, but its code is no
    // longer found.
    std::string_view code;
    // The key on the way back: AchievementCodeOf searches by this member when LoadAchievements
    // receives the service's list.
    std::string_view id;
};

// Read in both directions, so codes and ids must each be unique: both searches stop at the first
// match, and a later row with the same key would not be reached. ACH_10_SOUP goes out as
// achievement.10_soup and comes back as ACH_10_SOUP. An achievement without a row is still
// reported, under its bare code and with a log line, but its id comes back empty.
inline constexpr ServiceId Android_Achievements_Mapper[] = {
    {ACH_PAN_KROWA, ANDROID_ACH_PAN_KROWA},
    {ACH_EASY, ANDROID_ACH_EASY},
    {ACH_NORMAL, ANDROID_ACH_NORMAL},
    {ACH_HARD, ANDROID_ACH_HARD},
    {ACH_GOOD_ENDING, ANDROID_ACH_GOOD_ENDING},
    {ACH_BAD_ENDING, ANDROID_ACH_BAD_ENDING},
    {ACH_DEAD, ANDROID_ACH_DEAD},
    {ACH_ATOMIC_DRILL, ANDROID_ACH_ATOMIC_DRILL},
    {ACH_MADE_IT, ANDROID_ACH_MADE_IT},
    {ACH_NOT_MADE_IT, ANDROID_ACH_NOT_MADE_IT},
    {ACH_MUTANT, ANDROID_ACH_MUTANT},
    {ACH_FAMILY_GUY, ANDROID_ACH_FAMILY_GUY},
    {ACH_10_SOUP, ANDROID_ACH_10_SOUP},
    {ACH_10_WATER, ANDROID_ACH_10_WATER},
    {ACH_PRO_GAMER, ANDROID_ACH_PRO_GAMER},
    {ACH_ALL_ITEMS, ANDROID_ACH_ALL_ITEMS},
    {ACH_BROKEN, ANDROID_ACH_BROKEN},
    {ACH_ALL_BROKEN, ANDROID_ACH_ALL_BROKEN},
    {ACH_ALL_CRAZY, ANDROID_ACH_ALL_CRAZY},
    {ACH_SURVIVE_111_DAYS, ANDROID_ACH_SURVIVE_111_DAYS},
    {ACH_SURVIVE_40_DAYS, ANDROID_ACH_SURVIVE_40_DAYS},
    {ACH_SURVIVE_20_DAYS, ANDROID_ACH_SURVIVE_20_DAYS},
    {ACH_SURVIVE_10_DAYS, ANDROID_ACH_SURVIVE_10_DAYS},
    {ACH_SURVIVE_5_DAYS, ANDROID_ACH_SURVIVE_5_DAYS},
    {ACH_KAMIKAZE, ANDROID_ACH_KAMIKAZE},
    {ACH_BE_PREPARED, ANDROID_ACH_BE_PREPARED},
    {ACH_DEFEND, ANDROID_ACH_DEFEND},
    {ACH_DEFEND_THREE, ANDROID_ACH_DEFEND_THREE},
    {ACH_EXPLORE_SHELTER, ANDROID_ACH_EXPLORE_SHELTER},
    {ACH_HELP, ANDROID_ACH_HELP},
    {ACH_NAYSAYER, ANDROID_ACH_NAYSAYER},
    {ACH_PRESENT, ANDROID_ACH_PRESENT},
    {ACH_RESCUE, ANDROID_ACH_RESCUE},
    {ACH_TRADER, ANDROID_ACH_TRADER},
    {ACH_YESMAN, ANDROID_ACH_YESMAN},
    {ACH_CHALLENGER, ANDROID_ACH_CHALLENGER},
    {ACH_MADHATTER, ANDROID_ACH_MADHATTER},
    {ACH_HOLIDAYS, ANDROID_ACH_HOLIDAYS},
    {ACH_BUG_KILLER, ANDROID_ACH_BUG_KILLER},
    {ACH_BLUE_HARVEST, ANDROID_ACH_BLUE_HARVEST},
    {ACH_ROBBERY, ANDROID_ACH_ROBBERY},
    {ACH_TOILET_BUSTER, ANDROID_ACH_TOILET_BUSTER},
    {ACH_FIRE_POLICE, ANDROID_ACH_FIRE_POLICE},
    {ACH_LUMBERSEXUAL, ANDROID_ACH_LUMBERSEXUAL},
    {ACH_DOGE, ANDROID_ACH_DOGE},
    {ACH_CATLADY, ANDROID_ACH_CATLADY},
    {ACH_CATDOM, ANDROID_ACH_CATDOM},
    {ACH_DOCEND, ANDROID_ACH_DOCEND},
    {ACH_MIB, ANDROID_ACH_MIB},
    {ACH_CATVSDOG, ANDROID_ACH_CATVSDOG},
    {ACH_CAT, ANDROID_ACH_CAT},
    {ACH_VERADINE, ANDROID_ACH_VERADINE},
    {ACH_ENIGMA, ANDROID_ACH_ENIGMA},
    {ACH_DISCO, ANDROID_CH_DISCO},
    {ACH_DEEDEE, ANDROID_ACH_DEEDEE},
    {ACH_RICK, ANDROID_ACH_RICK},
};

// ReportScore translates through this table, and SocialFacade never turns a board id back into a
// code. A new leaderboard needs a constant above and a row here; without the row its code goes out
// untranslated and the log names it.
inline constexpr ServiceId Android_Score_Mapper[] = {
    {RECORD_LONGEST_SURVIVAL, ANDROID_RECORD_LONGEST_SURVIVAL},
    {RECORD_MOST_ITEMS_COLLECTED, ANDROID_RECORD_MOST_ITEMS_COLLECTED},
};

}  // namespace Tags
