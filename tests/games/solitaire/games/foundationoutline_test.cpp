// The empty foundation's outline tells the card the pile starts with, and no letter when the deal
// chooses it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/solitaire/engine/soldisplays.h"
#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/games/betsy.h"
#include "games/solitaire/games/canfield.h"
#include "games/solitaire/games/eagle.h"
#include "games/solitaire/games/solvariantgame.h"
#include "games/solitaire/model/games/solalhambra.h"
#include "games/solitaire/model/games/solbetsy.h"
#include "games/solitaire/model/games/solklondike.h"
#include "games/solitaire/model/games/solredblack.h"
#include "games/solitaire/model/games/solsultan.h"
#include "gexlib/gexview.h"
#include "tests/games/solitaire/games/classics_fixture.h"

namespace {

// These values are compared directly with what an outline's GetCel() returns, so they have to keep
// step with the order of the cels in the outline's picture.
constexpr int32_t kNoEmblem = 0, kAceEmblem = 2, kKingEmblem = 3;

class FoundationOutlineTest : public soltest::ClassicGameTest {
 protected:
  // The emblem cels of the game's foundations, in pile order.
  static std::vector<int32_t> FoundationEmblems() {
    // Slots without a pile and foundations without an outline are skipped. A foundation that loses
    // its outline therefore shortens the list and fails the comparison instead of crashing the
    // test.
    std::vector<int32_t> cels;
    for (int32_t p = 0; p < PileCount(); ++p)
      if (Pile(p) && Pile(p)->kind == PILE_FOUNDATION && Pile(p)->outline)
        cels.push_back(Pile(p)->outline->GetCel());
    return cels;
  }
};

// The name becomes the suffix of the generated test's name, so it must be unique and hold letters,
// digits and underscores only. The emblems need one entry per foundation, in pile order.
struct OutlineCase {
  const char* name;
  int32_t type;
  std::vector<int32_t> emblems;
};

class GameOutlineTest : public FoundationOutlineTest,
                        public testing::WithParamInterface<OutlineCase> {};

// Comparing whole lists checks the number of foundations as well as their emblems: Aces and Kings
// must yield exactly eight, four aces and then four kings.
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

// The cases run king, seven, ace on one open table. The seven thus has to clear the emblem the
// king left behind, and the ace has to bring one back.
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
    // The call goes to pile 0 alone, yet all four foundations must follow: KH gives {3, 3, 3, 3}
    // and 7C gives {0, 0, 0, 0}.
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
    // Counts the flip piles examined, so that a game whose flip pile is missing or has no outline
    // fails below rather than passing with nothing checked.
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

namespace {

// Each class offers its own GetResetButton(), so the casts are tried in turn. A null game, or one
// of another class, fails every cast and yields null, which the caller has to check.
StockResetButton* ResetButtonOf(Solitaire_Game* game) {
  if (auto* betsy = dynamic_cast<Betsy*>(game)) return betsy->GetResetButton();
  if (auto* canfield = dynamic_cast<Canfield*>(game)) return canfield->GetResetButton();
  if (auto* eagle = dynamic_cast<Eagle*>(game)) return eagle->GetResetButton();
  auto* variant = dynamic_cast<SolVariantGame*>(game);
  return variant ? variant->GetResetButton() : nullptr;
}

}  // namespace

// The arrow beside the stock promises a turn of the stock: it stays while one is left, goes with
// the last turn, and an undo of that turn brings it back.
TEST_F(FoundationOutlineTest, TheRedealArrowGoesWithTheStocksLastTurn) {
  constexpr int32_t kRedealEmblem = 4, kUnlimited = -1;
  // klondikeGame is -1 for the other games, which leaves their options alone. turns is how often
  // the stock may be turned, with 0 for a single run through it.
  const struct {
    const char* name;
    int32_t type, klondikeGame, turns;
    // Where the stock's pile passes its card on before the stock turns again; -1 none.
    int32_t passTo;
  } cases[] = {{"Klondike, flip one", SOL_KLONDIKE, KLON_FLIP_ONE, 0, -1},
               {"Klondike, one pass", SOL_KLONDIKE, KLON_FLIP_ONE_ONE_PASS, 1, -1},
               {"Klondike, money", SOL_KLONDIKE, KLON_MONEY, 2, -1},
               {"Klondike, flip three", SOL_KLONDIKE, KLON_FLIP_THREE, kUnlimited, -1},
               {"Red and Black", SOL_REDBLACK, -1, RB_RESETS, -1},
               {"Sultan", SOL_SULTAN, -1, SU_RESETS, -1},
               {"Alhambra", SOL_ALHAMBRA, -1, AL_RESETS, AL_WASTE},
               {"Betsy", SOL_BETSY, -1, BETSY_RESETS, -1},
               {"Eagle", SOL_EAGLE, -1, 1, -1},
               {"Canfield", SOL_CANFIELD, -1, kUnlimited, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SelectType(c.type);
    // Exactly one Klondike option is switched on and the others off, so the choice of the case
    // before cannot linger.
    if (c.klondikeGame >= 0)
      for (int32_t bit = 0; bit < KLON_GAME_TYPES; ++bit) SetOption(bit, bit == c.klondikeGame);
    ASSERT_NE(OpenRoom(), nullptr);
    SolHand* marked = solGame->GetStockTargetHand();
    StockResetButton* reset = ResetButtonOf(solGame);
    ASSERT_TRUE(marked && marked->outline && reset);
    const auto drawStockOut = [&] {
      // The limit of 200 clicks ends the loop if a deal stops emptying the stock; the checks after
      // it then fail instead of the test hanging.
      for (int32_t clicks = 0; solGame->stock->GetCount() > 0 && clicks < 200; ++clicks) {
        solGame->stock->DealCards();
        Settle();
        if (c.passTo >= 0) DragOnto(marked->GetTopCard(), Pile(c.passTo));
      }
    };
    // A stock without a limit is tried for three turns, and the arrow must still be there after
    // each.
    const int32_t turns = c.turns == kUnlimited ? 3 : c.turns;
    // The stock is drawn out once more than it is turned. With two turns, passes 0 and 1 expect
    // the arrow and then turn the stock; pass 2 expects none and stops before the click.
    for (int32_t turn = 0; turn <= turns; ++turn) {
      drawStockOut();
      const bool left = c.turns == kUnlimited || turn < turns;
      EXPECT_EQ(marked->outline->GetCel() == kRedealEmblem, left) << "after turn " << turn;
      if (turn == turns) break;
      ASSERT_TRUE(reset->IsVisible()) << "turn " << turn;
      reset->Click();
      Settle();
      // The undo is tried only after the last permitted turn. With no limit c.turns is -1, which
      // turn + 1 never equals, so those games skip this part.
      if (turn + 1 != c.turns) continue;
      EXPECT_NE(marked->outline->GetCel(), kRedealEmblem) << "on the last turn";
      solGame->undoButton->Click();
      Settle();
      // Undoing the turn has to leave the stock empty again, for only then does the arrow have a
      // turn to offer.
      EXPECT_EQ(solGame->stock->GetCount(), 0);
      EXPECT_EQ(marked->outline->GetCel(), kRedealEmblem) << "after the last turn was undone";
      // Takes the undone turn once more, so that the final pass again starts from a turned stock
      // with no turns left.
      reset->Click();
      Settle();
    }
    solShell->SwitchRoom(-1);
  }
}
