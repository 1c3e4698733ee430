/*
 * Supplies the position, move choice and end tests for playing out a Baroness deal. ChooseMove
 * encodes kings, pairs and stock deals as pile numbers, and CarryOut has to read them back by the
 * same scheme. Every card removed ends on the one foundation, so IsWon only needs its size.
 * RecordDeal has to run before the first move, while the five dealt piles hold one card each.
 */
#include "games/solitaire/model/games/baronesssearch.h"

#include "gexlib/platform/debug.h"

using solsearch::GetRank;

namespace {

constexpr int32_t kStockCards = 47;

bool MakesThirteen(SearchCard a, SearchCard b) {
  return a != 0 && b != 0 && GetRank(a) + GetRank(b) == 13;
}

}  // namespace

void BaronSearchState::DealPosition(const SearchCard* shuffled) {
  piles_[STOCK].Clear(0);
  piles_[FOUNDATION].Clear(4);
  for (int32_t h = HAND0; h <= HAND_LAST; ++h) piles_[h].Clear(3);
  int32_t next = SEARCH_DECK_SIZE - 1;
  for (int32_t h = HAND0; h <= LAST_DEALT; ++h) piles_[h].Deal(shuffled[next--], true);
  for (int32_t k = 0; k < kStockCards; ++k) piles_[STOCK].Deal(shuffled[next--], true);
  if (next != -1) ReportAssertion("deck->IsEmpty()", __FILE__, __LINE__);
}

void BaronSearchState::RecordDeal() {
  int32_t n = 0;
  for (int32_t h = HAND0; h <= LAST_DEALT; ++h) deal[n++] = piles_[h].At(0);
  // The stock is read from its top down, so `deal` lists the cards in the order they will be
  // served, although DealPosition put them in the opposite way.
  for (int32_t k = piles_[STOCK].Size() - 1; k >= 0; --k) deal[n++] = piles_[STOCK].At(k);
  if (n != SEARCH_DECK_SIZE) ReportAssertion("n == 52", __FILE__, __LINE__);
}

// The order of `first` and `last` sets the scan direction, and with it which of several pairs is
// taken. The inner loop covers the whole range, so either direction finds a pair if there is one.
bool BaronSearchState::FindPair(int32_t first, int32_t last, SearchMove* move) const {
  const int32_t step = first <= last ? 1 : -1;
  for (int32_t i = first; i != last + step; i += step)
    for (int32_t j = first; j != last + step; j += step)
      if (j != i && MakesThirteen(piles_[i].Top(), piles_[j].Top())) {
        *move = {i, j};
        return true;
      }
  return false;
}

bool BaronSearchState::ChooseMove(SearchMove* move) {
  for (int32_t h = HAND0; h <= HAND_LAST; ++h) {
    const SearchCard top = piles_[h].Top();
    if (top != 0 && GetRank(top) == solsearch::kKing) {
      *move = {h, FOUNDATION};
      return true;
    }
  }
  if (CoinFlip() && FindPair(HAND_LAST, HAND0, move)) return true;
  if (FindPair(HAND0, HAND_LAST, move)) return true;
  if (piles_[STOCK].Size() > 0) {
    *move = {STOCK, HAND0};
    return true;
  }
  return false;
}

void BaronSearchState::TakeTop(int32_t hand) {
  if (!piles_[hand].MoveTopTo(&piles_[FOUNDATION])) ReportAssertion("false", __FILE__, __LINE__);
}

void BaronSearchState::CarryOut(const SearchMove& move) {
  const bool fromHand = move.from >= HAND0 && move.from <= HAND_LAST;
  if (move.from == STOCK && move.to == HAND0) {
    SolStack& stock = piles_[STOCK];
    for (int32_t h = HAND0; h <= LAST_DEALT && stock.Size() > 0; ++h) stock.MoveTopTo(&piles_[h]);
    // Each deal takes five cards, and 47 = 9 x 5 + 2. The ninth deal starts with 7 cards, leaves 2
    // after the loop and serves them at once to the two extra piles, which are empty until then.
    if (stock.Size() == 2) {
      stock.MoveTopTo(&piles_[LAST_DEALT + 1]);
      stock.MoveTopTo(&piles_[HAND_LAST]);
    }
  } else if (fromHand && move.to == FOUNDATION) {
    TakeTop(move.from);
  } else if (fromHand && move.to >= HAND0 && move.to <= HAND_LAST) {
    TakeTop(move.from);
    TakeTop(move.to);
  } else {
    ReportAssertion("false", __FILE__, __LINE__);
  }
}

// Cards in the stock always leave a move, so they rule out a loss. A cleared table with no stock
// gives true as well; only IsWon tells it from a defeat.
bool BaronSearchState::IsLost() const {
  for (int32_t i = HAND0; i <= HAND_LAST; ++i) {
    const SearchCard top = piles_[i].Top();
    if (top != 0 && GetRank(top) == solsearch::kKing) return false;
    for (int32_t j = i + 1; j <= HAND_LAST; ++j)
      if (MakesThirteen(top, piles_[j].Top())) return false;
  }
  return piles_[STOCK].Size() == 0;
}

bool BaronSearchState::IsWon() const {
  if (piles_[FOUNDATION].Size() != SEARCH_DECK_SIZE) return false;
  if (piles_[STOCK].Size() != 0) ReportAssertion("state.stock.Size() == 0", __FILE__, __LINE__);
  for (int32_t h = HAND0; h <= HAND_LAST; ++h)
    if (piles_[h].Size() != 0) ReportAssertion("state.hands[i].Size() == 0", __FILE__, __LINE__);
  return true;
}
