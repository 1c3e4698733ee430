/*
 * Plays a deal by turning stock cards onto the flip pile and sending cards from there and from the
 * columns to the foundations. ChooseMove ranks the moves and only names two piles; CarryOut works
 * out again which card travels, so the piles must not change between the two calls. Column to
 * column moves count only when they free a foundation card, and IsLost applies that same test, so
 * it agrees with ChooseMove on when nothing useful is left.
 */
#include "games/solitaire/model/games/fourseasonssearch.h"

#include "gexlib/platform/debug.h"

using solsearch::GetRank;

FourSeasonsSearchState::FourSeasonsSearchState(uint64_t seed)
    : SolBaseRankSearch(seed, {STOCK, 0, HAND0, HAND_LAST, FOUNDATION0, FOUNDATION_LAST}) {}

void FourSeasonsSearchState::DealPosition(const SearchCard* shuffled) {
  // The flip pile is not among the pile numbers given to the base class in the constructor, so it
  // is cleared here before the deal.
  piles_[FLIP].Clear(1);
  DealFromBase(shuffled, 0);
}

void FourSeasonsSearchState::RecordDeal() {
  if (!RecordFromBase()) ReportAssertion("n == 52", __FILE__, __LINE__);
}

bool FourSeasonsSearchState::CanBuildOnColumn(SearchCard card, SearchCard onto) {
  // The empty column is tested before the missing card, so 0 onto 0 gives true; CanPlayToHand
  // therefore rejects card 0 itself.
  if (onto == 0) return true;
  if (card == 0) return false;
  return GetRank(onto) == GetRank(card) + 1 ||
         (GetRank(card) == solsearch::kKing && GetRank(onto) == solsearch::kAce);
}

bool FourSeasonsSearchState::CanPlayToHand(SearchCard card, int32_t column) const {
  return card != 0 && piles_[column].Size() < COLUMN_CAPACITY &&
         CanBuildOnColumn(card, piles_[column].Top());
}

SearchCard FourSeasonsSearchState::GetMovableTop(int32_t from, int32_t to) const {
  const SearchCard top = piles_[from].Top();
  return CanPlayToHand(top, to) ? top : 0;
}

bool FourSeasonsSearchState::MoveFreesFoundationCard(int32_t from, int32_t to) const {
  const SearchCard moved = GetMovableTop(from, to);
  // Callers must first have had a card from GetMovableTop for the same two piles; otherwise there
  // is no entry and the assertion is reported.
  const int32_t entry = moved ? piles_[from].Find(moved) : -1;
  if (entry < 0) {
    ReportAssertion("false", __FILE__, __LINE__);
    return false;
  }
  // Entry 0 means the column holds a single card, so moving it uncovers nothing and the move is
  // refused. This keeps lone cards from wandering between columns.
  return entry > 0 && FitsSomeFoundation(piles_[from].At(entry - 1));
}

bool FourSeasonsSearchState::FitsSomeColumn(SearchCard card) const {
  for (int32_t c = HAND0; c <= HAND_LAST; ++c)
    if (CanPlayToHand(card, c)) return true;
  return false;
}

bool FourSeasonsSearchState::HasColumnMoveFrom(int32_t column) const {
  for (int32_t to = HAND0; to <= HAND_LAST; ++to)
    if (to != column && GetMovableTop(column, to) && MoveFreesFoundationCard(column, to))
      return true;
  return false;
}

bool FourSeasonsSearchState::ChooseMove(SearchMove* move) {
  auto choose = [move](int32_t from, int32_t to) {
    *move = {from, to};
    return true;
  };
  const SolStack& stock = piles_[STOCK];
  const SearchCard flipTop = piles_[FLIP].Top();
  // The coin is flipped before the piles are looked at, so each call draws here even with an empty
  // stock. Reordering the conditions would shift the later flips and change how a seed plays out.
  if (CoinFlip() && stock.Size() > 0 && flipTop == 0) return choose(STOCK, FLIP);
  for (int32_t f = FOUNDATION0; f <= FOUNDATION_LAST; ++f)
    if (CanPlayToFoundation(flipTop, f)) return choose(FLIP, f);
  for (int32_t c = HAND_LAST; c >= HAND0; --c)
    for (int32_t f = FOUNDATION0; f <= FOUNDATION_LAST; ++f)
      if (CanPlayToFoundation(piles_[c].Top(), f)) return choose(c, f);
  for (int32_t c = HAND0; c <= HAND_LAST; ++c)
    if (CanPlayToHand(flipTop, c)) return choose(FLIP, c);
  for (int32_t from = HAND_LAST; from >= HAND0; --from) {
    // One flip per source column sets the direction in which targets are tried: at step 1 the
    // target is column pile 4 going upwards and 6 going downwards.
    const bool upwards = CoinFlip();
    for (int32_t step = 0; step <= HAND_LAST - HAND0; ++step) {
      const int32_t to = upwards ? HAND0 + step : HAND_LAST - step;
      if (to != from && GetMovableTop(from, to) && MoveFreesFoundationCard(from, to))
        return choose(from, to);
    }
  }
  // Reached only when nothing else plays, so here a new card may cover one already on the flip
  // pile.
  if (stock.Size() > 0) return choose(STOCK, FLIP);
  return false;
}

void FourSeasonsSearchState::CarryOut(const SearchMove& move) {
  const auto isColumn = [](int32_t pile) { return pile >= HAND0 && pile <= HAND_LAST; };
  const auto isFoundation = [](int32_t pile) {
    return pile >= FOUNDATION0 && pile <= FOUNDATION_LAST;
  };
  // A foundation is never a source: cards played there stay there.
  if (move.from < STOCK || move.from > HAND_LAST) {
    ReportAssertion("false", __FILE__, __LINE__);
    return;
  }
  if (move.from == STOCK) {
    if (move.to == FLIP) {
      piles_[STOCK].MoveTopTo(&piles_[FLIP]);
    } else {
      ReportAssertion("false", __FILE__, __LINE__);
    }
    return;
  }
  if (isColumn(move.from) && isColumn(move.to)) {
    if (move.from == move.to) ReportAssertion("move->from != move->to", __FILE__, __LINE__);
    // The run taken below is always the single top card, since GetMovableTop returns that card or
    // 0.
    const SearchCard moved = GetMovableTop(move.from, move.to);
    if (!moved) {
      ReportAssertion("false", __FILE__, __LINE__);
      return;
    }
    SolRun run;
    piles_[move.from].TakeRunFrom(moved, &run);
    piles_[move.to].PutRun(run);
  } else if (isColumn(move.to) || isFoundation(move.to)) {
    piles_[move.from].MoveTopTo(&piles_[move.to]);
  }
}

bool FourSeasonsSearchState::IsLost() const {
  // ChooseMove can still turn a card while the stock has any, so the try goes on.
  if (piles_[STOCK].Size() > 0) return false;
  const SearchCard flipTop = piles_[FLIP].Top();
  if (flipTop && (FitsSomeColumn(flipTop) || FitsSomeFoundation(flipTop))) return false;
  for (int32_t c = HAND0; c <= HAND_LAST; ++c)
    if (FitsSomeFoundation(piles_[c].Top()) || HasColumnMoveFrom(c)) return false;
  return true;
}

bool FourSeasonsSearchState::IsWon() const {
  // Four foundations of 13 hold all 52 cards, so the checks after this loop can only fail if a
  // card was duplicated or miscounted.
  for (int32_t f = FOUNDATION0; f <= FOUNDATION_LAST; ++f)
    if (piles_[f].Size() < 13) return false;
  if (piles_[STOCK].Size() != 0) ReportAssertion("state.stock.Size() == 0", __FILE__, __LINE__);
  if (piles_[FLIP].Size() != 0) ReportAssertion("state.flip.Size() == 0", __FILE__, __LINE__);
  for (int32_t c = HAND0; c <= HAND_LAST; ++c)
    if (piles_[c].Size() != 0) ReportAssertion("state.hands[i].Size() == 0", __FILE__, __LINE__);
  return true;
}
