// The searches of the games with single-card cells (FreeCell, Eight Off, Seahaven Towers, Penguin):
// cells, columns and four foundations numbered in that order, and the one look-ahead they share,
// which judges a move off a column by how soon it brings a card within reach of a foundation.
// Each game (the `Game` class itself, so that its rules are called directly) gives its column build
// and empty-column rules as `CanBuildOn` and its columns' capacity as `COLUMN_CAPACITY`, and may
// give its own foundation rule `GoesToFoundation` and the card a move between columns lifts,
// `MovingCard`. No move puts more cards on a column than the game's own column takes.
#pragma once

#include "games/solitaire/model/engine/solsearchframe.h"
#include "gexlib/platform/debug.h"

template <class Game, int32_t kCells, int32_t kColumns>
class SolCellSearch : public SolPileSearch<kCells + kColumns + 4> {
  using Base = SolPileSearch<kCells + kColumns + 4>;

 public:
  static constexpr int32_t CELL0 = 1, CELL_LAST = kCells, COLUMN0 = kCells + 1,
                           COLUMN_LAST = kCells + kColumns, FOUNDATION0 = COLUMN_LAST + 1,
                           FOUNDATION_LAST = COLUMN_LAST + 4;
  // The look-ahead's answer when no move uncovers a foundation card.
  static constexpr int32_t NO_DEPTH = 10;
  // The look-ahead digs at most this many cards under the moved one.
  static constexpr int32_t MAX_DEPTH = 4;

  // The foundation rule; most games build up in suit from the ace.
  bool GoesToFoundation(SearchCard card, int32_t foundation) const {
    return this->CanPlayToFoundation(card, foundation);
  }
  // The card a move from column `from` onto column `to` lifts with every card above it, or 0.
  SearchCard MovingCard(int32_t from, int32_t to) const { return GetMovableTop(from, to); }

  bool CanPlayToHand(SearchCard card, int32_t column) const {
    return HasRoom(column, 1) && Self().CanBuildOn(card, this->piles_[column].Top());
  }
  // The top card of `from` when it may go onto `to`, else 0.
  SearchCard GetMovableTop(int32_t from, int32_t to) const {
    const SearchCard top = this->piles_[from].Top();
    return top && CanPlayToHand(top, to) ? top : 0;
  }
  // Whether `count` more cards fit on column `column`.
  bool HasRoom(int32_t column, int32_t count) const {
    return this->piles_[column].Size() + count <= Game::COLUMN_CAPACITY;
  }
  // The card a move from column `from` onto column `to` lifts, when all it lifts fits there;
  // else 0.
  SearchCard FittingMovingCard(int32_t from, int32_t to) const {
    const SearchCard moving = Self().MovingCard(from, to);
    if (!moving) return 0;
    const int32_t lifted = this->piles_[from].Size() - this->piles_[from].Find(moving);
    return HasRoom(to, lifted) ? moving : 0;
  }
  int32_t CountEmptyReserves() const {
    int32_t empty = 0;
    for (int32_t c = CELL0; c <= CELL_LAST; ++c) empty += this->piles_[c].Size() == 0;
    return empty;
  }
  bool FitsSomeFoundation(SearchCard card) const {
    if (card == 0) return false;
    for (int32_t f = FOUNDATION0; f <= FOUNDATION_LAST; ++f)
      if (Self().GoesToFoundation(card, f)) return true;
    return false;
  }
  bool FitsAnotherHand(SearchCard card, int32_t except) const {
    for (int32_t h = COLUMN0; h <= COLUMN_LAST; ++h)
      if (h != except && CanPlayToHand(card, h)) return true;
    return false;
  }
  int32_t CountParkable(int32_t except, const SearchCard* cards, int32_t count) const {
    int32_t parkable = 0;
    for (int32_t i = 0; i < count; ++i) parkable += cards[i] && FitsAnotherHand(cards[i], except);
    return parkable;
  }

  // How deep under the moved cards the nearest card for a foundation lies (1 to MAX_DEPTH), when
  // the cards above it can be parked; NO_DEPTH when none is within reach.
  int32_t UncoverDepthForColumnMove(int32_t from, int32_t to) const {
    const SearchCard moving = FittingMovingCard(from, to);
    const int32_t entry = moving ? this->piles_[from].Find(moving) : -1;
    if (entry < 0) {
      ReportAssertion("false", __FILE__, __LINE__);
      return NO_DEPTH;
    }
    return UncoverDepth(from, entry, 0);
  }
  // The same for the top card going alone into the empty cell, which the move itself then fills.
  int32_t UncoverDepthForReserveMove(int32_t from, int32_t cell) const {
    if (this->piles_[cell].Size() > 0) return NO_DEPTH;
    if (this->piles_[from].Size() == 0) {
      ReportAssertion("false", __FILE__, __LINE__);
      return NO_DEPTH;
    }
    return UncoverDepth(from, this->piles_[from].Size() - 1, 1);
  }

  bool IsWon() const override {
    for (int32_t f = FOUNDATION0; f <= FOUNDATION_LAST; ++f)
      if (this->piles_[f].Size() < 13) return false;
    for (int32_t h = COLUMN0; h <= COLUMN_LAST; ++h)
      if (this->piles_[h].Size() != 0)
        ReportAssertion("state.hands[i].Size() == 0", __FILE__, __LINE__);
    for (int32_t c = CELL0; c <= CELL_LAST; ++c)
      if (this->piles_[c].Size() != 0)
        ReportAssertion("state.reserves[i].Size() == 0", __FILE__, __LINE__);
    return true;
  }

 protected:
  using Base::Base;

  static bool IsCell(int32_t pile) { return pile >= CELL0 && pile <= CELL_LAST; }
  static bool IsColumn(int32_t pile) { return pile >= COLUMN0 && pile <= COLUMN_LAST; }
  static bool IsFoundation(int32_t pile) { return pile >= FOUNDATION0 && pile <= FOUNDATION_LAST; }

  void ClearPiles() {
    for (int32_t c = CELL0; c <= CELL_LAST; ++c) this->piles_[c].Clear(5);
    for (int32_t h = COLUMN0; h <= COLUMN_LAST; ++h) this->piles_[h].Clear(3);
    for (int32_t f = FOUNDATION0; f <= FOUNDATION_LAST; ++f) this->piles_[f].Clear(4);
  }

  // The chooser the cell games share: a column's top card home (columns from the last), a cell
  // card home, the best uncovering move, a cell card onto a column.
  bool ChooseInPriorityOrder(SearchMove* move) const {
    return ChooseColumnToFoundation(COLUMN_LAST, COLUMN0, move) || ChooseCellToFoundation(move) ||
           ChooseUncoverMove(move) || ChooseCellToColumn(move);
  }
  // A column's top card onto the first foundation that takes it, the columns from `first` to
  // `last`.
  bool ChooseColumnToFoundation(int32_t first, int32_t last, SearchMove* move) const {
    const int32_t step = first <= last ? 1 : -1;
    for (int32_t h = first; h != last + step; h += step)
      if (ChooseToFoundation(h, move)) return true;
    return false;
  }
  bool ChooseCellToFoundation(SearchMove* move) const {
    for (int32_t c = CELL0; c <= CELL_LAST; ++c)
      if (ChooseToFoundation(c, move)) return true;
    return false;
  }
  // The move off a column that uncovers a foundation card soonest; a move between columns keeps
  // a tie against a move into a cell.
  bool ChooseUncoverMove(SearchMove* move) const {
    SearchMove best = {0, 0};
    int32_t bestDepth = NO_DEPTH;
    for (int32_t from = COLUMN_LAST; from >= COLUMN0; --from)
      for (int32_t to = COLUMN0; to <= COLUMN_LAST; ++to) {
        if (to == from || FittingMovingCard(from, to) == 0) continue;
        const int32_t depth = UncoverDepthForColumnMove(from, to);
        if (depth < bestDepth) {
          bestDepth = depth;
          best = {from, to};
        }
      }
    for (int32_t from = COLUMN_LAST; from >= COLUMN0; --from) {
      if (this->piles_[from].Size() == 0) continue;
      for (int32_t cell = CELL0; cell <= CELL_LAST; ++cell) {
        if (this->piles_[cell].Size() > 0) continue;
        const int32_t depth = UncoverDepthForReserveMove(from, cell);
        if (depth < bestDepth) {
          bestDepth = depth;
          best = {from, cell};
        }
      }
    }
    if (bestDepth == NO_DEPTH) return false;
    *move = best;
    return true;
  }
  bool ChooseCellToColumn(SearchMove* move) const {
    for (int32_t cell = CELL0; cell <= CELL_LAST; ++cell) {
      const SearchCard card = this->piles_[cell].Top();
      if (card == 0) continue;
      for (int32_t h = COLUMN0; h <= COLUMN_LAST; ++h)
        if (CanPlayToHand(card, h)) {
          *move = {cell, h};
          return true;
        }
    }
    return false;
  }

  // A cell card that goes home or onto a column, or a column's top card that goes home.
  bool HasMoveFromCellOrHome() const {
    for (int32_t cell = CELL0; cell <= CELL_LAST; ++cell) {
      const SearchCard card = this->piles_[cell].Top();
      if (card == 0) continue;
      if (FitsSomeFoundation(card)) return true;
      for (int32_t h = COLUMN0; h <= COLUMN_LAST; ++h)
        if (CanPlayToHand(card, h)) return true;
    }
    for (int32_t h = COLUMN0; h <= COLUMN_LAST; ++h)
      if (FitsSomeFoundation(this->piles_[h].Top())) return true;
    return false;
  }
  bool HasUncoverMoveIntoCell() const {
    for (int32_t from = COLUMN_LAST; from >= COLUMN0; --from) {
      if (this->piles_[from].Size() == 0) continue;
      for (int32_t cell = CELL0; cell <= CELL_LAST; ++cell)
        if (this->piles_[cell].Size() == 0 && UncoverDepthForReserveMove(from, cell) < NO_DEPTH)
          return true;
    }
    return false;
  }
  bool HasUncoverMoveBetweenColumns() const {
    for (int32_t from = COLUMN_LAST; from >= COLUMN0; --from)
      for (int32_t to = COLUMN0; to <= COLUMN_LAST; ++to)
        if (to != from && FittingMovingCard(from, to) &&
            UncoverDepthForColumnMove(from, to) < NO_DEPTH)
          return true;
    return false;
  }
  // The position test of the searches that move only what the chooser would: lost at the move
  // cap, or when no move of the chooser's families is left.
  bool HasNoChooserMove() const {
    return this->numMoves >= SEARCH_MOVE_CAP ||
           (!HasMoveFromCellOrHome() && !HasUncoverMoveIntoCell() &&
            !HasUncoverMoveBetweenColumns());
  }

  // A cell card goes to a column or home; a column's cards go to another column (the moving card
  // with everything above it), to a cell or home. Foundations give nothing back.
  void CarryOut(const SearchMove& move) override {
    SolStack* piles = this->piles_;
    if (IsCell(move.from)) {
      if (IsColumn(move.to) || IsFoundation(move.to)) piles[move.from].MoveTopTo(&piles[move.to]);
    } else if (IsColumn(move.from)) {
      if (IsColumn(move.to)) {
        if (move.from == move.to) ReportAssertion("move->from != move->to", __FILE__, __LINE__);
        const SearchCard moving = move.from != move.to ? FittingMovingCard(move.from, move.to) : 0;
        if (moving) {
          SolRun run;
          piles[move.from].TakeRunFrom(moving, &run);
          piles[move.to].PutRun(run);
        } else {
          ReportAssertion("false", __FILE__, __LINE__);
        }
      } else if (IsCell(move.to) || IsFoundation(move.to)) {
        piles[move.from].MoveTopTo(&piles[move.to]);
      }
    } else {
      ReportAssertion("false", __FILE__, __LINE__);
    }
  }

 private:
  const Game& Self() const { return static_cast<const Game&>(*this); }

  bool ChooseToFoundation(int32_t pile, SearchMove* move) const {
    const SearchCard card = this->piles_[pile].Top();
    if (card == 0) return false;
    for (int32_t f = FOUNDATION0; f <= FOUNDATION_LAST; ++f)
      if (Self().GoesToFoundation(card, f)) {
        *move = {pile, f};
        return true;
      }
    return false;
  }

  // The cards under the moving card at entry `entry` of column `from`, one by one: each is a
  // foundation card within reach when the cards above it can be parked in the empty cells
  // (`cellsUsed` of them taken by the move itself) or on other columns.
  int32_t UncoverDepth(int32_t from, int32_t entry, int32_t cellsUsed) const {
    const SolStack& column = this->piles_[from];
    SearchCard below[MAX_DEPTH];
    for (int32_t k = 0; k < MAX_DEPTH; ++k) below[k] = column.At(entry - 1 - k);
    const int32_t empty = CountEmptyReserves();
    for (int32_t depth = 1; depth <= MAX_DEPTH; ++depth) {
      if (entry < depth) return NO_DEPTH;
      if (depth == 2 && empty < 1 + cellsUsed && !FitsAnotherHand(below[0], from)) return NO_DEPTH;
      if (depth > 2 && empty + CountParkable(from, below, depth - 1) < depth + cellsUsed - 1)
        return NO_DEPTH;
      if (FitsSomeFoundation(below[depth - 1])) return depth;
    }
    return NO_DEPTH;
  }
};
