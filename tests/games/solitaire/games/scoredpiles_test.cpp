#include <gtest/gtest.h>

#include <vector>

#include "games/solitaire/games/bowling.h"
#include "games/solitaire/games/cribsquare.h"
#include "games/solitaire/games/euchresol.h"
#include "games/solitaire/games/pokrsquare.h"
#include "games/solitaire/model/engine/soltypes.h"
#include "gexlib/gexlist.h"
#include "tests/games/solitaire/games/pileclass_fixture.h"

namespace {

using soltest::PileClassTest;
using ScoredHandsTest = PileClassTest;

constexpr int16_t kHearts = 3;

// Euchre's table with the trump and the lead its game would hold.
class EuchreTable : public SolLayoutGame, public EuchreSolTrump {
 public:
  using SolLayoutGame::SolLayoutGame;
};

// A square's table whose stock turns its cards onto the flip pile, and whose game may answer that
// no move is left.
class SquareTable : public SolLayoutGame {
 public:
  using SolLayoutGame::SolLayoutGame;
  SolHand* GetStockTargetHand() override { return GetHand(flip); }
  bool HasMovesLeft() override { return movesLeft; }

  int32_t flip = 0;
  bool movesLeft = true;
};

// A pin with cards takes its bottom card's rank; an empty pin keeps the ranks rising strictly
// with the pin number; the second side foundation fills only after the first.
TEST_F(ScoredHandsTest, BowlingPinsKeepTheirOrder) {
  ASSERT_NE(MakeTable(SOL_BOWLING), nullptr);
  Lay({{2, "5S"}, {7, "9S"}, {3, "7S"}});
  Expect({{4, "6D", false}, {3, "7H", true}, {3, "8H", false}});
  Lay({{2, "5S"}, {7, "9S"}});
  Expect({{4, "6D", true},
          {4, "7D", true},
          {4, "8D", true},
          {4, "5D", false},
          {4, "9D", false},
          {0, "2D", true},
          {9, "KD", true},
          {8, "10D", true}});
  constexpr int32_t first = BowlingHand::FIRST_SIDE, second = BowlingHand::SECOND_SIDE;
  Lay({{first, "2C 3C"}});
  Expect({{second, "5C", false}, {first, "5C", true}, {BowlingHand::FLIP, "5C", false}});
  Lay({{first, "2C 3C 4C"}});
  Expect({{second, "5C", true}, {first, "5C", false}});
}

// A pin keeps its cards squared at its home; a side foundation fans them down.
TEST_F(ScoredHandsTest, OnlyBowlingsSideFoundationsStepOn) {
  ASSERT_NE(MakeTable(SOL_BOWLING), nullptr);
  Lay({{BowlingHand::FIRST_SIDE, "2C 3C"}});
  SolHand* pin = Pile(1);
  pin->AdvancePosition();
  EXPECT_EQ(pin->nextY, pin->homeY);
  EXPECT_EQ(FindCard("3C")->GetOriginY() - FindCard("2C")->GetOriginY(), 17);
}

// The card played must follow the suit led when the player holds one; the jack of the trump
// colour's other suit plays as a trump, never as its printed suit.
TEST_F(ScoredHandsTest, EuchreFollowsSuitWithTheLeftBowerAsTrump) {
  EuchreTable* game = MakeTable<EuchreTable>(SOL_EUCHRESOL);
  ASSERT_NE(game, nullptr);
  constexpr int32_t played = EuchreSolHand::PLAYED, led = EuchreSolHand::LED;
  Lay({{led, "10H"}, {0, "9H"}, {1, "10C"}});
  Expect({{played, "9H", false}});

  game->trumpSuit = kHearts;
  struct Case {
    const char* name;
    const char* led;
    const char* held0;
    const char* held1;
    bool takes0, takes1;
  };
  const Case cases[] = {
      {"the left bower leads trump", "JD", "9H", "10C", true, false},
      {"the left bower follows trump", "9H", "JD", "10C", true, false},
      {"the left bower does not follow its suit", "10D", "JD", "9D", false, true},
      {"without the suit led anything goes", "10D", "JD", "10C", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Lay({{led, c.led}, {0, c.held0}, {1, c.held1}});
    Expect({{played, c.held0, c.takes0}, {played, c.held1, c.takes1}, {0, c.held1, false}});
  }

  Lay({{0, "9H"}, {1, "10C"}});
  Expect({{played, "10C", false}});
  game->playerLeads = true;
  Expect({{played, "10C", true}, {2, "10C", false}});
}

// Placing the flip pile's card turns the stock's next one at once: always in CribSquare, while a
// move is left in PokrSquare.
TEST_F(ScoredHandsTest, TheSquaresFlipPileRefillsFromTheStock) {
  struct Case {
    int32_t type, flip;
    bool movesLeft, refills;
  };
  const Case cases[] = {{SOL_CRIBSQUARE, CribSquareHand::FLIP, false, true},
                        {SOL_POKRSQUARE, PokrSquareHand::FLIP, true, true},
                        {SOL_POKRSQUARE, PokrSquareHand::FLIP, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " moves left " << c.movesLeft);
    SquareTable* game = MakeTable<SquareTable>(c.type);
    ASSERT_NE(game, nullptr);
    game->flip = c.flip;
    game->movesLeft = c.movesLeft;
    game->CreateStock();
    ASSERT_NE(game->stock, nullptr);
    Lay({{c.flip, "5H"}});
    Move("5H", 0);
    EXPECT_EQ(Pile(0)->GetTopCard(), FindCard("5H"));
    EXPECT_EQ(Pile(c.flip)->Size(), c.refills ? 1 : 0);
  }
}

TEST_F(ScoredHandsTest, PokrSquareInsertsByRankAfterItsEquals) {
  ASSERT_NE(MakeTable(SOL_POKRSQUARE), nullptr);
  struct Case {
    const char* name;
    std::vector<const char*> line;
    const char* card;
    int32_t at;
  };
  const Case cases[] = {
      {"into an empty line", {}, "9C", 0},
      {"after the other nines", {"KS", "9S", "9D", "4H"}, "9C", 3},
      {"a king before the king", {"KS", "9S", "9D", "4H"}, "KC", 0},
      {"a low card last", {"KS", "9S", "9D", "4H"}, "2C", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gexList line;
    for (const char* text : c.line) line.Add(FindCard(text));
    PokrSquareHand::InsertByRank(&line, FindCard(c.card));
    ASSERT_EQ(line.Size(), int32_t(c.line.size()) + 1);
    EXPECT_EQ(line.At(c.at), FindCard(c.card));
    for (int32_t i = 1; i < line.Size(); ++i)
      EXPECT_GE(static_cast<SolCard*>(line.At(i - 1))->GetRank(),
                static_cast<SolCard*>(line.At(i))->GetRank());
  }
}

}  // namespace
