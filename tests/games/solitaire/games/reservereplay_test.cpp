// The won tries of the searches of the stock-and-reserve games played again on the real tables:
// every logged move goes through the stock, the reset button and drag and drop, the reserve's or
// trunk's refills happen by themselves, and the game must end won.
#include <gtest/gtest.h>

#include "games/solitaire/engine/soldisplays.h"
#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/games/bristol.h"
#include "games/solitaire/games/canfield.h"
#include "games/solitaire/games/eagle.h"
#include "games/solitaire/games/fourseasons.h"
#include "games/solitaire/model/games/bristolsearch.h"
#include "games/solitaire/model/games/canfieldsearch.h"
#include "games/solitaire/model/games/eaglesearch.h"
#include "games/solitaire/model/games/fourseasonssearch.h"
#include "games/solitaire/model/games/solbristol.h"
#include "games/solitaire/model/games/solcanfield.h"
#include "games/solitaire/model/games/soleagle.h"
#include "games/solitaire/model/games/solfourseasons.h"
#include "tests/games/solitaire/games/searchreplay_fixture.h"

namespace {

class ReserveReplayTest : public soltest::SearchReplayTest {
 protected:
  // A click of the stock that must put cards on the pile.
  bool ClickStockOnto(SolHand* target) {
    const int32_t before = target->Size();
    solGame->stock->DealCards();
    Settle();
    return target->Size() > before;
  }
  bool Reset(StockResetButton* button) {
    if (!button->IsVisible()) return false;
    button->Click();
    Settle();
    return solGame->stock->GetCount() > 0;
  }
  // Drags the card onto the pile; true when it landed there.
  bool Play(SolCard* card, SolHand* to) {
    if (!card) return false;
    DragOnto(card, to);
    return card->pile == to;
  }
};

int32_t CanfieldPile(int32_t pile) {
  using S = CanfieldSearchState;
  if (pile == S::RESERVE) return CANF_RESERVE;
  if (pile == S::FLIP) return CANF_FLIP;
  if (pile >= S::FOUNDATION0) return CANF_FIRST_FOUNDATION + pile - S::FOUNDATION0;
  return pile - S::HAND0;
}

// The card of a column that goes onto another as the search chose it: from the top down the
// first that fits, with whole builds only the top card or the whole column.
SolCard* CanfieldRunBase(SolHand* from, SolHand* to, bool fullBuilds) {
  SolCard* top = to->GetTopCard();
  for (int32_t k = from->Size() - 1; k >= 0; --k) {
    if (fullBuilds && k != 0 && k != from->Size() - 1) continue;
    SolCard* card = from->GetCard(k);
    if (!top || to->FitsBuildRule(top, card)) return card;
  }
  return nullptr;
}

TEST_F(ReserveReplayTest, CanfieldPlaysTheSearchsWinsToTheEnd) {
  for (const bool thirteen : {false, true}) {
    for (const bool fullBuilds : {false, true}) {
      SelectType(SOL_CANFIELD);
      SetOption(CANF_OPTION_THIRTEEN, thirteen);
      SetOption(CANF_OPTION_FULL_BUILDS, fullBuilds);
      ASSERT_NE(OpenRoom(), nullptr);
      auto* canfield = dynamic_cast<Canfield*>(solGame);
      ASSERT_NE(canfield, nullptr);
      CanfieldSearchState search(uint64_t(300 + 2 * thirteen + fullBuilds), [=] {
        return CanfieldSearchRules{GetCanfieldReserveSize(thirteen), fullBuilds};
      });
      SolHand* reserve = solGame->GetHand(CANF_RESERVE);
      // The reserve refilled an emptied column by itself; the search makes that its next move.
      bool refilled = false;
      ReplayWins(
          &search, thirteen ? "Canfield, thirteen" : "Canfield",
          [&](const SearchMove& move) {
            if (move.from == CanfieldSearchState::RESERVE && refilled) {
              refilled = false;
              return move.to <= CanfieldSearchState::HAND_LAST;
            }
            refilled = false;
            if (move.from == CanfieldSearchState::STOCK)
              return ClickStockOnto(solGame->GetHand(CANF_FLIP));
            if (move.to == CanfieldSearchState::STOCK) return Reset(canfield->GetResetButton());
            SolHand* from = solGame->GetHand(CanfieldPile(move.from));
            SolHand* to = solGame->GetHand(CanfieldPile(move.to));
            const bool columns = from->kind == PILE_TABLEAU && to->kind == PILE_TABLEAU;
            const int32_t reserveBefore = reserve->Size();
            const bool landed =
                Play(columns ? CanfieldRunBase(from, to, fullBuilds) : from->GetTopCard(), to);
            refilled = move.from != CanfieldSearchState::RESERVE && reserve->Size() < reserveBefore;
            return landed;
          },
          10);
      solShell->SwitchRoom(-1);
    }
  }
}

int32_t BristolPile(int32_t pile) {
  using S = BristolSearchState;
  if (pile >= S::FLIP0) return BRIS_FIRST_FLIP + pile - S::FLIP0;
  if (pile >= S::FOUNDATION0) return BRIS_FIRST_FOUNDATION + pile - S::FOUNDATION0;
  return pile - S::HAND0;
}

TEST_F(ReserveReplayTest, BristolPlaysTheSearchsWinsToTheEnd) {
  for (const bool inSuit : {false, true}) {
    for (const bool kingsFill : {false, true}) {
      SelectType(SOL_BRISTOL);
      SetOption(BRIS_OPTION_IN_SUIT, inSuit);
      SetOption(BRIS_OPTION_KINGS_FILL, kingsFill);
      ASSERT_NE(OpenRoom(), nullptr);
      ASSERT_NE(dynamic_cast<Bristol*>(solGame), nullptr);
      BristolSearchState search(uint64_t(400 + 2 * inSuit + kingsFill), [=] {
        return BristolSearchRules{inSuit, kingsFill};
      });
      ReplayWins(
          &search, inSuit ? "Bristol, in suit" : "Bristol",
          [&](const SearchMove& move) {
            if (move.from == BristolSearchState::STOCK)
              return ClickStockOnto(solGame->GetHand(BRIS_FIRST_FLIP));
            SolHand* from = solGame->GetHand(BristolPile(move.from));
            return Play(from->GetTopCard(), solGame->GetHand(BristolPile(move.to)));
          },
          10);
      solShell->SwitchRoom(-1);
    }
  }
}

int32_t EaglePile(int32_t pile) {
  using S = EagleSearchState;
  if (pile == S::RESERVE) return EAGLE_TRUNK;
  if (pile == S::FLIP) return EAGLE_WASTE;
  if (pile >= S::FOUNDATION0) return EAGLE_FIRST_FOUNDATION + pile - S::FOUNDATION0;
  return pile - S::HAND0;
}

// The card of a wing that goes onto another as the search chose it: from the top down the first
// that fits and leaves the target with no more than three cards.
SolCard* EagleRunBase(SolHand* from, SolHand* to) {
  SolCard* top = to->GetTopCard();
  for (int32_t k = from->Size() - 1; k >= 0; --k) {
    if (to->Size() + from->Size() - k > EAGLE_WING_CAPACITY) return nullptr;
    SolCard* card = from->GetCard(k);
    if (!top || to->FitsBuildRule(top, card)) return card;
  }
  return nullptr;
}

TEST_F(ReserveReplayTest, EaglePlaysTheSearchsWinsToTheEnd) {
  for (const bool seventeen : {false, true}) {
    SelectType(SOL_EAGLE);
    SetOption(EAGLE_OPTION_SEVENTEEN, seventeen);
    ASSERT_NE(OpenRoom(), nullptr);
    auto* eagle = dynamic_cast<Eagle*>(solGame);
    ASSERT_NE(eagle, nullptr);
    EagleSearchState search(uint64_t(500 + seventeen), [=] { return seventeen; });
    SolHand* trunk = solGame->GetHand(EAGLE_TRUNK);
    // The trunk refilled an emptied wing by itself; the search makes that its next move.
    bool refilled = false;
    ReplayWins(
        &search, seventeen ? "Eagle, seventeen" : "Eagle",
        [&](const SearchMove& move) {
          if (move.from == EagleSearchState::RESERVE && refilled) {
            refilled = false;
            return move.to <= EagleSearchState::HAND_LAST;
          }
          refilled = false;
          if (move.from == EagleSearchState::STOCK)
            return ClickStockOnto(solGame->GetHand(EAGLE_WASTE));
          if (move.to == EagleSearchState::STOCK) return Reset(eagle->GetResetButton());
          SolHand* from = solGame->GetHand(EaglePile(move.from));
          SolHand* to = solGame->GetHand(EaglePile(move.to));
          const bool wings = from->kind == PILE_TABLEAU && to->kind == PILE_TABLEAU;
          const int32_t trunkBefore = trunk->Size();
          const bool landed = Play(wings ? EagleRunBase(from, to) : from->GetTopCard(), to);
          refilled = move.from != EagleSearchState::RESERVE && trunk->Size() < trunkBefore;
          return landed;
        },
        10);
    solShell->SwitchRoom(-1);
  }
}

int32_t FourSeasonsPile(int32_t pile) {
  using S = FourSeasonsSearchState;
  if (pile == S::FLIP) return SEAS_WASTE;
  if (pile >= S::FOUNDATION0) return SEAS_FIRST_FOUNDATION + pile - S::FOUNDATION0;
  return pile - S::HAND0;
}

TEST_F(ReserveReplayTest, FourSeasonsPlaysTheSearchsWinsToTheEnd) {
  SelectType(SOL_FOURSEASONS);
  ASSERT_NE(OpenRoom(), nullptr);
  ASSERT_NE(dynamic_cast<FourSeasons*>(solGame), nullptr);
  FourSeasonsSearchState search(600);
  ReplayWins(
      &search, "Four Seasons",
      [&](const SearchMove& move) {
        if (move.from == FourSeasonsSearchState::STOCK)
          return ClickStockOnto(solGame->GetHand(SEAS_WASTE));
        SolHand* from = solGame->GetHand(FourSeasonsPile(move.from));
        return Play(from->GetTopCard(), solGame->GetHand(FourSeasonsPile(move.to)));
      },
      10);
}

}  // namespace
