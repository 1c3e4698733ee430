#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "games/solitaire/games/labellelucie.h"
#include "games/solitaire/model/engine/soltypes.h"
#include "gexlib/gexevent.h"
#include "gexlib/gexview.h"
#include "tests/games/solitaire/games/pileclass_fixture.h"

namespace {

using soltest::PileClassTest;

// The widest card the tables lay out (poker size) and the main plane.
constexpr int32_t kCardW = 72, kCardH = 100;
constexpr int32_t kPlaneW = 800, kPlaneH = 600;

// Checks every pile class registered so far, so each group of classes is covered as it joins.
TEST_F(PileClassTest, EveryClassLaysOutASoundTable) {
  int32_t classes = 0;
  for (int32_t type = 0; type < SOL_FIRST_ARCADE; ++type) {
    const SolPileClass* pileClass = FindSolPileClass(type);
    if (!pileClass) continue;
    ++classes;
    SCOPED_TRACE(testing::Message() << "type " << type);
    EXPECT_EQ(pileClass->handCount, GetTypePileCount(type));
    ASSERT_NE(pileClass->table, nullptr);
    bool contiguous = false;
    EXPECT_EQ(CountTablePiles(*pileClass->table, &contiguous), pileClass->handCount);
    EXPECT_TRUE(contiguous);
    ASSERT_NE(MakeTable(type), nullptr);
    std::set<std::pair<int32_t, int32_t>> homes;
    for (int32_t i = 0; i < pileClass->handCount; ++i) {
      SCOPED_TRACE(testing::Message() << "pile " << i);
      SolHand* pile = Pile(i);
      ASSERT_NE(pile, nullptr);
      EXPECT_EQ(pile->GetIndex(), i);
      EXPECT_GE(pile->homeX, 0);
      EXPECT_GE(pile->homeY, 0);
      EXPECT_LE(pile->homeX + kCardW, kPlaneW);
      EXPECT_LE(pile->homeY + kCardH, kPlaneH);
      EXPECT_TRUE(homes.insert({pile->homeX, pile->homeY}).second);
      EXPECT_GE(pile->capacity, pile->faceDownQuota + pile->faceUpQuota);
      // A foundation's cards never go anywhere the player likes; some take no drop at all
      // (their games put the cards there themselves), so the build rule may be 0.
      if (pile->kind == PILE_FOUNDATION) {
        EXPECT_NE(pile->takeRule, TAKE_ANYWHERE);
      }
    }
  }
  EXPECT_GT(classes, 0);
}

// A type whose game is still missing opens an empty table; with the developer toggle on it shows
// its piles, laid out and empty, and the table waits for the player with nothing dealt.
TEST_F(PileClassTest, TheDeveloperToggleLaysOutATypeWithoutItsGame) {
  RegisterSolitaireGameClass(SOL_KLONDIKE, {});
  SelectType(SOL_KLONDIKE);
  solShell->NewRoom(SOL_GAME_INDEX);
  Cycles(100);
  EXPECT_EQ(solGame, nullptr);
  solShell->SwitchRoom(-1);

  solShell->SetDeveloperToggle(true);
  ASSERT_NE(OpenRoom(), nullptr);
  ASSERT_NE(solGame, nullptr);
  EXPECT_TRUE(IsIdle());
  for (int32_t i = 0; i < GetTypePileCount(SOL_KLONDIKE); ++i) {
    SCOPED_TRACE(testing::Message() << "pile " << i);
    ASSERT_NE(Pile(i), nullptr);
    EXPECT_EQ(Pile(i)->Size(), 0);
    ASSERT_NE(Pile(i)->outline, nullptr);
    EXPECT_TRUE(Pile(i)->outline->IsVisible());
  }
  for (int32_t i = 0; i < solGame->deck->Size(); ++i)
    EXPECT_FALSE(solGame->deck->GetCard(i)->IsInPlay());
}

// With the developer toggle on, Page Down and Page Up step through the types, round from the last
// to the first; without it the keys do nothing.
TEST_F(PileClassTest, PageKeysStepThroughTheTypesForDevelopers) {
  RegisterSolitaireGameClass(SOL_KLONDIKE, {});
  SelectType(SOL_KLONDIKE);
  ASSERT_NE(OpenRoom(), nullptr);
  auto press = [this](int32_t key) {
    gexEvent event;
    soltest::AimEvent(event, GEX_EVENT_KEY, 0, 0, GEX_FLAG_ENGINE_KEY);
    event.key = uint8_t(key);
    solShell->HandleEvent(&event);
    Settle();
  };
  press(GEX_KEY_PAGE_DOWN);
  EXPECT_EQ(GetSolitaireGameType(), SOL_KLONDIKE);
  solShell->SetDeveloperToggle(true);
  press(GEX_KEY_PAGE_DOWN);
  EXPECT_EQ(GetSolitaireGameType(), SOL_LABELLELUCIE);
  ASSERT_NE(solGame, nullptr);
  ASSERT_NE(Pile(LaBelleHand::FIRST_FOUNDATION), nullptr);
  EXPECT_EQ(Pile(LaBelleHand::FIRST_FOUNDATION)->kind, PILE_FOUNDATION);
  SelectType(0);
  press(GEX_KEY_PAGE_UP);
  EXPECT_EQ(GetSolitaireGameType(), SOL_NUM_GAME_TYPES - 1);
}

}  // namespace
