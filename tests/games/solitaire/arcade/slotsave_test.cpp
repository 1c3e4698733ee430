/*
 * Checks how TakeTwo and ElevenUp tables are saved, first as plain data and then through the room.
 * The first two tests fill a SolSlotGameState by hand, write it to a block and check single bytes,
 * the reading back and the validity test. The later ones save a real table, restore it and save
 * again, and damaged copies of a played table's block must be refused. A block holds the game's
 * own fields and, further on, a common part; the two types share offsets up to the picture and
 * differ after it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "games/solitaire/model/arcade/solslotsave.h"
#include "gexlib/platform/littleendian.h"
#include "tests/games/solitaire/arcade/slotgame_fixture.h"

namespace {

// A valid own part: a few picture cards and a flip card, with links among them.
SolSlotGameState SampleState(int32_t type) {
  SolSlotGameState state;
  // Card 0 is a real card, used on the flip pile below, so unused places need SOL_NO_CARD and not
  // zero.
  for (auto& links : state.links)
    for (int32_t& card : links) card = SOL_NO_CARD;
  for (int32_t& card : state.picture) card = SOL_NO_CARD;
  for (int32_t& card : state.flip) card = SOL_NO_CARD;
  state.picture[0] = 51;
  state.picture[1] = 50;
  state.picture[2] = 7;
  state.flip[0] = 0;
  // Links are indexed by card and name a card, not a slot: sets 0 and 1 are the first and second
  // cover, sets 2 and 3 their saved copies.
  state.links[0][51] = 50;
  state.links[2][51] = 50;
  state.links[1][50] = 7;
  // Four different numbers, so swapped fields show: both x values are stored first, at 208 and
  // 212, then both y values.
  state.nextX[0] = 162, state.nextY[0] = 207;
  state.nextX[1] = 412, state.nextY[1] = 432;
  state.secondsLeft = 41;
  state.round = 2;
  state.total = 81234;
  state.clockStarted = 1;
  if (type == SOL_TAKETWO) {
    state.pairs = 3;
    state.sequences = 5;
  } else {
    state.elevens = 4;
    state.stockDraws = 6;
    // Different counts for each row, 15 in sum, reveal a row stored in the wrong place.
    for (int32_t row = 0; row < SOL_ELEVENUP_ROWS; ++row) state.rowsRemoved[row] = row;
  }
  return state;
}

std::vector<uint8_t> Written(int32_t type, const SolSlotGameState& state) {
  // The 0xEE filling shows which bytes the writer leaves alone.
  std::vector<uint8_t> block(size_t(GetSlotGameSaveBytes(type)), 0xEE);
  WriteSlotGameState(type, state, block.data());
  return block;
}

// Each field lies where the layout puts it, and reads back as written.
TEST(SolSlotSaveTest, TheOwnPartsFieldByField) {
  struct Field {
    int32_t type, offset, value;
  } fields[] = {
      {SOL_ELEVENUP, 208, 162},   {SOL_ELEVENUP, 212, 412}, {SOL_ELEVENUP, 216, 207},
      {SOL_ELEVENUP, 300, 41},    {SOL_ELEVENUP, 304, 2},   {SOL_ELEVENUP, 308, 4},
      {SOL_ELEVENUP, 312, 81234}, {SOL_ELEVENUP, 316, 6},   {SOL_ELEVENUP, 320, 0},
      {SOL_ELEVENUP, 340, 5},     {SOL_TAKETWO, 220, 432},  {SOL_TAKETWO, 312, 41},
      {SOL_TAKETWO, 316, 2},      {SOL_TAKETWO, 320, 3},    {SOL_TAKETWO, 324, 5},
      {SOL_TAKETWO, 328, 81234},
  };
  for (const Field& f : fields) {
    const std::vector<uint8_t> block = Written(f.type, SampleState(f.type));
    EXPECT_EQ(LoadLEInt32(block.data() + f.offset), f.value) << f.type << " @" << f.offset;
  }
  for (int32_t type : {SOL_TAKETWO, SOL_ELEVENUP}) {
    const std::vector<uint8_t> block = Written(type, SampleState(type));
    // The picture starts at 224 with one byte a slot: 33 slots put TakeTwo's flip pile at 257, 22
    // put ElevenUp's at 246.
    const int32_t flipAt = type == SOL_TAKETWO ? 257 : 246;
    const int32_t clockAt = type == SOL_TAKETWO ? 332 : 344;
    EXPECT_EQ(block[224], 51);
    EXPECT_EQ(block[226], 7);
    EXPECT_EQ(block[227], 0xFF);
    EXPECT_EQ(block[flipAt], 0);
    EXPECT_EQ(block[flipAt + 1], 0xFF);
    // The flip pile takes 52 bytes; the gap before the seconds must be written as 0, or equal
    // states could give different blocks.
    EXPECT_EQ(block[flipAt + 52], 0) << "padding";
    EXPECT_EQ(block[51], 50) << "first cover of card 51";
    EXPECT_EQ(block[52 + 50], 7) << "second cover of card 50";
    EXPECT_EQ(block[104 + 51], 50) << "saved first cover of card 51";
    EXPECT_EQ(block[clockAt], 1);
    EXPECT_EQ(block[clockAt + 3], 0);
    // The common block's bytes are left as they were.
    EXPECT_EQ(block[size_t(GetSlotGameCommonOffset(type))], 0xEE);
    SolSlotGameState read;
    ASSERT_TRUE(ReadSlotGameState(type, block.data(), block.size(), read));
    EXPECT_TRUE(IsSlotGameStateValid(type, read));
    EXPECT_EQ(Written(type, read), block);
    EXPECT_FALSE(ReadSlotGameState(type, block.data(), block.size() - 1, read));
    EXPECT_FALSE(ReadSlotGameState(SOL_KLONDIKE, block.data(), block.size(), read));
  }
}

TEST(SolSlotSaveTest, BadPartsAreRefused) {
  // Each entry spoils one thing in a fresh valid state. For example, 27 elevens of at least two
  // cards would need 54 of the 52 cards.
  const struct {
    const char* what;
    std::function<void(SolSlotGameState&)> spoil;
  } spoils[] = {
      {"a picture card beyond the deck", [](SolSlotGameState& s) { s.picture[3] = 52; }},
      {"a card below none", [](SolSlotGameState& s) { s.flip[1] = -2; }},
      {"a card twice in the picture", [](SolSlotGameState& s) { s.picture[3] = 51; }},
      {"a card on both piles", [](SolSlotGameState& s) { s.flip[1] = 7; }},
      {"a cover link beyond the deck", [](SolSlotGameState& s) { s.links[1][3] = 60; }},
      {"a saved cover link below none", [](SolSlotGameState& s) { s.links[3][3] = -5; }},
      {"seconds below zero", [](SolSlotGameState& s) { s.secondsLeft = -1; }},
      {"seconds beyond the clock", [](SolSlotGameState& s) { s.secondsLeft = 91; }},
      {"round 0", [](SolSlotGameState& s) { s.round = 0; }},
      {"round 4", [](SolSlotGameState& s) { s.round = 4; }},
      {"a clock flag of 2", [](SolSlotGameState& s) { s.clockStarted = 2; }},
      {"a next place off the plane", [](SolSlotGameState& s) { s.nextY[1] = 600; }},
      {"a total no game reaches", [](SolSlotGameState& s) { s.total = 2000000000; }},
      {"more elevens than cards", [](SolSlotGameState& s) { s.elevens = 27; }},
      {"negative draws", [](SolSlotGameState& s) { s.stockDraws = -1; }},
      {"more row cards than the deck",
       [](SolSlotGameState& s) {
         // Each count is small by itself, but six rows of 9 make 54 cards.
         for (int32_t& row : s.rowsRemoved) row = 9;
       }},
  };
  for (const auto& spoil : spoils) {
    SolSlotGameState state = SampleState(SOL_ELEVENUP);
    spoil.spoil(state);
    EXPECT_FALSE(IsSlotGameStateValid(SOL_ELEVENUP, state)) << spoil.what;
  }
  SolSlotGameState twoMinutes = SampleState(SOL_TAKETWO);
  // The limit depends on the type: 61 seconds would fit ElevenUp's clock of 90.
  twoMinutes.secondsLeft = 61;
  EXPECT_FALSE(IsSlotGameStateValid(SOL_TAKETWO, twoMinutes));
  twoMinutes.secondsLeft = 60;
  EXPECT_TRUE(IsSlotGameStateValid(SOL_TAKETWO, twoMinutes));
  SolSlotGameState pairs = SampleState(SOL_TAKETWO);
  // The two counts are checked together: 27 matches of two cards need 54, though either count
  // alone would fit the deck.
  pairs.pairs = 20;
  pairs.sequences = 7;
  EXPECT_FALSE(IsSlotGameStateValid(SOL_TAKETWO, pairs));
  // A card byte of 0x80 reads as -128, not as a card.
  std::vector<uint8_t> block = Written(SOL_TAKETWO, SampleState(SOL_TAKETWO));
  // This is picture slot 6, empty in the sample. Reading still succeeds; refusing the value is
  // left to the validity check.
  block[230] = 0x80;
  SolSlotGameState read;
  ASSERT_TRUE(ReadSlotGameState(SOL_TAKETWO, block.data(), block.size(), read));
  EXPECT_FALSE(IsSlotGameStateValid(SOL_TAKETWO, read));
}

class SlotGameSaveTest : public soltest::SlotGameTest {};

// A table in play saves, restores and saves again to the same bytes but the seconds, which a
// restore gives one more; a wrong own part is refused before the table changes.
TEST_F(SlotGameSaveTest, SaveRestoreSaveIsByteIdenticalAndBadBlocksAreRefused) {
  // TakeTwo clicks a 12 and a 13, then two 7s, draws once and clicks an ace. In ElevenUp 5 + 6
  // clear slots 20 and 21, and two draws refill them.
  const struct {
    int32_t type;
    std::vector<int32_t> ranks;
    std::vector<int32_t> clicks;  // slots to click; -1 the flip card, -2 the stock
  } games[] = {
      {SOL_TAKETWO,
       {2, 3, 5,  6,  8, 10, 11, 2, 3, 5,  6, 8,  10, 11, 2, 3, 5,
        6, 8, 10, 11, 2, 3,  5,  6, 8, 10, 9, 12, 13, 1,  7, 7, 4},
       {28, 29, 31, 32, -2, 30}},
      {SOL_ELEVENUP,
       {10, 10, 10, 10, 8, 8, 8, 4, 8, 1, 1, 1, 2, 1, 1, 1, 1, 3, 1, 1, 5, 6, 7},
       {20, 21, -2, -2, 7, -1}},
  };
  for (const auto& game : games) {
    solShell->SwitchRoom(-1);
    delete solGame;
    Open(game.type, game.ranks);
    for (int32_t click : game.clicks) {
      if (click == -2) {
        ClickStock();
      } else if (click == -1) {
        ClickFlip();
      } else {
        ClickSlot(click);
      }
    }
    // The clock must have lost a second by the save, because a restore adds none to a full clock
    // and the check for one more would fail.
    Cycles(70);
    const std::vector<uint8_t> first = SaveRoom();
    ASSERT_EQ(first.size(), size_t(GetSlotGameSaveBytes(game.type)));
    EXPECT_TRUE(Accepts(first));
    const int32_t score = solGame->GetArcadeRoundScore();
    const int32_t seconds = solGame->secondsLeft;
    roomSol->RestoreState(first.data());
    EXPECT_EQ(solGame->GetArcadeRoundScore(), score) << game.type;
    EXPECT_EQ(solGame->secondsLeft, seconds + 1) << game.type;
    const int32_t secondsAt = game.type == SOL_TAKETWO ? 312 : 300;
    std::vector<uint8_t> again = SaveRoom();
    EXPECT_EQ(LoadLEInt32(again.data() + secondsAt), seconds + 1);
    // Puts the old seconds back, the one field allowed to differ, before the blocks are compared.
    StoreLEInt32(again.data() + secondsAt, seconds);
    ASSERT_EQ(again.size(), first.size());
    size_t same = 0;
    while (same < first.size() && again[same] == first[same]) ++same;
    EXPECT_EQ(same, first.size()) << "the first byte that differs, type " << game.type;
    Settle();
    EXPECT_TRUE(solGame->clockStarted);

    std::vector<uint8_t> twice = first;
    // Picture slots 0 and 1 now name the same card.
    twice[225] = twice[224];
    EXPECT_FALSE(Accepts(twice)) << game.type;
    std::vector<uint8_t> link = first;
    // Gives card 10 a first cover of 52, one past the last card.
    link[10] = 52;
    EXPECT_FALSE(Accepts(link)) << game.type;
    // The common part must agree: a picture card a pixel off its slot, or one the stock still
    // holds, is refused.
    const size_t common = size_t(GetSlotGameCommonOffset(game.type));
    // Slot 0 is not among the clicks, so its byte is a real card and not 0xFF, which would index
    // past the positions. Each card's position takes 8 bytes.
    const size_t placed = common + SOL_BLOCK_POSITIONS + 8 * size_t(first[224]);
    std::vector<uint8_t> offSlot = first;
    StoreLEInt32(offSlot.data() + placed, LoadLEInt32(offSlot.data() + placed) + 1);
    EXPECT_FALSE(Accepts(offSlot)) << game.type;
    std::vector<uint8_t> inStock = first;
    // The picture still lists this card, so the two parts of the block contradict each other.
    inStock[common + SOL_BLOCK_IN_PLAY + first[224]] = 0;
    EXPECT_FALSE(Accepts(inStock)) << game.type;
    std::vector<uint8_t> late = first;
    StoreLEInt32(late.data() + (game.type == SOL_TAKETWO ? 316 : 304), 4);
    EXPECT_FALSE(Accepts(late)) << game.type;
  }
}

TEST_F(SlotGameSaveTest, ARestoreWithNoSecondsLeftGivesOne) {
  for (int32_t type : {SOL_TAKETWO, SOL_ELEVENUP}) {
    solShell->SwitchRoom(-1);
    delete solGame;
    SelectType(type);
    ASSERT_NE(OpenRoom(), nullptr);
    std::vector<uint8_t> state = SaveRoom();
    // Zero is a valid saved value; the added second keeps the round from resuming with its clock
    // already run out.
    StoreLEInt32(state.data() + (type == SOL_TAKETWO ? 312 : 300), 0);
    ASSERT_TRUE(Accepts(state));
    roomSol->RestoreState(state.data());
    EXPECT_EQ(solGame->secondsLeft, 1) << type;
    EXPECT_EQ(solGame->unitsDigit->GetCel(), 1);
    // A full clock stays full, and the table saves again to the same bytes.
    StoreLEInt32(state.data() + (type == SOL_TAKETWO ? 312 : 300), GetArcadeRoundSeconds(type));
    // One second more would make 61 or 91, which the validity check refuses.
    roomSol->RestoreState(state.data());
    EXPECT_EQ(solGame->secondsLeft, GetArcadeRoundSeconds(type)) << type;
    EXPECT_EQ(SaveRoom(), state) << type;
  }
}

}  // namespace
