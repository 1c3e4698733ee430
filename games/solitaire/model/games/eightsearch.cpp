/*
 * Lays out, records and judges moves for two playouts, leaving the choice of move to
 * ChooseInPriorityOrder, which both share. Each deal takes cards from the end of the shuffled
 * array, fills the columns first and puts what is left into the cells. RecordRows reads the piles
 * as they stand, so it gives the deal only while no move has been carried out. The options have to
 * be read before dealing, because they set the column lengths.
 */
#include "games/solitaire/model/games/eightsearch.h"

#include "gexlib/platform/debug.h"

using solsearch::GetRank;
using solsearch::GetSuit;

namespace {

bool IsOneBelowInSuit(SearchCard card, SearchCard onto) {
  return GetSuit(card) == GetSuit(onto) && GetRank(card) + 1 == GetRank(onto);
}

// The columns' first `rows` cards row by row (fewer cards in a row where a column is shorter),
// then the cells' cards in order, as the game deals them.
template <class Search>
void RecordRows(Search* search, SearchCard* deal, int32_t rows) {
  // The count ends at 52 only if every card lies within the given rows or on top of a cell.
  int32_t n = 0;
  for (int32_t row = 0; row < rows; ++row)
    for (int32_t h = Search::COLUMN0; h <= Search::COLUMN_LAST; ++h)
      if (row < search->Pile(h).Size() && n < SEARCH_DECK_SIZE) deal[n++] = search->Pile(h).At(row);
  for (int32_t c = Search::CELL0; c <= Search::CELL_LAST; ++c)
    if (search->Pile(c).Size() > 0 && n < SEARCH_DECK_SIZE) deal[n++] = search->Pile(c).Top();
  if (n != SEARCH_DECK_SIZE) ReportAssertion("n == 52", __FILE__, __LINE__);
}

}  // namespace

bool EightSearchState::CanBuildOn(SearchCard card, SearchCard onto) const {
  if (onto == 0) return !options_.onlyKings || GetRank(card) == solsearch::kKing;
  return IsOneBelowInSuit(card, onto);
}

void EightSearchState::ReadParameters() {
  if (readOptions_) options_ = readOptions_();
}

void EightSearchState::DealPosition(const SearchCard* shuffled) {
  ClearPiles();
  int32_t next = SEARCH_DECK_SIZE - 1;
  for (int32_t h = COLUMN0; h <= COLUMN_LAST; ++h) {
    // Four columns of 7 and four of 6 use all 52 cards; eight columns of 6 use 48 and leave four.
    const int32_t cards = options_.fourToReserves || h >= COLUMN0 + 4 ? 6 : 7;
    for (int32_t k = 0; k < cards; ++k) piles_[h].Deal(shuffled[next--], true);
  }
  // With four cards to the reserves, the last four go to reserves 1 to 4.
  for (int32_t c = CELL0; next >= 0; ++c) piles_[c].Deal(shuffled[next--], true);
}

void EightSearchState::RecordDeal() {
  RecordRows(this, deal, 7);
}

bool EightSearchState::ChooseMove(SearchMove* move) {
  return ChooseInPriorityOrder(move);
}

bool SeahavenSearchState::CanBuildOn(SearchCard card, SearchCard onto) const {
  if (onto == 0) return GetRank(card) == solsearch::kKing;
  return IsOneBelowInSuit(card, onto);
}

void SeahavenSearchState::DealPosition(const SearchCard* shuffled) {
  ClearPiles();
  int32_t next = SEARCH_DECK_SIZE - 1;
  for (int32_t h = COLUMN0; h <= COLUMN_LAST; ++h)
    for (int32_t k = 0; k < 5; ++k) piles_[h].Deal(shuffled[next--], true);
  // Ten columns of five use 50 cards, so exactly two remain for the first two cells.
  piles_[CELL0].Deal(shuffled[next--], true);
  piles_[CELL0 + 1].Deal(shuffled[next--], true);
}

void SeahavenSearchState::RecordDeal() {
  RecordRows(this, deal, 5);
}

bool SeahavenSearchState::ChooseMove(SearchMove* move) {
  return ChooseInPriorityOrder(move);
}
