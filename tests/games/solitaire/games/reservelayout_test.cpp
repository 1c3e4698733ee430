// The stock-and-reserve games lay every pile clear of what the room itself draws on the table:
// the player's picture in the top right corner and the undo and new-game buttons at the bottom.
#include <gtest/gtest.h>

#include "games/solitaire/engine/soldisplays.h"
#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/model/engine/soltypes.h"
#include "tests/games/solitaire/sol_fixture.h"

namespace {

struct Area {
  const char* what;
  int32_t left, top, right, bottom;
};

// The player's frame and, with the product's pictures, where both buttons show.
constexpr Area kRoomAreas[] = {
    {"the player's picture", SolPlayerDisplay::X, SolPlayerDisplay::Y, SolPlayerDisplay::X + 100,
     SolPlayerDisplay::Y + 108},
    {"the buttons", 575, 533, 790, 562},
};

bool Overlaps(const Area& area, int32_t x, int32_t y) {
  return x < area.right && x + soltest::kCardWidth > area.left && y < area.bottom &&
         y + soltest::kCardHeight > area.top;
}

class ReserveLayoutTest : public soltest::VariantGameTest {};

TEST_F(ReserveLayoutTest, NoPileLiesUnderThePlayersPictureOrTheButtons) {
  for (const int32_t type : {SOL_CANFIELD, SOL_BRISTOL, SOL_EAGLE, SOL_FOURSEASONS}) {
    SelectType(type);
    ASSERT_NE(OpenRoom(), nullptr) << type;
    for (int32_t p = 0; p < solGame->GetHandCount(-1); ++p) {
      const SolHand* pile = solGame->GetHand(p);
      ASSERT_NE(pile, nullptr) << type << "/" << p;
      for (const Area& area : kRoomAreas)
        EXPECT_FALSE(Overlaps(area, pile->homeX, pile->homeY))
            << "type " << type << " pile " << p << " lies under " << area.what;
    }
    solShell->SwitchRoom(-1);
  }
}

}  // namespace
