#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "games/solitaire/model/engine/solsavedata.h"
#include "gexlib/platform/littleendian.h"
#include "shell/savegame.h"
#include "tests/games/solitaire/sol_fixture.h"
#include "tests/games/solitaire/sol_save_fixture.h"
#include "tests/shell/game_files_fixture.h"
#include "tests/support/program_folder.h"

namespace {

using soltest::kOwnPartBytes;

// The table with a stacked deck: deck place i holds rank i % 13 + 1 of suit i / 13, so the deal
// and the block are known to the byte.
class SolSaveTest : public soltest::SolSavingTest<soltest::SolitaireTest> {
 protected:
  void SetUp() override {
    SolSavingTest::SetUp();
    ASSERT_NE(OpenRoom(), nullptr);
    StackedDeal();
  }
};

// The common block of the stacked deal, field by field.
TEST_F(SolSaveTest, TheCommonBlockOfAStackedDealByteByByte) {
  solGame->score = 300;
  solGame->carriedTime = 234;
  solGame->startTime = solShell->GetGameTick() - 1000;
  const std::vector<uint8_t> state = SaveRoom();
  ASSERT_EQ(int32_t(state.size()), soltest::kSaveBytes);
  const uint8_t* block = state.data() + kOwnPartBytes;
  struct Byte {
    int32_t offset;
    uint8_t value;
  };
  const int32_t kingOfHearts = 51, queenOfHearts = 50, jackOfHearts = 49, aceOfSpades = 0;
  const Byte golden[] = {
      {SOL_BLOCK_PACKED + aceOfSpades, 0x01},
      {SOL_BLOCK_PACKED + kingOfHearts, 0x3D},
      {SOL_BLOCK_DEAL_ORDER + 14, 0x12},
      {SOL_BLOCK_VISIBLE + kingOfHearts, 1},
      {SOL_BLOCK_VISIBLE + aceOfSpades, 0},
      {SOL_BLOCK_FACE_UP + kingOfHearts, 1},
      {SOL_BLOCK_FACE_UP + queenOfHearts, 0},
      {SOL_BLOCK_FACE_UP + jackOfHearts, 1},
      // The king of hearts lies on the first column at (150, 10).
      {SOL_BLOCK_POSITIONS + 8 * kingOfHearts, 0x96},
      {SOL_BLOCK_POSITIONS + 8 * kingOfHearts + 1, 0},
      {SOL_BLOCK_POSITIONS + 8 * kingOfHearts + 4, 0x0A},
      {SOL_BLOCK_IN_PLAY + kingOfHearts, 1},
      {SOL_BLOCK_IN_PLAY + aceOfSpades, 0},
      {SOL_BLOCK_NOTHING_TO_UNDO, 1},
      {SOL_BLOCK_SCORE8, 0x2C},
      {SOL_BLOCK_DECK_TOP, 23},
      {SOL_BLOCK_STOCK_COUNT, 24},
      {SOL_BLOCK_COUNTED_WON, 0},
      {SOL_BLOCK_COUNTED_LOST, 0},
      {SOL_BLOCK_SCORE16, 0x2C},
      {SOL_BLOCK_SCORE16 + 1, 0x01},
      {SOL_BLOCK_ELAPSED, 0xD2},
      {SOL_BLOCK_ELAPSED + 1, 0x04},
      {SOL_BLOCK_ELAPSED + 2, 0},
      {SOL_BLOCK_ELAPSED + 3, 0},
  };
  for (const Byte& b : golden) EXPECT_EQ(block[b.offset], b.value) << "offset " << b.offset;
  // Entries beyond the deck are written as zeros.
  for (int32_t i = 52; i < SOL_MAX_DECK_CARDS; ++i) {
    EXPECT_EQ(block[SOL_BLOCK_PACKED + i], 0) << i;
    EXPECT_EQ(LoadLEInt32(block + SOL_BLOCK_POSITIONS + 8 * i), 0) << i;
  }
}

TEST_F(SolSaveTest, SaveRestoreSaveIsTheSameByteForByte) {
  // Play on a little first: a stock click and a move leave the table off its deal.
  Click(solGame->stock->GetPositionX() + 10, solGame->stock->GetPositionY() + 10);
  Settle();
  solGame->score = 300;
  const std::vector<uint8_t> first = SaveRoom();
  // Restored and saved again within one tick, so that even the play time is the same.
  roomSol->RestoreState(first.data());
  EXPECT_EQ(solGame->score, 300);
  EXPECT_EQ(solGame->deck->moveCounter, 0);
  EXPECT_FALSE(solGame->untouched);
  const std::vector<uint8_t> second = SaveRoom();
  ASSERT_EQ(first.size(), second.size());
  for (size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "offset " << i;
  EXPECT_EQ(Game()->piles[soltest::kWaste]->Size(), 3);
}

TEST_F(SolSaveTest, AFreshDealSavedAndRestoredThroughTheHandlerIsNotInProgress) {
  const std::vector<uint8_t> before = SaveRoom();
  const std::string path = SaveFile();
  ASSERT_TRUE(std::filesystem::exists(path)) << path;
  SolCard* top = Game()->piles[0]->GetTopCard();
  Drag(top->GetOriginX() + 10, top->GetOriginY() + 5, 700, 300);
  ASSERT_TRUE(RestoreFile(path));
  Settle();
  EXPECT_TRUE(solGame->untouched);
  EXPECT_TRUE(roomSol->IsGameOver());
  EXPECT_TRUE(roomSol->ConfirmLeave());
  const std::vector<uint8_t> after = SaveRoom();
  // The same table; only the play time moved on.
  EXPECT_EQ(std::memcmp(before.data(), after.data(), size_t(kOwnPartBytes) + SOL_BLOCK_ELAPSED), 0);
}

// A saved game is input from outside: a damaged or hostile one is refused with the shell's
// message, and the game on the table and the player's file stay as they are.
TEST_F(SolSaveTest, ADamagedSavedGameIsRefusedAndChangesNothing) {
  const std::string path = SaveFile();
  std::vector<uint8_t> file;
  {
    const std::string bytes = testsupport::ReadFile(path);
    file.assign(bytes.begin(), bytes.end());
  }
  auto save = std::make_unique<SavedGame>();
  ASSERT_TRUE(ParseSaveFile(file.data(), file.size(), solShell->GetMaxPlayersInAnyGame(), *save));
  struct Damage {
    const char* what;
    int32_t offset;  // in the common block; -1 for the block of the player file
    int32_t value;
  };
  const Damage damages[] = {
      {"rank 0", SOL_BLOCK_PACKED + 5, 0x00},
      {"rank 15", SOL_BLOCK_PACKED + 5, 0x0F},
      {"suit 4", SOL_BLOCK_PACKED + 5, 0x45},
      {"a card twice", SOL_BLOCK_PACKED + 5, 0x07},
      {"a kept order of another deck", SOL_BLOCK_DEAL_ORDER + 5, 0x0E},
      {"a flag of 2", SOL_BLOCK_VISIBLE + 3, 2},
      {"off the screen", SOL_BLOCK_POSITIONS + 8 * 51 + 1, 0x20},
      {"a deck top beyond the deck", SOL_BLOCK_DECK_TOP, 60},
      {"a stock above the deck", SOL_BLOCK_STOCK_COUNT, 110},
      {"a negative stock", SOL_BLOCK_STOCK_COUNT, 0xF0},
      {"a type without its table", -1, SOL_TRITOWERS},
      {"no type at all", -1, 77},
  };
  const std::vector<uint8_t> table = SaveRoom();
  const int32_t savesBefore = solShell->saves;
  for (const Damage& damage : damages) {
    auto copy = std::make_unique<SavedGame>(*save);
    if (damage.offset < 0) {
      StoreLEInt32(copy->block.data() + SOL_GAME_TYPE_OFFSET, damage.value);
    } else {
      copy->state[size_t(kOwnPartBytes + damage.offset)] = uint8_t(damage.value);
    }
    const std::vector<uint8_t> bytes =
        BuildSaveFile(copy->header, copy->seats, copy->block, copy->state);
    testsupport::WriteProgramFile("user3/damaged.sav", std::string(bytes.begin(), bytes.end()));
    log.clear();
    EXPECT_FALSE(RestoreFile(testsupport::ProgramFolder() + "user3/damaged.sav")) << damage.what;
    EXPECT_TRUE(Asked("SID_GENERIC_RESTORE")) << damage.what;
    EXPECT_EQ(SaveRoom(), table) << damage.what;
    EXPECT_EQ(GetSolitaireGameType(), SOL_KLONDIKE) << damage.what;
  }
  // A state of the wrong size for its type.
  auto cut = std::make_unique<SavedGame>(*save);
  cut->state.resize(cut->state.size() - 4);
  const std::vector<uint8_t> bytes = BuildSaveFile(cut->header, cut->seats, cut->block, cut->state);
  testsupport::WriteProgramFile("user3/damaged.sav", std::string(bytes.begin(), bytes.end()));
  EXPECT_FALSE(RestoreFile(testsupport::ProgramFolder() + "user3/damaged.sav"));
  EXPECT_EQ(SaveRoom(), table);
  EXPECT_EQ(solShell->saves, savesBefore);
  // The undamaged file still restores.
  EXPECT_TRUE(RestoreFile(path));
}

TEST(SolCommonBlockTest, TheScoreReadsFromItsSixteenBitsOrFromAnOldBlocksByte) {
  SolCommonState state;
  state.score = -1234;
  uint8_t block[SOL_COMMON_BLOCK_BYTES] = {};
  WriteCommonState(state, block);
  SolCommonState read;
  ReadCommonState(block, read);
  EXPECT_EQ(read.score, -1234);
  // A block whose spare bytes are zeros keeps its signed score byte.
  block[SOL_BLOCK_SCORE16] = block[SOL_BLOCK_SCORE16 + 1] = 0;
  block[SOL_BLOCK_SCORE8] = 0xFB;
  ReadCommonState(block, read);
  EXPECT_EQ(read.score, -5);
  block[SOL_BLOCK_SCORE8] = 0;
  ReadCommonState(block, read);
  EXPECT_EQ(read.score, 0);
}

TEST(SolCommonBlockTest, DecksOfEveryKind) {
  uint8_t cards[SOL_MAX_DECK_CARDS];
  EXPECT_EQ(GetTypeDeckCards(SOL_KLONDIKE, cards), 52);
  EXPECT_EQ(GetTypeDeckCards(SOL_TWOPKSPIDER, cards), 104);
  EXPECT_EQ(GetTypeDeckCards(SOL_EUCHRESOL, cards), 24);
  int32_t aces = 0, pictures = 0;
  ASSERT_EQ(GetTypeDeckCards(SOL_ELEVENUP, cards), 52);
  for (int32_t i = 0; i < 52; ++i) {
    aces += (cards[i] & 15) == 1;
    pictures += (cards[i] & 15) > 10;
  }
  EXPECT_EQ(aces, 16);
  EXPECT_EQ(pictures, 0);
  GetTypeDeckCards(SOL_ACESUP, cards);
  EXPECT_EQ(cards[0], 0x0E);
}

}  // namespace
