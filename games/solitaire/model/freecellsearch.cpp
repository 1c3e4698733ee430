/*
 * Supplies the position, move choice and end tests for playing a FreeCell deal with single-card
 * moves. ChooseMove picks a move from the state of piles_, CarryOut applies it to those piles, and
 * IsLost and IsWon judge the result. When nothing goes to a foundation, the choice rests on
 * UncoverDepth, which estimates how soon a move would free a foundation card. IsLost repeats the
 * tests of ChooseMove, so the two have to change together. RecordDeal reads the piles as dealt, so
 * it belongs before the first move.
 */
#include "games/solitaire/model/freecellsearch.h"

#include "gexlib/platform/debug.h"

using solsearch::GetRank;
using solsearch::GetSuit;
using solsearch::IsBlackCard;

namespace {

constexpr int32_t kColumns = 8;
// The look-ahead digs at most this many cards under the moved one.
constexpr int32_t kMaxDepth = 4;

// An `onto` of 0 is an empty column and takes anything; otherwise a red 6 needs a black 7. `card`
// is not tested for 0, so callers rule out an empty source first.
bool CanBuildOn(SearchCard card, SearchCard onto) {
  return onto == 0 ||
         (GetRank(onto) == GetRank(card) + 1 && IsBlackCard(onto) != IsBlackCard(card));
}

}  // namespace

void FourFreeSearchState::DealPosition(const SearchCard* shuffled) {
  for (int32_t c = CELL0; c <= CELL_LAST; ++c) piles_[c].Clear(5);
  for (int32_t h = COLUMN0; h <= COLUMN_LAST; ++h) piles_[h].Clear(3);
  for (int32_t f = FOUNDATION0; f <= FOUNDATION_LAST; ++f) piles_[f].Clear(4);
  // The deck is served from its end, column by column: 4 x 7 + 4 x 6 = 52, so no card is left
  // over.
  int32_t next = SEARCH_DECK_SIZE - 1;
  for (int32_t h = 0; h < kColumns; ++h)
    for (int32_t entry = 0; entry < (h < 4 ? 7 : 6); ++entry)
      piles_[COLUMN0 + h].Deal(shuffled[next--], true);
}

// Goes row by row across the columns, unlike the dealing order. Six full rows give 48 entries and
// the seventh stops after the four long columns, so the short ones are not read past their last
// card.
void FourFreeSearchState::RecordDeal() {
  int32_t n = 0;
  for (int32_t row = 0; n < SEARCH_DECK_SIZE; ++row)
    for (int32_t h = 0; h < kColumns && n < SEARCH_DECK_SIZE; ++h)
      deal[n++] = piles_[COLUMN0 + h].At(row);
}

bool FourFreeSearchState::CanPlayToHand(SearchCard card, int32_t column) const {
  return CanBuildOn(card, piles_[column].Top());
}

bool FourFreeSearchState::FitsSomeFoundation(SearchCard card) const {
  return FitsFoundationAmong(card, FOUNDATION0, FOUNDATION_LAST);
}

SearchCard FourFreeSearchState::GetMovableTop(int32_t from, int32_t to) const {
  const SearchCard top = piles_[from].Top();
  return top && CanBuildOn(top, piles_[to].Top()) ? top : 0;
}

int32_t FourFreeSearchState::CountEmptyReserves() const {
  int32_t empty = 0;
  for (int32_t c = CELL0; c <= CELL_LAST; ++c) empty += piles_[c].Size() == 0;
  return empty;
}

bool FourFreeSearchState::FitsAnotherHand(SearchCard card, int32_t except) const {
  for (int32_t h = COLUMN0; h <= COLUMN_LAST; ++h)
    if (h != except && CanPlayToHand(card, h)) return true;
  return false;
}

// Judges each card alone against the columns as they stand. Two cards may count on the same
// column, so the result is an estimate and not a plan of moves.
int32_t FourFreeSearchState::CountParkable(int32_t except, const SearchCard* cards,
                                           int32_t count) const {
  int32_t parkable = 0;
  for (int32_t i = 0; i < count; ++i) parkable += cards[i] && FitsAnotherHand(cards[i], except);
  return parkable;
}

// Tries the nearest card first; depth 1 is the card right under the moved one. Nothing is moved
// meanwhile, so `empty` still includes the cell a reserve move would fill, and cellsUsed makes up
// for that.
int32_t FourFreeSearchState::UncoverDepth(int32_t from, int32_t cellsUsed) const {
  const SolStack& column = piles_[from];
  const int32_t top = column.Size() - 1;
  SearchCard below[kMaxDepth];
  for (int32_t k = 0; k < kMaxDepth; ++k) below[k] = column.At(top - 1 - k);
  const int32_t empty = CountEmptyReserves();
  for (int32_t depth = 1; depth <= kMaxDepth; ++depth) {
    // With three cards top is 2, so depths 1 and 2 are tried and depth 3 ends the search before a
    // missing entry of `below` is used.
    if (top < depth) return NO_DEPTH;
    // The cards above the one sought must each find a free cell or another column.
    if (depth == 2 && empty < 1 + cellsUsed && !FitsAnotherHand(below[0], from)) return NO_DEPTH;
    // depth - 1 cards lie above the one sought. For depth 3 and a move into a cell, empty plus
    // parkable must reach 3: two cards in between and the moved card itself.
    if (depth > 2 && empty + CountParkable(from, below, depth - 1) < depth + cellsUsed - 1)
      return NO_DEPTH;
    if (FitsSomeFoundation(below[depth - 1])) return depth;
  }
  return NO_DEPTH;
}

int32_t FourFreeSearchState::UncoverDepthForColumnMove(int32_t from, int32_t to) const {
  if (GetMovableTop(from, to) == 0) {
    ReportAssertion("false", __FILE__, __LINE__);
    return NO_DEPTH;
  }
  return UncoverDepth(from, 0);
}

// An occupied cell is an ordinary no, but an empty column counts as a caller's error, so
// ChooseMove and IsLost skip empty columns before asking.
int32_t FourFreeSearchState::UncoverDepthForReserveMove(int32_t from, int32_t cell) const {
  if (piles_[cell].Size() > 0) return NO_DEPTH;
  if (piles_[from].Size() == 0) {
    ReportAssertion("false", __FILE__, __LINE__);
    return NO_DEPTH;
  }
  return UncoverDepth(from, 1);
}

bool FourFreeSearchState::ChooseMove(SearchMove* move) {
  auto choose = [move](int32_t from, int32_t to) {
    *move = {from, to};
    return true;
  };
  const auto toFoundation = [&](int32_t first, int32_t last, int32_t step) {
    for (int32_t h = first; h != last + step; h += step)
      for (int32_t f = FOUNDATION0; f <= FOUNDATION_LAST; ++f)
        if (CanPlayToFoundation(piles_[h].Top(), f)) return choose(h, f);
    return false;
  };
  // The coin only decides which end of the columns is scanned first; any foundation move one scan
  // finds, the other would find too.
  if (CoinFlip() && toFoundation(COLUMN0, COLUMN_LAST, 1)) return true;
  if (toFoundation(COLUMN_LAST, COLUMN0, -1)) return true;
  if (toFoundation(CELL0, CELL_LAST, 1)) return true;

  SearchMove best = {0, 0};
  // Starting at NO_DEPTH with a strict comparison drops moves that uncover nothing. Between equal
  // depths the first one found stays, so the highest source column wins.
  int32_t bestDepth = NO_DEPTH;
  for (int32_t from = COLUMN_LAST; from >= COLUMN0; --from)
    for (int32_t to = COLUMN0; to <= COLUMN_LAST; ++to) {
      if (to == from || GetMovableTop(from, to) == 0) continue;
      const int32_t depth = UncoverDepthForColumnMove(from, to);
      if (depth < bestDepth) {
        bestDepth = depth;
        best = {from, to};
      }
    }
  // A column move keeps a tie against a move into a free cell.
  for (int32_t from = COLUMN_LAST; from >= COLUMN0; --from) {
    if (piles_[from].Size() == 0) continue;
    for (int32_t cell = CELL0; cell <= CELL_LAST; ++cell) {
      if (piles_[cell].Size() > 0) continue;
      const int32_t depth = UncoverDepthForReserveMove(from, cell);
      if (depth < bestDepth) {
        bestDepth = depth;
        best = {from, cell};
      }
    }
  }
  if (bestDepth < NO_DEPTH) return choose(best.from, best.to);

  // Reached only when no move uncovers a foundation card. Returning false after this loop can
  // still leave legal column moves, which the search passes over because they bring nothing
  // nearer.
  for (int32_t cell = CELL0; cell <= CELL_LAST; ++cell) {
    if (piles_[cell].Size() == 0) continue;
    for (int32_t h = COLUMN0; h <= COLUMN_LAST; ++h)
      if (CanPlayToHand(piles_[cell].Top(), h)) return choose(cell, h);
  }
  return false;
}

void FourFreeSearchState::CarryOut(const SearchMove& move) {
  const auto isCell = [](int32_t pile) { return pile >= CELL0 && pile <= CELL_LAST; };
  const auto isColumn = [](int32_t pile) { return pile >= COLUMN0 && pile <= COLUMN_LAST; };
  const auto isFoundation = [](int32_t pile) {
    return pile >= FOUNDATION0 && pile <= FOUNDATION_LAST;
  };
  if (isCell(move.from)) {
    if (isColumn(move.to) || isFoundation(move.to)) piles_[move.from].MoveTopTo(&piles_[move.to]);
  } else if (isColumn(move.from)) {
    if (isColumn(move.to)) {
      if (move.from == move.to) ReportAssertion("move->from != move->to", __FILE__, __LINE__);
      if (GetMovableTop(move.from, move.to) && move.from != move.to) {
        piles_[move.from].MoveTopTo(&piles_[move.to]);
      } else {
        ReportAssertion("false", __FILE__, __LINE__);
      }
    } else if (isCell(move.to) || isFoundation(move.to)) {
      piles_[move.from].MoveTopTo(&piles_[move.to]);
    }
  } else {
    ReportAssertion("false", __FILE__, __LINE__);
  }
}

// Lost means that the cap is reached or ChooseMove would find nothing, not that no legal move is
// left. A cleared table also gives true here, so IsWon is needed to tell a win from a loss.
bool FourFreeSearchState::IsLost() const {
  if (numMoves >= SEARCH_MOVE_CAP) return true;
  for (int32_t cell = CELL0; cell <= CELL_LAST; ++cell) {
    const SearchCard card = piles_[cell].Top();
    if (card == 0) continue;
    if (FitsSomeFoundation(card)) return false;
    for (int32_t h = COLUMN0; h <= COLUMN_LAST; ++h)
      if (CanPlayToHand(card, h)) return false;
  }
  for (int32_t h = COLUMN0; h <= COLUMN_LAST; ++h)
    if (FitsSomeFoundation(piles_[h].Top())) return false;
  for (int32_t from = COLUMN_LAST; from >= COLUMN0; --from) {
    if (piles_[from].Size() == 0) continue;
    for (int32_t cell = CELL0; cell <= CELL_LAST; ++cell)
      if (piles_[cell].Size() == 0 && UncoverDepthForReserveMove(from, cell) < NO_DEPTH)
        return false;
    for (int32_t to = COLUMN0; to <= COLUMN_LAST; ++to)
      if (to != from && GetMovableTop(from, to) && UncoverDepthForColumnMove(from, to) < NO_DEPTH)
        return false;
  }
  return true;
}

bool FourFreeSearchState::IsWon() const {
  for (int32_t f = FOUNDATION0; f <= FOUNDATION_LAST; ++f)
    if (piles_[f].Size() < 13) return false;
  // Four foundations of 13 hold all 52 cards, so anything found here means the piles no longer add
  // up to one deck. It is reported, and the answer stays true.
  for (int32_t h = COLUMN0; h <= COLUMN_LAST; ++h)
    if (piles_[h].Size() != 0) ReportAssertion("state.hands[i].Size() == 0", __FILE__, __LINE__);
  for (int32_t c = CELL0; c <= CELL_LAST; ++c)
    if (piles_[c].Size() != 0) ReportAssertion("state.reserves[i].Size() == 0", __FILE__, __LINE__);
  return true;
}
