/*
 * Plays out one shuffled deal by pairing equal ranks until no pair is left. Reading the parameters
 * fixes the reserve layout that both the deal and its record go by, so it has to come first.
 * Choosing, carrying out and the end tests then share the piles: a chosen move names two piles,
 * and carrying it out puts both top cards on the foundation. The deal is won once the foundation
 * holds the full deck.
 */
#include "games/solitaire/model/games/nestorsearch.h"

#include <utility>

#include "games/solitaire/model/games/solnestor.h"
#include "gexlib/platform/debug.h"

using solsearch::GetRank;

NestorSearchState::NestorSearchState(uint64_t seed, std::function<bool()> readFourReserve)
    : SolPileSearch(seed), readFourReserve_(std::move(readFourReserve)) {}

void NestorSearchState::ReadParameters() {
  // With no reader set, the option counts as off.
  fourReserve_ = readFourReserve_ && readFourReserve_();
}

void NestorSearchState::DealPosition(const SearchCard* shuffled) {
  for (int32_t h = HAND0; h <= HAND_LAST; ++h) piles_[h].Clear(3);
  for (int32_t r = RESERVE0; r <= RESERVE_LAST; ++r) piles_[r].Clear(5);
  piles_[NS_FOUNDATION].Clear(4);
  // Cards come off the end of the deck, reserves first. The two counts must use up all 52, as 4 +
  // 6 * 8 and 10 + 6 * 7 do, which leaves next at -1.
  int32_t next = SEARCH_DECK_SIZE - 1;
  for (int32_t r = 0; r < GetNestorDealtCells(fourReserve_); ++r)
    piles_[RESERVE0 + r].Deal(shuffled[next--], true);
  for (int32_t h = HAND0; h <= HAND_LAST; ++h)
    for (int32_t k = 0; k < GetNestorColumnCards(fourReserve_); ++k)
      piles_[h].Deal(shuffled[next--], true);
  if (next != -1) ReportAssertion("deck->IsEmpty()", __FILE__, __LINE__);
}

void NestorSearchState::RecordDeal() {
  int32_t n = 0;
  // The record goes row by row across the columns and then through the reserves, so it is not in
  // dealing order.
  for (int32_t slot = 0; slot < GetNestorColumnCards(fourReserve_); ++slot)
    for (int32_t h = HAND0; h <= HAND_LAST; ++h) deal[n++] = piles_[h].At(slot);
  for (int32_t r = 0; r < GetNestorDealtCells(fourReserve_); ++r)
    deal[n++] = piles_[RESERVE0 + r].At(0);
  if (n != SEARCH_DECK_SIZE) ReportAssertion("n == 52", __FILE__, __LINE__);
}

bool NestorSearchState::SameRank(int32_t a, int32_t b) const {
  const SearchCard x = piles_[a].Top(), y = piles_[b].Top();
  return a != b && x != 0 && y != 0 && GetRank(x) == GetRank(y);
}

bool NestorSearchState::ExposesPair(int32_t hand) const {
  const SolStack& pile = piles_[hand];
  if (pile.Size() == 0) {
    ReportAssertion("false", __FILE__, __LINE__);
    return false;
  }
  if (pile.Size() == 1) return false;
  const int32_t beneath = GetRank(pile.At(pile.Size() - 2));
  for (int32_t p = HAND0; p <= RESERVE_LAST; ++p) {
    const SearchCard top = piles_[p].Top();
    // The column's own top is left out because it is the card about to go.
    if (p != hand && top != 0 && GetRank(top) == beneath) return true;
  }
  return false;
}

bool NestorSearchState::ChooseMove(SearchMove* move) {
  for (int32_t i = HAND0; i <= HAND_LAST; ++i)
    for (int32_t j = HAND0; j <= HAND_LAST; ++j)
      if (SameRank(i, j)) {
        *move = {i, j};
        return true;
      }
  // The coin is flipped only once no two column tops match. If it says no, or no column qualifies,
  // the plain scan below still finds any column and reserve pair.
  if (CoinFlip()) {
    for (int32_t n = HAND_LAST; n >= HAND0; --n) {
      if (piles_[n].Size() == 0 || !ExposesPair(n)) continue;
      for (int32_t r = RESERVE_LAST; r >= RESERVE0; --r)
        if (SameRank(n, r)) {
          *move = {n, r};
          return true;
        }
    }
  }
  for (int32_t i = HAND0; i <= HAND_LAST; ++i)
    for (int32_t j = RESERVE0; j <= RESERVE_LAST; ++j)
      if (SameRank(i, j)) {
        *move = {i, j};
        return true;
      }
  for (int32_t i = RESERVE0; i <= RESERVE_LAST; ++i)
    for (int32_t j = RESERVE0; j <= RESERVE_LAST; ++j)
      if (SameRank(i, j)) {
        *move = {i, j};
        return true;
      }
  return false;
}

void NestorSearchState::CarryOut(const SearchMove& move) {
  for (const int32_t from : {move.from, move.to}) {
    if (from < HAND0 || from > RESERVE_LAST || !piles_[from].MoveTopTo(&piles_[NS_FOUNDATION]))
      ReportAssertion("false", __FILE__, __LINE__);
  }
}

bool NestorSearchState::IsLost() const {
  // SameRank is symmetric, so j can start past i. An emptied board has no pair either, so this is
  // true of a won position too.
  for (int32_t i = HAND0; i <= RESERVE_LAST; ++i)
    for (int32_t j = i + 1; j <= RESERVE_LAST; ++j)
      if (SameRank(i, j)) return false;
  return true;
}

bool NestorSearchState::IsWon() const {
  return piles_[NS_FOUNDATION].Size() == SEARCH_DECK_SIZE;
}
