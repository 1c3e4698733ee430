#include "games/puzzleshell/gametable.h"

#include <cstdio>
#include <new>
#include <string>

#include "games/puzzleshell/standingames.h"
#include "gexlib/platform/debug.h"
#include "shell/gameregistry.h"

namespace {

const char* const kNoArchives[] = {""};
const char* const kCrosswordsArchives[] = {"xwords.prf", "xwordsbonus.prf", ""};
const char* const kHangmanArchives[] = {"wordlists.prf", ""};
const char* const kWordSearchArchives[] = {"WordLists.prf", ""};

}  // namespace

// One row a game; data/help reads the number and help title of each row from this table.
const GameRow kGameRows[PUZZLE_NUM_GAMES] = {
    {.number = 3305000,
     .helpTitle = "Anagrams",
     .registration = "AnagramsRoomInterface",
     .stringTable = 3305000,
     .nameKey = "SID_ANAGRAMS_ANAGRAMS",
     .shortName = "anag",
     .minPlayers = 1,
     .maxPlayers = 1,
     .blockSize = 60,
     .archives = kNoArchives,
     .buttons = {{3600101, 0, 3600101}}},
    {.number = 3302000,
     .helpTitle = "Crosswords",
     .registration = "CrossWordRoomInterface",
     .stringTable = 3302000,
     .nameKey = "SID_CROSSWORDS_CROSSWORDS",
     .shortName = "crsw",
     .minPlayers = 1,
     .maxPlayers = 2,
     .blockSize = 680,
     .archives = kCrosswordsArchives,
     .buttons = {{3600102, 1, 3600102}}},
    {.number = 3604000,
     .helpTitle = "Zozeviv Orudi",
     .registration = "MJSidesRoomInterface",
     .stringTable = 3604000,
     .nameKey = "SID_MJSIDES_MAHJONGSIDES",
     .shortName = "mjs",
     .minPlayers = 1,
     .maxPlayers = 1,
     .blockSize = 32,
     .archives = kNoArchives,
     .buttons = {{3600111, 2, 3600103}}},
    {.number = 3005003,
     .helpTitle = "Rezorav Ezozedu",
     .registration = "MJGravityRoomInterface",
     .stringTable = 3019000,
     .nameKey = "SID_MAHJONG_GRAVITYTILES",
     .shortName = "mjgrav",
     .minPlayers = 1,
     .maxPlayers = 1,
     .blockSize = 64,
     .archives = kNoArchives,
     .buttons = {{3600104, 3, 3600104}}},
    // The maximum of the variation stored after construction (a single player).
    {.number = 3304000,
     .helpTitle = "Hangman",
     .registration = "HangmanRoomInterface",
     .stringTable = 3304000,
     .nameKey = "SID_HANGMAN_HANGMAN",
     .shortName = "hang",
     .minPlayers = 1,
     .maxPlayers = 1,
     .blockSize = 228,
     .archives = kHangmanArchives,
     .buttons = {{3600105, 4, 3600105}}},
    {.number = 3005000,
     .helpTitle = "Redived Izivi",
     .registration = "MJMahjongRoomInterface",
     .stringTable = 3005000,
     .nameKey = "SID_MAHJONG_MAHJONGTILES",
     .shortName = "mahj",
     .minPlayers = 1,
     .maxPlayers = 2,
     .blockSize = 64,
     .archives = kNoArchives,
     .buttons = {{3600106, 5, 3600106}}},
    {.number = 3602000,
     .helpTitle = "Gorlan",
     .registration = "GorlanRoomInterface",
     .argument = 6,
     .stringTable = 3602000,
     .nameKey = "SID_MAZE_GORLAN",
     .shortName = "maze",
     .minPlayers = 1,
     .maxPlayers = 2,
     .blockSize = 80,
     .archives = kNoArchives,
     .buttons = {{3600107, 6, 3600107}}},
    {.number = 3602001,
     .helpTitle = "Vessik",
     .registration = "GorlanRoomInterface",
     .argument = 7,
     .stringTable = 3602000,
     .nameKey = "SID_MAZE_VESSIK",
     .shortName = "vssik",
     .minPlayers = 1,
     .maxPlayers = 2,
     .blockSize = 80,
     .archives = kNoArchives,
     .buttons = {{3600108, 7, 3600108}}},
    {.number = 3005002,
     .helpTitle = "Raziriz Edodiv",
     .registration = "MJMemoryRoomInterface",
     .stringTable = 3020000,
     .nameKey = "SID_MAHJONG_MEMORYTILES",
     .shortName = "mjmem",
     .minPlayers = 1,
     .maxPlayers = 2,
     .blockSize = 40,
     .archives = kNoArchives,
     .buttons = {{3600109, 8, 3600109}}},
    {.number = 3014000,
     .helpTitle = "Flindle",
     .registration = "FlindleRoomInterface",
     .stringTable = 3014000,
     .nameKey = "SID_FLINDO_FLINDLE",
     .shortName = "flndl",
     .minPlayers = 1,
     .maxPlayers = 2,
     .blockSize = 44,
     .archives = kNoArchives,
     .buttons = {{3600110, 9, 3600110}}},
    {.number = 3607000,
     .helpTitle = "Rays",
     .registration = "RaysRoomInterface",
     .stringTable = 3607000,
     .nameKey = "SID_RAYS_RAYS",
     .shortName = "ray",
     .minPlayers = 1,
     .maxPlayers = 2,
     .blockSize = 36,
     .archives = kNoArchives,
     .buttons = {{3600119, 10, 3600111}}},
    {.number = 3605000,
     .helpTitle = "Deruvaz Izad",
     .registration = "MJRowsRoomInterface",
     .stringTable = 3605000,
     .nameKey = "SID_MJROWS_MAHJONGROWS",
     .shortName = "mjr",
     .minPlayers = 1,
     .maxPlayers = 1,
     .blockSize = 32,
     .archives = kNoArchives,
     .buttons = {{3600103, 11, 3600111}}},
    // One button per timed game: SelectGame starts Solitaire Arcade with variation id - 2967.
    {.number = 3606000,
     .helpTitle = "Solitaire Arcade",
     .registration = "SolitaireRoomInterface",
     .stringTable = 3101000,
     .nameKey = "SID_SOLITAIRE_MENU_SOLARCADE",
     .shortName = "sol",
     .minPlayers = 1,
     .maxPlayers = 4,
     .blockSize = 276,
     .archives = kNoArchives,
     .buttons = {{3600112, 3012, 3600112},
                 {3600113, 3013, 3600112},
                 {3600114, 3014, 3600112},
                 {3600115, 3015, 3600112},
                 {3600116, 3016, 3600112}}},
    {.number = 3603000,
     .helpTitle = "Orbelle",
     .registration = "OrbelleRoomInterface",
     .stringTable = 3603000,
     .nameKey = "SID_ORBELLE_ORBELLE",
     .shortName = "orbel",
     .minPlayers = 1,
     .maxPlayers = 1,
     .blockSize = 168,
     .archives = kNoArchives,
     .buttons = {{3600117, 13, 3600117}}},
    {.number = 3601000,
     .helpTitle = "Zanbolt",
     .registration = "ZanboltRoomInterface",
     .stringTable = 3601000,
     .nameKey = "SID_ZANBOLT_ZANBOLT",
     .shortName = "zanbolt",
     .minPlayers = 1,
     .maxPlayers = 1,
     .blockSize = 28,
     .archives = kNoArchives,
     .buttons = {{3600118, 14, 3600118}}},
    {.number = 3307000,
     .helpTitle = "Word Search",
     .registration = "WordSearchRoomInterface",
     .stringTable = 3307000,
     .nameKey = "SID_WORDSEARCHES_WORDSEARCHES",
     .shortName = "wsrch",
     .minPlayers = 1,
     .maxPlayers = 2,
     .blockSize = 60,
     .archives = kWordSearchArchives,
     .buttons = {{3600122, 15, 3600122}}},
};

// Initialised from constants, as kGameRows is, so both are ready before the initialiser of
// gGameTableBuilt runs. Until then every registration is null and IsGameTableEmpty answers true.
GameTableEntry gGameTable[PUZZLE_NUM_GAMES] = {};

namespace {

// Compares the text of the names. One class may serve several rows, as GorlanRoomInterface does
// for Gorlan and Vessik, so the first match settles the question.
bool IsNamedByARow(const std::string& className) {
  for (const GameRow& row : kGameRows) {
    if (className == row.registration) return true;
  }
  return false;
}

}  // namespace

// The registry is needed only while the table is filled and goes away on return; the registrations
// made from it stay in the table. Entries are overwritten without deleting what they held, so a
// rebuild belongs after the old registrations are deleted and EmptyGameTable has run.
bool BuildGameTable() {
  GameRegistry registry;
  RegisterGameFamilies(registry);
  return FillGameTable(registry, gGameTable);
}

// Forgets the pointers without deleting anything; the objects belong to whoever shuts the shell
// down. The index and number of each entry stay as they were.
void EmptyGameTable() {
  for (GameTableEntry& entry : gGameTable) entry.registration = nullptr;
}

// One remaining registration is enough for false, so a partly filled table does not count as
// empty.
bool IsGameTableEmpty() {
  for (const GameTableEntry& entry : gGameTable) {
    if (entry.registration) return false;
  }
  return true;
}

// Checks in two directions. The first loop looks for registered classes without a row, and the
// second gives each row its registration. An unknown class does not stop the filling: the caller
// gets the whole table and false.
bool FillGameTable(const GameRegistry& registry, GameTableEntry* table) {
  bool named = true;
  for (const std::string& className : registry.Names()) {
    if (!IsNamedByARow(className)) {
      std::string text = "a game-table row for " + className;
      // Reports each unknown class separately, so one run shows all of them.
      ReportAssertion(text.c_str(), __FILE__, __LINE__);
      named = false;
    }
  }
  for (int32_t i = 0; i < PUZZLE_NUM_GAMES; ++i) {
    const GameRow& row = kGameRows[i];
    // Looked up by class name for each row, so rows that share a class get separate objects.
    // Gorlan and Vessik call the same factory with arguments 6 and 7, which is how the two
    // registrations are told apart.
    RegistrationFactory make = registry.Find(row.registration);
    RoomInterface* registration =
        make ? make(row.argument) : new (std::nothrow) StandInRoomInterface(row);
    // The row's position becomes the game index, so table and rows must be walked in the same
    // order.
    table[i] = GameTableEntry{i, registration, row.number};
  }
  return named;
}

// The table is complete before anything of the program runs, so that start-up can ask it.
static const bool gGameTableBuilt = BuildGameTable();

// Goes through the whole table rather than stopping at the first gap, so each empty entry gets its
// own assertion.
bool CheckGameTable() {
  // Starts from the start-up result, so a class without a row still fails the check when every
  // entry is filled. A later BuildGameTable does not change this value; the entries themselves are
  // looked at afresh on each call.
  bool complete = gGameTableBuilt;
  for (int32_t i = 0; i < PUZZLE_NUM_GAMES; ++i) {
    if (!gGameTable[i].registration) {
      // The longest text here, with a two-digit index such as 15, is 27 characters, well within
      // the buffer.
      char text[64];
      std::snprintf(text, sizeof text, "gGameTable[%d].registration", i);
      ReportAssertion(text, __FILE__, __LINE__);
      complete = false;
    }
  }
  return complete;
}
