/*
 * Defines the pile table of Aces and Kings and the rules that go beyond it, then the game's deal,
 * score, win test and search for moves. AcesKingsHand decides which cards a pile takes and refills
 * a column as soon as its card leaves, passing the new card through the flip pile. The game class
 * names that same pile as the stock's target and chains the undo of a refill to the move that
 * caused it. Pile numbers tie the two classes together, so the rows and the index constants must
 * agree.
 */
#include "games/solitaire/games/aceskings.h"

#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/solgame.h"
#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/games/solpilemoves.h"
#include "games/solitaire/model/engine/solrules.h"
#include "games/solitaire/model/engine/soltypes.h"
#include "games/solitaire/model/games/solaceskings.h"
#include "shell/shell.h"

namespace {

using namespace SolRowNames;

// clang-format off
// The reserves go only to the foundations. The columns lie below the foundations, right of the
// flip pile, so that no two piles share a place.
constexpr SolPileRow kAcesKingsRows[] = {
    {0, 3, PILE_TABLEAU, {440, 517, 594, 671}, 350, SOL_FAN_DOWN, true, 1, BUILD_DOWN_IN_SUIT,
     EMPTY_ANY, TAKE_ANYWHERE, MOVE_TOP_CARD, false, 0, 1, SOL_VIEW_OUTLINE},
    {4, 4, PILE_FLIP, 209, 350, SOL_FAN_NONE, false, 104, BUILD_ANY, EMPTY_ANY, TAKE_ANYWHERE,
     MOVE_TOP_CARD, true, 0, 0, SOL_VIEWS_BOTH},
    // The second reserve's fan of thirteen ends left of the player's portrait.
    {5, 6, PILE_RESERVE, {50, 366}, 50, SOL_FAN_RIGHT, true, 13, BUILD_NOTHING, EMPTY_ANY,
     TAKE_TO_FOUNDATION, MOVE_TOP_CARD, false, 0, 11, SOL_VIEWS_NONE},
    {7, 10, PILE_FOUNDATION, {102, 179, 256, 333}, 200, SOL_FAN_NONE, false, 13, BUILD_UP,
     EMPTY_ACE, TAKE_TO_FOUNDATION, MOVE_TOP_CARD, false, 0, 1, SOL_VIEWS_BOTH},
    {11, 14, PILE_FOUNDATION, {440, 517, 594, 671}, 200, SOL_FAN_NONE, false, 13, BUILD_DOWN,
     EMPTY_KING, TAKE_TO_FOUNDATION, MOVE_TOP_CARD, false, 0, 1, SOL_VIEWS_BOTH},
};
constexpr SolPileTable kAcesKings = {kAcesKingsRows};
// clang-format on

}  // namespace

// The rows cover piles 0 to 14, which makes fifteen; adding or widening a row means changing this
// count as well.
const SolPileClass kAcesKingsPiles = {&MakeSolPile<AcesKingsHand>, 15, &kAcesKings};

AcesKingsHand::AcesKingsHand() : SolTableHand(kAcesKings) {}

bool AcesKingsHand::CanAccept(SolCard* card) {
  if (IsBuriedIn(card, PILE_RESERVE)) return false;
  const bool fromReserve = ComesFrom(card, PILE_RESERVE);
  // This is the one case where a reserve card may go to a column: the column is empty and no stock
  // is left to refill it. It has to come before the general refusal of reserve cards below, and it
  // skips the base class test.
  if (fromReserve && kind == PILE_TABLEAU && Size() == 0 && !StockHasCards()) return true;
  if (kind == PILE_FLIP && ComesFrom(card, PILE_TABLEAU)) return false;
  if (fromReserve && IsColumnOrFlip(this)) return false;
  if (IsBuriedIn(card, PILE_FLIP)) return false;
  return SolHand::CanAccept(card);
}

void AcesKingsHand::RemoveCards(SolCard* card) {
  // The card must be gone before the test for an emptied column can see it. With no stock left the
  // column stays empty, and CanAccept then opens it to the reserves.
  SolHand::RemoveCards(card);
  if (!IsJustEmptiedColumn(this) || !StockHasCards()) return;
  DealFromStock();
  RefillFrom(this, GamePile(FLIP));
}

AcesKings::AcesKings() : SolVariantGame(SOL_ACESKINGS) {}

bool AcesKings::AcceptsSavedState(const uint8_t* state, std::size_t size) {
  return AcceptsVariantBlock(GetAcesKingsLayout(), GetAcesKingsLimits(), state, size);
}

void AcesKings::ReadOptions() {
  drawCount = 1;
  stockSize = AK_STOCK_SIZE;
}

SolHand* AcesKings::GetStockTargetHand() {
  return GetHand(AK_WASTE);
}

int32_t AcesKings::GetFirstDealHand() {
  return AK_FIRST_RESERVE;
}

int32_t AcesKings::GetNextDealHand(int32_t hand) {
  // The reserves take a card each in turn, then the columns one each.
  const int32_t right = AK_FIRST_RESERVE + 1;
  // The deal runs 5, 6, 5, 6 and so on until pile 6 holds its thirteenth card, then goes to 0, 1,
  // 2 and 3. Pile 6 is the later of the pair, so when it is full pile 5 is too.
  if (hand != right) return hand + 1;
  return GetHand(right)->Size() < AK_RESERVE_CARDS ? AK_FIRST_RESERVE : 0;
}

bool AcesKings::IsDealComplete(SolHand* hand) {
  // The columns get one card each, so reaching the last one ends the deal without a look at its
  // size.
  return hand && hand == GetHand(AK_COLUMNS - 1);
}

void AcesKings::EndDeal() {
  if (stock) stock->Refresh();
  StampTime(true);
}

void AcesKings::SaveGame(uint8_t* buffer) {
  SaveVariantBlock(GetAcesKingsLayout(), {}, buffer);
}

void AcesKings::RestoreGame(const uint8_t* buffer) {
  ReadOptions();
  SolVariantState state;
  if (RestoreSavedTable(GetAcesKingsLayout(), GetAcesKingsLimits(), buffer, state))
    ResumeRestoredGame();
}

void AcesKings::OnUndoCard(SolCard* card) {
  // PopUndoRecord calls this before the card returns to its former pile, so the piles still stand
  // as they did after the move.
  ChainUndoOfRefill(card);
}

int32_t AcesKings::GetScore() {
  int32_t home = 0;
  // The king foundations follow the ace foundations directly in pile order, so one loop counts
  // both kinds.
  for (int32_t f = 0; f < AK_FOUNDATIONS; ++f) home += GetHand(AK_FIRST_ACE_FOUNDATION + f)->Size();
  return home;
}

bool AcesKings::IsWon() {
  return GetScore() == deck->Size();
}

bool AcesKings::Fits(SolCard* card, int32_t foundation) {
  SolCard* top = GetHand(foundation)->GetTopCard();
  const bool up = foundation < AK_FIRST_KING_FOUNDATION;
  // The card must not be null. On a 5, an ace foundation takes a 6 and a king foundation a 4.
  if (!top) return card->GetRank() == (up ? SOL_RANK_ACE : SOL_RANK_KING);
  return card->GetRank() == top->GetRank() + (up ? 1 : -1);
}

bool AcesKings::HasMovesLeft() {
  if (stock && stock->GetCount() > 0) return true;
  constexpr int32_t kLastFoundation = AK_FIRST_ACE_FOUNDATION + AK_FOUNDATIONS;
  // Every pile numbered below the foundations is tried: columns, flip pile and reserves.
  for (int32_t from = 0; from < AK_FIRST_ACE_FOUNDATION; ++from) {
    SolCard* card = GetHand(from)->GetTopCard();
    if (!card) continue;
    for (int32_t f = AK_FIRST_ACE_FOUNDATION; f < kLastFoundation; ++f)
      if (Fits(card, f)) return true;
  }
  bool columnEmpty = false;
  for (int32_t c = 0; c < AK_COLUMNS; ++c) columnEmpty = columnEmpty || GetHand(c)->Size() == 0;
  bool cardsToPlace = GetHand(AK_WASTE)->Size() > 0;
  for (int32_t r = 0; r < AK_RESERVES; ++r)
    cardsToPlace = cardsToPlace || GetHand(AK_FIRST_RESERVE + r)->Size() > 0;
  // The stock is known to be empty here, which is just when CanAccept lets a reserve card into an
  // empty column. Shifting a card from one column to another is not counted as a move.
  if (columnEmpty && cardsToPlace) return true;
  // A foundation's top card onto a foundation of the other direction.
  for (int32_t from = AK_FIRST_ACE_FOUNDATION; from < kLastFoundation; ++from) {
    SolCard* card = GetHand(from)->GetTopCard();
    if (!card) continue;
    const bool fromUp = from < AK_FIRST_KING_FOUNDATION;
    const int32_t first = fromUp ? AK_FIRST_KING_FOUNDATION : AK_FIRST_ACE_FOUNDATION;
    // With a 7 on top of an ace foundation and an 8 on top of a king foundation, the 7 can cross
    // over. Each direction has half of the foundations.
    for (int32_t f = first; f < first + AK_FOUNDATIONS / 2; ++f)
      if (Fits(card, f)) return true;
  }
  return false;
}
