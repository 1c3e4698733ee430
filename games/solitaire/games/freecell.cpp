/*
 * Sets up eight columns, four cells and four foundations and hands their positions and save layout
 * to the shared SolCellGame through kShape. What stays here is the order of the deal, the test for
 * its last card and the winning-hand option, which can start a fresh deal and has a search state
 * to go with it.
 */
#include "games/solitaire/games/freecell.h"

#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/solgame.h"
#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solroom.h"
#include "games/solitaire/games/solpilemoves.h"
#include "games/solitaire/model/engine/soltypes.h"
#include "games/solitaire/model/games/freecellsearch.h"
#include "games/solitaire/model/games/solfreecell.h"
#include "shell/shell.h"

namespace {

using namespace SolRowNames;

// clang-format off
// The table lies 5 px left of x 85 to 633, so that the last foundation ends left of the player's
// portrait in the top right corner.
constexpr SolPileRow kFreeCellRows[] = {
    {0, 7, TABLEAU, {80, 158, 236, 314, 393, 471, 550, 628}, 115, DOWN, true, 18,
     BUILD_DOWN_OTHER_COLOR, EMPTY_ANY, TAKE_ANYWHERE, MOVE_TOP_CARD, false, 0,
     {7, 7, 7, 7, 6, 6, 6, 6}, O},
    {8, 11, RESERVE, {80, 158, 236, 314}, 3, DOWN, true, 1, BUILD_ANY, EMPTY_ANY, TAKE_ANYWHERE,
     MOVE_TOP_CARD, false, 0, 0, O},
    {12, 15, FOUNDATION, {393, 471, 550, 628}, 3, DOWN, false, 13, BUILD_UP_IN_SUIT, EMPTY_ACE,
     TAKE_NEVER, MOVE_TOP_CARD, false, 0, 0, BO},
};
constexpr SolPileTable kFreeCell = {kFreeCellRows, 18};
// clang-format on

}  // namespace

const SolPileClass kFreeCellPiles = {&MakeSolPile<FreeCellHand>, 16, &kFreeCell};

FreeCellHand::FreeCellHand() : SolTableHand(kFreeCell) {}

namespace {

// The indices have to agree with kFreeCellRows: columns from 0, cells from 8, foundations from 12.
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

// A new state with a new seed is made on each call; the caller takes the pointer, as no field here
// keeps it.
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

// Six rounds over eight columns lay 48 cards, and the last four go to columns 0 to 3. Column 3 is
// visited in every round, so its size has to be checked as well.
bool FreeCell::IsDealComplete(SolHand* hand) {
  return hand && hand == Pile(kLastDealColumn) && hand->Size() == kLastColumnCards;
}

int32_t FreeCell::GetNextDealHand(int32_t hand) {
  return hand >= FC_COLUMNS - 1 ? 0 : hand + 1;
}

// The old flag and the undo state are read first, as the base call may change them. Only an
// untouched game is dealt again, and only if the flag differs.
void FreeCell::OptionsChanged() {
  const bool hadWinningHand = winningHand;
  const bool untouchedGame = NothingToUndo();
  Solitaire_Game::OptionsChanged();
  if (untouchedGame && winningHand != hadWinningHand) StartNewDeal();
}
