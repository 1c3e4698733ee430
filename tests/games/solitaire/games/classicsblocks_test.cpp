// The one-deck classics' saved blocks as the shared reader sees them.
#include <gtest/gtest.h>

#include "games/solitaire/model/games/solacesup.h"
#include "games/solitaire/model/games/solbakersdozen.h"
#include "games/solitaire/model/games/solbetsy.h"
#include "games/solitaire/model/games/soleliminator.h"
#include "games/solitaire/model/games/solstrategy.h"
#include "games/solitaire/model/games/solvariantsave.h"

namespace {

// Looks up single piles in each game's capacity list, which is indexed by the game's pile number
// and not by where the pile's run of slots lies in the saved block.
TEST(ClassicBlocksTest, EachPileMayHoldAsManyCardsAsItsSlotsWhereverItsRunLies) {
  struct Case {
    const char* what;
    SolVariantLimits limits;
    int32_t pile;
    int32_t capacity;
  };
  // The first two rows tell the two orders apart: a list filled in stored order would begin with a
  // foundation's 13, where pile 0, a column, must give 11.
  const Case cases[] = {
      {"a Baker's Dozen column, stored after the foundations", GetBakersDozenLimits(), 0, 11},
      {"a Baker's Dozen foundation, stored first", GetBakersDozenLimits(), BD_FIRST_FOUNDATION, 13},
      {"the Aces Up waste", GetAcesUpLimits(), AU_WASTE, AU_WASTE_CAPACITY},
      {"the Aces Up discard pile", GetAcesUpLimits(), AU_DISCARD, 52},
      {"the Strategy flip pile", GetStrategyLimits(), ST_FLIP, 1},
      {"the Eliminator reserve", GetEliminatorLimits(), EL_RESERVE, 1},
      {"an Eliminator foundation", GetEliminatorLimits(), EL_FIRST_FOUNDATION + 7, 52},
      {"the Betsy waste", GetBetsyLimits(), BETSY_WASTE, 52},
  };
  for (const Case& c : cases) {
    // Stops the test before a list that is too short is read past its end.
    ASSERT_GT(c.limits.capacities.size(), size_t(c.pile)) << c.what;
    EXPECT_EQ(c.limits.capacities[size_t(c.pile)], c.capacity) << c.what;
  }
  // The loop only proves the list reaches the piles it names; this pins its exact length.
  EXPECT_EQ(GetBakersDozenLimits().capacities.size(), size_t(BD_PILES));
}

}  // namespace
