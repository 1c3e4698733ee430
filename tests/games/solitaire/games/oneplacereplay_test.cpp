// The won tries of the forced and pairing games' searches played again on the real tables: each
// logged move goes through the game's own right click or click-to-choose, and the game must end
// won.
#include <gtest/gtest.h>

#include <vector>

#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/games/baroness.h"
#include "games/solitaire/games/clock.h"
#include "games/solitaire/games/golf.h"
#include "games/solitaire/games/nestor.h"
#include "games/solitaire/games/pyramid.h"
#include "games/solitaire/model/games/baronesssearch.h"
#include "games/solitaire/model/games/clocksearch.h"
#include "games/solitaire/model/games/golfsearch.h"
#include "games/solitaire/model/games/nestorsearch.h"
#include "games/solitaire/model/games/pyramidsearch.h"
#include "games/solitaire/model/games/solbaroness.h"
#include "games/solitaire/model/games/solclock.h"
#include "games/solitaire/model/games/solgolf.h"
#include "games/solitaire/model/games/solnestor.h"
#include "games/solitaire/model/games/solpyramid.h"
#include "tests/games/solitaire/games/searchreplay_fixture.h"

namespace {

using soltest::SearchReplayTest;

// The game's pile of a Clock search pile (the stock has none).
int32_t ClockPile(int32_t pile) {
  // The waste and the flip pile need cases of their own, since the subtraction fits just the
  // hands: HAND0 + 5 becomes game pile 5. The stock has to be handled before this call.
  if (pile == ClockSearchState::WASTE) return CLOCK_KINGS;
  if (pile == ClockSearchState::FLIP) return CLOCK_CENTRE;
  return pile - ClockSearchState::HAND0;
}

// The callback plays one logged move on the table and reports whether the table ended up as the
// search says, so a false result marks the point where the two part ways.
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
    // The card is looked up before the click and kept, because afterwards it no longer lies on the
    // pile it came from.
    SolCard* card = solGame->GetHand(ClockPile(move.from))->GetTopCard();
    // A missing or face-down top card means that the table has drifted from the search. Failing
    // here also avoids using a null card.
    if (!card || !card->IsFaceUp()) return false;
    RightClick(card->GetX() + 30, card->GetY() + 40);
    Settle();
    // A move to the search's waste has to leave the card on the kings' pile, while a move anywhere
    // else has to take it out of play.
    if (move.to == ClockSearchState::WASTE) return card->pile == solGame->GetHand(CLOCK_KINGS);
    return !card->IsInPlay();
  });
}

TEST_F(SearchReplayTest, GolfPlaysTheSearchsWinsToTheEndUnderEachOption) {
  SelectType(SOL_GOLF);
  for (const bool six : {false, true}) {
    // The option is set before the room opens, so that the game made for the room already follows
    // it.
    SetOption(GOLF_OPTION_SIX_COLUMNS, six);
    ASSERT_NE(OpenRoom(), nullptr);
    auto* golf = dynamic_cast<Golf*>(solGame);
    ASSERT_NE(golf, nullptr);
    // The search asks the open game for its options, so both follow the same rules. The lambda
    // holds a bare pointer to that game, so the search belongs to this pass of the loop alone.
    GolfSearchState search(400, [golf] {
      return GolfSearchOptions{golf->sixColumns, golf->noKings};
    });
    SolHand* foundation = solGame->GetHand(GOLF_FOUNDATION);
    ReplayWins(&search, six ? "Golf with six columns" : "Golf", [&](const SearchMove& move) {
      const int32_t before = foundation->Size();
      if (move.from == GolfSearchState::STOCK) {
        solGame->stock->DealCards();
        Settle();
        // One stock move feeds exactly one card to the foundation: a pile of 10 has to hold 11
        // afterwards.
        return foundation->Size() == before + 1;
      }
      // The subtraction gives the game's pile directly because the columns are its first piles:
      // COLUMN0 + 2 is pile 2.
      SolCard* card = solGame->GetHand(move.from - GolfSearchState::COLUMN0)->GetTopCard();
      if (!card) return false;
      RightClick(card->GetX() + 30, card->GetY() + 20);
      Settle();
      return card->pile == foundation;
    });
    // Leaving the room lets the next pass open it again under the other option.
    solShell->SwitchRoom(-1);
  }
}

TEST_F(SearchReplayTest, PyramidPlaysTheSearchsWinsToTheEndByClicks) {
  SelectType(SOL_PYRAMID);
  for (const bool bare : {false, true}) {
    // Both options switch together, so the test covers the game with reserve and waste pile and
    // the game with neither.
    SetOption(PYR_OPTION_NO_RESERVE, bare);
    SetOption(PYR_OPTION_NO_WASTE_PILE, bare);
    ASSERT_NE(OpenRoom(), nullptr);
    auto* pyramid = dynamic_cast<Pyramid*>(solGame);
    ASSERT_NE(pyramid, nullptr);
    PyramidSearchState search(500, [pyramid] {
      return PyramidSearchOptions{pyramid->allToWin, pyramid->noReserve, pyramid->noWastePile};
    });
    // The cards of the pyramid's places as each won deal laid them.
    std::vector<SolCard*> places;
    // Finds the card that a search place stands for, or null. A pyramid place goes through the
    // remembered deal, since the pile's own indexes shift once cards have left it; the other piles
    // give their present top card. The capture by reference lets it see the list refilled for a
    // later deal.
    auto cardAt = [&](int32_t place) -> SolCard* {
      const int32_t slot = PyramidSearchState::SlotOf(place);
      switch (PyramidSearchState::PileOf(place)) {
        case PyramidSearchState::PS_PYRAMID:
          return places[size_t(slot)];
        case PyramidSearchState::PS_RESERVE:
          return solGame->GetHand(PYR_FIRST_RESERVE + slot)->GetTopCard();
        case PyramidSearchState::PS_FLIP:
          return solGame->GetHand(PYR_FLIP)->GetTopCard();
        case PyramidSearchState::PS_WASTE:
          return solGame->GetHand(PYR_WASTE)->GetTopCard();
        default:
          return nullptr;
      }
    };
    auto click = [&](SolCard* card) {
      Click(card->GetX() + 33, card->GetY() + 8);
      Settle();
    };
    SolHand* foundation = solGame->GetHand(PYR_FOUNDATION);
    ReplayWins(&search, bare ? "Pyramid without reserve or waste" : "Pyramid",
               [&](const SearchMove& move) {
                 SolHand* table = solGame->GetHand(PYR_PYRAMID);
                 // A move counter of zero with a full pyramid means that nothing has left it yet,
                 // so index and place still agree and the list can be taken. Taking it again in
                 // that state gives the same list.
                 if (solGame->deck->moveCounter == 0 && table->Size() == PYR_PLACES) {
                   places.clear();
                   for (int32_t k = 0; k < PYR_PLACES; ++k) places.push_back(table->GetCard(k));
                 }
                 if (move.from == PyramidSearchState::PS_STOCK) {
                   const int32_t before = solGame->stock->GetCount();
                   solGame->stock->DealCards();
                   Settle();
                   return solGame->stock->GetCount() == before - 1;
                 }
                 // Both cards are found before the first click, so the final check looks at the
                 // same two cards wherever the clicks have sent them.
                 SolCard* first = cardAt(move.from);
                 SolCard* second =
                     move.to == PyramidSearchState::PS_FOUNDATION ? nullptr : cardAt(move.to);
                 // A null second card is right for a card that goes to the foundation alone, but
                 // for a pair it means that the table lacks the partner.
                 if (!first || (move.to != PyramidSearchState::PS_FOUNDATION && !second))
                   return false;
                 click(first);
                 if (second) click(second);
                 return first->pile == foundation && (!second || second->pile == foundation);
               });
    solShell->SwitchRoom(-1);
  }
}

// The game's pile of a Baroness search pile.
int32_t BaronessPile(int32_t pile) {
  // Search pile 8 + k in this branch becomes BAR_FIRST_LAST_CARD + k. The piles up to LAST_DEALT
  // follow the hand numbering instead, so HAND0 + 3 is game pile 3.
  if (pile > BaronSearchState::LAST_DEALT) return BAR_FIRST_LAST_CARD + pile - 8;
  return pile - BaronSearchState::HAND0;
}

TEST_F(SearchReplayTest, BaronessPlaysTheSearchsWinsToTheEndByClicks) {
  SelectType(SOL_BARONESS);
  ASSERT_NE(OpenRoom(), nullptr);
  ASSERT_NE(dynamic_cast<Baroness*>(solGame), nullptr);
  BaronSearchState search(600);
  SolHand* foundation = solGame->GetHand(BAR_FOUNDATION);
  auto click = [&](SolCard* card) {
    Click(card->GetX() + 33, card->GetY() + 8);
    Settle();
  };
  ReplayWins(&search, "Baroness", [&](const SearchMove& move) {
    if (move.from == BaronSearchState::STOCK) {
      const int32_t before = solGame->stock->GetCount();
      solGame->stock->DealCards();
      Settle();
      // The search lays the stock's last two cards with its ninth deal; the table takes a click.
      if (solGame->stock->GetCount() == 2) {
        solGame->stock->DealCards();
        Settle();
      }
      // A smaller stock is enough here, since this branch may have dealt once or twice.
      return solGame->stock->GetCount() < before;
    }
    SolCard* first = solGame->GetHand(BaronessPile(move.from))->GetTopCard();
    SolCard* second = move.to == BaronSearchState::FOUNDATION
                          ? nullptr
                          : solGame->GetHand(BaronessPile(move.to))->GetTopCard();
    if (!first || (move.to != BaronSearchState::FOUNDATION && !second)) return false;
    // One click has to send a single card off by itself. With a partner, the first click chooses
    // and the second completes the pair.
    click(first);
    if (second) click(second);
    return first->pile == foundation && (!second || second->pile == foundation);
  });
}

TEST_F(SearchReplayTest, NestorPlaysTheSearchsWinsToTheEndByClicks) {
  SelectType(SOL_NESTOR);
  ASSERT_NE(OpenRoom(), nullptr);
  auto* nestor = dynamic_cast<Nestor*>(solGame);
  ASSERT_NE(nestor, nullptr);
  // The reserve option is read from the open game, so the search deals for the same table.
  NestorSearchState search(700, [nestor] { return nestor->fourReserve; });
  SolHand* discard = solGame->GetHand(NES_DISCARD);
  auto click = [&](SolCard* card) {
    Click(card->GetX() + 33, card->GetY() + 8);
    Settle();
  };
  // The search numbers the columns, then the cells, from 1.
  ReplayWins(&search, "Nestor", [&](const SearchMove& move) {
    SolCard* first = solGame->GetHand(move.from - 1)->GetTopCard();
    SolCard* second = solGame->GetHand(move.to - 1)->GetTopCard();
    // Each Nestor move is a pair, so both cards must be there and both must reach the discard
    // pile; there is no branch for the stock or for a single card.
    if (!first || !second) return false;
    click(first);
    click(second);
    return first->pile == discard && second->pile == discard;
  });
}

}  // namespace
