// The further games' piles keep clear of the player's portrait in the table's top-right corner,
// which is drawn over the cards.
#include <gtest/gtest.h>

#include "games/solitaire/clock.h"
#include "games/solitaire/soldisplays.h"
#include "games/solitaire/solhand.h"
#include "tests/games/solitaire/variant_table_fixture.h"

namespace {

// The portrait's frame reaches this far below its top-left corner.
constexpr int32_t kPortraitHeight = 108;

class VariantPlacesTest : public soltest::VariantTableTest {};

TEST_F(VariantPlacesTest, NoPileLiesUnderThePlayersPortrait) {
  AddPicture(CLOCK_FACE_PICTURE, cardtest::SolidCels(1, 528, 508));
  for (const int32_t type : {SOL_CLOCK, SOL_GOLF, SOL_PYRAMID, SOL_BARONESS, SOL_NESTOR}) {
    SelectType(type);
    ASSERT_NE(OpenRoom(), nullptr);
    for (int32_t p = 0; p < solGame->GetHandCount(-1); ++p) {
      const SolHand* pile = Pile(p);
      const bool under = pile->homeX + soltest::kCardWidth > SolPlayerDisplay::X &&
                         pile->homeY < SolPlayerDisplay::Y + kPortraitHeight;
      EXPECT_FALSE(under) << "type " << type << " pile " << p;
    }
    solShell->SwitchRoom(-1);
  }
}

}  // namespace
