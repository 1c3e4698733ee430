// The empty foundation's outline tells the card the pile starts with, and no letter when the deal
// chooses it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/solitaire/engine/solhand.h"
#include "gexlib/gexview.h"
#include "tests/games/solitaire/games/classics_fixture.h"

namespace {

constexpr int32_t kNoEmblem = 0, kAceEmblem = 2, kKingEmblem = 3;

class FoundationOutlineTest : public soltest::ClassicGameTest {
 protected:
  // The emblem cels of the game's foundations, in pile order.
  static std::vector<int32_t> FoundationEmblems() {
    std::vector<int32_t> cels;
    for (int32_t p = 0; p < PileCount(); ++p)
      if (Pile(p) && Pile(p)->kind == PILE_FOUNDATION && Pile(p)->outline)
        cels.push_back(Pile(p)->outline->GetCel());
    return cels;
  }
};

struct OutlineCase {
  const char* name;
  int32_t type;
  std::vector<int32_t> emblems;
};

class GameOutlineTest : public FoundationOutlineTest,
                        public testing::WithParamInterface<OutlineCase> {};

TEST_P(GameOutlineTest, EachGameMarksTheRankItsFoundationsStartWith) {
  SelectType(GetParam().type);
  ASSERT_NE(OpenRoom(), nullptr);
  EXPECT_EQ(FoundationEmblems(), GetParam().emblems);
}

INSTANTIATE_TEST_SUITE_P(
    Games, GameOutlineTest,
    testing::Values(OutlineCase{"Klondike", SOL_KLONDIKE, {2, 2, 2, 2}},
                    OutlineCase{"AcesAndKings", SOL_ACESKINGS, {2, 2, 2, 2, 3, 3, 3, 3}}),
    [](const testing::TestParamInfo<OutlineCase>& info) { return std::string(info.param.name); });

TEST_F(FoundationOutlineTest, ABaseRankChosenInPlayShowsAnAceOrKingOnly) {
  SelectType(SOL_KLONDIKE);
  ASSERT_NE(OpenRoom(), nullptr);
  const struct {
    const char* card;
    int32_t emblem;
  } cases[] = {{"KH", kKingEmblem}, {"7C", kNoEmblem}, {"AS", kAceEmblem}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.card);
    for (int32_t p = 0; p < PileCount(); ++p)
      if (Pile(p) && Pile(p)->kind == PILE_FOUNDATION) Pile(p)->emptyRule = EMPTY_RANK;
    Pile(0)->SetFoundationBaseRank(FindCard(c.card));
    EXPECT_EQ(FoundationEmblems(), std::vector<int32_t>(4, c.emblem));
  }
}

}  // namespace

// An empty flip pile shows the redeal arrow only where the stock can be turned over again; beside a
// stock that never redeals (Pyramid, Aces and Kings) it shows none.
TEST_F(FoundationOutlineTest, OnlyAStockThatRedealsShowsTheRedealArrow) {
  constexpr int32_t kRedealEmblem = 4;
  const struct {
    int32_t type;
    bool arrow;
  } cases[] = {{SOL_PYRAMID, false},
               {SOL_CANFIELD, true},
               {SOL_EAGLE, true},
               {SOL_ACESKINGS, false},
               {SOL_ALHAMBRA, true}};
  for (const auto& c : cases) {
    SelectType(c.type);
    ASSERT_NE(OpenRoom(), nullptr) << c.type;
    int32_t flips = 0;
    for (int32_t p = 0; p < PileCount(); ++p) {
      if (!Pile(p) || Pile(p)->kind != PILE_FLIP || !Pile(p)->outline) continue;
      ++flips;
      EXPECT_EQ(Pile(p)->outline->GetCel() == kRedealEmblem, c.arrow) << c.type << " pile " << p;
    }
    EXPECT_GT(flips, 0) << c.type;
    solShell->SwitchRoom(-1);
  }
}
