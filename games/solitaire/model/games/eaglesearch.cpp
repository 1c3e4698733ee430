/*
 * Plays out tries with eight wings that build down in suit and hold a limited number of cards.
 * ReadParameters settles the reserve size before DealPosition uses it. ChooseMove returns a pair
 * of pile numbers in a fixed order of preference with coin flips in between, and CarryOut works on
 * the piles from that pair. The count of turn backs links them: the chooser goes through the stock
 * twice at most, and IsLost reads the same count.
 */
#include "games/solitaire/model/games/eaglesearch.h"

#include <utility>

#include "gexlib/platform/debug.h"

using solsearch::GetRank;
using solsearch::GetSuit;

namespace {

constexpr int32_t kWings = 8;

}  // namespace

EagleSearchState::EagleSearchState(uint64_t seed, std::function<bool()> readSeventeen)
    : SolBaseRankSearch(seed, {STOCK, RESERVE, HAND0, HAND_LAST, FOUNDATION0, FOUNDATION_LAST}),
      readSeventeen_(std::move(readSeventeen)) {}

void EagleSearchState::ReadParameters() {
  // With no reader this is false, which gives the reserve of 14 cards.
  seventeen_ = readSeventeen_ && readSeventeen_();
}

void EagleSearchState::DealPosition(const SearchCard* shuffled) {
  piles_[FLIP].Clear(1);
  DealFromBase(shuffled, seventeen_ ? 17 : 14);
  numResets_ = 0;
}

void EagleSearchState::RecordDeal() {
  if (!RecordFromBase()) ReportAssertion("n == 52", __FILE__, __LINE__);
}

bool EagleSearchState::CanBuildOnWing(SearchCard card, SearchCard onto) {
  if (onto == 0) return true;
  if (card == 0 || GetSuit(card) != GetSuit(onto)) return false;
  // A king also goes on the ace of its suit, so 2, ace, king of hearts from the bottom up is a
  // valid build.
  return GetRank(onto) == GetRank(card) + 1 ||
         (GetRank(card) == solsearch::kKing && GetRank(onto) == solsearch::kAce);
}

bool EagleSearchState::CanPlayToWing(SearchCard card, int32_t wing) const {
  const SolStack& pile = piles_[wing];
  if (pile.Size() > WING_CAPACITY)
    ReportAssertion("state.hands[hand - ES_HAND1].Size() < 3", __FILE__, __LINE__);
  return card != 0 && pile.Size() < WING_CAPACITY && CanBuildOnWing(card, pile.Top());
}

bool EagleSearchState::FitsSomeWing(SearchCard card) const {
  for (int32_t h = HAND0; h <= HAND_LAST; ++h)
    if (CanPlayToWing(card, h)) return true;
  return false;
}

SearchCard EagleSearchState::GetMovableRun(int32_t from, int32_t to) const {
  const SolStack& source = piles_[from];
  const SolStack& target = piles_[to];
  if (target.Size() >= WING_CAPACITY) return 0;
  for (int32_t i = source.Size() - 1; i >= 0; --i) {
    // Each step down lifts one more card, so once the run is too long every deeper one is too.
    // With room for three cards and two on the target, only the top card can move.
    if (target.Size() + source.Size() - i > WING_CAPACITY) return 0;
    if (CanBuildOnWing(source.At(i), target.Top())) return source.At(i);
  }
  return 0;
}

bool EagleSearchState::MoveFreesSomething(int32_t from, int32_t to) const {
  const SearchCard base = GetMovableRun(from, to);
  const int32_t entry = base ? piles_[from].Find(base) : -1;
  if (entry < 0) {
    ReportAssertion("false", __FILE__, __LINE__);
    return false;
  }
  if (entry == 0) return piles_[to].Size() > 0;
  return FitsSomeFoundation(piles_[from].At(entry - 1));
}

bool EagleSearchState::HasWingMoveFrom(int32_t wing) const {
  for (int32_t to = HAND0; to <= HAND_LAST; ++to)
    if (to != wing && GetMovableRun(wing, to) && MoveFreesSomething(wing, to)) return true;
  return false;
}

// The steps of 1 or -1 set the direction of each scan, and the first useful pair found is taken.
bool EagleSearchState::WingToWing(int32_t fromFirst, int32_t fromStep, int32_t toFirst,
                                  int32_t toStep, SearchMove* move) const {
  for (int32_t a = 0; a < kWings; ++a) {
    const int32_t from = fromFirst + a * fromStep;
    for (int32_t b = 0; b < kWings; ++b) {
      const int32_t to = toFirst + b * toStep;
      if (to != from && GetMovableRun(from, to) && MoveFreesSomething(from, to)) {
        *move = {from, to};
        return true;
      }
    }
  }
  return false;
}

bool EagleSearchState::ChooseMove(SearchMove* move) {
  auto choose = [move](int32_t from, int32_t to) {
    *move = {from, to};
    return true;
  };
  const SolStack& stock = piles_[STOCK];
  const SolStack& flip = piles_[FLIP];
  const SearchCard reserveTop = piles_[RESERVE].Top();
  // Filling an empty wing from the reserve goes before every other choice, the coin flip included.
  if (reserveTop) {
    for (int32_t h = HAND0; h <= HAND_LAST; ++h)
      if (piles_[h].Size() == 0) return choose(RESERVE, h);
  }
  // The coin stands first in the test, so it is drawn even when the stock is empty; moving it
  // behind the pile tests would change which later choice gets which draw.
  if (CoinFlip() && stock.Size() > 0 && flip.Size() == 0) return choose(STOCK, FLIP);
  for (int32_t f = FOUNDATION0; f <= FOUNDATION_LAST; ++f)
    if (CanPlayToFoundation(reserveTop, f)) return choose(RESERVE, f);
  for (int32_t f = FOUNDATION0; f <= FOUNDATION_LAST; ++f)
    if (CanPlayToFoundation(flip.Top(), f)) return choose(FLIP, f);
  for (int32_t h = HAND_LAST; h >= HAND0; --h)
    for (int32_t f = FOUNDATION0; f <= FOUNDATION_LAST; ++f)
      if (CanPlayToFoundation(piles_[h].Top(), f)) return choose(h, f);
  for (int32_t h = HAND0; h <= HAND_LAST; ++h)
    if (CanPlayToWing(reserveTop, h)) return choose(RESERVE, h);
  for (int32_t h = HAND0; h <= HAND_LAST; ++h)
    if (CanPlayToWing(flip.Top(), h)) return choose(FLIP, h);
  // Both scans cover the same pairs, so the coin decides only which useful move is taken, not
  // whether one is found.
  if (CoinFlip() && WingToWing(HAND0, 1, HAND_LAST, -1, move)) return true;
  if (WingToWing(HAND_LAST, -1, HAND0, 1, move)) return true;
  if (stock.Size() > 0) return choose(STOCK, FLIP);
  // One turn back is allowed, so a flip left over after the second pass stays where it is unless
  // its top card can be played.
  if (numResets_ == 0 && flip.Size() > 0) return choose(FLIP, STOCK);
  return false;
}

void EagleSearchState::CarryOut(const SearchMove& move) {
  const auto isWing = [](int32_t pile) { return pile >= HAND0 && pile <= HAND_LAST; };
  const auto isFoundation = [](int32_t pile) {
    return pile >= FOUNDATION0 && pile <= FOUNDATION_LAST;
  };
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
  // Taking cards from the top of the flip reverses them, so the first card turned is again the
  // first one to be dealt.
  if (move.from == FLIP && move.to == STOCK) {
    while (piles_[FLIP].Size() > 0) piles_[FLIP].MoveTopTo(&piles_[STOCK]);
    if (++numResets_ != 1) ReportAssertion("state.numResets == 1", __FILE__, __LINE__);
    return;
  }
  if (isWing(move.from) && isWing(move.to)) {
    if (move.from == move.to) ReportAssertion("move->from != move->to", __FILE__, __LINE__);
    // The move carries no card, so the run is worked out again; the piles must be as they were
    // when the move was chosen.
    const SearchCard base = GetMovableRun(move.from, move.to);
    if (!base) {
      ReportAssertion("false", __FILE__, __LINE__);
      return;
    }
    SolRun run;
    piles_[move.from].TakeRunFrom(base, &run);
    piles_[move.to].PutRun(run);
  } else if (isWing(move.to) || isFoundation(move.to)) {
    piles_[move.from].MoveTopTo(&piles_[move.to]);
  }
}

bool EagleSearchState::IsLost() const {
  if (piles_[STOCK].Size() > 0) return false;
  for (const SearchCard top : {piles_[FLIP].Top(), piles_[RESERVE].Top()})
    if (top && (FitsSomeWing(top) || FitsSomeFoundation(top))) return false;
  for (int32_t h = HAND0; h <= HAND_LAST; ++h)
    if (FitsSomeFoundation(piles_[h].Top()) || HasWingMoveFrom(h)) return false;
  // A flip that has not been turned back yet still offers a move, the last one ChooseMove would
  // pick.
  return !(piles_[FLIP].Size() > 0 && numResets_ == 0);
}

bool EagleSearchState::IsWon() const {
  // Four foundations of 13 hold all 52 cards, so once this loop passes, a card found on another
  // pile would be one too many.
  for (int32_t f = FOUNDATION0; f <= FOUNDATION_LAST; ++f)
    if (piles_[f].Size() < 13) return false;
  if (piles_[STOCK].Size() != 0) ReportAssertion("state.stock.Size() == 0", __FILE__, __LINE__);
  if (piles_[FLIP].Size() != 0) ReportAssertion("state.flip.Size() == 0", __FILE__, __LINE__);
  if (piles_[RESERVE].Size() != 0) ReportAssertion("state.reserve.Size() == 0", __FILE__, __LINE__);
  for (int32_t h = HAND0; h <= HAND_LAST; ++h)
    if (piles_[h].Size() != 0) ReportAssertion("state.hands[i].Size() == 0", __FILE__, __LINE__);
  return true;
}
