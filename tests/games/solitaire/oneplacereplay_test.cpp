// The won tries of the forced and pairing games' searches played again on the real tables: each
// logged move goes through the game's own right click or click-to-choose, and the game must end
// won.
#include <gtest/gtest.h>

#include "games/solitaire/clock.h"
#include "games/solitaire/golf.h"
#include "games/solitaire/model/clocksearch.h"
#include "games/solitaire/model/golfsearch.h"
#include "games/solitaire/model/solclock.h"
#include "games/solitaire/model/solgolf.h"
#include "games/solitaire/solhand.h"
#include "games/solitaire/solstock.h"
#include "tests/games/solitaire/searchreplay_fixture.h"

namespace {

using soltest::SearchReplayTest;

// The game's pile of a Clock search pile (the stock has none).
int32_t ClockPile(int32_t pile) {
  if (pile == ClockSearchState::WASTE) return CLOCK_KINGS;
  if (pile == ClockSearchState::FLIP) return CLOCK_CENTRE;
  return pile - ClockSearchState::HAND0;
}

TEST_F(SearchReplayTest, ClockPlaysTheSearchsWinsToTheEnd) {
  SelectType(SOL_CLOCK);
  AddPicture(CLOCK_FACE_PICTURE, cardtest::SolidCels(1, 528, 508));
  ASSERT_NE(OpenRoom(), nullptr);
  ASSERT_NE(dynamic_cast<Clock*>(solGame), nullptr);
  ClockSearchState search(300);
  ReplayWins(&search, "Clock", [&](const SearchMove& move) {
    SolHand* centre = solGame->GetHand(CLOCK_CENTRE);
    // The table turns the next centre card by itself.
    if (move.from == ClockSearchState::STOCK) return centre->Size() == 1;
    SolCard* card = solGame->GetHand(ClockPile(move.from))->GetTopCard();
    if (!card || !card->IsFaceUp()) return false;
    RightClick(card->GetX() + 30, card->GetY() + 40);
    Settle();
    if (move.to == ClockSearchState::WASTE) return card->pile == solGame->GetHand(CLOCK_KINGS);
    return !card->IsInPlay();
  });
}

TEST_F(SearchReplayTest, GolfPlaysTheSearchsWinsToTheEndUnderEachOption) {
  SelectType(SOL_GOLF);
  for (const bool six : {false, true}) {
    SetOption(GOLF_OPTION_SIX_COLUMNS, six);
    ASSERT_NE(OpenRoom(), nullptr);
    auto* golf = dynamic_cast<Golf*>(solGame);
    ASSERT_NE(golf, nullptr);
    GolfSearchState search(400, [golf] {
      return GolfSearchOptions{golf->sixColumns, golf->noKings};
    });
    SolHand* foundation = solGame->GetHand(GOLF_FOUNDATION);
    ReplayWins(&search, six ? "Golf with six columns" : "Golf", [&](const SearchMove& move) {
      const int32_t before = foundation->Size();
      if (move.from == GolfSearchState::STOCK) {
        solGame->stock->DealCards();
        Settle();
        return foundation->Size() == before + 1;
      }
      SolCard* card = solGame->GetHand(move.from - GolfSearchState::COLUMN0)->GetTopCard();
      if (!card) return false;
      RightClick(card->GetX() + 30, card->GetY() + 20);
      Settle();
      return card->pile == foundation;
    });
    solShell->SwitchRoom(-1);
  }
}

}  // namespace
