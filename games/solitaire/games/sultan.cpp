/*
 * Sets up the piles, the opening deal, the stock resets and the end-of-game tests for a two-deck
 * game on eighteen piles. BeginDeal puts nine chosen cards where the deal takes them first, and
 * the deal methods lead these to the centre and the foundations and the following cards to the
 * reserves. The reset offer, the save block and the move test share redealCount, so it has to be
 * right before any of them runs.
 */
#include "games/solitaire/games/sultan.h"

#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/soldisplays.h"
#include "games/solitaire/engine/solgame.h"
#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/games/solpilemoves.h"
#include "games/solitaire/model/engine/solrules.h"
#include "games/solitaire/model/engine/soltypes.h"
#include "games/solitaire/model/games/solsultan.h"
#include "shell/shell.h"

namespace {

using namespace SolRowNames;

// clang-format off
constexpr SolRowValue kSultanRows = {50, 165, 280, 395};
constexpr SolPileRow kSultanRowsOfPiles[] = {
    {0, 3, PILE_TABLEAU, 175, kSultanRows, SOL_FAN_DOWN, true, 1, BUILD_ANY, EMPTY_ANY,
     TAKE_TO_FOUNDATION, MOVE_TOP_CARD, false, 0, 1, SOL_VIEW_OUTLINE},
    {4, 7, PILE_TABLEAU, 545, kSultanRows, SOL_FAN_DOWN, true, 1, BUILD_ANY, EMPTY_ANY,
     TAKE_TO_FOUNDATION, MOVE_TOP_CARD, false, 0, 1, SOL_VIEW_OUTLINE},
    {8, 8, PILE_FLIP, 37, 253, SOL_FAN_NONE, true, 104, BUILD_ANY, EMPTY_ANY, TAKE_ANYWHERE,
     MOVE_TOP_CARD, true, 0, 1, SOL_VIEWS_BOTH},
    {9, 9, PILE_FOUNDATION, 355, 215, SOL_FAN_DOWN, false, 1, BUILD_UP, EMPTY_ANY, TAKE_NEVER,
     MOVE_TOP_CARD, true, 0, 0, SOL_VIEWS_BOTH},
    {10, 17, PILE_FOUNDATION, {265, 265, 265, 355, 355, 445, 445, 445},
     {95, 215, 335, 95, 335, 95, 215, 335}, SOL_FAN_DOWN, false, 13, BUILD_UP_IN_SUIT, EMPTY_ANY,
     TAKE_NEVER, MOVE_TOP_CARD, true, 0, 0, SOL_VIEWS_BOTH},
};
constexpr SolPileTable kSultan = {kSultanRowsOfPiles};
// clang-format on

}  // namespace

// The count of 18 has to match the table, whose last row ends at pile 17.
const SolPileClass kSultanPiles = {&MakeSolPile<SultanHand>, 18, &kSultan};

SultanHand::SultanHand() : SolTableHand(kSultan) {}

// A card buried in the waste is refused before the general rules are asked, although the waste's
// own row says TAKE_ANYWHERE.
bool SultanHand::CanAccept(SolCard* card) {
  return !IsBuriedIn(card, PILE_FLIP) && SolHand::CanAccept(card);
}

Sultan::Sultan() : SolVariantGame(SOL_SULTAN) {}

bool Sultan::AcceptsSavedState(const uint8_t* state, std::size_t size) {
  return AcceptsVariantBlock(GetSultanLayout(), GetSultanLimits(), state, size);
}

void Sultan::ReadOptions() {
  drawCount = 1;
  stockSize = SU_STOCK_SIZE;
}

void Sultan::CreateHands() {
  SolVariantGame::CreateHands();
  redealCount = 0;
  PrepareResetButton();
}

SolHand* Sultan::GetStockTargetHand() {
  return GetHand(SU_WASTE);
}

void Sultan::BeginDeal() {
  // The deal lays the list's last card first: the centre gets the second king of hearts, the
  // square the other kings and the first ace of hearts.
  const int32_t suits[] = {SOL_SUIT_HEARTS, SOL_SUIT_SPADES, SOL_SUIT_DIAMONDS, SOL_SUIT_CLUBS};
  // The bounds test gives null for a king the deck lacks, so the list keeps its nine entries and
  // the other cards keep their places.
  auto king = [this](int32_t suit, size_t which) {
    const std::vector<SolCard*> kings = FindDeckCards(SOL_RANK_KING, suit);
    return which < kings.size() ? kings[which] : nullptr;
  };
  std::vector<SolCard*> square;
  for (int32_t suit : suits) square.push_back(king(suit, 1));
  const std::vector<SolCard*> aces = FindDeckCards(SOL_RANK_ACE, SOL_SUIT_HEARTS);
  square.push_back(aces.empty() ? nullptr : aces.front());
  // Taken from the back, these four go to piles 17 to 14 as clubs, diamonds, spades and hearts.
  // The ace follows on 13, the second kings of clubs, diamonds and spades on 12 to 10, and the
  // second king of hearts on 9.
  for (int32_t suit : suits) square.push_back(king(suit, 0));
  AppendToDeck(square);
  score = SU_FOUNDATIONS + 1;
}

int32_t Sultan::GetFirstDealHand() {
  return SU_FIRST_FOUNDATION + SU_FOUNDATIONS - 1;
}

// The walk runs down from pile 17 to the centre at 9, jumps to 0 and then climbs through the
// reserves. IsDealComplete ends it at the last reserve, before the upward branch could reach the
// waste.
int32_t Sultan::GetNextDealHand(int32_t hand) {
  if (hand < SU_CENTRE) return hand + 1;
  return hand == SU_CENTRE ? 0 : hand - 1;
}

bool Sultan::IsDealComplete(SolHand* hand) {
  return hand && hand == GetHand(SU_RESERVES - 1);
}

void Sultan::EndDeal() {
  if (stock) stock->Refresh();
  StampTime(true);
}

void Sultan::SaveGame(uint8_t* buffer) {
  SaveVariantBlock(GetSultanLayout(), {redealCount}, buffer);
}

void Sultan::RestoreGame(const uint8_t* buffer) {
  ReadOptions();
  SolVariantState state;
  if (!RestoreSavedTable(GetSultanLayout(), GetSultanLimits(), buffer, state)) return;
  // The counter comes from the slot SaveGame filled, and must be set before OnStockEmpty, which
  // reads it to decide whether to offer a reset.
  redealCount = state.counters[0];
  if (resetButton) resetButton->Hide();
  OnStockEmpty();
  UpdateRedealText();
  ResumeRestoredGame();
}

void Sultan::Undo() {
  UndoCountingResets();
}

void Sultan::OnStockEmpty() {
  OfferStockReset(redealCount < SU_RESETS);
}

// Tests the same limit as OnStockEmpty, so the offer of a reset and the permission for it agree.
bool Sultan::CanTurnStockOver() {
  return redealCount < SU_RESETS;
}

void Sultan::OnStockReset() {
  CountStockReset();
}

// Counts cards instead of asking for full piles, because the pile begun with the ace of hearts
// ends at the queen: both kings of hearts are already placed. That gives 1 + 7 * 13 + 12 = 104,
// the whole two decks. The loop needs the centre to come directly before the first foundation.
bool Sultan::IsWon() {
  int32_t home = 0;
  for (int32_t p = SU_CENTRE; p < SU_FIRST_FOUNDATION + SU_FOUNDATIONS; ++p)
    home += GetHand(p)->Size();
  return home == deck->Size();
}

bool Sultan::HasMovesLeft() {
  if (stock && stock->GetCount() > 0) return true;
  // A turn left counts only while the waste holds cards to turn back.
  if (CanTurnStockOver() && GetHand(SU_WASTE)->Size() > 0) return true;
  for (int32_t from = 0; from <= SU_WASTE; ++from) {
    SolCard* card = GetHand(from)->GetTopCard();
    if (!card) continue;
    // A king on top gives 13 % 13 + 1 = 1, the ace, and a queen gives 13. The capacity test keeps
    // a finished pile, king to queen, from asking for another king.
    for (int32_t f = 0; f < SU_FOUNDATIONS; ++f) {
      SolHand* foundation = GetHand(SU_FIRST_FOUNDATION + f);
      SolCard* top = foundation->GetTopCard();
      // After the king comes the ace.
      if (top && foundation->Size() < foundation->capacity && SolHand::IsSameSuit(top, card) &&
          top->GetRank() % SOL_RANK_KING + 1 == card->GetRank())
        return true;
    }
  }
  // A reserve takes any card, so a free one is a move for the waste's top card. Shifting a card
  // from one reserve to another does not count.
  if (GetHand(SU_WASTE)->Size() == 0) return false;
  for (int32_t r = 0; r < SU_RESERVES; ++r)
    if (GetHand(r)->Size() == 0) return true;
  return false;
}
