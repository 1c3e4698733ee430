/*
 * Supplies the position, move choice and end tests for playing out a Bristol deal under rules that
 * can vary. ReadParameters fills rules_, whose inSuit and kingsFill steer the build tests, and
 * those tests feed both ChooseMove and IsLost. The two must agree on which moves count, or a
 * playout could be called lost with a move left. CarryOut applies a move without testing the card
 * rules again, so it relies on ChooseMove for that. RecordDeal reads the piles as dealt and
 * belongs before the first move.
 */
#include "games/solitaire/model/games/bristolsearch.h"

#include <algorithm>
#include <utility>

#include "gexlib/platform/debug.h"

using solsearch::GetRank;
using solsearch::GetSuit;

namespace {

constexpr int32_t kRows = 3;
constexpr int32_t kStockCards = 28;

}  // namespace

BristolSearchState::BristolSearchState(uint64_t seed, std::function<BristolSearchRules()> readRules)
    : SolPileSearch(seed), readRules_(std::move(readRules)) {}

// Without a reader the rules keep the values they already have.
void BristolSearchState::ReadParameters() {
  if (readRules_) rules_ = readRules_();
}

void BristolSearchState::DealPosition(const SearchCard* shuffled) {
  piles_[STOCK].Clear(0);
  for (int32_t h = HAND0; h <= HAND_LAST; ++h) piles_[h].Clear(3);
  for (int32_t f = FOUNDATION0; f <= FOUNDATION_LAST; ++f) piles_[f].Clear(4);
  for (int32_t f = FLIP0; f <= FLIP_LAST; ++f) piles_[f].Clear(1);
  int32_t next = SEARCH_DECK_SIZE - 1;
  // Three rows use the 24 cards that the 28 of the stock leave, which makes eight hand piles.
  for (int32_t row = 0; row < kRows; ++row)
    for (int32_t h = HAND0; h <= HAND_LAST; ++h) piles_[h].Deal(shuffled[next--], true);
  while (next >= 0) piles_[STOCK].Deal(shuffled[next--], true);
}

void BristolSearchState::RecordDeal() {
  int32_t n = 0;
  for (int32_t row = 0; row < kRows; ++row)
    for (int32_t h = HAND0; h <= HAND_LAST; ++h) deal[n++] = piles_[h].At(row);
  for (int32_t entry = kStockCards - 1; entry >= 0; --entry) deal[n++] = piles_[STOCK].At(entry);
  if (n != SEARCH_DECK_SIZE) ReportAssertion("n == 52", __FILE__, __LINE__);
}

// An empty foundation takes only an ace, of whatever suit. After that the rank must rise by one,
// and the suit matters only under inSuit.
bool BristolSearchState::CanPlayToFoundation(SearchCard card, int32_t foundation) const {
  if (card == 0) return false;
  const SearchCard top = piles_[foundation].Top();
  if (top == 0) return GetRank(card) == solsearch::kAce;
  return GetRank(card) == GetRank(top) + 1 && (!rules_.inSuit || GetSuit(card) == GetSuit(top));
}

// Suits play no part in the hands: a 6 goes on any 7. An empty pile takes a king under kingsFill
// and otherwise nothing, since no card ranks above a king.
bool BristolSearchState::CanBuildOn(SearchCard card, SearchCard onto) const {
  if (GetRank(card) == solsearch::kKing && rules_.kingsFill) return onto == 0;
  return onto != 0 && GetRank(onto) == GetRank(card) + 1;
}

bool BristolSearchState::CanPlayToHand(SearchCard card, int32_t hand) const {
  if (card == 0) return false;
  const SearchCard top = piles_[hand].Top();
  if (top == 0 && rules_.kingsFill) return GetRank(card) == solsearch::kKing;
  return CanBuildOn(card, top);
}

// Counts the cards from the top down that could follow one another onto a foundation. With 9, 8, 7
// on top of a jack the run is 3: once the 7 is played, the 8 and the 9 can go after it. Under
// inSuit a change of suit ends the run, because the same foundation would refuse the next card.
int32_t BristolSearchState::CountTopRun(int32_t hand) const {
  const SolStack& pile = piles_[hand];
  if (pile.Size() == 0) {
    ReportAssertion("false", __FILE__, __LINE__);
    return 0;
  }
  int32_t run = 1;
  for (int32_t i = pile.Size() - 2; i >= 0; --i) {
    const SearchCard above = pile.At(i + 1), card = pile.At(i);
    if (GetRank(card) != GetRank(above) + 1) break;
    if (rules_.inSuit && GetSuit(card) != GetSuit(above)) break;
    ++run;
  }
  return run;
}

bool BristolSearchState::FitsSomeFoundation(SearchCard card) const {
  for (int32_t f = FOUNDATION0; f <= FOUNDATION_LAST; ++f)
    if (CanPlayToFoundation(card, f)) return true;
  return false;
}

// Keeps the search from moving cards to no effect. Moving a lone card would only empty its pile,
// and moving a 7 from one 8 to another gains nothing, unless the suits come to match under inSuit.
// Without this test such a 7 could go back and forth endlessly.
bool BristolSearchState::IsUsefulHandMove(int32_t from, int32_t to) const {
  const SolStack& pile = piles_[from];
  if (pile.Size() == 0) {
    ReportAssertion("false", __FILE__, __LINE__);
    return false;
  }
  if (pile.Size() == 1) return false;
  const SearchCard top = pile.Top(), beneath = pile.At(pile.Size() - 2);
  if (FitsSomeFoundation(beneath)) return true;
  // A king put on an empty pile ends here at the latest, as no card beneath it can rank one
  // higher. The suit test below therefore has a real card on `to`, provided the move passed
  // CanPlayToHand.
  if (GetRank(beneath) != GetRank(top) + 1) return true;
  return rules_.inSuit && GetSuit(top) == GetSuit(piles_[to].Top());
}

bool BristolSearchState::FitsSomeHand(SearchCard card, int32_t except) const {
  for (int32_t h = HAND0; h <= HAND_LAST; ++h)
    if (h != except && CanPlayToHand(card, h)) return true;
  return false;
}

bool BristolSearchState::ChooseMove(SearchMove* move) {
  auto choose = [move](int32_t from, int32_t to) {
    *move = {from, to};
    return true;
  };
  const bool early = CoinFlip();
  const bool stockHasCards = piles_[STOCK].Size() > 0;
  bool flipsEmpty = true;
  for (int32_t f = FLIP0; f <= FLIP_LAST; ++f) flipsEmpty = flipsEmpty && piles_[f].Size() == 0;
  // Half of the choice is left to the coin: an early deal comes before even foundation moves, but
  // only while all flip piles are empty, so that it covers no card.
  if (early && stockHasCards && flipsEmpty) return choose(STOCK, FLIP0);
  int32_t longest = 0;
  // Among the hands whose top fits a foundation, the longest run goes first, as it promises the
  // most cards in a row. The fit is tested before CountTopRun, which reports an empty pile.
  for (int32_t h = HAND_LAST; h >= HAND0; --h)
    if (FitsSomeFoundation(piles_[h].Top())) longest = std::max(longest, CountTopRun(h));
  for (int32_t h = HAND_LAST; longest > 0 && h >= HAND0; --h)
    for (int32_t f = FOUNDATION0; f <= FOUNDATION_LAST; ++f)
      if (CanPlayToFoundation(piles_[h].Top(), f) && CountTopRun(h) == longest) return choose(h, f);
  for (int32_t flip = FLIP0; flip <= FLIP_LAST; ++flip)
    for (int32_t f = FOUNDATION0; f <= FOUNDATION_LAST; ++f)
      if (CanPlayToFoundation(piles_[flip].Top(), f)) return choose(flip, f);
  for (int32_t from = HAND_LAST; from >= HAND0; --from) {
    const SearchCard top = piles_[from].Top();
    for (int32_t to = HAND0; top && to <= HAND_LAST; ++to)
      if (to != from && CanPlayToHand(top, to) && IsUsefulHandMove(from, to))
        return choose(from, to);
  }
  for (int32_t flip = FLIP0; flip <= FLIP_LAST; ++flip)
    for (int32_t h = HAND0; h <= HAND_LAST; ++h)
      if (CanPlayToHand(piles_[flip].Top(), h)) return choose(flip, h);
  // As the last resort the stock is dealt even onto flip piles that still hold cards.
  if (stockHasCards) return choose(STOCK, FLIP0);
  return false;
}

void BristolSearchState::CarryOut(const SearchMove& move) {
  const auto isHand = [](int32_t pile) { return pile >= HAND0 && pile <= HAND_LAST; };
  const auto isFoundation = [](int32_t pile) {
    return pile >= FOUNDATION0 && pile <= FOUNDATION_LAST;
  };
  const auto isFlip = [](int32_t pile) { return pile >= FLIP0 && pile <= FLIP_LAST; };
  if (move.from == STOCK) {
    if (move.to != FLIP0) {
      ReportAssertion("false", __FILE__, __LINE__);
      return;
    }
    // One stock move serves every flip pile in turn; the size test lets the last deal run short.
    for (int32_t f = FLIP0; f <= FLIP_LAST && piles_[STOCK].Size() > 0; ++f)
      piles_[STOCK].MoveTopTo(&piles_[f]);
  } else if (isHand(move.from)) {
    if (isHand(move.to)) {
      if (move.from == move.to) {
        ReportAssertion("move->from != move->to", __FILE__, __LINE__);
        return;
      }
      piles_[move.from].MoveTopTo(&piles_[move.to]);
    } else if (isFoundation(move.to)) {
      piles_[move.from].MoveTopTo(&piles_[move.to]);
    }
  } else if (isFlip(move.from)) {
    if (isHand(move.to) || isFoundation(move.to)) {
      piles_[move.from].MoveTopTo(&piles_[move.to]);
    } else {
      ReportAssertion("false", __FILE__, __LINE__);
    }
  } else {
    ReportAssertion("false", __FILE__, __LINE__);
  }
}

// A stock with cards can always be dealt, so the position is open until it runs out. Hand moves
// count only if IsUsefulHandMove agrees, as in ChooseMove. A cleared table gives true too, so a
// win has to be asked of IsWon.
bool BristolSearchState::IsLost() const {
  if (piles_[STOCK].Size() > 0) return false;
  for (int32_t flip = FLIP0; flip <= FLIP_LAST; ++flip) {
    const SearchCard top = piles_[flip].Top();
    if (top && (FitsSomeHand(top, 0) || FitsSomeFoundation(top))) return false;
  }
  for (int32_t h = HAND0; h <= HAND_LAST; ++h) {
    const SearchCard top = piles_[h].Top();
    if (!top) continue;
    if (FitsSomeFoundation(top)) return false;
    for (int32_t to = HAND0; to <= HAND_LAST; ++to)
      if (to != h && CanPlayToHand(top, to) && IsUsefulHandMove(h, to)) return false;
  }
  return true;
}

bool BristolSearchState::IsWon() const {
  for (int32_t f = FOUNDATION0; f <= FOUNDATION_LAST; ++f)
    if (piles_[f].Size() < 13) return false;
  // With 13 cards on each foundation the other piles must be empty. A leftover card is reported
  // but does not change the answer.
  if (piles_[STOCK].Size() != 0) ReportAssertion("state.stock.Size() == 0", __FILE__, __LINE__);
  for (int32_t f = FLIP0; f <= FLIP_LAST; ++f)
    if (piles_[f].Size() != 0) ReportAssertion("state.flips[i].Size() == 0", __FILE__, __LINE__);
  for (int32_t h = HAND0; h <= HAND_LAST; ++h)
    if (piles_[h].Size() != 0) ReportAssertion("state.hands[i].Size() == 0", __FILE__, __LINE__);
  return true;
}
