/*
 * Pins down the byte layout of the saved maze record and the checks made when one is restored.
 * Fields are set through the state, saved, and looked up at fixed offsets in the bytes; in the
 * other direction, damaged bytes must be refused and leave the target state as it was. The last
 * test ties both to play by saving and restoring rounds that the game itself has furnished.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "games/maze/model/gorlanstate.h"
#include "gexlib/platform/littleendian.h"

namespace {

// The cells follow a head of 16 bytes, in 15 rows of 24 cells with 92 bytes each. That makes 33120
// bytes, so the solution path begins at 33136. Two monsters of 184 bytes lead from 36088 to the
// players at 36456. A change to any of these sizes moves everything stored after it and breaks
// older saves.
constexpr std::size_t kCells = 16;
constexpr std::size_t kCellRow = 24 * 92;
constexpr std::size_t kMonsters = 36088;
constexpr std::size_t kPlayers = 36456;

// Row first, then column: CellAt(3, 2) is 16 + 2 * 2208 + 3 * 92 = 4708.
std::size_t CellAt(int x, int y) {
  return kCells + y * kCellRow + x * 92;
}

// One stored field: how to set it, where it must land and what must be read there. isByte marks
// fields of one byte; the others are 32-bit little-endian words.
struct FieldCase {
  const char* name;
  std::function<void(GorlanState&)> set;
  std::size_t offset;
  int32_t value;
  bool isByte;
};

TEST(GorlanRecord, FieldsLieAtTheirStoredOffsets) {
  // Offsets are written as sums that show the nesting: a cell's object begins 16 bytes into the
  // cell, and the second player lies 3600 bytes after the first. Values are mostly unusual ones,
  // so that a wrong offset is unlikely to match by chance.
  const FieldCase cases[] = {
      {"betweenGames", [](GorlanState& s) { s.SetBetweenGames(false); }, 0, 0, true},
      {"mazeCount", [](GorlanState& s) { s.SetMazeCount(7); }, 4, 7, false},
      {"round", [](GorlanState& s) { s.SetRound(2); }, 8, 2, false},
      {"playersMet", [](GorlanState& s) { s.SetPlayersMet(true); }, 14, 1, true},
      {"cell top wall", [](GorlanState& s) { s.Record().cells[2][3].topWall = 4; },
       CellAt(3, 2) + 8, 4, true},
      {"cell gate", [](GorlanState& s) { s.Record().cells[14][23].isGate = 1; },
       CellAt(23, 14) + 13, 1, true},
      {"cell item", [](GorlanState& s) { s.Record().cells[1][5].object.item = 19; },
       CellAt(5, 1) + 16, 19, false},
      {"cell water", [](GorlanState& s) { s.Record().cells[1][5].object.water = 1; },
       CellAt(5, 1) + 16 + 40, 1, true},
      {"cell current cel",
       [](GorlanState& s) { s.Record().cells[0][0].object.animation.currentCel = 9; },
       CellAt(0, 0) + 16 + 60, 9, false},
      {"solution path",
       [](GorlanState& s) {
         // Each path entry is a pair of words, x and then y. The offset adds 5 * 8 for the entry
         // and 4 for its second word, so the 6 is expected and not the 4.
         s.Record().solutionPath[5] = {4, 6};
       },
       33136 + 5 * 8 + 4, 6, false},
      {"pathDepth", [](GorlanState& s) { s.SetPathDepth(11); }, 36016, 11, false},
      {"roundBonus", [](GorlanState& s) { s.SetRoundBonus(1500); }, 36028, 1500, false},
      {"round goal 3", [](GorlanState& s) { s.SetRoundGoal(3, 2100); }, 36040, 2100, false},
      {"stage", [](GorlanState& s) { s.SetStage(MAZE_GS_GAME_OVER); }, 36076, 7, false},
      {"firstFinisher", [](GorlanState& s) { s.SetFirstFinisher(1); }, 36080, 1, false},
      {"monster 1 type", [](GorlanState& s) { s.SetMonsterType(1, MAZE_I_DOCTOR); },
       kMonsters + 184, 201, false},
      {"monster 0 mode", [](GorlanState& s) { s.SetMonsterMode(0, 12); }, kMonsters + 152, 12,
       false},
      {"monster 1 habit cel",
       [](GorlanState& s) {
         GorlanHabit habit{3, 6, 4, 0, 1, {}};
         s.SetMonsterCurrentHabit(1, habit);
       },
       kMonsters + 184 + 176, 4, false},
      {"player 1 score", [](GorlanState& s) { s.SetPlayerScore(1, 950); }, kPlayers + 3600, 950,
       false},
      {"player 0 koShown", [](GorlanState& s) { s.SetPlayerKOTicks(0, 30, true); }, kPlayers + 52,
       1, true},
      {"player 0 last cell y",
       [](GorlanState& s) {
         s.SetPlayerLastCell(0, {2, 8});
       },
       kPlayers + 100, 8, false},
      {"player 1 oracle", [](GorlanState& s) { s.SetPlayerOracleTicks(1, 3600); },
       kPlayers + 3600 + 2984, 3600, false},
      {"player 0 hint value",
       [](GorlanState& s) {
         // Hint entries have 12 bytes: x, y and a value. Entry 48 starts 576 bytes into the path
         // and its value lies 8 bytes further on.
         s.Record().players[0].hintPath[48] = {1, 1, 77};
       },
       kPlayers + 2988 + 48 * 12 + 8, 77, false},
      {"player 1 indicator 5", [](GorlanState& s) { s.SetPlayerIndicator(1, 5, 2003); },
       kPlayers + 3600 + 3576 + 20, 2003, false},
  };
  for (const FieldCase& c : cases) {
    // A new state for each field, so that a value set by an earlier case cannot satisfy a later
    // one.
    GorlanSeededHost host(1, MAZE_ROOM_GORLAN, 2);
    GorlanState state(host);
    c.set(state);
    const std::vector<uint8_t> bytes = state.SaveRecord();
    ASSERT_EQ(bytes.size(), GORLAN_RECORD_BYTES);
    // A byte field must be read alone, because a four-byte load would mix in the bytes after it.
    const int32_t stored = c.isByte ? bytes[c.offset] : LoadLEInt32(&bytes[c.offset]);
    EXPECT_EQ(stored, c.value) << c.name;
  }
}

// A record with every padding byte and the players' unused areas filled comes back whole.
TEST(GorlanRecord, RestoreKeepsEveryByte) {
  GorlanSeededHost host(1);
  GorlanState state(host);
  GorlanRecord& r = state.Record();
  // Different non-zero marks go into padding of the head, a cell, its object and a monster.
  // Padding that was dropped or cleared on the way would show up in the comparison of the bytes.
  r.padding1[2] = 0xAB;
  r.padding15 = 0x11;
  r.cells[7][9].padding14[1] = 0x5A;
  r.cells[7][9].object.padding21[0] = 0x77;
  r.monsters[1].padding157[2] = 0x3C;
  r.monsters[0].behaviourPoints[1] = {120, 340};
  // Steps of 7 make neighbouring bytes differ, so a shifted copy is noticed too. The values wrap
  // at 256: index 36 gives 253 and index 37 gives 4.
  for (std::size_t i = 0; i < GORLAN_PLAYER_UNUSED_BYTES; ++i)
    r.players[1].unused[i] = uint8_t(i * 7 + 1);
  state.SetPlayerScore(0, 1234);
  state.SetMazeCount(3);
  const std::vector<uint8_t> saved = state.SaveRecord();

  // The target starts from another seed, so equal bytes must come from the restore and not from
  // two states that began alike.
  GorlanSeededHost otherHost(2);
  GorlanState restored(otherHost);
  ASSERT_TRUE(restored.RestoreRecord(saved.data(), saved.size()));
  EXPECT_EQ(restored.SaveRecord(), saved);
  EXPECT_EQ(restored.GetPlayerScore(0), 1234);
}

TEST(GorlanRecord, RefusesRecordsOfAnotherSize) {
  GorlanSeededHost host(1);
  GorlanState state(host);
  std::vector<uint8_t> bytes = state.SaveRecord();
  // One byte short, one byte long and no data at all are each refused. The length has to match
  // exactly, and a null pointer is refused even with the right length.
  EXPECT_FALSE(state.RestoreRecord(bytes.data(), bytes.size() - 1));
  bytes.push_back(0);
  EXPECT_FALSE(state.RestoreRecord(bytes.data(), bytes.size()));
  EXPECT_FALSE(state.RestoreRecord(nullptr, GORLAN_RECORD_BYTES));
}

// One damaged field: the value is written over a good record at this offset, as a byte or as a
// 32-bit word.
struct BadField {
  const char* name;
  std::size_t offset;
  int32_t value;
  bool isByte;
};

// One field of each kind out of its range: the record is refused and the game keeps its own.
TEST(GorlanRecord, RefusesAFieldOutOfItsRange) {
  // Many rows sit just past an edge: 3601 where an oracle lasts 3600, column 24 in a grid of
  // columns 0 to 23, row 15 in one of rows 0 to 14. The cell coordinate is different: 5 is a
  // possible column, but the cell at column 4 must hold its own place.
  const BadField cases[] = {
      {"flag", 12, 2, true},
      {"round", 8, 4, false},
      {"cell coordinate", CellAt(4, 3), 5, false},
      {"wall type", CellAt(4, 3) + 9, 8, true},
      {"floor style", CellAt(4, 3) + 10, 3, true},
      {"item code", CellAt(4, 3) + 16, 212, false},
      {"negative item", CellAt(4, 3) + 16, -1, false},
      {"object state", CellAt(4, 3) + 16 + 16, 7, false},
      {"corridor orientation", CellAt(4, 3) + 16 + 28, 2, false},
      {"fire pattern", CellAt(4, 3) + 16 + 32, 30, false},
      {"animation step", CellAt(4, 3) + 16 + 68, 2, false},
      {"solution path cell", 33136 + 8, 24, false},
      {"path depth", 36016, -1, false},
      {"round level", 36044, 5, false},
      {"dark mazes", 36060, 3, false},
      {"teleport user", 36064, -2, false},
      {"stage", 36076, 8, false},
      {"first finisher", 36080, 2, false},
      {"monster type", kMonsters, 103, false},
      {"monster direction", kMonsters + 12, 5, false},
      {"monster walk cycle", kMonsters + 16, 12, false},
      {"monster track point", kMonsters + 28, 24, false},
      {"monster chase player", kMonsters + 36, 2, false},
      {"monster position", kMonsters + 68, 5000, false},
      {"monster sight", kMonsters + 116, 5, false},
      {"plant state", kMonsters + 132, 8, false},
      {"monster mode", kMonsters + 152, 15, false},
      {"player score", kPlayers, -1, false},
      {"player motion", kPlayers + 12, 5, false},
      {"player speed", kPlayers + 32, 3, false},
      {"player power", kPlayers + 3600 + 40, 5, false},
      {"player last cell", kPlayers + 96, 24, false},
      {"oracle time", kPlayers + 2984, 3601, false},
      {"hint path cell", kPlayers + 2988 + 4, 15, false},
      {"indicator", kPlayers + 3576, 300, false},
  };
  GorlanSeededHost host(1);
  GorlanState state(host);
  // A marker. A new state counts 0 mazes, so a refused record that was partly copied would show as
  // 5 in the target.
  state.SetMazeCount(5);
  const std::vector<uint8_t> good = state.SaveRecord();
  // The undamaged record must pass first, or the refusals below would prove nothing about the
  // field changed.
  ASSERT_TRUE(state.RestoreRecord(good.data(), good.size()));
  for (const BadField& c : cases) {
    std::vector<uint8_t> bad = good;
    if (c.isByte) {
      bad[c.offset] = uint8_t(c.value);
    } else {
      StoreLEInt32(&bad[c.offset], c.value);
    }
    // Each damaged record gets its own target, so the maze count of 0 is checked against a state
    // that has taken in nothing before.
    GorlanState target(host);
    EXPECT_FALSE(target.RestoreRecord(bad.data(), bad.size())) << c.name;
    EXPECT_EQ(target.GetMazeCount(), 0) << c.name;
  }
}

// Every game and theme furnishes its rounds with values that its own saved games accept.
TEST(GorlanRecord, EveryFurnishedRoundRestores) {
  for (const int32_t room : {MAZE_ROOM_GORLAN, MAZE_ROOM_VESSIK}) {
    for (const int32_t theme : {MAZE_MT_GREEK, MAZE_MT_HAUNTED}) {
      for (uint32_t seed = 1; seed <= 12; ++seed) {
        // The seed also picks the players and, below, the skill: seed 1 gives two players at skill
        // 2, seed 6 one player at skill 1. Twelve seeds go through each of the six pairs twice,
        // for each room and theme.
        const int32_t players = 1 + int32_t(seed % 2);
        GorlanSeededHost host(seed, room, players);
        // The settings must be in place before the game is furnished, since NewGame and the calls
        // after it work from them.
        host.SetSettingWord(MAZE_SETTING_SKILL, 1 + int32_t(seed % 3));
        host.SetSettingWord(MAZE_SETTING_THEME, theme);
        GorlanState state(host);
        state.NewGame();
        state.NewMaze();
        state.NewRoundMaze();
        state.SetStage(MAZE_GS_PLAY);
        const std::vector<uint8_t> saved = state.SaveRecord();
        GorlanState restored(host);
        EXPECT_TRUE(restored.RestoreRecord(saved.data(), saved.size()))
            << room << " " << theme << " " << seed;
      }
    }
  }
}

}  // namespace
