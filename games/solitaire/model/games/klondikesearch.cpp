/*
 * Plays a deal with draw and reset rules chosen by the game type, which must be read before play
 * starts. ChooseMove names only a source and a target pile; CarryOut finds the run to move again
 * through FindRunBase, so the position must be unchanged between them. Runs move only when
 * IsUsefulRunMove sees a gain, which keeps cards from being shifted to and fro. IsLost uses the
 * same tests plus a cap on resets, because an unlimited reset rule would otherwise let a stuck try
 * go round for ever.
 */
#include "games/solitaire/model/games/klondikesearch.h"

#include <utility>

#include "gexlib/platform/debug.h"

using solsearch::GetRank;
using solsearch::GetSuit;
using solsearch::IsBlackCard;

namespace {

constexpr int32_t kHands = 7;
// The seven hands take 1 + 2 + ... + 7 = 28 cards, which leaves 24 of the 52.
constexpr int32_t kStockCards = 24;

// The search's card onto a tableau card: a king only onto an empty hand, any other card one rank
// lower and of the other colour.
bool CanBuildOn(SearchCard card, SearchCard onto) {
  if (GetRank(card) == solsearch::kKing) return onto == 0;
  return onto != 0 && GetRank(onto) == GetRank(card) + 1 && IsBlackCard(onto) != IsBlackCard(card);
}

}  // namespace

KlondikeDrawRules KlondikeRulesForGameType(int32_t gameType) {
  // Each pair is the number of cards per draw and the reset limit, where a negative limit means no
  // limit. Type 3, for example, draws three and allows two resets.
  static constexpr KlondikeDrawRules kRules[4] = {{3, -1}, {1, 0}, {1, 1}, {3, 2}};
  if (gameType < 0 || gameType > 3) {
    ReportAssertion("false", __FILE__, __LINE__);
    return kRules[0];
  }
  return kRules[gameType];
}

KlondikeSearchState::KlondikeSearchState(uint64_t seed, std::function<int32_t()> readGameType)
    : SolPileSearch(seed), readGameType_(std::move(readGameType)) {}

void KlondikeSearchState::ReadParameters() {
  // Without a reader the try is played as type 0: three cards per draw and unlimited resets.
  rules_ = KlondikeRulesForGameType(readGameType_ ? readGameType_() : 0);
}

void KlondikeSearchState::DealPosition(const SearchCard* shuffled) {
  piles_[STOCK].Clear(0);
  piles_[WASTE].Clear(2);
  for (int32_t h = HAND0; h <= HAND_LAST; ++h) piles_[h].Clear(3);
  for (int32_t f = FOUNDATION0; f <= FOUNDATION_LAST; ++f) piles_[f].Clear(4);
  int32_t next = SEARCH_DECK_SIZE - 1;
  // Hand h gets h + 1 cards, and only its last one is face up.
  for (int32_t h = 0; h < kHands; ++h)
    for (int32_t entry = 0; entry <= h; ++entry)
      piles_[HAND0 + h].Deal(shuffled[next--], entry == h);
  while (next >= 0) piles_[STOCK].Deal(shuffled[next--], true);
  // The reset count belongs to one try; carried over, it would use up the next try's allowance.
  numResets_ = 0;
}

void KlondikeSearchState::RecordDeal() {
  int32_t n = 0;
  // Starting at h = row skips the hands too short for this row: row 2 begins with the third hand,
  // the first to have three cards.
  for (int32_t row = 0; row < kHands; ++row)
    for (int32_t h = row; h < kHands; ++h) deal[n++] = piles_[HAND0 + h].At(row);
  for (int32_t entry = kStockCards - 1; entry >= 0; --entry) deal[n++] = piles_[STOCK].At(entry);
  if (n != SEARCH_DECK_SIZE) ReportAssertion("n == 52", __FILE__, __LINE__);
}

bool KlondikeSearchState::CanPlayToHand(SearchCard card, int32_t hand) const {
  return CanBuildOn(card, piles_[hand].Top());
}

bool KlondikeSearchState::FitsSomeFoundation(SearchCard card) const {
  return FitsFoundationAmong(card, FOUNDATION0, FOUNDATION_LAST);
}

SearchCard KlondikeSearchState::FindRunBase(int32_t from, int32_t to) const {
  const SolStack& source = piles_[from];
  const SearchCard target = piles_[to].Top();
  // Searches from the top down through the face-up cards. With a red 6, black 7 and red 8 on top
  // of each other and a black 9 as target, the 6 and 7 do not fit and the 8 is returned, so all
  // three move. A face-down card ends the search, since nothing from there on may be moved.
  for (int32_t i = source.Size() - 1; i >= 0; --i) {
    if (!source.IsFaceUp(i)) return 0;
    if (CanBuildOn(source.At(i), target)) return source.At(i);
  }
  return 0;
}

bool KlondikeSearchState::IsUsefulRunMove(int32_t from, int32_t to) const {
  const SearchCard base = FindRunBase(from, to);
  // The caller must already know that FindRunBase finds a card for these two piles; otherwise the
  // assertion is reported.
  const int32_t entry = base ? piles_[from].Find(base) : -1;
  if (entry < 0) {
    ReportAssertion("false", __FILE__, __LINE__);
    return false;
  }
  // The whole hand would move. That empties it, which is a gain, unless the base is a king: a king
  // goes only onto an empty hand, so the move would merely swap one empty hand for another.
  if (entry == 0) return GetRank(base) != solsearch::kKing;
  // A partial run is worth moving only to turn up a hidden card or to bare one that goes to a
  // foundation at once.
  return !piles_[from].IsFaceUp(entry - 1) || FitsSomeFoundation(piles_[from].At(entry - 1));
}

bool KlondikeSearchState::HasUsefulRunMoveFrom(int32_t hand) const {
  for (int32_t k = HAND0; k <= HAND_LAST; ++k)
    if (k != hand && FindRunBase(hand, k) && IsUsefulRunMove(hand, k)) return true;
  return false;
}

bool KlondikeSearchState::CanReset() const {
  // With a limit of 2 a reset is allowed at counts 0 and 1 and refused at 2.
  return rules_.resetLimit < 0 || numResets_ < rules_.resetLimit;
}

bool KlondikeSearchState::ChooseMove(SearchMove* move) {
  auto choose = [move](int32_t from, int32_t to) {
    *move = {from, to};
    return true;
  };
  const SolStack& stock = piles_[STOCK];
  const SolStack& waste = piles_[WASTE];
  // The coin comes last here, so it is flipped only when the stock has cards and the waste has
  // none. Moving it forward would change the sequence of flips a seed gives.
  if (stock.Size() > 0 && waste.Size() == 0 && CoinFlip()) return choose(STOCK, WASTE);
  // Heads puts hand to foundation moves ahead of the waste card. On tails they are still found
  // further down, but after the waste and mixed with the run moves, hand by hand.
  if (CoinFlip()) {
    for (int32_t i = HAND_LAST; i >= HAND0; --i)
      for (int32_t j = FOUNDATION0; j <= FOUNDATION_LAST; ++j)
        if (CanPlayToFoundation(piles_[i].Top(), j)) return choose(i, j);
  }
  if (const SearchCard w = waste.Top()) {
    for (int32_t j = FOUNDATION0; j <= FOUNDATION_LAST; ++j)
      if (CanPlayToFoundation(w, j)) return choose(WASTE, j);
    for (int32_t k = HAND0; k <= HAND_LAST; ++k)
      if (CanPlayToHand(w, k)) return choose(WASTE, k);
  }
  for (int32_t j = HAND_LAST; j >= HAND0; --j) {
    for (int32_t n = FOUNDATION0; n <= FOUNDATION_LAST; ++n)
      if (CanPlayToFoundation(piles_[j].Top(), n)) return choose(j, n);
    // One flip for each hand reached decides whether targets are tried from the left or the right.
    const bool upwards = CoinFlip();
    for (int32_t step = 0; step < kHands; ++step) {
      const int32_t l = upwards ? HAND0 + step : HAND_LAST - step;
      if (l != j && FindRunBase(j, l) && IsUsefulRunMove(j, l)) return choose(j, l);
    }
  }
  if (stock.Size() > 0) return choose(STOCK, WASTE);
  // A reset is the last resort: the stock is empty and neither the waste card nor a hand offers a
  // move.
  if (waste.Size() > 0 && CanReset()) return choose(WASTE, STOCK);
  return false;
}

void KlondikeSearchState::CarryOut(const SearchMove& move) {
  const auto isHand = [](int32_t pile) { return pile >= HAND0 && pile <= HAND_LAST; };
  const auto isFoundation = [](int32_t pile) {
    return pile >= FOUNDATION0 && pile <= FOUNDATION_LAST;
  };
  if (move.from == STOCK) {
    if (move.to != WASTE) {
      ReportAssertion("false", __FILE__, __LINE__);
      return;
    }
    // A short stock gives a smaller draw: with two cards left and a draw of three, two are turned.
    for (int32_t i = 0; i < rules_.drawCount && piles_[STOCK].Size() > 0; ++i)
      piles_[STOCK].MoveTopTo(&piles_[WASTE]);
  } else if (move.from == WASTE) {
    // Moving the waste card by card reverses it, so the card drawn first is on top of the stock
    // again and the next pass runs in the same order.
    if (move.to == STOCK) {
      while (piles_[WASTE].Size() > 0) piles_[WASTE].MoveTopTo(&piles_[STOCK]);
      ++numResets_;
    } else if (isHand(move.to) || isFoundation(move.to)) {
      piles_[WASTE].MoveTopTo(&piles_[move.to]);
    }
  } else if (isHand(move.from)) {
    if (isHand(move.to)) {
      if (move.from == move.to) ReportAssertion("move->from != move->to", __FILE__, __LINE__);
      if (const SearchCard base = FindRunBase(move.from, move.to)) {
        SolRun run;
        piles_[move.from].TakeRunFrom(base, &run);
        piles_[move.to].PutRun(run);
      } else {
        ReportAssertion("false", __FILE__, __LINE__);
      }
    } else if (isFoundation(move.to)) {
      piles_[move.from].MoveTopTo(&piles_[move.to]);
    }
    SolStack& source = piles_[move.from];
    // The move may have bared a face-down card. Left that way, it would stop FindRunBase at once
    // and no run could leave this hand.
    source.SetFaceUp(source.Size() - 1, true);
  } else {
    ReportAssertion("false", __FILE__, __LINE__);
  }
}

bool KlondikeSearchState::IsLost() const {
  if (piles_[STOCK].Size() > 0) return false;
  // Only the top waste card counts, as those below it are out of reach until it is played or the
  // waste is reset.
  if (const SearchCard w = piles_[WASTE].Top()) {
    if (FitsSomeFoundation(w)) return false;
    for (int32_t k = HAND0; k <= HAND_LAST; ++k)
      if (CanPlayToHand(w, k)) return false;
  }
  for (int32_t i = HAND0; i <= HAND_LAST; ++i)
    if (FitsSomeFoundation(piles_[i].Top()) || HasUsefulRunMoveFrom(i)) return false;
  if (piles_[WASTE].Size() == 0) return true;
  // Both conditions must hold to go on: the rules allow a reset and the count has not passed the
  // cap. Under the unlimited rule only the cap can end a try that still has waste cards but no
  // other move.
  return !(numResets_ <= MAX_COUNTED_RESETS && CanReset());
}

bool KlondikeSearchState::IsWon() const {
  // Four foundations of 13 account for the whole deck, so the other piles are checked only to
  // catch a miscount.
  for (int32_t f = FOUNDATION0; f <= FOUNDATION_LAST; ++f)
    if (piles_[f].Size() < 13) return false;
  if (piles_[STOCK].Size() != 0) ReportAssertion("state.stock.Size() == 0", __FILE__, __LINE__);
  if (piles_[WASTE].Size() != 0) ReportAssertion("state.waste.Size() == 0", __FILE__, __LINE__);
  for (int32_t h = HAND0; h <= HAND_LAST; ++h)
    if (piles_[h].Size() != 0) ReportAssertion("state.hands[i].Size() == 0", __FILE__, __LINE__);
  return true;
}
