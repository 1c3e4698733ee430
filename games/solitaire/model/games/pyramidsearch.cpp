/*
 * Plays out one deal by removing open kings and pairs that add up to 13, drawing from the stock in
 * between. The pyramid and the reserve live in slot arrays, where 0 marks a gap, while stock,
 * flip, waste and foundation are ordinary piles; a place number lets one move name a card in
 * either form. The options must be read before the deal, since they decide how many reserve and
 * stock cards there are. Choosing only names places, and carrying out a move is what changes the
 * position.
 */
#include "games/solitaire/model/games/pyramidsearch.h"

#include <utility>

#include "gexlib/platform/debug.h"

using solsearch::GetRank;

namespace {

constexpr int32_t kBottomRow = 21;
// Both stock sizes use up the deck: 7 reserve + 28 pyramid + 17 stock = 52, or 28 + 24 = 52
// without a reserve.
constexpr int32_t kReserveStock = 17;
constexpr int32_t kNoReserveStock = 24;

bool IsKing(SearchCard card) {
  return card != 0 && GetRank(card) == solsearch::kKing;
}

bool MakesThirteen(SearchCard a, SearchCard b) {
  return a != 0 && b != 0 && GetRank(a) + GetRank(b) == 13;
}

// The row (0 the apex) of a pyramid slot.
int32_t RowOf(int32_t slot) {
  // Row r starts at slot r * (r + 1) / 2. For slot 4, the starts 1 and 3 have been reached but 6
  // has not, so it is in row 2.
  int32_t row = 0;
  while (slot >= (row + 1) * (row + 2) / 2) ++row;
  return row;
}

}  // namespace

PyramidSearchState::PyramidSearchState(uint64_t seed,
                                       std::function<PyramidSearchOptions()> readOptions)
    : SolPileSearch(seed), readOptions_(std::move(readOptions)) {}

void PyramidSearchState::ReadParameters() {
  options_ = readOptions_ ? readOptions_() : PyramidSearchOptions{};
}

bool PyramidSearchState::IsUncovered(int32_t slot) const {
  // The bottom row has no row after it; without this return, slot 21 would look at slots 28 and
  // 29, past the end of the array.
  if (slot >= kBottomRow) return true;
  const int32_t row = RowOf(slot);
  // Slot 4 in row 2 is covered by slots 7 and 8.
  return pyramid_[slot + row + 1] == 0 && pyramid_[slot + row + 2] == 0;
}

int32_t PyramidSearchState::GetNumParents(int32_t slot) const {
  if (slot <= 0) return 0;
  const int32_t row = RowOf(slot);
  const int32_t first = row * (row + 1) / 2, last = first + row;
  int32_t parents = 0;
  // Slot 4 lies over slots 2 and 1. The ends of a row have one parent each: for slot 5, slot - row
  // is 3, which is in its own row. A card still in place keeps its parents, because they cannot be
  // open before it goes.
  if (slot != last && pyramid_[slot - row] != 0) ++parents;
  if (slot != first && pyramid_[slot - row - 1] != 0) ++parents;
  if (pyramid_[slot] != 0 && parents != 1 && parents != 2)
    ReportAssertion("numParents == 1 || numParents == 2", __FILE__, __LINE__);
  return parents;
}

SearchCard PyramidSearchState::CardAt(int32_t place) const {
  const int32_t slot = SlotOf(place);
  switch (PileOf(place)) {
    case PS_PYRAMID:
      return slot < PYRAMID_SLOTS ? pyramid_[slot] : 0;
    case PS_RESERVE:
      return slot < RESERVE_SLOTS ? reserve_[slot] : 0;
    case PS_FLIP:
    case PS_WASTE:
    case PS_STOCK:
      return piles_[PileOf(place)].Top();
    default:
      return 0;
  }
}

bool PyramidSearchState::HasReserveCards() const {
  // This looks at all the slots whatever the options say, so the deal has to clear the row even
  // when no reserve is dealt.
  for (SearchCard card : reserve_)
    if (card != 0) return true;
  return false;
}

void PyramidSearchState::DealPosition(const SearchCard* shuffled) {
  piles_[PS_STOCK].Clear(0);
  piles_[PS_FLIP].Clear(1);
  piles_[PS_WASTE].Clear(2);
  piles_[PS_FOUNDATION].Clear(4);
  for (SearchCard& card : pyramid_) card = 0;
  for (SearchCard& card : reserve_) card = 0;
  int32_t next = SEARCH_DECK_SIZE - 1;
  for (int32_t slot = 0; slot < ReserveSlots(); ++slot) reserve_[slot] = shuffled[next--];
  for (SearchCard& card : pyramid_) card = shuffled[next--];
  const int32_t stock = options_.noReserve ? kNoReserveStock : kReserveStock;
  // The stock's last card dealt is shuffled[0], which ends up on top and is drawn first.
  for (int32_t k = 0; k < stock; ++k) piles_[PS_STOCK].Deal(shuffled[next--], true);
  if (next != -1) ReportAssertion("deck->IsEmpty()", __FILE__, __LINE__);
}

void PyramidSearchState::ReadPile(int32_t number, SolStack* out) const {
  const auto bySlot = [out](int32_t kind, const SearchCard* cards, int32_t slots) {
    out->Clear(kind);
    // Gaps are passed on as 0, so a card's position in the output stays equal to its slot.
    for (int32_t slot = 0; slot < slots; ++slot) out->Deal(cards[slot], true);
  };
  if (number == PS_PYRAMID) {
    bySlot(6, pyramid_, PYRAMID_SLOTS);
  } else if (number == PS_RESERVE) {
    bySlot(7, reserve_, ReserveSlots());
  } else {
    SolPileSearch::ReadPile(number, out);
  }
}

void PyramidSearchState::RecordDeal() {
  int32_t k = 0;
  for (int32_t slot = 0; slot < ReserveSlots(); ++slot) deal[k++] = reserve_[slot];
  for (SearchCard card : pyramid_) deal[k++] = card;
  const SolStack& stock = piles_[PS_STOCK];
  // Reading from the top down records the stock in the order it will be drawn.
  for (int32_t i = stock.Size() - 1; i >= 0; --i) deal[k++] = stock.At(i);
  if (k != SEARCH_DECK_SIZE) ReportAssertion("k == 52", __FILE__, __LINE__);
}

int32_t PyramidSearchState::FindPartner(int32_t slot) const {
  const SearchCard card = pyramid_[slot];
  // Pyramid partners come first, as such a pair clears two pyramid cards at once. The partner must
  // be open already: a card covered only by this one does not count.
  for (int32_t j = 0; j < PYRAMID_SLOTS; ++j)
    if (j != slot && IsOpen(j) && MakesThirteen(card, pyramid_[j])) return Place(PS_PYRAMID, j);
  if (MakesThirteen(card, piles_[PS_WASTE].Top())) return PS_WASTE;
  if (MakesThirteen(card, piles_[PS_FLIP].Top())) return PS_FLIP;
  for (int32_t j = 0; j < ReserveSlots(); ++j)
    if (MakesThirteen(card, reserve_[j])) return Place(PS_RESERVE, j);
  return 0;
}

bool PyramidSearchState::ChooseMove(SearchMove* move) {
  const SolStack& stock = piles_[PS_STOCK];
  const SearchMove draw = {PS_STOCK, PS_FLIP};
  // An early draw is considered only while the waste is empty. If the flip pile has a card, the
  // draw pushes it to the waste, so both tops are then available.
  if (stock.Size() > 0 && piles_[PS_WASTE].Size() == 0 && !options_.noWastePile && CoinFlip()) {
    *move = draw;
    return true;
  }
  // The apex can only go last, so an empty slot 0 means the whole pyramid is gone. Play can still
  // go on from here when all cards must be cleared.
  if (pyramid_[0] != 0) {
    for (int32_t i = 0; i < PYRAMID_SLOTS; ++i) {
      if (IsOpen(i) && IsKing(pyramid_[i])) {
        *move = {Place(PS_PYRAMID, i), PS_FOUNDATION};
        return true;
      }
    }
    // Pairs that free a card with two parents first, when the coin says so.
    const bool parentsFirst = CoinFlip();
    // When the coin says no, the first pass is skipped and the second takes open cards in slot
    // order, whatever their number of parents.
    for (const bool twoParentsOnly : {true, false}) {
      if (twoParentsOnly && !parentsFirst) continue;
      for (int32_t i = 0; i < PYRAMID_SLOTS; ++i) {
        if (!IsOpen(i) || (twoParentsOnly && GetNumParents(i) != 2)) continue;
        if (const int32_t partner = FindPartner(i)) {
          *move = {Place(PS_PYRAMID, i), partner};
          return true;
        }
      }
    }
  }
  const SearchCard flip = piles_[PS_FLIP].Top();
  if (const SearchCard waste = piles_[PS_WASTE].Top()) {
    if (IsKing(waste)) {
      *move = {PS_WASTE, PS_FOUNDATION};
      return true;
    }
    if (MakesThirteen(waste, flip)) {
      *move = {PS_WASTE, PS_FLIP};
      return true;
    }
    for (int32_t j = 0; j < ReserveSlots(); ++j) {
      if (MakesThirteen(waste, reserve_[j])) {
        *move = {PS_WASTE, Place(PS_RESERVE, j)};
        return true;
      }
    }
  }
  if (flip != 0) {
    if (IsKing(flip)) {
      *move = {PS_FLIP, PS_FOUNDATION};
      return true;
    }
    for (int32_t j = 0; j < ReserveSlots(); ++j) {
      if (MakesThirteen(flip, reserve_[j])) {
        *move = {PS_FLIP, Place(PS_RESERVE, j)};
        return true;
      }
    }
  }
  // As long as the stock has cards there is a move, which is why IsLost answers no at once in that
  // case.
  if (stock.Size() > 0) {
    *move = draw;
    return true;
  }
  // Pairs within the reserve wait until the stock is empty, so their cards stay available as
  // partners for cards yet to be drawn.
  for (int32_t i = 0; i < ReserveSlots(); ++i) {
    if (reserve_[i] == 0) continue;
    if (IsKing(reserve_[i])) {
      *move = {Place(PS_RESERVE, i), PS_FOUNDATION};
      return true;
    }
    for (int32_t j = 0; j < ReserveSlots(); ++j) {
      if (j != i && MakesThirteen(reserve_[i], reserve_[j])) {
        *move = {Place(PS_RESERVE, i), Place(PS_RESERVE, j)};
        return true;
      }
    }
  }
  // With the stock empty, the scans above cover the same kings and pairs as IsLost, so the two
  // agree that nothing is left.
  return false;
}

void PyramidSearchState::Remove(int32_t place) {
  const int32_t slot = SlotOf(place);
  SearchCard card = 0;
  switch (PileOf(place)) {
    case PS_PYRAMID:
      // The swap takes the card and leaves 0 in the slot in one step; that gap is what uncovers
      // the row above.
      if (slot < PYRAMID_SLOTS) std::swap(card, pyramid_[slot]);
      break;
    case PS_RESERVE:
      if (slot < RESERVE_SLOTS) std::swap(card, reserve_[slot]);
      break;
    case PS_FLIP:
    case PS_WASTE:
      card = piles_[PileOf(place)].Pop();
      break;
    default:
      break;
  }
  if (card == 0) {
    ReportAssertion("false", __FILE__, __LINE__);
    return;
  }
  piles_[PS_FOUNDATION].Push(card);
}

void PyramidSearchState::CarryOut(const SearchMove& move) {
  if (move.from == PS_STOCK) {
    if (move.to != PS_FLIP || piles_[PS_STOCK].Size() == 0) {
      ReportAssertion("false", __FILE__, __LINE__);
      return;
    }
    // The old flip card must leave before the new one arrives. After drawing A, B and C, the flip
    // pile holds C and the waste A with B on top; without a waste pile, A and B stay buried under
    // C.
    if (piles_[PS_FLIP].Size() > 0 && !options_.noWastePile)
      piles_[PS_FLIP].MoveTopTo(&piles_[PS_WASTE]);
    piles_[PS_STOCK].MoveTopTo(&piles_[PS_FLIP]);
    return;
  }
  // The card has to be looked at before Remove empties its place.
  if (move.to == PS_FOUNDATION && !IsKing(CardAt(move.from)))
    ReportAssertion("GetRank(card1) == KING || move1->from == PS_STOCK", __FILE__, __LINE__);
  Remove(move.from);
  if (move.to != PS_FOUNDATION) Remove(move.to);
}

bool PyramidSearchState::IsLost() const {
  if (piles_[PS_STOCK].Size() > 0) return false;
  // There is room for every pyramid and reserve card plus the tops of the flip pile and the waste.
  SearchCard open[PYRAMID_SLOTS + RESERVE_SLOTS + 2];
  int32_t count = 0;
  for (int32_t i = 0; i < PYRAMID_SLOTS; ++i)
    if (IsOpen(i)) open[count++] = pyramid_[i];
  for (int32_t j = 0; j < ReserveSlots(); ++j)
    if (reserve_[j] != 0) open[count++] = reserve_[j];
  for (const int32_t pile : {PS_FLIP, PS_WASTE})
    if (const SearchCard top = piles_[pile].Top()) open[count++] = top;
  for (int32_t a = 0; a < count; ++a) {
    if (IsKing(open[a])) return false;
    for (int32_t b = a + 1; b < count; ++b)
      if (MakesThirteen(open[a], open[b])) return false;
  }
  return true;
}

bool PyramidSearchState::IsWon() const {
  if (options_.allToWin && (piles_[PS_FLIP].Size() > 0 || piles_[PS_WASTE].Size() > 0 ||
                            piles_[PS_STOCK].Size() > 0 || HasReserveCards()))
    return false;
  return pyramid_[0] == 0;
}
