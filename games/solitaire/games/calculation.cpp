/*
 * Plays a patience in which each of four foundations climbs by its own rank step, fed from five
 * heaps and a flip pile. The four starting cards lie beside the foundations and belong to no pile,
 * so several methods deal with them apart: BeginDeal and RestoreGame lay them out, GetScore adds
 * them, and IsWon counts without them. ApplyHeaps carries the one option over to the last heap and
 * needs the piles to exist.
 */
#include "games/solitaire/games/calculation.h"

#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/solgame.h"
#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solroom.h"
#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/games/solpilemoves.h"
#include "games/solitaire/model/engine/solrules.h"
#include "games/solitaire/model/engine/soltypes.h"
#include "games/solitaire/model/games/solcalculation.h"
#include "gexlib/gexview.h"
#include "shell/shell.h"

namespace {

using namespace SolRowNames;

// clang-format off
constexpr SolPileRow kCalcRows[] = {
    {0, 4, TABLEAU, {119, 208, 297, 386, 476}, 10, DOWN, true, 18, BUILD_ANY, EMPTY_ANY,
     TAKE_TO_FOUNDATION, MOVE_TOP_CARD, false, 0, 3, O},
    {5, 5, FLIP, 9, 223, DOWN, false, 1, BUILD_ANY, EMPTY_ANY, TAKE_ANYWHERE, MOVE_TOP_CARD, false,
     0, 0, O},
    {6, 9, FOUNDATION, 627, {20, 141, 262, 383}, DOWN, false, 13, BUILD_UP, EMPTY_ANY, TAKE_NEVER,
     MOVE_TOP_CARD, true, 0, 0, BO},
};
constexpr SolPileTable kCalc = {kCalcRows, 18};
// clang-format on

}  // namespace

const SolPileClass kCalcPiles = {&MakeSolPile<CalcHand>, 10, &kCalc};

CalcHand::CalcHand() : SolTableHand(kCalc) {}

// The step is 1 to 4 for piles 6 to 9. The other piles pass through here as well, with 0 for the
// flip pile and -5 to -1 for the heaps.
bool CalcHand::CanAccept(SolCard* card) {
  // Foundation p builds by p - 5.
  return AcceptsByRankStep(this, card, GetIndex() - FIRST_FOUNDATION + 1);
}

namespace {

// The starting cards lie right of their foundations: the ace of spades, two of clubs, three of
// diamonds and four of hearts.
constexpr int32_t kStartingX = 720;
// These heights repeat the foundation row of kCalcRows; change both together or the starting cards
// no longer stand level with their foundations.
constexpr int32_t kStartingY[] = {20, 141, 262, 383};

}  // namespace

Calculation::Calculation() : SolVariantGame(SOL_CALCULATION) {}

void Calculation::ReadOptions() {
  fourColumns = GetOption(CALC_OPTION_FOUR_COLUMNS);
  drawCount = 1;
  stockSize = CALC_STOCK_SIZE;
}

void Calculation::CreateHands() {
  SolVariantGame::CreateHands();
  ApplyHeaps();
}

// With the option on, the fifth heap stays in the table but refuses a first card and loses its
// outline, so the indices of the flip pile and foundations do not shift.
void Calculation::ApplyHeaps() {
  SolHand* last = Pile(CALC_HEAPS - 1);
  last->emptyRule = fourColumns ? EMPTY_NOTHING : EMPTY_ANY;
  if (last->outline) last->outline->SetVisible(!fourColumns);
}

SolHand* Calculation::GetStockTargetHand() {
  return Pile(CALC_FLIP);
}

// For f = 2 this lays rank 3 of suit 2 at height 262, the three of diamonds.
void Calculation::LayStartingCards() {
  for (int32_t f = 0; f < CALC_FOUNDATIONS; ++f) LayAside(f + 1, f, kStartingX, kStartingY[f]);
}

void Calculation::BeginDeal() {
  LayStartingCards();
  // Nothing is dealt from the deck: the stock holds the other cards.
  dealing = false;
}

void Calculation::EndDeal() {
  dealing = false;
  if (stock) stock->Refresh();
  StampTime(true);
}

void Calculation::SaveGame(uint8_t* buffer) {
  SaveVariantBlock(GetCalculationLayout(), {}, buffer);
}

void Calculation::RestoreGame(const uint8_t* buffer) {
  ReadOptions();
  SolVariantState state;
  if (!RestoreSavedTable(GetCalculationLayout(), GetCalculationLimits(), buffer, state)) return;
  // The starting cards are in no pile, so they are laid again once the table is back, by the same
  // routine as in a new deal.
  LayStartingCards();
  ApplyHeaps();
  StampTime(true);
  SendRoomScript(SOL_STATE_AFTER_MOVE, 0);
}

// The number of heaps changes the game itself, so an untouched table is dealt anew, while a game
// under way keeps its heaps.
void Calculation::OptionsChanged() {
  const bool hadFourColumns = fourColumns;
  const bool untouchedGame = NothingToUndo();
  Solitaire_Game::OptionsChanged();
  if (untouchedGame && fourColumns != hadFourColumns) StartNewDeal();
}

bool Calculation::IsWon() {
  int32_t home = 0;
  for (int32_t f = 0; f < CALC_FOUNDATIONS; ++f) home += Pile(CALC_FIRST_FOUNDATION + f)->Size();
  return home == CALC_STOCK_SIZE;
}

int32_t Calculation::GetScore() {
  // The starting cards count.
  return score + CALC_FOUNDATIONS;
}

bool Calculation::HasMovesLeft() {
  if (stock && stock->GetCount() > 0) return true;
  for (int32_t f = 0; f < CALC_FOUNDATIONS; ++f) {
    SolCard* home = Pile(CALC_FIRST_FOUNDATION + f)->GetTopCard();
    // An empty foundation counts on from its starting card: for f = 2 that is rank 3 with step 3,
    // so a six is wanted. A result of 0 means that the foundation wants nothing, and the loop
    // below is skipped.
    const int32_t wanted = WantedStepRank(home ? home->GetRank() : f + 1, f + 1);
    // The range takes in the flip pile after the heaps. Moving the turned card to a heap is not
    // counted, as it uncovers no other card.
    for (int32_t p = 0; wanted && p <= CALC_FLIP; ++p) {
      SolCard* top = Pile(p)->GetTopCard();
      if (top && top->GetRank() == wanted) return true;
    }
  }
  return false;
}
