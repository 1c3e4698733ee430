/*
 * Answers the shell's questions about seat characters from fixed tables and small mappings: menu
 * commands, name keys, figures with their habits, and situation numbers. The lookups take
 * different keys that must not be mixed: a character id, an index among the present characters, a
 * row of the art table, or a menu command. The roster functions report no characters, while names
 * and figures stay available by id. A failed lookup gives -1, null or an empty text in some
 * functions, and an assertion with a usable default in others.
 */
#include "shell/character.h"

#include <cstdio>
#include <cstring>

#include "gexlib/platform/StringManager.h"
#include "gexlib/platform/debug.h"

namespace {

// Room menu commands of character indexes 0 to 32: three runs of command ids.
int32_t CommandOfIndex(int32_t index) {
  // Indexes 0 to 12 give commands 100076 to 100088. The three runs together fill 100076 to 100108
  // without overlap, which is what lets a command be turned back into a single index.
  if (index <= 12) return 100076 + index;
  // Indexes 13 to 18 take the last run of numbers, 100103 to 100108, so commands do not rise in
  // step with indexes.
  if (index <= 18) return 100103 + (index - 13);
  // Indexes 19 to 32 give 100089 to 100102. There is no range check here, so callers must keep the
  // index within 0 to 32.
  return 100089 + (index - 19);
}

// Ids 0 to 32 are the computer characters, 33 to 42 the human voices and 43 nobody, in the
// order of the voice names.
const char* const kCharacterNameKeys[NUM_CHARACTER_NAMES] = {
    "SID_SHELL_QUILLO",
    "SID_SHELL_MORVA",
    "SID_SHELL_ZUB",
    "SID_SHELL_TREVANT",
    "SID_SHELL_OLLUND",
    "SID_SHELL_VESPIN",
    "SID_SHELL_GRISSA",
    "SID_SHELL_KESTO",
    "SID_SHELL_FENNA",
    "SID_SHELL_ZORPLE",
    "SID_SHELL_SLOGRIN",
    "SID_SHELL_GRUMMOCK",
    "SID_SHELL_DRAVIK",
    "SID_SHELL_AMBRELLE",
    "SID_SHELL_KARSTA",
    "SID_SHELL_DORRIK",
    "SID_SHELL_SOLLAN",
    "SID_SHELL_ZIRRA",
    "SID_SHELL_MALDO",
    "SID_SHELL_ULLETTE",
    "SID_SHELL_RUFFO",
    "SID_SHELL_CORVELLA",
    "SID_SHELL_LUKO",
    "SID_SHELL_BRINNA",
    "SID_SHELL_TEODRIC",
    "SID_SHELL_ORLENA",
    "SID_SHELL_PEMBERT",
    "SID_SHELL_SKIPPO",
    "SID_SHELL_DELPHA",
    "SID_SHELL_ROZZIE",
    "SID_SHELL_GINGLE",
    "SID_SHELL_GLIMMO",
    "SID_SHELL_WISHKA",
    "SID_SHELL_HUMAN_VOICE_MALE_1",
    "SID_SHELL_HUMAN_VOICE_MALE_2",
    "SID_SHELL_HUMAN_VOICE_MALE_3",
    "SID_SHELL_HUMAN_VOICE_MALE_4",
    "SID_SHELL_HUMAN_VOICE_MALE_5",
    "SID_SHELL_HUMAN_VOICE_FEMALE_1",
    "SID_SHELL_HUMAN_VOICE_FEMALE_2",
    "SID_SHELL_HUMAN_VOICE_FEMALE_3",
    "SID_SHELL_HUMAN_VOICE_FEMALE_4",
    "SID_SHELL_HUMAN_VOICE_FEMALE_5",
    "SID_SHELL_NOBODY",
};

// Each id from 0 to 32 has one row, but the row number is not the id: row 1 holds id 6 and row 13
// holds id 1, so reach a row by searching for its id. Habit entries left out of a row are
// zero-filled by the language, and that zero first number ends the list. The longest list, that of
// id 2, has 18 habits, which leaves room for the end entry within the 20.
const CharacterArt kCharacterArt[NUM_CHARACTER_ART_ROWS] = {
    {0,
     1,
     2200100,
     4,
     {{2200110, 2, "SCRATCH_FACE"}, {2200120, 3, "MAKE_FACE"}, {2200130, 1, "THUMBS_UP"}}},
    {6,
     1,
     2200300,
     4,
     {{2200310, 2, "BROOCH"},
      {2200320, 2, "EAT"},
      {2200330, 2, "GLASSES"},
      {2200340, 2, "KNITTING"},
      {2200350, 2, "SCRATCH"}}},
    {2,
     0,
     2200400,
     4,
     {{2200410, 1, "FLIP_COLLAR"},
      {2200415, 1, "SMOOTH_HAIR"},
      {2200420, 1, "THUMBS_UP"},
      {2200425, 1, "PULL_EAR"},
      {2200430, 2, "EAT_HEAD"},
      {2200435, 3, "PERISCOPE"},
      {2200440, 1, "HEAD_SINKS"},
      {2200445, 1, "HEAD_DROOPS"},
      {2200450, 2, "WAVY_HEAD"},
      {2200455, 1, "BLOW_KISS"},
      {2200460, 1, "KISS"},
      {2200465, 1, "SHRUG_KISS"},
      {2200470, 1, "WAVE"},
      {2200475, 1, "WINK"},
      {2200480, 2, "CRUSH_BRICK"},
      {2200485, 2, "GRAB_FIST"},
      {2200490, 2, "MAKE_FIST"},
      {2200495, 2, "GLOWING_EYES"}}},
    {3,
     1,
     2200500,
     4,
     {{2200510, 3, "EAT"},
      {2200520, 3, "FALL_OVER"},
      {2200530, 3, "CIRCUS_HAT"},
      {2200540, 1, "GENERAL_HAT"},
      {2200550, 3, "SCRATCH_EAR"},
      {2200560, 3, "PICK_TEETH"},
      {2200570, 2, "RUB_TUMMY"},
      {2200580, 3, "YAWN"},
      {2200590, 2, "BOXING_GLOVE"},
      {2200592, 2, "ELECTRIC_SHOCK"},
      {2200594, 2, "PIE_IN_FACE"}}},
    {4,
     1,
     2200600,
     4,
     {{2200610, 1, "RUB_BEARD"},
      {2200620, 2, "DRINK"},
      {2200630, 1, "FOLD_ARMS"},
      {2200640, 1, "WIPE_FACE"},
      {2200650, 1, "SCRATCH"},
      {2200660, 2, "SLEEP"},
      {2200670, 2, "BOXING_GLOVE"},
      {2200680, 2, "ELECTRIC_SHOCK"},
      {2200690, 2, "PIE_IN_FACE"}}},
    {7,
     0,
     2200700,
     4,
     {{2200710, 2, "SWAT_BIRD"},
      {2200720, 2, "COTTON_CANDY"},
      {2200730, 2, "DRINK"},
      {2200740, 2, "NIBBLE_TAIL"},
      {2200750, 2, "SCRATCH_SHOULDER"},
      {2200760, 2, "BLOW_SMOKE"},
      {2200770, 2, "BOXING_GLOVE"},
      {2200780, 2, "ELECTRIC_SHOCK"},
      {2200790, 2, "PIE_IN_FACE"}}},
    {5,
     0,
     2200800,
     4,
     {{2200810, 1, "RUB_BEARD"},
      {2200820, 3, "HIDE"},
      {2200830, 3, "PET_BEAVER"},
      {2200840, 3, "BEAVER_BITE"},
      {2200850, 3, "SLEEP"},
      {2200860, 3, "WHISPER"}}},
    {12,
     0,
     2200900,
     4,
     {{2200910, 1, "RUB_CHIN"},
      {2200920, 2, "DRINK"},
      {2200930, 3, "SLIDE_MUG"},
      {2200940, 3, "SCRATCH_HEAD"},
      {2200950, 3, "ORDER_DRINK"}}},
    {8,
     0,
     2201000,
     4,
     {{2201010, 3, "BINOCULARS"},
      {2201020, 2, "DRINK"},
      {2201030, 2, "MAKE_FIST"},
      {2201040, 2, "ADJUST_HAT"},
      {2201050, 1, "BORED"},
      {2201060, 1, "LOOK"},
      {2201070, 1, "THUMBS_UP"},
      {2201080, 3, "WRITE"},
      {2201090, 1, "YAWN"}}},
    {9,
     0,
     2201100,
     4,
     {{2201110, 2, "GLOWING_EYES"},
      {2201115, 2, "THINKING1"},
      {2201120, 2, "THINKING2"},
      {2201125, 2, "GLASSES"},
      {2201130, 2, "FLOATING_BALLS"},
      {2201135, 2, "HEAD_BOBBING"},
      {2201140, 2, "HEADPHONES"},
      {2201145, 2, "LOOK_AROUND"},
      {2201150, 2, "HEAD_SWELL"},
      {2201155, 2, "BRONSKO_SIGN"},
      {2201160, 2, "WIG"},
      {2201170, 2, "BOXING_GLOVE"},
      {2201180, 2, "ELECTRIC_SHOCK"},
      {2201190, 2, "PIE_IN_FACE"}}},
    {11,
     0,
     2201200,
     3,
     {{2201210, 3, "EYEPATCH"},
      {2201220, 3, "BOBBING"},
      {2201230, 3, "DRINK"},
      {2201240, 3, "LIGHTENING"},
      {2201250, 3, "SHUFFLE"},
      {2201260, 3, "PREENING"},
      {2201270, 3, "MAP"},
      {2201280, 3, "TELESCOPE"},
      {2201290, 2, "BOXING_GLOVE"},
      {2201292, 2, "ELECTRIC_SHOCK"},
      {2201294, 2, "PIE_IN_FACE"}}},
    {10,
     0,
     2201300,
     3,
     {{2201310, 3, "ADJUST_GLASSES"},
      {2201320, 3, "EXPLOSION"},
      {2201330, 3, "RUB_EYE"},
      {2201340, 3, "MAGNIFY"},
      {2201350, 3, "READ"},
      {2201360, 3, "STUDY"}}},
    {13,
     0,
     2204000,
     4,
     {{2204010, 2, "DANCE_HEADPHONES"},
      {2204020, 2, "EAT_SALAD"},
      {2204030, 2, "RUBBER_BAND"},
      {2204040, 2, "WATER_BOTTLE"},
      {2204050, 2, "SQUEEZE_BALL"},
      {2204060, 2, "TUCK_HAIR"},
      {2204070, 2, "BOXING_GLOVE"},
      {2204080, 2, "ELECTRIC_SHOCK"},
      {2204090, 2, "PIE_IN_FACE"}}},
    {1,
     0,
     2204600,
     4,
     {{2204610, 1, "LIPSTICK"},
      {2204620, 1, "BUBBLE_GUM"},
      {2204630, 2, "PICK_UP"},
      {2204640, 1, "BEADS"},
      {2204650, 2, "HAIR"},
      {2204660, 1, "YAWN"},
      {2204670, 2, "BOXING_GLOVE"},
      {2204680, 2, "ELECTRIC_SHOCK"},
      {2204690, 2, "PIE_IN_FACE"}}},
    {14,
     0,
     2204100,
     4,
     {{2204110, 2, "LINT_ROLLER"},
      {2204120, 2, "RULE_BOOK"},
      {2204130, 2, "HAIR"},
      {2204140, 2, "STRETCH_KNUCKLES"},
      {2204150, 2, "CELERY"},
      {2204160, 2, "LIZARD"},
      {2204170, 2, "BOXING_GLOVE"},
      {2204180, 2, "ELECTRIC_SHOCK"},
      {2204190, 2, "PIE_IN_FACE"}}},
    {15,
     0,
     2204200,
     4,
     {{2204210, 2, "DRINK_COFFEE"},
      {2204220, 2, "BROW_AND_CHIN"},
      {2204230, 2, "LAPTOP"},
      {2204240, 2, "SKETCHPAD"},
      {2204250, 2, "JUGGLE"},
      {2204260, 2, "HAIR"},
      {2204270, 2, "BOXING_GLOVE"},
      {2204280, 2, "ELECTRIC_SHOCK"},
      {2204290, 2, "PIE_IN_FACE"}}},
    {16,
     0,
     2204300,
     4,
     {{2204310, 2, "BOLO_TIE"},
      {2204320, 2, "SLEEP"},
      {2204330, 2, "SCRATCH_BEARD"},
      {2204340, 2, "BBQ_SAUCE"},
      {2204350, 2, "WATER_GUN"},
      {2204360, 2, "WHITTLE_LOG"},
      {2204370, 2, "BOXING_GLOVE"},
      {2204380, 2, "ELECTRIC_SHOCK"},
      {2204390, 2, "PIE_IN_FACE"}}},
    {17,
     0,
     2204400,
     4,
     {{2204410, 2, "EARRING"},
      {2204420, 2, "CLAP"},
      {2204430, 2, "EAT_PIE"},
      {2204440, 2, "PLAY_WITH_RING"},
      {2204450, 2, "REST_CHIN"},
      {2204460, 2, "HAIR"},
      {2204470, 2, "BOXING_GLOVE"},
      {2204480, 2, "ELECTRIC_SHOCK"},
      {2204490, 2, "PIE_IN_FACE"}}},
    {18,
     0,
     2204500,
     4,
     {{2204510, 2, "DALMATION"},
      {2204520, 2, "SHIRT_COLLAR"},
      {2204530, 2, "BABY_PICTURES"},
      {2204540, 2, "SUSPENDERS"},
      {2204550, 2, "RUB_EYES"},
      {2204560, 2, "FIRE"},
      {2204570, 2, "BOXING_GLOVE"},
      {2204580, 2, "ELECTRIC_SHOCK"},
      {2204590, 2, "PIE_IN_FACE"}}},
    {19,
     1,
     2205000,
     4,
     {{2205010, 2, "SHAKE_FIST"},
      {2205020, 2, "RUB_HANDS"},
      {2205030, 2, "LOOK_UP"},
      {2205040, 2, "LOOK_AROUND"},
      {2205080, 1, "BJ_HIT"},
      {2205082, 1, "BJ_STAND"},
      {2205084, 1, "BJ_DOUBLE"},
      {2205086, 1, "BJ_SPLIT"},
      {2205088, 1, "BJ_SURRENDER"},
      {2205090, 1, "BJ_PASS"}}},
    {20,
     1,
     2205100,
     4,
     {{2205110, 2, "RUB_CHIN"},
      {2205120, 2, "YAWN"},
      {2205130, 2, "LOOK_AROUND"},
      {2205180, 1, "BJ_HIT"},
      {2205182, 1, "BJ_STAND"},
      {2205184, 1, "BJ_DOUBLE"},
      {2205186, 1, "BJ_SPLIT"},
      {2205188, 1, "BJ_SURRENDER"},
      {2205190, 1, "BJ_PASS"}}},
    {21,
     1,
     2205200,
     4,
     {{2205210, 2, "EARRING"},
      {2205220, 2, "ROLL_NECK"},
      {2205230, 2, "LOOK_AROUND"},
      {2205280, 1, "BJ_HIT"},
      {2205282, 1, "BJ_STAND"},
      {2205284, 1, "BJ_DOUBLE"},
      {2205286, 1, "BJ_SPLIT"},
      {2205288, 1, "BJ_SURRENDER"},
      {2205290, 1, "BJ_PASS"}}},
    {22,
     1,
     2205300,
     4,
     {{2205310, 2, "SCRATCH_FACE"},
      {2205320, 2, "RUB_TEMPLE"},
      {2205330, 2, "LOOK_AROUND"},
      {2205380, 1, "BJ_HIT"},
      {2205382, 1, "BJ_STAND"},
      {2205384, 1, "BJ_DOUBLE"},
      {2205386, 1, "BJ_SPLIT"},
      {2205388, 1, "BJ_SURRENDER"},
      {2205390, 1, "BJ_PASS"}}},
    {23,
     1,
     2205400,
     4,
     {{2205410, 2, "SHOW_RING"},
      {2205420, 2, "I_LOVE_YOU"},
      {2205430, 2, "LOOK_AROUND"},
      {2205480, 1, "BJ_HIT"},
      {2205482, 1, "BJ_STAND"},
      {2205484, 1, "BJ_DOUBLE"},
      {2205486, 1, "BJ_SPLIT"},
      {2205488, 1, "BJ_SURRENDER"},
      {2205490, 1, "BJ_PASS"}}},
    {24,
     1,
     2205500,
     4,
     {{2205510, 2, "RUB_HANDS"},
      {2205520, 2, "SCRATCH_CHIN"},
      {2205530, 2, "OOOHH"},
      {2205580, 1, "BJ_HIT"},
      {2205582, 1, "BJ_STAND"},
      {2205584, 1, "BJ_DOUBLE"},
      {2205586, 1, "BJ_SPLIT"},
      {2205588, 1, "BJ_SURRENDER"},
      {2205590, 1, "BJ_PASS"}}},
    {25,
     1,
     2205600,
     4,
     {{2205610, 2, "FRAME_SCENE"},
      {2205620, 2, "LOOK_AROUND"},
      {2205680, 1, "BJ_HIT"},
      {2205682, 1, "BJ_STAND"},
      {2205684, 1, "BJ_DOUBLE"},
      {2205686, 1, "BJ_SPLIT"},
      {2205688, 1, "BJ_SURRENDER"},
      {2205690, 1, "BJ_PASS"}}},
    {26,
     1,
     2205700,
     4,
     {{2205710, 2, "THUMBS_UP"},
      {2205720, 2, "TONGUE"},
      {2205730, 2, "SMILE"},
      {2205780, 1, "BJ_HIT"},
      {2205782, 1, "BJ_STAND"},
      {2205784, 1, "BJ_DOUBLE"},
      {2205786, 1, "BJ_SPLIT"},
      {2205788, 1, "BJ_SURRENDER"},
      {2205790, 1, "BJ_PASS"}}},
    {27,
     1,
     2205800,
     4,
     {{2205810, 2, "CUFF_LINKS"},
      {2205820, 2, "SCRATCH_FACE"},
      {2205880, 1, "BJ_HIT"},
      {2205882, 1, "BJ_STAND"},
      {2205884, 1, "BJ_DOUBLE"},
      {2205886, 1, "BJ_SPLIT"},
      {2205888, 1, "BJ_SURRENDER"},
      {2205890, 1, "BJ_PASS"}}},
    {28,
     1,
     2205900,
     4,
     {{2205910, 2, "FAN"},
      {2205920, 2, "LOOK_AROUND"},
      {2205930, 1, "FACE_1"},
      {2205940, 1, "FACE_2"},
      {2205980, 1, "BJ_HIT"},
      {2205982, 1, "BJ_STAND"},
      {2205984, 1, "BJ_DOUBLE"},
      {2205986, 1, "BJ_SPLIT"},
      {2205988, 1, "BJ_SURRENDER"},
      {2205990, 1, "BJ_PASS"}}},
    {29,
     1,
     2203000,
     4,
     {{2203010, 4, "EARS"}, {2203020, 3, "EAT"}, {2203030, 4, "SNORT"}, {2203040, 4, "YES_NO"}}},
    {30,
     0,
     2203100,
     4,
     {{2203110, 4, "PANT"},
      {2203120, 4, "PANT_WAG"},
      {2203130, 2, "WAG"},
      {2203140, 2, "SCRATCH"},
      {2203150, 2, "WIPE"}}},
    {31,
     0,
     2203200,
     4,
     {{2203210, 4, "TURN"},
      {2203220, 4, "WOLF_GUIDE"},
      {2203230, 4, "EAT_APPLE"},
      {2203240, 4, "EAT_PEAR"}}},
    {32, 0, 2203300, 4, {}},
};

// The column of each generic code; columns 8 and 9 have no code.
int32_t SituationColumn(int32_t code) {
  // The result is a column index into the situation table, so the numbers here must match that
  // table's column order. Codes are matched one by one because they follow no formula: 1028 is
  // column 0 while 1012 is column 2.
  switch (code) {
    case 1028:
      return 0;
    case 1026:
      return 1;
    case 1012:
      return 2;
    case 1014:
      return 3;
    case 1096:
      return 4;
    case 1128:
      return 5;
    case 1063:
      return 6;
    case 1046:
      return 7;
    case 1185:
      return 10;
    case 1186:
      return 11;
    default:
      return -1;
  }
}

}  // namespace

// This count bounds both index searches below. While it is 0 their loops do not run, and each
// search goes straight to its not-found result.
int32_t GetNumAICharacters() {
  return 0;
}
int32_t GetNumCharacters() {
  // The total is taken from the computer characters' count, so the two cannot drift apart.
  return GetNumAICharacters();
}
int32_t GetCharacterId(int32_t) {
  // The argument is ignored. -1 lies outside the ids of the name and art tables, so it must not be
  // passed on as a character.
  return -1;
}
bool AllowDuplicateCharacters() {
  return true;
}

// A linear search that returns the first match. With no characters present, each call reports the
// assertion and returns -1, so a caller must test the result before using it as an index.
int32_t GetCharacterIndex(int32_t id) {
  for (int32_t i = 0; i < GetNumCharacters(); ++i)
    if (GetCharacterId(i) == id) return i;
  ReportAssertion("false", __FILE__, __LINE__);
  return -1;
}

// Unlike GetCharacterIndex, a miss gives 0, which is also the index of a first character. The
// result alone therefore cannot tell a miss from a match; only the assertion marks it.
int32_t FindCharacterIndex(int32_t id) {
  for (int32_t i = 0; i < GetNumAICharacters(); ++i)
    if (GetCharacterId(i) == id) return i;
  ReportAssertion("false", __FILE__, __LINE__);
  return 0;
}

int32_t GetCharacterCommand(int32_t index) {
  // The check is needed because the mapping accepts any number: index 33 would give 100089 + 14 =
  // 100103, which is the command of index 13.
  if (index < 0 || index >= NUM_CHARACTER_COMMANDS) return -1;
  return CommandOfIndex(index);
}

// Inverts the mapping by trying all 33 indexes, so the runs are written down in one place only.
// Command 100103 comes back as index 13 and 100089 as index 19.
int32_t GetCharacterForCommand(int32_t command) {
  for (int32_t i = 0; i < NUM_CHARACTER_COMMANDS; ++i)
    if (CommandOfIndex(i) == command) return i;
  return -1;
}

// The range is wider than that of the art table: ids 33 to 43, the human voices and nobody, have a
// name key but no figure. The returned key is a constant that the caller must not free.
const char* GetCharacterNameKey(int32_t id) {
  if (id < 0 || id >= NUM_CHARACTER_NAMES) return nullptr;
  return kCharacterNameKeys[id];
}

// Looks the key up in the string manager. An id outside the table has no key, and the lookup is
// skipped in favour of an empty text, so the manager is not asked for a null key.
const char* GetCharacterName(int32_t id) {
  const char* key = GetCharacterNameKey(id);
  return key ? GetStringManager()->GetString(key) : "";
}

// The buffer must hold at least 52 bytes, since its size is not passed in. A longer name is cut
// and still terminated, and an unknown id leaves an empty text. A null buffer fails the assertion
// and nothing is written.
void CopyCharacterName(int32_t id, char* buffer) {
  if (!VASSERT(buffer)) return;
  // The name goes in as an argument and not as the format, so a percent sign in a translated name
  // is copied as it stands.
  std::snprintf(buffer, 52, "%s", GetCharacterName(id));
}

// The code picks the column and the character index picks the row; for example, code 1185 with
// index 3 reads row 3, column 10.
int32_t GetCharacterSituation(int32_t code, int32_t characterIndex) {
  int32_t column = SituationColumn(code);
  // An unknown code already arrives as column -1, so one test covers it together with both ends of
  // the row range before the table is read.
  if (column < 0 || characterIndex < 0 || characterIndex >= NUM_CHARACTER_SITUATION_ROWS) return -1;
  return kCharacterSituations[characterIndex][column];
}

// Searches by the id stored in each row, since rows are not in id order: id 6 is found in row 1.
// An id without a figure, such as a human voice, reports the assertion and falls back to row 0, so
// the result can index the table in any case.
int32_t FindCharacterArtRow(int32_t id) {
  for (int32_t row = 0; row < NUM_CHARACTER_ART_ROWS; ++row)
    if (kCharacterArt[row].characterId == id) return row;
  ReportAssertion("false", __FILE__, __LINE__);
  return 0;
}

// Takes a row number, not an id; pass an id through FindCharacterArtRow first. A row out of range
// fails the assertion and yields row 0. The reference points into the constant table, so it stays
// valid for the whole run.
const CharacterArt& GetCharacterArt(int32_t row) {
  if (!VASSERT(row >= 0 && row < NUM_CHARACTER_ART_ROWS)) return kCharacterArt[0];
  return kCharacterArt[row];
}

int32_t GetCharacterBodyView(int32_t id, bool alternate) {
  const CharacterArt& art = kCharacterArt[FindCharacterArtRow(id)];
  // Id 6 has two pictures from 2200300: alternate true gives 2200300 and false gives 2200301. Id 2
  // has a single picture and gives 2200400 either way, so the number after it is not requested.
  return art.bodyPicture + (art.twoPictures == 1 && !alternate ? 1 : 0);
}

// Gives 1 when the figure has a second picture and 0 when it has one. An unknown id reports the
// assertion and gives the flag of row 0, which is 1.
int32_t GetCharacterArtFlag(int32_t id) {
  return kCharacterArt[FindCharacterArtRow(id)].twoPictures;
}

// Id 0 counts 3 habits, and id 32, whose list is empty, counts 0. The limit is tested before the
// entry is read, so a row with all 20 entries filled would stop at 20 without reading past the
// array.
int32_t GetNumHabits(const CharacterArt& art) {
  int32_t count = 0;
  while (count < MAX_HABITS && art.habits[count].first != 0) ++count;
  return count;
}

// Names repeat between rows, as BOXING_GLOVE does, with different animation numbers, so the search
// stays within the given row. The match is exact, including case. The result points into the art
// passed in and lives only as long as that does.
const HabitEntry* FindHabit(const CharacterArt& art, const char* name) {
  // A null name counts as not found, because strcmp must not be given a null pointer.
  if (!name) return nullptr;
  for (int32_t i = 0; i < GetNumHabits(art); ++i)
    if (std::strcmp(art.habits[i].name, name) == 0) return &art.habits[i];
  return nullptr;
}
