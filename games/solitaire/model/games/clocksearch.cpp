/*
 * Plays Clock as a chain in which one open card at a time decides the next move. ChooseMove looks
 * for that card on the hours, then on the flip, and only when there is none turns a centre card.
 * CarryOut turns up the next card of the hour that received one, which gives ChooseMove its next
 * card; a king turns up nothing, so the chain stops there.
 */
#include "games/solitaire/model/games/clocksearch.h"

#include "gexlib/platform/debug.h"

using solsearch::GetRank;

namespace {

constexpr int32_t kCardsPerHour = 4;
constexpr int32_t kCentreCards = 4;
constexpr int32_t kKings = 4;

}  // namespace

bool ClockSearchState::BelongsTo(SearchCard card, int32_t hand) {
  return card != 0 && hand >= HAND0 && hand <= HAND_LAST && GetRank(card) == hand - HAND0 + 1;
}

bool ClockSearchState::IsTopFaceUp(int32_t hand) const {
  const SolStack& pile = piles_[hand];
  return pile.Size() > 0 && pile.IsFaceUp(pile.Size() - 1);
}

void ClockSearchState::TurnUpTop(int32_t hand) {
  SolStack& pile = piles_[hand];
  if (pile.Size() > 0) pile.SetFaceUp(pile.Size() - 1, true);
}

void ClockSearchState::DealPosition(const SearchCard* shuffled) {
  piles_[WASTE].Clear(2);
  piles_[STOCK].Clear(0);
  piles_[FLIP].Clear(1);
  for (int32_t h = HAND0; h <= HAND_LAST; ++h) piles_[h].Clear(3);
  // The cards are dealt from index 51 down: 12 hours by 4 passes take 48, the centre takes 4, and
  // `next` ends at -1.
  int32_t next = SEARCH_DECK_SIZE - 1;
  for (int32_t pass = 0; pass < kCardsPerHour; ++pass)
    for (int32_t h = HAND0; h <= HAND_LAST; ++h) piles_[h].Deal(shuffled[next--], false);
  for (int32_t slot = 0; slot < kCentreCards; ++slot) piles_[STOCK].Deal(shuffled[next--], true);
  if (next != -1) ReportAssertion("deck->IsEmpty()", __FILE__, __LINE__);
}

void ClockSearchState::RecordDeal() {
  int32_t n = 0;
  // This reads all four cards of each hour, so it must run before any move is carried out.
  for (int32_t slot = 0; slot < kCardsPerHour; ++slot)
    for (int32_t h = HAND0; h <= HAND_LAST; ++h) deal[n++] = piles_[h].At(slot);
  for (int32_t slot = piles_[STOCK].Size() - 1; slot >= 0; --slot)
    deal[n++] = piles_[STOCK].At(slot);
  if (n != SEARCH_DECK_SIZE) ReportAssertion("n == 52", __FILE__, __LINE__);
}

SearchMove ClockSearchState::SendAway(SearchCard card, int32_t from) {
  // Kings are sorted out first: a 7 goes to pile 3 + 7 - 1 = 9, but a king would come out as 15,
  // which is the flip.
  if (GetRank(card) == solsearch::kKing) return {from, WASTE};
  return {from, HAND0 + GetRank(card) - 1};
}

bool ClockSearchState::ChooseMove(SearchMove* move) {
  for (int32_t h = HAND_LAST; h >= HAND0; --h) {
    if (!IsTopFaceUp(h)) continue;
    *move = SendAway(piles_[h].Top(), h);
    return true;
  }
  if (piles_[FLIP].Size() > 0) {
    *move = SendAway(piles_[FLIP].Top(), FLIP);
    return true;
  }
  if (piles_[STOCK].Size() > 0) {
    *move = {STOCK, FLIP};
    return true;
  }
  ReportAssertion("false", __FILE__, __LINE__);
  return false;
}

void ClockSearchState::CarryOut(const SearchMove& move) {
  const bool toHand = move.to >= HAND0 && move.to <= HAND_LAST;
  if (move.from == STOCK) {
    if (move.to == FLIP) {
      piles_[STOCK].MoveTopTo(&piles_[FLIP]);
      return;
    }
  } else if (move.from == FLIP || (move.from >= HAND0 && move.from <= HAND_LAST)) {
    SolStack& from = piles_[move.from];
    if (toHand) {
      // The card goes under its hour and takes no further part.
      from.Pop();
      // The arriving card has to be gone by now. When it goes from its own hour to that same hour,
      // turning up before the pop would hit the card itself and the chain would stop.
      TurnUpTop(move.to);
      return;
    }
    if (move.to == WASTE) {
      from.MoveTopTo(&piles_[WASTE]);
      return;
    }
    if (move.from != FLIP) return;
  }
  ReportAssertion("false", __FILE__, __LINE__);
}

bool ClockSearchState::IsLost() const {
  if (piles_[STOCK].Size() > 0 || piles_[FLIP].Size() > 0) return false;
  for (int32_t h = HAND0; h <= HAND_LAST; ++h)
    if (IsTopFaceUp(h)) return false;
  // No open card is left here, so an hour that still holds cards can never be opened.
  return !IsWon();
}

bool ClockSearchState::IsWon() const {
  if (piles_[STOCK].Size() > 0 || piles_[FLIP].Size() > 0) return false;
  for (int32_t h = HAND0; h <= HAND_LAST; ++h)
    if (piles_[h].Size() > 0) return false;
  if (piles_[WASTE].Size() != kKings)
    ReportAssertion("state.waste.Size() == 4", __FILE__, __LINE__);
  return true;
}
