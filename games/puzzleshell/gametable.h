// The product's game table: the sixteen games, each with everything the shell and the stored
// files know of it, in one row.
#pragma once

#include <cstdint>

class GameRegistry;
class RoomInterface;

constexpr int32_t PUZZLE_NUM_GAMES = 16;
// Each game has at most this many main-screen buttons (Solitaire Arcade has one per timed game).
constexpr int32_t PUZZLE_MAX_GAME_BUTTONS = 5;

// A button of the main screen: its picture, the id that SelectGame receives, its roll-over sound.
struct MainScreenButton {
  int32_t view;
  int32_t id;
  int32_t rolloverSound;
};

// What the product fixes of a game, whoever builds it.
//
// The order of the rows is a contract: a row's place is the game's room number, and every player
// file holds one block per game in this order, each of its row's blockSize bytes (see
// shell/playerfile.h); the saved games of a game are named after its shortName. So a row is never
// moved, removed or resized. A game that is not built yet is played by a stand-in that answers
// with its row's values; once its family registers the class the row names, that registration
// takes the row, and a test checks that it answers the same values.
struct GameRow {
  int32_t number;            // the game's seven-digit number: help topic, Games-menu command
  const char* helpTitle;     // the title of its help topic (data/help builds the contents from it)
  const char* registration;  // the registration class its family adds to the registry
  int32_t argument = 0;      // handed to the registration's constructor
  int32_t stringTable;       // its 'TXT ' string table
  const char* nameKey;       // the string id of its name
  const char* shortName;     // the prefix of its saved-game files
  int32_t minPlayers;
  int32_t maxPlayers;
  int32_t blockSize;  // its block in every player file, in bytes
  const char* const* archives;
  // Its main-screen buttons in screen order; a button with view 0 ends the list.
  MainScreenButton buttons[PUZZLE_MAX_GAME_BUTTONS];
};

// The rows, in game-table order.
extern const GameRow kGameRows[PUZZLE_NUM_GAMES];

// A row of the table the shell asks at run time.
struct GameTableEntry {
  int32_t gameIndex;
  RoomInterface* registration;
  int32_t number;  // the row's number
};

// The product's game table, filled before the program's entry point.
extern GameTableEntry gGameTable[PUZZLE_NUM_GAMES];

// Fills the product's table from the families' registrations; start-up does it before the
// program's entry point, and a product shell made after an earlier one shut down does it again.
bool BuildGameTable();
// The shell's shut-down deletes the registrations: the rows then hold none, rather than freed ones.
void EmptyGameTable();
bool IsGameTableEmpty();
// Fills a table from the rows: each row's registration from the registry, else a stand-in. A
// registered class that no row names is a mistake of its family: asserted, and false.
bool FillGameTable(const GameRegistry& registry, GameTableEntry* table);
// Asks every game family for its registrations; the build writes it from the families' folders.
void RegisterGameFamilies(GameRegistry& registry);
// Asserts, naming the row, for every row of the game table without a registration; true when none.
bool CheckGameTable();
