/*
 * Sets up a game of ten columns, four cells and four foundations on top of the shared cell game,
 * which receives the pile layout through one shape record. What is particular here is the deal,
 * which fills the columns in rounds and then puts the last two cards in cells. The winning-hand
 * option decides whether a winnable deal is asked for, and the search state made here serves that
 * search.
 */
#include "games/solitaire/games/seahaven.h"

#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/solgame.h"
#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/games/solpilemoves.h"
#include "games/solitaire/model/engine/soltypes.h"
#include "games/solitaire/model/games/eightsearch.h"
#include "games/solitaire/model/games/solseahaven.h"
#include "gexlib/platform/debug.h"

namespace {

using namespace SolRowNames;

// clang-format off
// The top row ends left of the player's portrait in the table's top right corner.
constexpr SolPileRow kSeaHavenRows[] = {
    {0, 9, PILE_TABLEAU, {10, 88, 166, 244, 323, 401, 480, 558, 636, 714}, 130, SOL_FAN_DOWN, true,
     18, BUILD_DOWN_IN_SUIT, EMPTY_KING, TAKE_ANYWHERE, MOVE_TOP_CARD, false, 0, 5,
     SOL_VIEW_OUTLINE},
    {10, 13, PILE_RESERVE, {197, 275, 353, 431}, 10, SOL_FAN_DOWN, true, 1, BUILD_ANY, EMPTY_ANY,
     TAKE_ANYWHERE, MOVE_TOP_CARD, false, 0, 0, SOL_VIEW_OUTLINE},
    {14, 17, PILE_FOUNDATION, {10, 88, 540, 618}, 10, SOL_FAN_DOWN, false, 13, BUILD_UP_IN_SUIT,
     EMPTY_ACE, TAKE_NEVER, MOVE_TOP_CARD, false, 0, 0, SOL_VIEWS_BOTH},
};
constexpr SolPileTable kSeaHaven = {kSeaHavenRows};
// clang-format on

}  // namespace

// The 18 piles must match the rows above: columns 0 to 9, cells 10 to 13 and foundations 14 to 17.
const SolPileClass kSeaHavenPiles = {&MakeSolPile<SeaHavenHand>, 18, &kSeaHaven};

SeaHavenHand::SeaHavenHand() : SolTableHand(kSeaHaven) {}

namespace {

const SolCellShape kShape = {SEA_COLUMNS,          SEA_FIRST_CELL,     SEA_CELLS,
                             SEA_FIRST_FOUNDATION, &GetSeaHavenLayout, &GetSeaHavenLimits};
constexpr int32_t kColumnCards = 5;
// The deal ends with one card in each of the first two cells.
constexpr int32_t kLastDealCell = SEA_FIRST_CELL + 1;

}  // namespace

SeaHaven::SeaHaven() : SolCellGame(SOL_SEAHAVEN, kShape) {}

bool SeaHaven::AcceptsSavedState(const uint8_t* state, std::size_t size) {
  return AcceptsBlock(kShape, state, size);
}

// Each call draws a new seed and returns a newly allocated state; no pointer to it is kept here.
SolitaireSearchState* SeaHaven::CreateSearchState() {
  const uint64_t seed = NewSearchSeed();
  return new SeahavenSearchState(seed);
}

void SeaHaven::ReadOptions() {
  winningHand = GetOption(SEA_OPTION_WINNING_HAND);
}

// The second cell is filled last: 10 x 5 cards in the columns and 2 in cells make 52.
bool SeaHaven::IsDealComplete(SolHand* hand) {
  return hand && hand == Pile(kLastDealCell) && hand->Size() == 1;
}

// The last column reaching five cards marks the end of the column rounds, and from then on the
// argument is ignored. The first cell is chosen while it is empty, then the second. Before that,
// column 9 is followed by column 0.
int32_t SeaHaven::GetNextDealHand(int32_t hand) {
  if (Pile(SEA_COLUMNS - 1)->Size() == kColumnCards)
    return Pile(SEA_FIRST_CELL)->Size() > 0 ? SEA_FIRST_CELL + 1 : SEA_FIRST_CELL;
  return hand >= SEA_COLUMNS - 1 ? 0 : hand + 1;
}

// The option affects which deal is chosen, not the rules of play, so a change calls for a new
// deal, and just when no move has been made.
void SeaHaven::OptionsChanged() {
  const bool hadWinningHand = winningHand;
  const bool untouchedGame = NothingToUndo();
  Solitaire_Game::OptionsChanged();
  if (untouchedGame && winningHand != hadWinningHand) StartNewDeal();
}
