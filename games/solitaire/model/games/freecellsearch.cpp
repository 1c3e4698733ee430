/*
 * Adds the alternating-colour rule, the deal and its record to the shared cell search, with one
 * optional early pass for foundation moves.
 */
#include "games/solitaire/model/games/freecellsearch.h"

using solsearch::GetRank;
using solsearch::IsBlackCard;

namespace {

constexpr int32_t kColumns = 8;

}  // namespace

bool FourFreeSearchState::CanBuildOn(SearchCard card, SearchCard onto) const {
  return onto == 0 ||
         (GetRank(onto) == GetRank(card) + 1 && IsBlackCard(onto) != IsBlackCard(card));
}

void FourFreeSearchState::DealPosition(const SearchCard* shuffled) {
  ClearPiles();
  int32_t next = SEARCH_DECK_SIZE - 1;
  // Four columns of 7 and four of 6 make 52, so the cells start empty.
  for (int32_t h = 0; h < kColumns; ++h)
    for (int32_t entry = 0; entry < (h < 4 ? 7 : 6); ++entry)
      piles_[COLUMN0 + h].Deal(shuffled[next--], true);
}

void FourFreeSearchState::RecordDeal() {
  int32_t n = 0;
  // Six full rows give 48 cards; the seventh stops after four, before the shorter columns are
  // read.
  for (int32_t row = 0; n < SEARCH_DECK_SIZE; ++row)
    for (int32_t h = 0; h < kColumns && n < SEARCH_DECK_SIZE; ++h)
      deal[n++] = piles_[COLUMN0 + h].At(row);
}

bool FourFreeSearchState::ChooseMove(SearchMove* move) {
  // A coin flip decides whether the columns are first tried left to right for a foundation move.
  if (CoinFlip() && ChooseColumnToFoundation(COLUMN0, COLUMN_LAST, move)) return true;
  return ChooseInPriorityOrder(move);
}
