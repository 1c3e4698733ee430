/*
 * Plays a seven-column cell game whose foundations start from a rank chosen anew for each deal
 * rather than from the ace. BeginDeal settles baseRank, taken from the search, kept from the last
 * deal or drawn at random, and rewrites the deck so that cards of that rank are dealt first.
 * EndDeal passes the rank on to the foundations, and the rules for empty columns depend on it
 * afterwards. ApplySearchDeal must run before BeginDeal, as it leaves both the card order and
 * searchedBaseRank for it.
 */
#include "games/solitaire/games/penguin.h"

#include <vector>

#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/soldisplays.h"
#include "games/solitaire/engine/solgame.h"
#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solroom.h"
#include "games/solitaire/games/solpilemoves.h"
#include "games/solitaire/model/engine/soltypes.h"
#include "games/solitaire/model/games/penguinsearch.h"
#include "gexlib/platform/random.h"
#include "shell/shell.h"

namespace {

using namespace SolRowNames;

// clang-format off
constexpr SolPileRow kPenguinRows[] = {
    {0, 6, TABLEAU, {127, 206, 285, 364, 443, 522, 601}, 5, DOWN, true, 18, BUILD_DOWN_IN_SUIT,
     EMPTY_ANY, TAKE_ANYWHERE, MOVE_WHOLE_RUNS, true, 0, 7, O},
    {7, 13, RESERVE, {127, 206, 285, 364, 443, 522, 601}, 461, DOWN, true, 1, BUILD_ANY, EMPTY_ANY,
     TAKE_ANYWHERE, MOVE_TOP_CARD, false, 0, 0, O},
    {14, 17, FOUNDATION, 20, {55, 168, 281, 394}, DOWN, false, 13, BUILD_UP_IN_SUIT, EMPTY_RANK,
     TAKE_NEVER, MOVE_TOP_CARD, true, 0, {1, 1, 1, 0}, BO},
};
constexpr SolPileTable kPenguin = {kPenguinRows, 18, 20, 2};
// clang-format on

}  // namespace

const SolPileClass kPenguinPiles = {&MakeSolPile<PenguinHand>, 18, &kPenguin};

PenguinHand::PenguinHand() : SolTableHand(kPenguin) {}

bool PenguinHand::CanAccept(SolCard* card) {
  const bool fromFoundation = card && card->pile && card->pile->kind == PILE_FOUNDATION;
  // The special rule covers just one case: an empty column, with rule flag 0 set, and a card that
  // does not come from a foundation. The general rules decide the rest.
  if (!card || kind != PILE_TABLEAU || Size() != 0 || fromFoundation || !RuleFlag(0))
    return SolHand::CanAccept(card);
  SolHand* first = solGame ? solGame->GetHand(FIRST_FOUNDATION) : nullptr;
  SolCard* base = first ? first->GetCard(0) : nullptr;
  if (!base) return false;
  // Ranks wrap around: with foundations starting at 5 an empty column takes a 4, and with
  // foundations starting at the ace it takes a king.
  const int32_t below = base->GetRank() == SOL_RANK_ACE ? SOL_RANK_KING : base->GetRank() - 1;
  return card->GetRank() == below;
}

namespace {

const SolCellShape kShape = {PENGUIN_COLUMNS,          PENGUIN_FIRST_CELL, PENGUIN_CELLS,
                             PENGUIN_FIRST_FOUNDATION, &GetPenguinLayout,  &GetPenguinLimits};
constexpr int32_t kDealtFoundations = 3;
constexpr int32_t kLastDealtFoundation = PENGUIN_FIRST_FOUNDATION + kDealtFoundations - 1;
constexpr int32_t kUndoX = 186, kUndoY = 60;

// The lowest card of the run at the top of the column: each card above it lies on it by the
// column's rule.
SolCard* RunBase(SolHand* column) {
  // The column must hold a card, or k starts at -1; ColumnFeeds tests for that first. For a column
  // that ends 12, 7, 6, 5 with the last three in one suit, k stops at the 7.
  int32_t k = column->Size() - 1;
  while (k > 0 && column->FitsBuildRule(column->GetCard(k - 1), column->GetCard(k))) --k;
  return column->GetCard(k);
}

}  // namespace

Penguin::Penguin() : SolCellGame(SOL_PENGUIN, kShape) {}

bool Penguin::AcceptsSavedState(const uint8_t* state, std::size_t size) {
  return AcceptsBlock(kShape, state, size);
}

SolitaireSearchState* Penguin::CreateSearchState() {
  const uint64_t seed = NewSearchSeed();
  return new PenguinSearchState(seed, [this] {
    return PenguinSearchOptions{fillingRestricted, fourthFirst};
  });
}

void Penguin::ReadOptions() {
  fillingRestricted = GetOption(PENGUIN_OPTION_FILLING_RESTRICTED);
  fourthFirst = GetOption(PENGUIN_OPTION_FOURTH_FIRST);
  winningHand = GetOption(PENGUIN_OPTION_WINNING_HAND);
  sameDeal = sameDealRequested;
}

bool Penguin::GetRuleFlag(int32_t option) {
  if (option == PENGUIN_OPTION_FILLING_RESTRICTED) return fillingRestricted;
  if (option == PENGUIN_OPTION_FOURTH_FIRST) return fourthFirst;
  // Any option other than the two above is answered with winningHand.
  return winningHand;
}

void Penguin::PlaceButtons() {
  // The row of cells reaches under the undo button's usual place: it goes above the new-game
  // button, right of the cells.
  if (undoButton) undoButton->MoveTo(kUndoX, kUndoY);
}

void Penguin::ApplySearchDeal(SolitaireSearchState* state) {
  SolCellGame::ApplySearchDeal(state);
  auto* search = dynamic_cast<PenguinSearchState*>(state);
  if (!search) return;
  // Kept for BeginDeal, which would otherwise draw a rank that does not match the searched cards.
  searchedBaseRank = search->FoundationBase();
  if (!search->Options().fourthFirst) return;
  // The deal below takes the base rank's cards in deck order: the first column's bottom card
  // (entry 0) must come first, then the foundations' cards from the last dealt to the first.
  const SearchCard* order = search->Deal();
  std::vector<SearchCard> places(SEARCH_DECK_SIZE);
  places[0] = order[0];
  for (int32_t k = 0; k < kDealtFoundations; ++k)
    places[size_t(1 + k)] = order[SEARCH_DECK_SIZE - 1 - k];
  // The other 48 cards go in reversed: order[1] lands at place 51 and order[48] at place 4.
  // BeginDeal then moves places 0 to 3 behind them, so dealing from the end gives order[49], [50]
  // and [51] to the foundations, order[0] to the first column and order[1] to the second.
  for (int32_t i = 1; i < SEARCH_DECK_SIZE - kDealtFoundations; ++i)
    places[size_t(SEARCH_DECK_SIZE - i)] = order[i];
  for (int32_t p = 0; p < SEARCH_DECK_SIZE; ++p) {
    const int32_t suit = solsearch::GetSuit(places[size_t(p)]) % 4;
    // The rank fills the low four bits and the suit the bits above, so rank 5 of suit 2 becomes
    // 0x25.
    deck->GetCard(p)->SetFromPackedCode(uint8_t(solsearch::GetRank(places[size_t(p)]) | suit << 4));
  }
}

void Penguin::BeginDeal() {
  if (searchedBaseRank) {
    baseRank = searchedBaseRank;
  } else if (!sameDeal || baseRank == PENGUIN_NO_BASE_RANK) {
    baseRank = RandomInt(13) + 1;
  }
  // Cleared after one use, so that a later deal without a search does not take over this rank.
  searchedBaseRank = 0;
  // The base rank's cards go to the end of the deck, which is dealt first: three to the
  // foundations and, with the fourth-first option, the first collected to the first column.
  std::vector<uint8_t> rest, moved;
  const int32_t take = fourthFirst ? 4 : kDealtFoundations;
  for (int32_t i = 0; i < deck->Size(); ++i) {
    SolCard* card = deck->GetCard(i);
    // Without the fourth-first option the fourth card of the base rank stays in rest, wherever the
    // shuffle left it.
    auto& to = card->GetRank() == baseRank && int32_t(moved.size()) < take ? moved : rest;
    to.push_back(card->GetPackedCode());
  }
  rest.insert(rest.end(), moved.begin(), moved.end());
  // The card objects keep their places in the deck and only their faces are rewritten.
  for (int32_t i = 0; i < deck->Size(); ++i) deck->GetCard(i)->SetFromPackedCode(rest[size_t(i)]);
  score = kDealtFoundations;
}

int32_t Penguin::GetNextDealHand(int32_t hand) {
  // The deal goes through foundations 14, 15 and 16, then round the columns 0 to 6. The fourth
  // foundation, pile 17, is left empty.
  return hand == kLastDealtFoundation || hand == PENGUIN_COLUMNS - 1 ? 0 : hand + 1;
}

bool Penguin::IsDealComplete(SolHand* hand) {
  // The 49 cards left after the three foundation cards make seven rounds of seven columns.
  return hand && hand == Pile(PENGUIN_COLUMNS - 1) && hand->Size() == PENGUIN_COLUMN_CARDS;
}

void Penguin::EndDeal() {
  // The rank is read from the card lying on the first foundation, so this can run only once the
  // deal has put one there.
  Pile(PENGUIN_FIRST_FOUNDATION)->SetFoundationBaseRank(Pile(PENGUIN_FIRST_FOUNDATION)->GetCard(0));
  SolCellGame::EndDeal();
}

void Penguin::OptionsChanged() {
  const bool hadFourthFirst = fourthFirst, hadWinningHand = winningHand;
  const bool untouchedGame = NothingToUndo();
  Solitaire_Game::OptionsChanged();
  // A change of fillingRestricted alone does not start a new deal, since it alters neither the
  // cards nor their order.
  if (untouchedGame && (fourthFirst != hadFourthFirst || winningHand != hadWinningHand))
    StartNewDeal();
}

bool Penguin::FillsEmptyColumn(SolCard* card) const {
  return card && (!fillingRestricted || card->GetRank() == PenguinRankBelow(baseRank));
}

bool Penguin::ColumnFeeds(SolHand* from, SolHand* to) {
  SolCard* top = from->GetTopCard();
  if (!top) return false;
  // Only the whole run at the top of a column moves, or its top card alone.
  SolCard* base = RunBase(from);
  SolCard* onto = to->GetTopCard();
  if (!onto) return FillsEmptyColumn(top) || FillsEmptyColumn(base);
  // Testing the run's base is enough here. A card higher up in the run already lies on the one
  // card of the deck that fits it, so it has nowhere else to go among the columns.
  return to->FitsBuildRule(onto, base);
}

std::vector<int32_t> Penguin::SavedCounters() {
  // The foundations share one empty rank, so the first nonzero value stands for all four, and 0 is
  // saved if none is set. The order of the returned list must match the indexes RestoreCounters
  // reads.
  int32_t emptyRank = 0;
  for (int32_t f = 0; f < PENGUIN_FOUNDATIONS && !emptyRank; ++f)
    emptyRank = Pile(PENGUIN_FIRST_FOUNDATION + f)->emptyRank;
  return {emptyRank, baseRank};
}

void Penguin::RestoreCounters(const std::vector<int32_t>& counters) {
  for (int32_t f = 0; f < PENGUIN_FOUNDATIONS; ++f)
    Pile(PENGUIN_FIRST_FOUNDATION + f)->SetEmptyRank(counters[PENGUIN_EMPTY_RANK]);
  baseRank = counters[PENGUIN_BASE_RANK];
}
