#include "games/solitaire/games/freecell.h"

#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/model/games/freecellsearch.h"
#include "games/solitaire/model/games/solfreecell.h"

namespace {

const SolCellShape kShape = {FC_COLUMNS,          FC_FIRST_CELL,      FC_CELLS,
                             FC_FIRST_FOUNDATION, &GetFreeCellLayout, &GetFreeCellLimits};
// Column 3 takes the deal's last card, its seventh.
constexpr int32_t kLastDealColumn = 3;
constexpr int32_t kLastColumnCards = 7;
// The search dialog's "hard".
constexpr int32_t kSearchDifficulty = 2;

}  // namespace

FreeCell::FreeCell() : SolCellGame(SOL_FREECELL, kShape) {}

bool FreeCell::AcceptsSavedState(const uint8_t* state, std::size_t size) {
  return AcceptsBlock(kShape, state, size);
}

SolitaireSearchState* FreeCell::CreateSearchState() {
  const uint64_t seed = NewSearchSeed();
  return new FourFreeSearchState(seed);
}

int32_t FreeCell::GetSearchDifficulty() {
  return kSearchDifficulty;
}

void FreeCell::ReadOptions() {
  winningHand = GetOption(FC_OPTION_WINNING_HAND);
}

bool FreeCell::IsDealComplete(SolHand* hand) {
  return hand && hand == Pile(kLastDealColumn) && hand->Size() == kLastColumnCards;
}

int32_t FreeCell::GetNextDealHand(int32_t hand) {
  return hand >= FC_COLUMNS - 1 ? 0 : hand + 1;
}

void FreeCell::OptionsChanged() {
  const bool hadWinningHand = winningHand;
  const bool untouchedGame = NothingToUndo();
  Solitaire_Game::OptionsChanged();
  if (untouchedGame && winningHand != hadWinningHand) StartNewDeal();
}
