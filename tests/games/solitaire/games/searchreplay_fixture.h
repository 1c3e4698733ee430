// Replays of the searches' won games on the real tables: every move of a won try goes through the
// game's own stock, reset button and drag and drop, and the game must end won.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/model/engine/solsearchframe.h"
#include "tests/games/solitaire/sol_fixture.h"

namespace soltest {

constexpr int32_t kWins = 50;
// Far more tries than fifty wins of the hardest game type take.
constexpr int32_t kMostTries = 20000;

class SearchReplayTest : public VariantGameTest {
 protected:
  // Deals the won try's order on the open table, as the room does after a search.
  void DealWon(SolPlayoutSearch* search) {
    solGame->ApplySearchDeal(search);
    solGame->KeepDealOrder();
    solGame->sameDealRequested = true;
    solGame->StartNewDeal();
    Settle();
  }

  // Drags the card by its visible edge onto the top card of the pile, or its place when empty.
  void DragOnto(SolCard* card, SolHand* to) {
    const SolCard* top = to->GetTopCard();
    const int32_t x = top ? top->GetX() : to->homeX, y = top ? top->GetY() : to->homeY;
    Send(GEX_EVENT_PRESS, card->GetX() + 30, card->GetY() + 5, GEX_FLAG_LEFT);
    Send(GEX_EVENT_MOVE, x + 30, y + 5, GEX_FLAG_LEFT);
    Send(GEX_EVENT_RELEASE, x + 30, y + 5, GEX_FLAG_LEFT);
    Settle();
  }

  // Plays won tries of the search (fifty unless asked, within at most `mostTries` tries) on the
  // open table; `play` carries out one logged move and tells whether the table took it, `dealt`
  // checks the table just dealt.
  void ReplayWins(SolPlayoutSearch* search, const char* what,
                  const std::function<bool(const SearchMove&)>& play, int32_t wanted = kWins,
                  const std::function<void()>& dealt = {}, int32_t mostTries = kMostTries) {
    int32_t wins = 0;
    for (int32_t tries = 0; wins < wanted && tries < mostTries; ++tries) {
      if (!search->TryDeal()) continue;
      ++wins;
      DealWon(search);
      ASSERT_TRUE(IsIdle()) << what << " win " << wins;
      if (dealt) dealt();
      for (int32_t m = 0; m < search->NumMoves(); ++m) {
        // A table won before the log ends needs none of the moves left (Golf's last stock turns).
        if (solGame->IsWon()) break;
        const SearchMove& move = search->Moves()[m];
        ASSERT_FALSE(solGame->gameOver) << what << " win " << wins << " ended before move " << m;
        ASSERT_TRUE(play(move)) << what << " win " << wins << " move " << m << ": " << move.from
                                << " to " << move.to;
      }
      EXPECT_TRUE(solGame->IsWon()) << what << " win " << wins;
      EXPECT_TRUE(solGame->gameOver) << what << " win " << wins;
    }
    EXPECT_EQ(wins, wanted) << what;
  }
};

}  // namespace soltest
