/*
 * Plays out one deal in which columns build down and foundations build up in suit, both turning
 * the corner between king and ace. The deal fixes the base rank, and the tests for foundations and
 * for restricted empty columns rely on it, so it must be set before moves are judged. Moves come
 * from the shared priority order first; when that gives none, run moves between columns are tried.
 */
#include "games/solitaire/model/games/penguinsearch.h"

#include <utility>

#include "gexlib/platform/debug.h"

using solsearch::GetRank;
using solsearch::GetSuit;
using solsearch::kAce;
using solsearch::kKing;

namespace {

constexpr int32_t kColumnCards = 7;
constexpr int32_t kDealtFoundations = 3;

// One rank below in the same suit, a king counting as below an ace.
bool IsNextDownInSuit(SearchCard card, SearchCard onto) {
  if (GetSuit(card) != GetSuit(onto)) return false;
  return GetRank(card) + 1 == GetRank(onto) || (GetRank(onto) == kAce && GetRank(card) == kKing);
}

}  // namespace

int32_t PenguinSearchState::FillingRank() const {
  // With base rank 5 this is 4, the last rank a foundation takes; with an ace as base it wraps to
  // the king.
  return foundationBase_ == kAce ? kKing : foundationBase_ - 1;
}

bool PenguinSearchState::CanBuildOn(SearchCard card, SearchCard onto) const {
  if (onto == 0) return !options_.fillingRestricted || GetRank(card) == FillingRank();
  return IsNextDownInSuit(card, onto);
}

bool PenguinSearchState::GoesToFoundation(SearchCard card, int32_t foundation) const {
  if (card == 0) return false;
  const SearchCard top = piles_[foundation].Top();
  if (top == 0) return GetRank(card) == foundationBase_;
  // The arguments are turned round here: the foundation's top must be one below the card. From
  // base rank 5 a suit goes up to the king, then from the ace to 4.
  return IsNextDownInSuit(top, card);
}

SearchCard PenguinSearchState::FindRunBase(int32_t from, int32_t to) const {
  const SolStack& column = piles_[from];
  const SearchCard onto = piles_[to].Top();
  const int32_t top = column.Size() - 1;
  if (top < 0) return 0;
  // The game lifts a run only whole: from its lowest card, or its top card alone.
  int32_t base = top;
  while (base > 0 && IsNextDownInSuit(column.At(base), column.At(base - 1))) --base;
  if (CanBuildOn(column.At(base), onto)) return column.At(base);
  // This matters for a restricted empty column: with base rank 5 and a run of 6, 5, 4, the 6 may
  // not fill it but the 4 may.
  return CanBuildOn(column.At(top), onto) ? column.At(top) : 0;
}

void PenguinSearchState::ReadParameters() {
  if (readOptions_) options_ = readOptions_();
}

void PenguinSearchState::DealPosition(const SearchCard* shuffled) {
  ClearPiles();
  int32_t next = SEARCH_DECK_SIZE - 1;
  piles_[FOUNDATION0].Deal(shuffled[next], true);
  foundationBase_ = GetRank(shuffled[next--]);
  int32_t started = 1;
  // The columns are buffered so that the first column's bottom card can still be exchanged before
  // the piles are filled. With three cards on foundations, 7 * 7 = 49 remain, which uses up the
  // deck.
  SearchCard columns[kColumnCards][kColumnCards];
  for (int32_t h = 0; h < kColumnCards; ++h)
    for (int32_t slot = 0; slot < kColumnCards; ++slot) {
      SearchCard card = shuffled[next--];
      while (GetRank(card) == foundationBase_ && started < kDealtFoundations) {
        piles_[FOUNDATION0 + started++].Deal(card, true);
        card = shuffled[next--];
      }
      // The fourth card of the base rank takes the first column's bottom; the card it displaces is
      // dealt here instead.
      if (GetRank(card) == foundationBase_ && options_.fourthFirst && (h > 0 || slot > 0))
        std::swap(card, columns[0][0]);
      columns[h][slot] = card;
    }
  for (int32_t h = 0; h < kColumnCards; ++h)
    for (const SearchCard card : columns[h]) piles_[COLUMN0 + h].Deal(card, true);
}

void PenguinSearchState::RecordDeal() {
  int32_t n = 0;
  for (int32_t row = 0; row < kColumnCards; ++row)
    for (int32_t h = COLUMN0; h <= COLUMN_LAST; ++h)
      if (n < SEARCH_DECK_SIZE) deal[n++] = piles_[h].At(row);
  // The fourth foundation is still empty after the deal, so it has nothing to record: 49 + 3 = 52.
  for (int32_t f = FOUNDATION0; f < FOUNDATION0 + kDealtFoundations; ++f)
    if (n < SEARCH_DECK_SIZE) deal[n++] = piles_[f].At(0);
  if (n != SEARCH_DECK_SIZE || piles_[FOUNDATION0 + kDealtFoundations - 1].Size() != 1)
    ReportAssertion("n == 52", __FILE__, __LINE__);
}

bool PenguinSearchState::ChooseMove(SearchMove* move) {
  if (ChooseInPriorityOrder(move)) return true;
  // Last resort: any run move off a column of two or more cards.
  for (int32_t from = COLUMN_LAST; from >= COLUMN0; --from) {
    // The flip comes before the size test, so a short column uses one up too. Swapping the two
    // would change which flips later choices get.
    const bool upwards = CoinFlip();
    if (piles_[from].Size() < 2) continue;
    for (int32_t k = 0; k < COLUMN_LAST - COLUMN0 + 1; ++k) {
      const int32_t to = upwards ? COLUMN0 + k : COLUMN_LAST - k;
      if (to != from && FindRunBase(from, to)) {
        *move = {from, to};
        return true;
      }
    }
  }
  ReportAssertion("false", __FILE__, __LINE__);
  return false;
}

bool PenguinSearchState::IsLost() const {
  // Run moves need not make progress: a column that is one whole run can go to an empty column and
  // back again. The cap ends such a playout as lost.
  if (numMoves >= SEARCH_MOVE_CAP) return true;
  if (HasMoveFromCellOrHome() || HasUncoverMoveIntoCell()) return false;
  for (int32_t from = COLUMN_LAST; from >= COLUMN0; --from) {
    if (piles_[from].Size() < 2) continue;
    for (int32_t to = COLUMN0; to <= COLUMN_LAST; ++to)
      if (to != from && FindRunBase(from, to)) return false;
  }
  return true;
}
