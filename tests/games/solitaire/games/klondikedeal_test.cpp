// Klondike's winnable deals on the real table: the room's search hands over the won try's order
// and Klondike deals exactly the position the search won.
#include <gtest/gtest.h>

#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/games/klondike.h"
#include "games/solitaire/model/games/klondikesearch.h"
#include "games/solitaire/model/games/solklondike.h"
#include "tests/games/solitaire/sol_fixture.h"

namespace {

constexpr uint64_t kSeed = 99;

// Klondike with a seeded search, so that the test can play the same search beside it.
class SeededKlondike : public Klondike {
 public:
  SolitaireSearchState* CreateSearchState() override {
    return new KlondikeSearchState(kSeed, [this] { return GetKlondikeGameType(); });
  }
};

class KlondikeDealTest : public soltest::VariantGameTest {
 protected:
  void SetUp() override {
    VariantGameTest::SetUp();
    SolGameClass seeded = *FindSolitaireGameClass(SOL_KLONDIKE);
    seeded.make = []() -> Solitaire_Game* { return new SeededKlondike(); };
    RegisterSolitaireGameClass(SOL_KLONDIKE, seeded);
  }
};

SearchCard CodeOf(SolCard* card) {
  const uint8_t packed = card->GetPackedCode();
  const int32_t suit = packed >> 4;
  return solsearch::MakeCardCode(packed & 0x0F, suit == 0 ? solsearch::kSpades : suit);
}

TEST_F(KlondikeDealTest, TheDealtTableIsThePositionTheSearchWon) {
  ASSERT_NE(OpenRoom(), nullptr);
  for (int32_t gameType = KLON_FLIP_THREE; gameType <= KLON_MONEY; ++gameType) {
    for (int32_t bit = 0; bit < KLON_GAME_TYPES; ++bit) SetOption(bit, bit == gameType);
    SetOption(KLON_OPTION_WINNING_HAND, true);
    // The same search beside the room's: its first won try is the deal the room must hand out.
    KlondikeSearchState twin(kSeed, [gameType] { return gameType; });
    for (int32_t tries = 0; tries < 100000 && !twin.TryDeal(); ++tries) {
    }
    solGame->StartNewDeal();
    Settle();
    ASSERT_TRUE(IsIdle()) << gameType;
    // The room's search deals the won order: the piles and the stock as the search dealt them.
    const SearchCard* won = twin.Deal();
    int32_t n = 0;
    for (int32_t row = 0; row < KLON_COLUMNS; ++row)
      for (int32_t column = row; column < KLON_COLUMNS; ++column)
        EXPECT_EQ(CodeOf(solGame->GetHand(column)->GetCard(row)), won[n++])
            << gameType << ": column " << column << " row " << row;
    for (int32_t place = solGame->deck->GetTopIndex(); place >= 0; --place)
      EXPECT_EQ(CodeOf(solGame->deck->GetCard(place)), won[n++]) << gameType << ": stock";
    EXPECT_EQ(n, SEARCH_DECK_SIZE);
    // Same Deal keeps the won order.
    for (int32_t i = 0; i < SEARCH_DECK_SIZE; ++i)
      EXPECT_EQ(solGame->dealOrder[i], solGame->deck->GetCard(i)->GetPackedCode());
  }
}

}  // namespace
