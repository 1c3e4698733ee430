#include "games/solitaire/solonedeckhands.h"

#include <gtest/gtest.h>

#include "games/solitaire/model/soltypes.h"
#include "tests/games/solitaire/pileclass_fixture.h"

namespace {

using soltest::PileClassTest;

using OneDeckHandsTest = PileClassTest;

// Only the waste's top card can be dropped anywhere; a king starts an empty column and nothing
// else does.
TEST_F(OneDeckHandsTest, KlondikeTakesTheWastesTopAndKingsOnEmptyColumns) {
  ASSERT_NE(MakeTable(SOL_KLONDIKE), nullptr);
  Lay({{0, "10H"}, {2, "QD"}, {KlonHand::WASTE, "9S KS 9C"}});
  Expect({{0, "9C", true}, {0, "9S", false}, {1, "QD", false}, {1, "KS", false}});
  Lay({{2, "QD"}, {KlonHand::WASTE, "9S KS"}});
  Expect({{1, "KS", true}, {1, "QD", false}, {KlonHand::FIRST_FOUNDATION, "AS", true}});
}

}  // namespace
