// The words that the code shares with the content and with the player's files. Scenes, event records, text collections,
// saves and preferences all spell them out, case and all, so a changed value breaks the match.
#pragma once

namespace Tags {

// Scene tags and object names.
inline constexpr char GAME_CONTROLLER[] = "GameController";
inline constexpr char COLLECTABLE[] = "Collectable";
inline constexpr char SECONDARY_CAM1[] = "SecondaryCamera1";
inline constexpr char SECONDARY_CAM2[] = "SecondaryCamera2";
inline constexpr char CURSOR_OBJ_NAME[] = "Cursor";

/// Seconds that the run lasts.
inline constexpr int GLOBAL_GAME_TIME = 60;

// Animation states of the running parent.
inline constexpr char GRABBING[] = "grabbing";
inline constexpr char RUNNING[] = "running";
inline constexpr char DROPPING[] = "dropping";
inline constexpr char JUMPING[] = "jumping";
inline constexpr char DUCKING[] = "ducking";

// Achievements; also their keys in the preferences.
inline constexpr char ACH_SURVIVE_5_DAYS[] = "ACH_SURVIVE_5_DAYS";
inline constexpr char ACH_SURVIVE_10_DAYS[] = "ACH_SURVIVE_10_DAYS";
inline constexpr char ACH_SURVIVE_20_DAYS[] = "ACH_SURVIVE_20_DAYS";
inline constexpr char ACH_SURVIVE_40_DAYS[] = "ACH_SURVIVE_40_DAYS";
inline constexpr char ACH_SURVIVE_111_DAYS[] = "ACH_SURVIVE_111_DAYS";
// The values repeat the identifiers, ACH_ included. The prefix also keeps these keys apart from
// the records further down, which lie in the preferences too and have no such prefix: ACH_10_SOUP
// and SoupCount cannot collide.
inline constexpr char ACH_10_SOUP[] = "ACH_10_SOUP";
inline constexpr char ACH_10_WATER[] = "ACH_10_WATER";
inline constexpr char ACH_ALL_BROKEN[] = "ACH_ALL_BROKEN";
inline constexpr char ACH_BROKEN[] = "ACH_BROKEN";
inline constexpr char ACH_ALL_CRAZY[] = "ACH_ALL_CRAZY";
inline constexpr char ACH_ALL_ITEMS[] = "ACH_ALL_ITEMS";
inline constexpr char ACH_ATOMIC_DRILL[] = "ACH_ATOMIC_DRILL";
inline constexpr char ACH_BAD_ENDING[] = "ACH_BAD_ENDING";
inline constexpr char ACH_GOOD_ENDING[] = "ACH_GOOD_ENDING";
inline constexpr char ACH_BUG_KILLER[] = "ACH_BUG_KILLER";
inline constexpr char ACH_DEAD[] = "ACH_DEAD";
inline constexpr char ACH_DOGE[] = "ACH_DOGE";
inline constexpr char ACH_FAMILY_GUY[] = "ACH_FAMILY_GUY";
inline constexpr char ACH_KAMIKAZE[] = "ACH_KAMIKAZE";
inline constexpr char ACH_LUMBERSEXUAL[] = "ACH_LUMBERSEXUAL";
inline constexpr char ACH_MADE_IT[] = "ACH_MADE_IT";
inline constexpr char ACH_MUTANT[] = "ACH_MUTANT";
inline constexpr char ACH_NOT_MADE_IT[] = "ACH_NOT_MADE_IT";
inline constexpr char ACH_PAN_KROWA[] = "ACH_PAN_KROWA";
inline constexpr char ACH_FIRE_POLICE[] = "ACH_FIRE_POLICE";
inline constexpr char ACH_TOILET_BUSTER[] = "ACH_TOILET_BUSTER";
// These three are achievements with keys of their own. The difficulties themselves are the
// lower-case words easy, normal and hard, and the records have a third spelling, such as
// EasyModesDone. Changing one family leaves the other two as they are.
inline constexpr char ACH_EASY[] = "ACH_EASY";
inline constexpr char ACH_NORMAL[] = "ACH_NORMAL";
inline constexpr char ACH_HARD[] = "ACH_HARD";
inline constexpr char ACH_YESMAN[] = "ACH_YESMAN";
inline constexpr char ACH_TRADER[] = "ACH_TRADER";
inline constexpr char ACH_ROBBERY[] = "ACH_ROBBERY";
inline constexpr char ACH_RESCUE[] = "ACH_RESCUE";
inline constexpr char ACH_PRESENT[] = "ACH_PRESENT";
inline constexpr char ACH_NAYSAYER[] = "ACH_NAYSAYER";
inline constexpr char ACH_HELP[] = "ACH_HELP";
inline constexpr char ACH_EXPLORE_SHELTER[] = "ACH_EXPLORE_SHELTER";
// ACH_DEFEND below is the beginning of this text, and the record DefendThree is a third, separate
// key. A match by prefix would take this achievement for ACH_DEFEND, so compare whole strings.
inline constexpr char ACH_DEFEND_THREE[] = "ACH_DEFEND_THREE";
inline constexpr char ACH_DEFEND[] = "ACH_DEFEND";
inline constexpr char ACH_BE_PREPARED[] = "ACH_BE_PREPARED";
inline constexpr char ACH_BLUE_HARVEST[] = "ACH_BLUE_HARVEST";
inline constexpr char ACH_PRO_GAMER[] = "ACH_PRO_GAMER";
inline constexpr char ACH_MADHATTER[] = "ACH_MADHATTER";
inline constexpr char ACH_HOLIDAYS[] = "ACH_HOLIDAYS";
inline constexpr char ACH_CHALLENGER[] = "ACH_CHALLENGER";
inline constexpr char ACH_CATLADY[] = "ACH_CATLADY";
inline constexpr char ACH_CATDOM[] = "ACH_CATDOM";
inline constexpr char ACH_DOCEND[] = "ACH_DOCEND";
inline constexpr char ACH_MIB[] = "ACH_MIB";
inline constexpr char ACH_CATVSDOG[] = "ACH_CATVSDOG";
// Also the beginning of ACH_CATLADY, ACH_CATDOM and ACH_CATVSDOG: a search for keys that start
// with this text would find four entries instead of one.
inline constexpr char ACH_CAT[] = "ACH_CAT";
inline constexpr char ACH_VERADINE[] = "ACH_VERADINE";
inline constexpr char ACH_ENIGMA[] = "ACH_ENIGMA";
inline constexpr char ACH_DISCO[] = "ACH_DISCO";
inline constexpr char ACH_DEEDEE[] = "ACH_DEEDEE";
inline constexpr char ACH_RICK[] = "ACH_RICK";

// Difficulties.
inline constexpr char DIFFICULTY_EASY_STR[] = "easy";
inline constexpr char DIFFICULTY_NORMAL_STR[] = "normal";
inline constexpr char DIFFICULTY_HARD_STR[] = "hard";

// Keys of the records in the preferences.
inline constexpr char RECORD_LONGEST_SURVIVAL[] = "LongestSurvival";
inline constexpr char RECORD_SURVIVED_SCAVENGE[] = "SurvivedScavenge";
inline constexpr char RECORD_PERISHED_SCAVENGE[] = "PerishedScavenge";
inline constexpr char RECORD_SURVIVED_SURVIVAL[] = "SurvivedSurvival";
inline constexpr char RECORD_PERISHED_SURVIVAL[] = "PerishedSurvival";
// Three item records are easily mixed up: MostItemsCollected, which is also in the leaderboard
// list, TotalItemsCollected, and the plain ItemsCollected further down. The last text is the tail
// of the other two, yet each is a key of its own.
inline constexpr char RECORD_MOST_ITEMS_COLLECTED[] = "MostItemsCollected";
inline constexpr char RECORD_TOTAL_ITEMS_COLLECTED[] = "TotalItemsCollected";
inline constexpr char RECORD_EXPEDITIONS_UNDERTAKEN[] = "ExpeditionsUndertaken";
inline constexpr char RECORD_TOTAL_SURVIVAL[] = "TotalSurvival";
inline constexpr char RECORD_EXPEDITIONS_PERISHED[] = "ExpeditionsPerished";
inline constexpr char RECORD_HUNGER_PERISHED[] = "HungerPerished";
inline constexpr char RECORD_THIRST_PERISHED[] = "ThirstPerished";
inline constexpr char RECORD_SICKNESS_PERISHED[] = "SicknessPerished";
inline constexpr char RECORD_INJURY_PERISHED[] = "InjuryPerished";
// The text says Insanity where the identifier says INSANE. A key spelled by hand as InsanePerished
// would be a different entry in the preferences.
inline constexpr char RECORD_INSANE_PERISHED[] = "InsanityPerished";
inline constexpr char RECORD_NUKE_PERISHED[] = "NukePerished";
inline constexpr char RECORD_SURVIVAL_COUNT[] = "SurvivalCount";
inline constexpr char RECORD_SCAVENGE_COUNT[] = "ScavengeCount";
// Not the same key as SoupConsumed near the end of this group. SoupCount is in Records_List and so
// travels to the cloud, SoupConsumed is not; the two water keys are split in the same way.
inline constexpr char RECORD_SOUP_COUNT[] = "SoupCount";
inline constexpr char RECORD_WATER_COUNT[] = "WaterCount";
inline constexpr char RECORD_ZORUDIDI[] = "Zorudidi";
inline constexpr char RECORD_DONE_DIFF_EASY[] = "EasyModesDone";
inline constexpr char RECORD_DONE_DIFF_NORMAL[] = "NormalModesDone";
inline constexpr char RECORD_DONE_DIFF_HARD[] = "HardModesDone";
inline constexpr char RECORD_COLLISIONS[] = "Collisions";
inline constexpr char RECORD_ITEMS_COLLECTED[] = "ItemsCollected";
// Expedition and rescue keys put the family member first. There are four for expeditions but three
// for rescues, with none for dad, so a loop over the whole family cannot expect a rescue key for
// each member.
inline constexpr char RECORD_DAD_EXPEDITION[] = "DadExpeditions";
inline constexpr char RECORD_MOM_EXPEDITION[] = "MomExpeditions";
inline constexpr char RECORD_SON_EXPEDITION[] = "SonExpeditions";
inline constexpr char RECORD_DAUGHTER_EXPEDITION[] = "DaughterExpeditions";
inline constexpr char RECORD_MOM_RESCUED[] = "MomRescued";
inline constexpr char RECORD_SON_RESCUED[] = "SonRescued";
inline constexpr char RECORD_DAUGHTER_RESCUED[] = "DaughterRescued";
inline constexpr char RECORD_SACRIFICE[] = "Sacrifice";
inline constexpr char RECORD_TRADES[] = "TradeCount";
inline constexpr char RECORD_DEFEND_THREE[] = "DefendThree";
// This key and the seven after it, down to TimesDefendedBunker, are not in Records_List. A new
// record travels to the cloud only if it is added to that list as well as to this group.
inline constexpr char RECORD_DAD_HAT[] = "DadHat";
inline constexpr char RECORD_SON_HAT[] = "SonHat";
inline constexpr char RECORD_MOM_HAT[] = "MomHat";
inline constexpr char RECORD_DAUGHTER_HAT[] = "DaughterHat";
inline constexpr char RECORD_DOG_HAT[] = "DogHat";
inline constexpr char RECORD_SOUP_CONSUMED[] = "SoupConsumed";
inline constexpr char RECORD_WATER_CONSUMED[] = "WaterConsumed";
inline constexpr char CONCLUSION_TIMES_DEFENDED_BUNKER[] = "TimesDefendedBunker";

/// The records that travel to the cloud, in the order in which they are written.
inline constexpr const char* Records_List[] = {
    RECORD_LONGEST_SURVIVAL,
    RECORD_SURVIVED_SCAVENGE,
    RECORD_PERISHED_SCAVENGE,
    RECORD_SURVIVED_SURVIVAL,
    RECORD_PERISHED_SURVIVAL,
    RECORD_MOST_ITEMS_COLLECTED,
    RECORD_TOTAL_ITEMS_COLLECTED,
    RECORD_EXPEDITIONS_UNDERTAKEN,
    RECORD_TOTAL_SURVIVAL,
    RECORD_EXPEDITIONS_PERISHED,
    RECORD_HUNGER_PERISHED,
    RECORD_THIRST_PERISHED,
    RECORD_SICKNESS_PERISHED,
    RECORD_INJURY_PERISHED,
    RECORD_INSANE_PERISHED,
    RECORD_NUKE_PERISHED,
    RECORD_SURVIVAL_COUNT,
    RECORD_SCAVENGE_COUNT,
    RECORD_SOUP_COUNT,
    RECORD_WATER_COUNT,
    RECORD_ZORUDIDI,
    RECORD_DONE_DIFF_EASY,
    RECORD_DONE_DIFF_NORMAL,
    RECORD_DONE_DIFF_HARD,
    RECORD_COLLISIONS,
    RECORD_ITEMS_COLLECTED,
    RECORD_DAD_EXPEDITION,
    RECORD_MOM_EXPEDITION,
    RECORD_SON_EXPEDITION,
    RECORD_DAUGHTER_EXPEDITION,
    RECORD_MOM_RESCUED,
    RECORD_SON_RESCUED,
    RECORD_DAUGHTER_RESCUED,
    RECORD_SACRIFICE,
    RECORD_TRADES,
    RECORD_DEFEND_THREE,
};

// Both entries are also in Records_List, at index 0 and index 5. That list is written in order, so
// an entry put into its middle moves each one after it, while an entry at the end moves none. The
// elements of both lists are plain pointers: == between two of them compares addresses, so wrap
// one in std::string_view to compare the text.
inline constexpr const char* Leaderbords_List[] = {RECORD_LONGEST_SURVIVAL, RECORD_MOST_ITEMS_COLLECTED};

// Items and family members.
inline constexpr char ITEM_DAD[] = "dad";
// Lower case, whereas the records spell the member with a capital, as in MomHat, and so do the
// events, as in CrazySabotageMom. Joining this word to the rest of such a name gives a text that
// matches neither.
inline constexpr char ITEM_MOM[] = "mom";
inline constexpr char ITEM_SON[] = "son";
inline constexpr char ITEM_DAUGHTER[] = "daughter";
inline constexpr char ITEM_GASMASK[] = "gasmask";
// The text is firstaid; a literal medkit would match nothing that was written with this constant.
inline constexpr char ITEM_MEDKIT[] = "firstaid";
inline constexpr char ITEM_FOOD[] = "food";
inline constexpr char ITEM_WATER[] = "water";
inline constexpr char ITEM_CARDS[] = "cards";
inline constexpr char ITEM_CHECKERS[] = "checkers";
inline constexpr char ITEM_SUITCASE[] = "suitcase";
inline constexpr char ITEM_PADLOCK[] = "padlock";
inline constexpr char ITEM_TORCH[] = "torch";
inline constexpr char ITEM_MAP[] = "map";
inline constexpr char CHAR_DOG[] = "dog";
inline constexpr char CHAR_DOC[] = "doc";
inline constexpr char CHAR_CAT[] = "cat";

// Sprites.
inline constexpr char FOOD_ICON[] = "icon_soup";
// Named after a bottle and not after the item word water, just as the food icon is icon_soup.
// Putting icon_ in front of an item word therefore gives neither name.
inline constexpr char WATER_ICON[] = "icon_bottle";
inline constexpr char EXPEDITION_CHAR_DAD_ICON[] = "journal_dad_head";
// Mom, son and daughter follow one pattern: char_, the member's word, _head. Dad's sprite is
// journal_dad_head, so a name assembled from ITEM_DAD by that pattern, char_dad_head, is not the
// one above.
inline constexpr char EXPEDITION_CHAR_MOM_ICON[] = "char_mom_head";
inline constexpr char EXPEDITION_CHAR_SON_ICON[] = "char_son_head";
inline constexpr char EXPEDITION_CHAR_DAUGHTER_ICON[] = "char_daughter_head";
inline constexpr char ICON_INVENTORY_ITEM[] = "icon_hand";

// Events with a fixed role.
inline constexpr char FALLOUT_END_EVENT_STR[] = "FalloutEnd";
inline constexpr char RESCUE_RADIO_EVENT_STR[] = "RescueRadio";
// Identifiers and texts part ways in this group: this one holds RebuildCall, RESCUE_END_STR holds
// RescueTime, EVENT_HIDDEN_DOOR holds SecretRoom and EVENT_SAFE holds BehindMap. To find an
// event's record, search for the text.
inline constexpr char TELEPHONE_EVENT_STR[] = "RebuildCall";
inline constexpr char INVASION_ASSAULT_EVENT_STR[] = "InvasionAssault";
inline constexpr char CRAZY_SABOTAGE_DAD_EVENT_STR[] = "CrazySabotageDad";
inline constexpr char CRAZY_SABOTAGE_MOM_EVENT_STR[] = "CrazySabotageMom";
inline constexpr char CRAZY_SABOTAGE_SON_EVENT_STR[] = "CrazySabotageSon";
inline constexpr char CRAZY_SABOTAGE_DAUGHTER_EVENT_STR[] = "CrazySabotageDaughter";
inline constexpr char REBUILD_END_STR[] = "RebuildEnd";
inline constexpr char RESCUE_END_STR[] = "RescueTime";
inline constexpr char EVENT_MANHOLE[] = "Manhole";
inline constexpr char EVENT_HIDDEN_DOOR[] = "SecretRoom";
inline constexpr char EVENT_SAFE[] = "BehindMap";
inline constexpr char STARTUP_EVENT_STR[] = "Startup";
inline constexpr char ONDAYSTART_EVENT_STR[] = "OnDayStart";
inline constexpr char ONDAYEND_EVENT_STR[] = "OnDayEnd";

// Text keys and patterns.
inline constexpr char SRV_TEXT_FORMAT_STR[] = "srv_";
// Equal to SRV_TEXT_FORMAT_STR followed by day, but spelled out whole. Changing that prefix would
// leave srv_day, srv_end and the other full keys here as they are.
inline constexpr char DAY_VAL_STR[] = "srv_day";
inline constexpr char END_VAL_STR[] = "srv_end";
inline constexpr char STORY_SEP_STR[] = "srv_story_sep";
// A pattern and not a text key: {0} is the place of the first argument, so 2 becomes +2. The plus
// sign is fixed, so a negative amount would read +-1.
inline constexpr char EXTRA_RATION_STR[] = "+{0}";
inline constexpr char PREPARE_TIME_STR[] = "menu_game_diff_exploretime";
inline constexpr char SCAVENGE_TIME_STR[] = "menu_game_diff_scavengetime";
inline constexpr char FOOD_COUNT_STR[] = "menu_game_diff_food";
inline constexpr char WATER_COUNT_STR[] = "menu_game_diff_water";
inline constexpr char ITEM_COUNT_STR[] = "menu_game_diff_items";
inline constexpr char FAMILY_COUNT_STR[] = "menu_game_diff_family";
// A text key like the lines above it, with no {0} of its own, so the pattern has to come from the
// text found under it. FORMAT_MIN_MAX below is itself a pattern and can be filled directly: 3 and
// 5 give 3 - 5.
inline constexpr char SECONDS_FORMAT[] = "menu_game_diff_seconds";
inline constexpr char FORMAT_MIN_MAX[] = "{0} - {1}";
inline constexpr char THE_END_STR[] = "srv_short_the_end";
inline constexpr char EXPEDITION_EQUIPMENT_STR[] = "srv_expedition_equipment";
inline constexpr char CHALLENGE_REWARD_STR[] = "cha_reward";
inline constexpr char CHALLENGE_REWARD_FOR_STR[] = "cha_reward_for";

// Files. The names of the two cloud files are also the keys of their markers in the preferences.
inline constexpr char FILE_PREFIX[] = "file://";
inline constexpr char PATH_SEP[] = "/";
inline constexpr char LAST_SURVIVAL_DAY_END_FILE[] = "LastSurvivalDayEnd.png";
inline constexpr char LAST_SURVIVAL_DAY_START_FILE[] = "LastSurvivalDayStart.png";
inline constexpr char PIC_FORMAT[] = ".png";
// Begins with its own separator, so it goes straight after a directory; adding PATH_SEP as well
// would give two in a row. The other file names here have none and need PATH_SEP in between.
inline constexpr char SAVEFILE[] = "/LastGame.sav";
inline constexpr char STATISTICSFILE[] = "BKHLD_STAT_FILE.data";
inline constexpr char GAMESAVEFILE[] = "BKHLD_GAME_SAVE_FILE.data";

// Pieces of the journal's markup.
inline constexpr char BREAKLINE_STR[] = "<br>";
inline constexpr char BOLD_START_STR[] = "<b>";
inline constexpr char BOLD_END_STR[] = "</b>";
inline constexpr char NEWLINE_STR[] = "\n";
inline constexpr char PAGE_BREAK_STR[] = "<pbr>";
inline constexpr char PAIR_VALUE_SEP[] = "-";
inline constexpr char SPACE_STR[] = " ";
// Closes the paragraph that EXPEDITION_CHAR_HEAD below opens. That pattern has a <p> but no </p>,
// so a text that begins with it needs this one at its end.
inline constexpr char END_PARAGRAPH[] = "</p>";
inline constexpr char SUPPLY_INFO_LINE_SEP[] = "  ";
inline constexpr char EXPEDITION_CHAR_HEAD[] = R"(<p align="center"><img color="white" src="{0}" height="40">)";
inline constexpr char SUPPLY_INFO_FORMAT[] =
    R"({0}<img color="white" src="{1}" height="40"> <img color="white" src="{2}" height="40">)";
// The sprite is {0} here. In SUPPLY_INFO_FORMAT {0} is put in front of the images and the sprites
// are {1} and {2}, so the same list of arguments does not suit both patterns. The raw string
// literals let the quotation marks stand without backslashes.
inline constexpr char SUPPLY_INFO_FORMAT_SIMPLE[] = R"(<img color="white" src="{0}" height="40">)";
// Complete as it stands, with a fixed sprite name and nothing to fill in. The height of 40 is
// repeated in each image of this group, so a change of size has to be made in every one of these
// strings.
inline constexpr char SUPPLY_INFO_ADD[] = R"(<img color="white" src="plus" height="40">)";
inline constexpr char SUPPLY_INFO_REMOVE[] = R"(<img color="white" src="minus" height="40">)";

// Languages.
inline constexpr char JAPANESE_CODE[] = "JA";
// Codes are two capital letters; ru or ru-RU would not equal this text. WORD_DELIMITER below is a
// single char and not a string because WordWrapper takes its delimiter in that form.
inline constexpr char RUSSIAN_CODE[] = "RU";
inline constexpr char CHINESE_CODE[] = "ZH";
inline constexpr char KOREAN_CODE[] = "KO";
/// Marks where a line may break in a language without spaces.
inline constexpr char WORD_DELIMITER = '`';

// Words by which entries of text collections are chosen.
inline constexpr char PARAM_STILLCRAZY[] = "stillcrazy";
// Compare these words whole. The word sick is contained in stillsick, verysick, notsick and
// expsick, and hungry in nothungry, so a search inside a word would also accept the opposite
// condition.
inline constexpr char PARAM_STILLSICK[] = "stillsick";
inline constexpr char PARAM_STILLHURT[] = "stillhurt";
inline constexpr char PARAM_NOCHANGE[] = "nochange";
inline constexpr char PARAM_HUNGRY[] = "hungry";
inline constexpr char PARAM_THIRSTY[] = "thirsty";
inline constexpr char PARAM_DEHYDRATION[] = "dehydration";
inline constexpr char PARAM_STARVATION[] = "starvation";
// PARAM_END_DEATH further down has the same text, so a text collection cannot tell the two apart.
// Changing one of them alone would split a word that they now share.
inline constexpr char PARAM_DEAD[] = "dead";
inline constexpr char PARAM_ALIVE[] = "alive";
inline constexpr char PARAM_ABSENCE[] = "absence";
inline constexpr char PARAM_FULL[] = "full";
inline constexpr char PARAM_EXPEDITION[] = "expedition";
inline constexpr char PARAM_EXPEDITION_RETURN[] = "return";
inline constexpr char PARAM_COUNTDOWN[] = "countdown";
inline constexpr char PARAM_GOAL_ACHIEVED[] = "goal";
inline constexpr char PARAM_GOAL_FAILED[] = "nogoal";
inline constexpr char PARAM_GOAL_ACHIEVED_ARMY[] = "army";
inline constexpr char PARAM_GOAL_ACHIEVED_REBUILD[] = "rebuild";
inline constexpr char PARAM_NOWATER[] = "nowater";
inline constexpr char PARAM_NOFOOD[] = "nofood";
// Items have words for low, some and many but none for an empty stock, while water and food each
// have a word for none, low and much.
inline constexpr char PARAM_LOWITEMS[] = "lowitems";
inline constexpr char PARAM_SOMEITEMS[] = "someitems";
inline constexpr char PARAM_MANYITEMS[] = "manyitems";
inline constexpr char PARAM_LOWWATER[] = "lowwater";
inline constexpr char PARAM_MUCHWATER[] = "muchwater";
inline constexpr char PARAM_LOWFOOD[] = "lowfood";
inline constexpr char PARAM_MUCHFOOD[] = "muchfood";
inline constexpr char PARAM_FATIGUED[] = "fatigued";
inline constexpr char PARAM_HURT[] = "hurt";
inline constexpr char PARAM_VERY_HURT[] = "veryhurt";
inline constexpr char PARAM_CRAZY[] = "crazy";
inline constexpr char PARAM_VERY_CRAZY[] = "verycrazy";
inline constexpr char PARAM_SICK[] = "sick";
inline constexpr char PARAM_VERY_SICK[] = "verysick";
inline constexpr char PARAM_TIRED[] = "tired";
inline constexpr char PARAM_NOTSICK[] = "notsick";
inline constexpr char PARAM_NOTCRAZY[] = "notcrazy";
inline constexpr char PARAM_NOTTIRED[] = "nottired";
inline constexpr char PARAM_NOTHURT[] = "nothurt";
inline constexpr char PARAM_NOTFATIGUED[] = "notfatigued";
inline constexpr char PARAM_NOTHUNGRY[] = "nothungry";
inline constexpr char PARAM_NOTTHIRSTY[] = "notthirsty";
inline constexpr char PARAM_END_LATE[] = "late";
inline constexpr char PARAM_END_DEATH[] = "dead";
inline constexpr char PARAM_TUTORIAL[] = "tutorial";
inline constexpr char PARAM_SCAVENGE[] = "scavenge";
inline constexpr char PARAM_DAYS_SURVIVED[] = "dayssurvived";
inline constexpr char PARAM_BROKEN[] = "broken";
inline constexpr char PARAM_KILLED[] = "killed";
inline constexpr char PARAM_PEOPLE[] = "people";
inline constexpr char PARAM_CREATURES[] = "creatures";
inline constexpr char PARAM_CAPTURED[] = "captured";
inline constexpr char PARAM_END[] = "end";
// Same text as PARAM_SCAVENGE above, just as PARAM_FULL_GAME equals PARAM_FULL. A map keyed by the
// text cannot hold both constants of such a pair as separate entries.
inline constexpr char PARAM_SCAVENGE_GAME[] = "scavenge";
inline constexpr char PARAM_SURVIVAL_GAME[] = "survival";
inline constexpr char PARAM_FULL_GAME[] = "full";
// The four letters of the word, neither a null pointer nor an empty string. It also differs from
// ID_NONE, whose text is none.
inline constexpr char PARAM_NULL[] = "null";
inline constexpr char PARAM_SATUS[] = "status";
inline constexpr char PARAM_YES[] = "yes";
inline constexpr char PARAM_NO[] = "no";
inline constexpr char PARAM_MAYBE[] = "maybe";
inline constexpr char PARAM_FALLOUT[] = "fallout";
inline constexpr char PARAM_NODANGER[] = "nodanger";
inline constexpr char PARAM_RAIDERS[] = "raiders";
inline constexpr char PARAM_SHELTERSTOCK[] = "shelterstock";
inline constexpr char PARAM_SUITCASESTOCK[] = "suitcasestock";
inline constexpr char PARAM_EXPSICKNESS[] = "expsick";
inline constexpr char PARAM_INVDMG[] = "dmg";
// The same text as PARAM_RAIDERS, so entries chosen by one are chosen by the other too.
inline constexpr char PARAM_RAIDERSFOLLOW[] = "raiders";
inline constexpr char PARAM_TROUBLE[] = "trouble";
inline constexpr char PARAM_WIN[] = "win";
inline constexpr char PARAM_FAIL[] = "fail";
inline constexpr char PARAM_CHALLENGE_GAME[] = "challenge";

// Sounds.
inline constexpr char SURVIVAL_FALLOUT_SOUND_GROUP[] = "Survival_Fallout";
inline constexpr char SURVIVAL_ENDDAY_SOUND_GROUP[] = "Survival_EndDay";
inline constexpr char SURVIVAL_SICK_SOUND_GROUP[] = "Survival_Sick";
// Has no Survival_ in front, unlike the three groups above, although its identifier begins that
// way.
inline constexpr char SURVIVAL_DIARY_CONFIRM[] = "DiaryConfirm";

// Event flags.
inline constexpr char FLAG_ABSENCE[] = "Absence";
// Flags are capitalised. The flag Absence above and the word absence of PARAM_ABSENCE are
// therefore different strings when case counts, and one cannot stand in for the other.
inline constexpr char FLAG_BARTER_OFFERED[] = "BarterOffered";
inline constexpr char FLAG_BARTER_REQUIRED[] = "BarterRequired";

// What events may say in place of a family member's name.
inline constexpr char ID_CURRENT_EXPEDITION_CHAR[] = "CURRENT_EXPEDITION_CHAR";
inline constexpr char ID_ANY_CHAR_IN_SHELTER[] = "ANY_CHAR_IN_SHELTER";
inline constexpr char ID_ALL_CHARS_IN_SHELTER[] = "ALL_CHARS_IN_SHELTER";
inline constexpr char ID_NONE[] = "none";

}  // namespace Tags
