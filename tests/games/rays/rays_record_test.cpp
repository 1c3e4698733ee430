/*
 * Pins the byte form of a saved game and of the player's options block, and the checks made when
 * each is read back. One helper builds a sample game and another turns it into bytes; the layout
 * test looks at these at fixed offsets, while the refusal test spoils a fresh sample for each case
 * before writing and reading it. The two readers treat bad values differently: a saved game is
 * refused whole, the options block is pulled into range. The sample must itself stay valid, or the
 * refusals would pass for the wrong reason.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "games/rays/model/raysrecord.h"
#include "gexlib/platform/littleendian.h"

namespace {

// A record of a game under way: a ray that left in turn 1 and one stopped in turn 2 on board 0.
RaysStateRecord GameUnderWay() {
  RaysStateRecord record;
  // Neighbouring fields mostly differ (3, 2, 0 and then 0, 1), so two swapped offsets show up in
  // the layout test.
  record.preGame = 0;
  record.gamesStarted = 3;
  record.turn = 2;
  record.currentPlayer = 0;
  record.gaveUp = 0;
  record.justSolved = 1;
  record.stage = RAYS_GS_GUESS;
  RaysBoard& board = record.boards[0];
  board.squares[26] = RAYS_SQ_NODE;
  board.squares[43] = RAYS_SQ_NODE;
  board.squares[44] = RAYS_SQ_MARKER | RAYS_SQ_FIRSTNOTE;
  // A spot lists kind, events, result and turn. Kind 1 is an entry and kind 0 an exit; both ends
  // of the turn 1 ray carry the same events, result and turn, which the reader insists on.
  board.spots[0][5] = {1, 1, 1, 1};
  board.spots[1][1] = {0, 1, 1, 1};
  // Result -1 marks a stopped ray, so turn 2 has no exit spot.
  board.spots[0][3] = {1, 1, -1, 2};
  record.boards[1].solved = 1;
  return record;
}

std::vector<uint8_t> Bytes(const RaysStateRecord& record) {
  // The 0xEE filling shows up any checked padding byte that the writer leaves untouched instead of
  // setting to zero.
  std::vector<uint8_t> bytes(RAYS_STATE_RECORD_BYTES, 0xEE);
  WriteRaysStateRecord(record, bytes.data());
  return bytes;
}

TEST(RaysRecordTest, TheRecordKeepsItsByteLayout) {
  const std::vector<uint8_t> bytes = Bytes(GameUnderWay());
  ASSERT_EQ(bytes.size(), 1512u);
  EXPECT_EQ(bytes[0], 0);
  EXPECT_EQ(LoadLEInt32(&bytes[4]), 3);
  EXPECT_EQ(LoadLEInt32(&bytes[8]), 2);
  EXPECT_EQ(LoadLEInt32(&bytes[12]), 0);
  EXPECT_EQ(bytes[16], 0);
  EXPECT_EQ(bytes[17], 1);
  // Board 0 starts at byte 20, with one byte for each of its 100 squares.
  EXPECT_EQ(bytes[20 + 26], RAYS_SQ_NODE);
  EXPECT_EQ(bytes[20 + 44], RAYS_SQ_MARKER | RAYS_SQ_FIRSTNOTE);
  // Spot (0, 5) at 20 + 100 + 16 x 5, spot (1, 1) at 20 + 100 + 160 + 16.
  EXPECT_EQ(bytes[200], 1);
  EXPECT_EQ(LoadLEInt32(&bytes[204]), 1);
  EXPECT_EQ(LoadLEInt32(&bytes[208]), 1);
  EXPECT_EQ(LoadLEInt32(&bytes[212]), 1);
  EXPECT_EQ(bytes[296], 0);
  // Spot (0, 3) at 20 + 100 + 16 x 3: stopped in turn 2.
  EXPECT_EQ(bytes[168], 1);
  EXPECT_EQ(LoadLEInt32(&bytes[176]), -1);
  EXPECT_EQ(LoadLEInt32(&bytes[180]), 2);
  EXPECT_EQ(bytes[760], 0);
  // Board 1 starts 744 bytes after board 0: 100 squares, 40 spots of 16 bytes, the solved byte and
  // three of padding, so 20 + 744 = 764. Its solved byte is 1 where board 0 has 0, which tells the
  // two apart.
  EXPECT_EQ(bytes[764 + 740], 1);
  EXPECT_EQ(LoadLEInt32(&bytes[1508]), RAYS_GS_GUESS);
  // The padding is zero.
  for (std::size_t at : {1u, 2u, 3u, 18u, 19u, 201u, 202u, 203u, 761u, 762u, 763u})
    EXPECT_EQ(bytes[at], 0) << at;

  RaysStateRecord read;
  ASSERT_TRUE(ReadRaysStateRecord(bytes.data(), bytes.size(), read));
  // Writing the record out again compares all its stored fields at once.
  EXPECT_EQ(Bytes(read), bytes);
  EXPECT_EQ(read.boards[0].spots[0][3].result, -1);
  // Padding bytes are not read.
  std::vector<uint8_t> padded = bytes;
  padded[1] = padded[18] = padded[762] = 0x55;
  ASSERT_TRUE(ReadRaysStateRecord(padded.data(), padded.size(), read));
  EXPECT_EQ(Bytes(read), bytes);
}

// A saved game is outside input: any field beyond what a game can reach refuses the whole record
// and leaves the reader's record as it was.
TEST(RaysRecordTest, ARecordNoGameReachesIsRefused) {
  struct Case {
    const char* what;
    std::function<void(RaysStateRecord&)> change;
  };
  const Case cases[] = {
      {"stage beyond the last", [](RaysStateRecord& r) { r.stage = 11; }},
      {"negative stage", [](RaysStateRecord& r) { r.stage = -1; }},
      {"third player", [](RaysStateRecord& r) { r.currentPlayer = 2; }},
      {"no player on turn while playing", [](RaysStateRecord& r) { r.currentPlayer = -1; }},
      {"negative turn", [](RaysStateRecord& r) { r.turn = -1; }},
      {"turn beyond any game", [](RaysStateRecord& r) { r.turn = RAYS_MAX_TURN + 1; }},
      {"negative games", [](RaysStateRecord& r) { r.gamesStarted = -5; }},
      {"flag of two", [](RaysStateRecord& r) { r.preGame = 2; }},
      {"gave-up of 255", [](RaysStateRecord& r) { r.gaveUp = 255; }},
      {"solved of 7", [](RaysStateRecord& r) { r.boards[1].solved = 7; }},
      {"square bit 5", [](RaysStateRecord& r) { r.boards[0].squares[9] = 32; }},
      {"six nodes",
       [](RaysStateRecord& r) {
         // Board 1 of the sample has no nodes, so these make exactly six, one above the highest
         // number the options allow.
         for (int sq = 60; sq < 66; ++sq) r.boards[1].squares[sq] = RAYS_SQ_NODE;
       }},
      {"six markers",
       [](RaysStateRecord& r) {
         for (int sq = 60; sq < 66; ++sq) r.boards[0].squares[sq] = RAYS_SQ_MARKER;
       }},
      {"spot of kind 2", [](RaysStateRecord& r) { r.boards[0].spots[0][5].kind = 2; }},
      {"used spot without result", [](RaysStateRecord& r) { r.boards[0].spots[0][3].result = 0; }},
      {"ray of a later turn", [](RaysStateRecord& r) { r.boards[0].spots[0][3].turn = 3; }},
      {"negative events", [](RaysStateRecord& r) { r.boards[0].spots[0][3].events = -1; }},
      {"unused spot with events", [](RaysStateRecord& r) { r.boards[0].spots[2][2].events = 4; }},
      {"exit without its entry", [](RaysStateRecord& r) { r.boards[0].spots[0][5] = {}; }},
      {"entry that left without its exit",
       [](RaysStateRecord& r) { r.boards[0].spots[1][1] = {}; }},
      {"exit of a stopped ray",
       [](RaysStateRecord& r) {
         // The ray of turn 2 has result -1, so an exit with that turn contradicts its entry.
         r.boards[0].spots[2][3] = {0, 1, 1, 2};
       }},
      {"two rays in one turn",
       [](RaysStateRecord& r) {
         // Spot (0, 3) already holds the entry of turn 2, and a turn has one ray at most.
         r.boards[0].spots[3][0] = {1, 0, -1, 2};
       }},
      {"exit of other events", [](RaysStateRecord& r) { r.boards[0].spots[1][1].events = 3; }},
  };
  for (const Case& c : cases) {
    RaysStateRecord bad = GameUnderWay();
    c.change(bad);
    const std::vector<uint8_t> bytes = Bytes(bad);
    RaysStateRecord out;
    // 77 appears in neither the sample nor a case, so it survives only if the refused read left
    // this field alone.
    out.gamesStarted = 77;
    EXPECT_FALSE(ReadRaysStateRecord(bytes.data(), bytes.size(), out)) << c.what;
    EXPECT_EQ(out.gamesStarted, 77) << c.what;
  }
  // The bytes are valid here, so only the missing last byte or the null pointer can cause the
  // refusal.
  const std::vector<uint8_t> good = Bytes(GameUnderWay());
  RaysStateRecord out;
  EXPECT_FALSE(ReadRaysStateRecord(good.data(), good.size() - 1, out));
  EXPECT_FALSE(ReadRaysStateRecord(nullptr, good.size(), out));
}

TEST(RaysRecordTest, ARecordMustFitItsSeats) {
  RaysStateRecord record = GameUnderWay();
  EXPECT_TRUE(RaysStateFitsPlayers(record, 1));
  // Players count from 0, so player 1 on turn needs two seats.
  record.currentPlayer = 1;
  EXPECT_FALSE(RaysStateFitsPlayers(record, 1));
  EXPECT_TRUE(RaysStateFitsPlayers(record, 2));
  record.stage = RAYS_GS_SETUP;
  EXPECT_FALSE(RaysStateFitsPlayers(record, 1));
  EXPECT_TRUE(RaysStateFitsPlayers(record, 2));
}

// The player file's block: the defaults, and whatever a file holds brought into range.
TEST(RaysPlayerDataTest, OptionsAreBroughtIntoRangeOnEveryRead) {
  uint8_t block[RAYS_PLAYER_DATA_BYTES];
  // Filled with a value that is no default, so the comparison also proves that the trailing zeros
  // are written.
  std::memset(block, 0xAB, sizeof block);
  WriteRaysDefaultPlayerData(block);
  const uint8_t defaults[RAYS_PLAYER_DATA_BYTES] = {0, 0, 0, 0, 4, 0, 0, 0, 1, 0, 0, 0, 1};
  EXPECT_EQ(std::memcmp(block, defaults, sizeof block), 0);

  struct Case {
    int32_t difficulty, nodes, guessType;
    uint8_t limit;
    int32_t played;
    RaysOptions expected;
    int32_t expectedPlayed;
  };
  const Case cases[] = {
      {7, 1000, 9, 200, -4, {1, 5, 1, 1}, 0},
      {-3, 0, -1, 0, 12, {0, 4, 0, 0}, 12},
      {1, 5, 0, 1, INT32_MIN, {1, 5, 0, 1}, 0},
      {0, 4, 1, 0, 3, {0, 4, 1, 0}, 3},
  };
  for (const Case& c : cases) {
    // Raw values go straight to their offsets, past any check a writer might make. Each is then
    // moved to the nearest end of its range, not back to its default: 1000 nodes become 5 though
    // the default is 4, and guess type -1 becomes 0 though the default is 1.
    StoreLEInt32(block, c.difficulty);
    StoreLEInt32(block + 4, c.nodes);
    StoreLEInt32(block + 8, c.guessType);
    block[12] = c.limit;
    StoreLEInt32(block + 16, c.played);
    const RaysPlayerData data = ReadRaysPlayerData(block);
    EXPECT_EQ(data.options.difficulty, c.expected.difficulty) << c.difficulty;
    EXPECT_EQ(data.options.numNodes, c.expected.numNodes) << c.nodes;
    EXPECT_EQ(data.options.guessType, c.expected.guessType) << c.guessType;
    EXPECT_EQ(data.options.rayLimit, c.expected.rayLimit) << int(c.limit);
    EXPECT_EQ(data.soloPlayed, c.expectedPlayed) << c.played;
  }
  // The block still holds the last case, with 3 games played. Clearing must zero the counts but
  // keep the options: guess type 1 would read 0 if the whole block were wiped.
  StoreLEInt32(block + 28, 6);
  ClearRaysStatistics(block);
  const RaysPlayerData cleared = ReadRaysPlayerData(block);
  EXPECT_EQ(cleared.soloPlayed, 0);
  EXPECT_EQ(cleared.duoWon, 0);
  EXPECT_EQ(cleared.options.difficulty, 0);
  EXPECT_EQ(cleared.options.guessType, 1);
  // A null block is allowed and gives the lowest number of nodes.
  EXPECT_EQ(ReadRaysPlayerData(nullptr).options.numNodes, RAYS_MINNODES);
}

}  // namespace
