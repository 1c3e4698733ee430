/*
 * Plays out Canfield tries on numbered piles, taking the first move that a fixed order of
 * preferences allows. ReadParameters has to fill the rules before DealPosition, which sizes the
 * reserve by them. ChooseMove then names a source and a target pile, CarryOut makes that move, and
 * IsLost and IsWon judge the result. Three flags tie these together: the chooser notes whether a
 * turn back was forced, CarryOut notes whether a card was played, and IsLost ends a try that only
 * goes round.
 */
#include "games/solitaire/model/games/canfieldsearch.h"

#include <utility>

#include "gexlib/platform/debug.h"

using solsearch::GetRank;
using solsearch::IsBlackCard;

namespace {

constexpr int32_t kDrawCount = 3;

}  // namespace

CanfieldSearchState::CanfieldSearchState(uint64_t seed,
                                         std::function<CanfieldSearchRules()> readRules)
    : SolBaseRankSearch(seed, {STOCK, RESERVE, HAND0, HAND_LAST, FOUNDATION0, FOUNDATION_LAST}),
      readRules_(std::move(readRules)) {}

void CanfieldSearchState::ReadParameters() {
  // Without a reader the rules stay as they are, at first a reserve of 10 and no whole builds.
  if (readRules_) rules_ = readRules_();
}

void CanfieldSearchState::DealPosition(const SearchCard* shuffled) {
  piles_[FLIP].Clear(1);
  DealFromBase(shuffled, rules_.reserveSize);
  playedSinceRedeal_ = false;
  redealForced_ = false;
  goingRound_ = false;
}

void CanfieldSearchState::RecordDeal() {
  if (!RecordFromBase()) ReportAssertion("n == 52", __FILE__, __LINE__);
}

bool CanfieldSearchState::CanBuildOn(SearchCard card, SearchCard onto) {
  // This comes before the test for a missing card, so an empty target gives true even when `card`
  // is 0; CanPlayToHand therefore has to test the card itself.
  if (onto == 0) return true;
  if (card == 0 || IsBlackCard(card) == IsBlackCard(onto)) return false;
  // A red 9 goes on a black 10, and a red king on a black ace, so a build can run on past the ace.
  return GetRank(onto) == GetRank(card) + 1 ||
         (GetRank(card) == solsearch::kKing && GetRank(onto) == solsearch::kAce);
}

bool CanfieldSearchState::CanPlayToHand(SearchCard card, int32_t hand) const {
  return card != 0 && CanBuildOn(card, piles_[hand].Top());
}

bool CanfieldSearchState::FitsSomeHand(SearchCard card) const {
  for (int32_t h = HAND0; h <= HAND_LAST; ++h)
    if (CanPlayToHand(card, h)) return true;
  return false;
}

SearchCard CanfieldSearchState::FindRunBase(int32_t from, int32_t to) const {
  const SolStack& source = piles_[from];
  const SearchCard target = piles_[to].Top();
  // The search goes from the top card down and stops at the first that fits. With red 9, black 8,
  // red 7 from the bottom up, a black 10 as target takes all three cards. An empty target accepts
  // the first card tried, so only the top card moves there.
  for (int32_t i = source.Size() - 1; i >= 0; --i) {
    if (rules_.fullBuilds && i != 0 && i != source.Size() - 1) continue;
    if (CanBuildOn(source.At(i), target)) return source.At(i);
  }
  return 0;
}

bool CanfieldSearchState::IsUsefulRunMove(int32_t from, int32_t to) const {
  const SearchCard base = FindRunBase(from, to);
  const int32_t entry = base ? piles_[from].Find(base) : -1;
  if (entry < 0) {
    ReportAssertion("false", __FILE__, __LINE__);
    return false;
  }
  // Moving a whole hand onto an empty one changes nothing; two hands could trade it for ever.
  if (entry == 0) return piles_[to].Size() > 0;
  // Entry 0 has returned already, so there is a card at entry - 1: the one the move leaves on top.
  return FitsSomeFoundation(piles_[from].At(entry - 1));
}

bool CanfieldSearchState::HasUsefulRunMoveFrom(int32_t hand) const {
  for (int32_t k = HAND0; k <= HAND_LAST; ++k)
    if (k != hand && FindRunBase(hand, k) && IsUsefulRunMove(hand, k)) return true;
  return false;
}

bool CanfieldSearchState::ChoosePlay(SearchMove* move) const {
  auto choose = [move](int32_t from, int32_t to) {
    *move = {from, to};
    return true;
  };
  const SearchCard reserveTop = piles_[RESERVE].Top();
  const SearchCard flipTop = piles_[FLIP].Top();
  for (int32_t f = FOUNDATION0; f <= FOUNDATION_LAST; ++f)
    if (CanPlayToFoundation(reserveTop, f)) return choose(RESERVE, f);
  for (int32_t f = FOUNDATION0; f <= FOUNDATION_LAST; ++f)
    if (CanPlayToFoundation(flipTop, f)) return choose(FLIP, f);
  for (int32_t h = HAND_LAST; h >= HAND0; --h)
    for (int32_t f = FOUNDATION0; f <= FOUNDATION_LAST; ++f)
      if (CanPlayToFoundation(piles_[h].Top(), f)) return choose(h, f);
  for (int32_t h = HAND0; h <= HAND_LAST; ++h)
    if (CanPlayToHand(reserveTop, h)) return choose(RESERVE, h);
  for (int32_t h = HAND0; h <= HAND_LAST; ++h)
    if (CanPlayToHand(flipTop, h)) return choose(FLIP, h);
  // FindRunBase has to succeed before IsUsefulRunMove is asked, since that reports an assertion
  // when no run fits.
  for (int32_t from = HAND_LAST; from >= HAND0; --from)
    for (int32_t to = HAND0; to <= HAND_LAST; ++to)
      if (to != from && FindRunBase(from, to) && IsUsefulRunMove(from, to)) return choose(from, to);
  return false;
}

bool CanfieldSearchState::ChooseMove(SearchMove* move) {
  auto choose = [move](int32_t from, int32_t to) {
    *move = {from, to};
    return true;
  };
  const SolStack& stock = piles_[STOCK];
  const SolStack& flip = piles_[FLIP];
  if (piles_[RESERVE].Size() > 0) {
    for (int32_t h = HAND0; h <= HAND_LAST; ++h)
      if (piles_[h].Size() == 0) return choose(RESERVE, h);
  }
  // The coin is drawn only when the pile tests before it hold; putting it first would change how
  // many draws a try makes.
  if (stock.Size() > 0 && flip.Size() == 0 && CoinFlip()) return choose(STOCK, FLIP);
  if (stock.Size() == 0 && flip.Size() > 0 && CoinFlip()) {
    SearchMove play;
    // The play found here is thrown away; it is looked for only to learn whether the turn back
    // passes up a card that could be played.
    redealForced_ = !ChoosePlay(&play);
    return choose(FLIP, STOCK);
  }
  if (ChoosePlay(move)) return true;
  if (stock.Size() > 0) return choose(STOCK, FLIP);
  if (flip.Size() > 0) {
    redealForced_ = true;
    return choose(FLIP, STOCK);
  }
  ReportAssertion("!state.stock.Size() && state.flip.Size()", __FILE__, __LINE__);
  return false;
}

void CanfieldSearchState::CarryOut(const SearchMove& move) {
  const auto isHand = [](int32_t pile) { return pile >= HAND0 && pile <= HAND_LAST; };
  const auto isFoundation = [](int32_t pile) {
    return pile >= FOUNDATION0 && pile <= FOUNDATION_LAST;
  };
  if (move.from == STOCK) {
    if (move.to != FLIP) {
      ReportAssertion("false", __FILE__, __LINE__);
      return;
    }
    for (int32_t i = 0; i < kDrawCount && piles_[STOCK].Size() > 0; ++i)
      piles_[STOCK].MoveTopTo(&piles_[FLIP]);
    return;
  }
  if (move.from == FLIP && move.to == STOCK) {
    while (piles_[FLIP].Size() > 0) piles_[FLIP].MoveTopTo(&piles_[STOCK]);
    // Both flags describe the turn just finished, so they are read before they are reset for the
    // next one.
    goingRound_ = redealForced_ && !playedSinceRedeal_;
    playedSinceRedeal_ = false;
    redealForced_ = false;
    return;
  }
  if (move.from < STOCK || move.from > HAND_LAST) {
    ReportAssertion("false", __FILE__, __LINE__);
    return;
  }
  if (isHand(move.from) && isHand(move.to)) {
    if (move.from == move.to) ReportAssertion("move->from != move->to", __FILE__, __LINE__);
    const SearchCard base = FindRunBase(move.from, move.to);
    if (!base) {
      ReportAssertion("false", __FILE__, __LINE__);
      return;
    }
    SolRun run;
    piles_[move.from].TakeRunFrom(base, &run);
    piles_[move.to].PutRun(run);
  } else if (isHand(move.to) || isFoundation(move.to)) {
    // A move that fails must not count as a play, or a stock that only goes round would look
    // alive.
    if (!piles_[move.from].MoveTopTo(&piles_[move.to])) return;
  } else {
    return;
  }
  playedSinceRedeal_ = true;
}

bool CanfieldSearchState::IsLost() const {
  // A turn back leaves cards on the stock, so this has to come before the test below, which would
  // call the position not lost.
  if (goingRound_) return true;
  if (piles_[STOCK].Size() > 0) return false;
  const SearchCard flipTop = piles_[FLIP].Top();
  if (flipTop && (FitsSomeHand(flipTop) || FitsSomeFoundation(flipTop))) return false;
  const SearchCard reserveTop = piles_[RESERVE].Top();
  if (reserveTop && (FitsSomeHand(reserveTop) || FitsSomeFoundation(reserveTop))) return false;
  for (int32_t h = HAND0; h <= HAND_LAST; ++h)
    if (FitsSomeFoundation(piles_[h].Top()) || HasUsefulRunMoveFrom(h)) return false;
  return piles_[FLIP].Size() == 0;
}

bool CanfieldSearchState::IsWon() const {
  for (int32_t f = FOUNDATION0; f <= FOUNDATION_LAST; ++f)
    if (piles_[f].Size() < 13) return false;
  if (piles_[STOCK].Size() != 0) ReportAssertion("state.stock.Size() == 0", __FILE__, __LINE__);
  if (piles_[FLIP].Size() != 0) ReportAssertion("state.flip.Size() == 0", __FILE__, __LINE__);
  if (piles_[RESERVE].Size() != 0) ReportAssertion("state.reserve.Size() == 0", __FILE__, __LINE__);
  for (int32_t h = HAND0; h <= HAND_LAST; ++h)
    if (piles_[h].Size() != 0) ReportAssertion("state.hands[i].Size() == 0", __FILE__, __LINE__);
  return true;
}
