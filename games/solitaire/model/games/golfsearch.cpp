/*
 * Plays cards from the columns or the stock onto one foundation, whose top card alone decides what
 * may follow. The options have to be read before the deal, since DealPosition and RecordDeal both
 * take their shape from them and must agree on it. ChooseMove looks one play ahead, then settles
 * for a play with no follow-up, and turns the stock last. No card leaves the foundation, so a try
 * ends after at most 52 moves.
 */
#include "games/solitaire/model/games/golfsearch.h"

#include <utility>

#include "games/solitaire/model/games/solgolf.h"
#include "gexlib/platform/debug.h"

using solsearch::GetRank;

GolfSearchState::GolfSearchState(uint64_t seed, std::function<GolfSearchOptions()> readOptions)
    : SolPileSearch(seed), readOptions_(std::move(readOptions)) {}

void GolfSearchState::ReadParameters() {
  options_ = readOptions_ ? readOptions_() : GolfSearchOptions{};
}

bool GolfSearchState::CanFollow(SearchCard card, SearchCard onto) const {
  // The ban works one way only: a king may still go onto a queen, but then just a stock card can
  // cover it.
  if (options_.noKings && GetRank(onto) == solsearch::kKing) return false;
  const int32_t step = GetRank(card) - GetRank(onto);
  return step == 1 || step == -1;
}

bool GolfSearchState::CanPlayToFoundation(SearchCard card) const {
  const SearchCard top = piles_[FOUNDATION].Top();
  // An empty foundation accepts anything, even card 0, so callers check that the column has cards
  // before asking.
  return top == 0 || CanFollow(card, top);
}

bool GolfSearchState::LeadsToNextPlay(int32_t column) const {
  const SolStack& pile = piles_[column];
  const SearchCard top = pile.Top();
  if (top == 0) {
    ReportAssertion("false", __FILE__, __LINE__);
    return false;
  }
  if (!CanPlayToFoundation(top)) return false;
  const SearchCard beneath = pile.At(pile.Size() - 2);
  // Follow-ups are measured against this column's top, because that card would then be on the
  // foundation. With a 7 to play, a 6 or 8 beneath it or on top of another column is enough.
  if (beneath && CanFollow(beneath, top)) return true;
  for (int32_t c = COLUMN_LAST; c >= COLUMN0; --c) {
    if (c == column || piles_[c].Size() == 0) continue;
    if (CanFollow(piles_[c].Top(), top)) return true;
  }
  return false;
}

void GolfSearchState::DealPosition(const SearchCard* shuffled) {
  piles_[STOCK].Clear(0);
  // All seven columns are cleared whatever the shape, so a column the shape leaves out is empty
  // and the loops over all seven pass it by.
  for (int32_t c = COLUMN0; c <= COLUMN_LAST; ++c) piles_[c].Clear(3);
  piles_[FOUNDATION].Clear(4);
  const GolfShape shape = GetGolfShape(options_.sixColumns);
  int32_t next = SEARCH_DECK_SIZE - 1;
  for (int32_t c = 0; c < shape.columns; ++c)
    for (int32_t k = 0; k < shape.cardsPerColumn; ++k)
      piles_[COLUMN0 + c].Deal(shuffled[next--], true);
  for (int32_t k = 0; k < shape.stockSize; ++k) piles_[STOCK].Deal(shuffled[next--], true);
  if (next != -1) ReportAssertion("deck->IsEmpty()", __FILE__, __LINE__);
}

void GolfSearchState::RecordDeal() {
  const GolfShape shape = GetGolfShape(options_.sixColumns);
  int32_t n = 0;
  for (int32_t row = 0; row < shape.cardsPerColumn; ++row)
    for (int32_t c = 0; c < shape.columns; ++c) deal[n++] = piles_[COLUMN0 + c].At(row);
  // The stock is recorded from its top down, the order in which its cards will be turned.
  for (int32_t k = piles_[STOCK].Size() - 1; k >= 0; --k) deal[n++] = piles_[STOCK].At(k);
  if (n != SEARCH_DECK_SIZE) ReportAssertion("n == 52", __FILE__, __LINE__);
}

bool GolfSearchState::FindPlay(int32_t first, int32_t last, int32_t least, SearchMove* move) const {
  // The order of the two bounds gives the direction: from 8 to 2 the step is -1 and the loop ends
  // on reaching 1, so `last` itself is still tried.
  const int32_t step = first <= last ? 1 : -1;
  for (int32_t c = first; c != last + step; c += step) {
    if (piles_[c].Size() < least || !CanPlayToFoundation(piles_[c].Top())) continue;
    *move = {c, FOUNDATION};
    return true;
  }
  return false;
}

bool GolfSearchState::ChooseMove(SearchMove* move) {
  for (int32_t c = COLUMN_LAST; c >= COLUMN0; --c) {
    if (piles_[c].Size() > 0 && LeadsToNextPlay(c)) {
      *move = {c, FOUNDATION};
      return true;
    }
  }
  // Plays that uncover a card come before those that empty a column.
  if (CoinFlip() && FindPlay(COLUMN0, COLUMN_LAST, 2, move)) return true;
  if (FindPlay(COLUMN_LAST, COLUMN0, 2, move) || FindPlay(COLUMN_LAST, COLUMN0, 1, move))
    return true;
  // A stock card goes onto the foundation whatever its rank, so this move is open as long as the
  // stock lasts.
  if (piles_[STOCK].Size() > 0) {
    *move = {STOCK, FOUNDATION};
    return true;
  }
  return false;
}

void GolfSearchState::CarryOut(const SearchMove& move) {
  if (move.to != FOUNDATION || move.from < STOCK || move.from > COLUMN_LAST) {
    ReportAssertion("false", __FILE__, __LINE__);
    return;
  }
  if (move.from == STOCK && piles_[STOCK].Size() == 0) {
    ReportAssertion("state.stock.Size() > 0", __FILE__, __LINE__);
    return;
  }
  piles_[move.from].MoveTopTo(&piles_[FOUNDATION]);
}

bool GolfSearchState::IsLost() const {
  // Any playable column card keeps the try alive, with or without a follow-up. A finished game
  // also passes this test, having no column cards and no stock, so a true result does not rule out
  // a win.
  for (int32_t c = COLUMN0; c <= COLUMN_LAST; ++c)
    if (piles_[c].Size() > 0 && CanPlayToFoundation(piles_[c].Top())) return false;
  return piles_[STOCK].Size() == 0;
}

bool GolfSearchState::IsWon() const {
  if (piles_[FOUNDATION].Size() != SEARCH_DECK_SIZE) return false;
  for (int32_t c = COLUMN0; c <= COLUMN_LAST; ++c)
    if (piles_[c].Size() != 0) ReportAssertion("state.hands[i].Size() == 0", __FILE__, __LINE__);
  if (piles_[STOCK].Size() != 0) ReportAssertion("state.stock.Size() == 0", __FILE__, __LINE__);
  return true;
}
