// The further games' piles keep clear of the player's portrait in the table's top-right corner,
// which is drawn over the cards: every pile's place and its top card lie fully outside it.
#include <gtest/gtest.h>

#include "games/solitaire/engine/soldisplays.h"
#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/games/clock.h"
#include "games/solitaire/model/engine/soltypes.h"
#include "tests/games/solitaire/games/variant_table_fixture.h"

namespace {

// The portrait's frame and the name under it.
constexpr int32_t kPortraitRight = SolPlayerDisplay::X + 100;
constexpr int32_t kPortraitBottom = SolPlayerDisplay::Y + 104;

bool UnderPortrait(int32_t x, int32_t y) {
  return x < kPortraitRight && x + soltest::kCardWidth > SolPlayerDisplay::X &&
         y < kPortraitBottom && y + soltest::kCardHeight > SolPlayerDisplay::Y;
}

class VariantPlacesTest : public soltest::VariantTableTest {};

TEST_F(VariantPlacesTest, NoPileNorTopCardLiesUnderThePlayersPortrait) {
  AddPicture(CLOCK_FACE_PICTURE, cardtest::SolidCels(1, 528, 508));
  for (int32_t type = 0; type < SOL_FIRST_ARCADE; ++type) {
    SelectType(type);
    ASSERT_NE(OpenRoom(), nullptr) << type;
    Settle();
    for (int32_t p = 0; p < solGame->GetHandCount(-1); ++p) {
      const SolHand* pile = Pile(p);
      ASSERT_NE(pile, nullptr) << type << "/" << p;
      EXPECT_FALSE(UnderPortrait(pile->homeX, pile->homeY)) << "type " << type << " pile " << p;
      if (const SolCard* top = pile->GetTopCard()) {
        EXPECT_FALSE(UnderPortrait(top->GetOriginX(), top->GetOriginY()))
            << "type " << type << " pile " << p << " top card";
      }
    }
    solShell->SwitchRoom(-1);
  }
}

}  // namespace
