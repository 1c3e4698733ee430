/*
 * Pins down the saved form of a mahjong game and what Restore accepts. GameInPlay builds one small
 * consistent game, SaveOf turns a state into its byte block, and the tests compare whole blocks to
 * tell whether two states are equal. One test reads the fields at fixed offsets, so moving a field
 * breaks it. The damage table then spoils that same block in one way per case, and Restore must
 * refuse it without touching the state it was called on.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <string>

#include "games/mahjong/model/mahjongstate.h"
#include "gexlib/platform/littleendian.h"
#include "tests/games/mahjong/mahjong_fixture.h"

namespace {

using Block = std::array<uint8_t, MJ_STATE_BYTES>;

// A game in play: eight tiles dealt, the first pair removed by match 1, one tile selected.
MJMahjongState GameInPlay() {
  // TableOf takes x, y, level and face, while the saved record puts the face first: {4, 0, 6, 5}
  // is saved as 5, 4, 0, 6 and then the status.
  MJMahjongState state;
  state.Tiles() = mahjongtest::TableOf({{0, 0, 6, 5},
                                        {4, 0, 6, 5},
                                        {8, 0, 6, 7},
                                        {12, 0, 6, 7},
                                        {0, 4, 6, 36},
                                        {4, 4, 6, 41},
                                        {8, 4, 6, 38},
                                        {12, 4, 6, 40}});
  // Must come before the two statuses below. The initial deal has to show its tiles as still on
  // the board, and Restore refuses a block whose initial deal holds a removed tile.
  state.KeepInitialDeal();
  // A removed tile's status is the number of the match that took it, so tiles 0 and 1, both of
  // face 5, carry a 1. The match count set next has to agree with these stamps.
  state.SetTileStatus(0, 1);
  state.SetTileStatus(1, 1);
  state.SetMatchesMade(1);
  state.SetNoMoveYet(false);
  state.SetSelectedTile(2, 0);
  state.SetGamePhase(MJPHASE_PLAY);
  state.SetLayoutPath(".\\Layouts\\Layout00.mjl");
  state.Player(0).clock = 1234;
  state.Player(0).timeSpent = 61;
  state.Player(0).matches = 1;
  return state;
}

Block SaveOf(const MJMahjongState& state) {
  // The array starts uninitialised, so comparing two saves depends on Save writing the full
  // MJ_STATE_BYTES.
  Block block;
  state.Save(block.data());
  return block;
}

TEST(StateBlockTest, FieldsSitAtTheirOffsets) {
  // The setters below give the fields values that differ from those of GameInPlay, so that a field
  // saved at the wrong place or left out shows up.
  MJMahjongState state = GameInPlay();
  state.SetSelectedTile(3, 1);
  state.AddHint();
  state.SetReshufflesUsed(2);
  state.SetUndoFloor(1);
  state.SetElapsedTicks(7200);
  state.SetMakerPhase(3);
  state.SetCurrentPlayer(1, 2);
  state.Player(1).clock = MJ_CLOCK_TIME_UP;
  state.Player(1).status = MJPLAYER_DONE;
  state.Player(1).undos = 4;
  const Block block = SaveOf(state);
  EXPECT_EQ(block[0], 0);
  EXPECT_EQ(LoadLEInt32(&block[4]), 2);
  EXPECT_EQ(LoadLEInt32(&block[8]), 3);
  EXPECT_EQ(LoadLEInt32(&block[12]), 1);
  EXPECT_EQ(LoadLE16(&block[16]), 1);
  EXPECT_EQ(LoadLE16(&block[18]), 1);
  EXPECT_EQ(LoadLE16(&block[20]), 2);
  EXPECT_EQ(LoadLE16(&block[22]), 1);
  EXPECT_EQ(LoadLEInt32(&block[24]), 7200);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&block[28])), ".\\Layouts\\Layout00.mjl");
  // Two records of five bytes: face, x, y, level, status. The table starts at 288 and holds 144
  // records, so the initial deal follows at 288 + 5 * 144 = 1008 and the game phase at 1008 + 720
  // = 1728.
  EXPECT_EQ(std::vector<uint8_t>(&block[288], &block[298]),
            (std::vector<uint8_t>{5, 0, 0, 6, 1, 5, 4, 0, 6, 1}));
  EXPECT_EQ(block[1008 + 4], 0) << "the initial deal has every tile on the board";
  // Record 143 is the last of the table. Eight tiles were dealt, so it lies outside the layout and
  // carries the unused mark instead of a match number.
  EXPECT_EQ(block[288 + 5 * 143 + 4], MAHJONG_STATUS_UNUSED);
  EXPECT_EQ(LoadLEInt32(&block[1728]), MJPHASE_PLAY);
  EXPECT_EQ(LoadLEInt32(&block[1732]), 3);
  // Player records start at 1736 and are 16 bytes apart, so the second seat's begins at 1752.
  // Within a record the clock is at 0, the time spent at 4, the matches at 8, the status at 12 and
  // the undos at 14.
  EXPECT_EQ(LoadLE16(&block[1736]), 1234);
  EXPECT_EQ(LoadLE16(&block[1738]), 0);
  EXPECT_EQ(LoadLEInt32(&block[1740]), 61);
  EXPECT_EQ(LoadLEInt32(&block[1744]), 1);
  EXPECT_EQ(LoadLE16(&block[1748]), MJPLAYER_PLAYING);
  // The load gives an unsigned value, so the cast is needed to read a negative clock back.
  EXPECT_EQ(int16_t(LoadLE16(&block[1752])), MJ_CLOCK_TIME_UP);
  EXPECT_EQ(LoadLE16(&block[1764]), MJPLAYER_DONE);
  EXPECT_EQ(LoadLE16(&block[1766]), 4);

  MJMahjongState restored;
  // The last argument is the number of players. It has to be 2 here, because the block names seat
  // 1 as the current player, which a solo game refuses.
  ASSERT_TRUE(restored.Restore(block.data(), block.size(), 2));
  EXPECT_EQ(SaveOf(restored), block);
}

// A state right after the room opened (nothing dealt yet) is a game that can be saved and restored.
TEST(StateBlockTest, AFreshStateRestores) {
  const Block block = SaveOf(MJMahjongState());
  // Starting from a game in play shows that Restore overwrites old tiles, selection and counts,
  // and doesn't merely fill in an empty state.
  MJMahjongState restored = GameInPlay();
  ASSERT_TRUE(restored.Restore(block.data(), block.size(), 1));
  EXPECT_EQ(SaveOf(restored), block);
}

// Only the seats in the game count against the pairs taken: a solo game keeps what the second seat
// took in an earlier game for two, and that game's seats count together.
TEST(StateBlockTest, ThePairsOfTheSeatsInTheGameAddUpToNoMoreThanTheBoardsMatches) {
  MJMahjongState state = GameInPlay();
  // The board has one match and seat 0 took it. For one player the sum is 1 and passes; for two it
  // is 1 + 30 = 31 and is refused. Below, 0 + 1 passes again.
  state.Player(1).matches = 30;
  Block block = SaveOf(state);
  MJMahjongState restored;
  EXPECT_TRUE(restored.Restore(block.data(), block.size(), 1));
  EXPECT_FALSE(restored.Restore(block.data(), block.size(), 2));
  StoreLEInt32(&block[MJ_STATE_PLAYERS + 8], 0);
  StoreLEInt32(&block[MJ_STATE_PLAYERS + MJ_PLAYER_RECORD_BYTES + 8], 1);
  EXPECT_TRUE(restored.Restore(block.data(), block.size(), 2));
}

struct Damage {
  const char* name;
  // Applied to a valid save of GameInPlay, so the values written are chosen against that game.
  std::function<void(Block&)> change;
};

// Record 3, field 4 is byte 3 * 5 + 4 = 19 of the tile table, the status of the fourth tile.
void SetTileByte(Block& block, int record, int field, uint8_t value) {
  block[MJ_STATE_TILES + 5 * size_t(record) + size_t(field)] = value;
}

// The cases lean on what GameInPlay holds. Moving tile 3 from x 12 to 8 puts it on tile 2,
// stamping it with 1 makes three tiles of match 1, and giving tile 1 face 6 leaves tile 0 with
// face 5. The limit of 72 matches is half of 144 tiles. NegativeUndos writes into the second
// seat's record, which is therefore checked even in a solo game.
const Damage kDamages[] = {
    {"FirstMoveFlag", [](Block& b) { b[0] = 2; }},
    {"SelectionPastTheTable", [](Block& b) { StoreLEInt32(&b[4], 144); }},
    {"SelectionBelowNone", [](Block& b) { StoreLEInt32(&b[4], -2); }},
    {"SelectionOfARemovedTile", [](Block& b) { StoreLEInt32(&b[4], 0); }},
    {"SelectionOfARecordOutOfTheLayout", [](Block& b) { StoreLEInt32(&b[4], 9); }},
    {"SecondSlotWithoutTheFirst",
     [](Block& b) { StoreLEInt32(&b[4], -1), StoreLEInt32(&b[8], 3); }},
    {"BothSlotsOneTile", [](Block& b) { StoreLEInt32(&b[8], 2); }},
    {"MoreMatchesThanTheBoardHolds", [](Block& b) { StoreLEInt32(&b[12], 73); }},
    {"AMatchWithoutItsTiles", [](Block& b) { StoreLEInt32(&b[12], 2); }},
    {"UndoFloorAboveTheMatches", [](Block& b) { StoreLE16(&b[22], 2); }},
    {"NegativeHints", [](Block& b) { StoreLE16(&b[18], 0x8000); }},
    {"NegativeElapsedTime", [](Block& b) { StoreLEInt32(&b[24], -1); }},
    {"UnterminatedLayoutPath", [](Block& b) { std::memset(&b[28], 'p', MJ_LAYOUT_PATH_BYTES); }},
    {"FaceOffTheSet", [](Block& b) { SetTileByte(b, 3, 0, 43); }},
    {"TileWithoutAFace", [](Block& b) { SetTileByte(b, 3, 0, 0); }},
    {"TileOffTheGrid", [](Block& b) { SetTileByte(b, 3, 1, 31); }},
    {"TileBelowTheGround", [](Block& b) { SetTileByte(b, 3, 3, 7); }},
    {"TwoTilesAtOnePlace", [](Block& b) { SetTileByte(b, 3, 1, 8); }},
    {"AStampOfNoMatch", [](Block& b) { SetTileByte(b, 3, 4, 2); }},
    {"AStampOnThreeTiles", [](Block& b) { SetTileByte(b, 3, 4, 1); }},
    {"AStatusOutOfUse", [](Block& b) { SetTileByte(b, 3, 4, 200); }},
    {"AMatchOfTwoFaces", [](Block& b) { SetTileByte(b, 1, 0, 6); }},
    {"ARemovedTileInTheInitialDeal", [](Block& b) { b[MJ_STATE_INITIAL_TILES + 4] = 1; }},
    {"GamePhase", [](Block& b) { StoreLEInt32(&b[1728], 7); }},
    {"MakerPhase", [](Block& b) { StoreLEInt32(&b[1732], -1); }},
    {"SecondPlayerInASoloGame", [](Block& b) { StoreLE16(&b[16], 1); }},
    {"ClockLongerThanAMinute", [](Block& b) { StoreLE16(&b[1736], 3601); }},
    {"ClockBelowTimeUp", [](Block& b) { StoreLE16(&b[1736], uint16_t(-2)); }},
    {"PlayerStatus", [](Block& b) { StoreLE16(&b[1748], 3); }},
    {"PlayerMatches", [](Block& b) { StoreLEInt32(&b[1744], 73); }},
    {"PlayerMatchesAboveTheBoardsMatches", [](Block& b) { StoreLEInt32(&b[1744], 2); }},
    {"NegativeTimeSpent", [](Block& b) { StoreLEInt32(&b[1740], -5); }},
    {"NegativeUndos", [](Block& b) { StoreLE16(&b[1766], uint16_t(-1)); }},
};

class StateRestoreTest : public testing::TestWithParam<Damage> {};

// A damaged block is refused whole: the state keeps the game it had.
TEST_P(StateRestoreTest, RefusesTheDamageAndChangesNothing) {
  Block block = SaveOf(GameInPlay());
  MJMahjongState check;
  ASSERT_TRUE(check.Restore(block.data(), block.size(), 1)) << "the undamaged block restores";
  GetParam().change(block);
  MJMahjongState state;
  // A mark that neither a new state nor the block has, so a reset or a half-done restore would
  // change the save compared below.
  state.SetMatchesMade(3);
  const Block before = SaveOf(state);
  EXPECT_FALSE(state.Restore(block.data(), block.size(), 1));
  EXPECT_EQ(SaveOf(state), before);
}

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Blocks, StateRestoreTest, testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<Damage>& info) {
                           return std::string(info.param.name);
                         });

TEST(StateRestoreSizeTest, OnlyAWholeBlockIsTaken) {
  const Block block = SaveOf(GameInPlay());
  MJMahjongState state;
  // One byte short is refused, as is a null pointer with the right size. The last call shows that
  // the same block is otherwise good.
  EXPECT_FALSE(state.Restore(block.data(), block.size() - 1, 1));
  EXPECT_FALSE(state.Restore(nullptr, block.size(), 1));
  EXPECT_TRUE(state.Restore(block.data(), block.size(), 1));
}

}  // namespace
