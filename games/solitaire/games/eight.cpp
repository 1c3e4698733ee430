/*
 * Runs a 52-card solitaire on a fixed pile table, with options that change the deal or the rule
 * for empty columns. The base game builds the piles from the table; this code then overwrites the
 * columns' empty rule and steers the deal card by card, naming the next pile and testing for the
 * last one. Those two deal methods read the same option and must agree, or the deal would end at
 * the wrong pile. After an option change this code touches the table only while there is nothing
 * to undo.
 */
#include "games/solitaire/games/eight.h"

#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/soldisplays.h"
#include "games/solitaire/engine/solgame.h"
#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solroom.h"
#include "games/solitaire/games/solpilemoves.h"
#include "games/solitaire/model/engine/solrules.h"
#include "games/solitaire/model/engine/soltypes.h"
#include "games/solitaire/model/games/eightsearch.h"
#include "games/solitaire/model/games/soleight.h"
#include "shell/shell.h"

namespace {

using namespace SolRowNames;

// clang-format off
constexpr SolPileRow kEightRows[] = {
    {0, 7, TABLEAU, {48, 126, 204, 282, 360, 438, 516, 594}, 4, DOWN, true, 11, BUILD_DOWN_IN_SUIT,
     EMPTY_ANY, TAKE_ANYWHERE, MOVE_TOP_CARD, false, 0, {7, 7, 7, 7, 6, 6, 6, 6}, O},
    {8, 15, RESERVE, {48, 126, 204, 282, 360, 438, 516, 594}, 394, DOWN, false, 1, BUILD_ANY,
     EMPTY_ANY, TAKE_ANYWHERE, MOVE_TOP_CARD, true, 0, {1, 1, 1, 1, 0, 0, 0, 0}, O},
    {16, 19, FOUNDATION, 720, {118, 222, 326, 430}, DOWN, false, 13, BUILD_UP_IN_SUIT, EMPTY_ACE,
     TAKE_NEVER, MOVE_TOP_CARD, true, 0, 0, BO},
};
// The foundations start below the player's portrait, which stands in the table's top right corner,
// and end above the buttons.
constexpr SolPileTable kEight = {kEightRows, 18};
// clang-format on

}  // namespace

const SolPileClass kEightPiles = {&MakeSolPile<EightHand>, 20, &kEight};

EightHand::EightHand() : SolTableHand(kEight) {}

namespace {

const SolCellShape kShape = {EIGHT_COLUMNS,          EIGHT_FIRST_CELL, EIGHT_CELLS,
                             EIGHT_FIRST_FOUNDATION, &GetEightLayout,  &GetEightLimits};
// Without cards to the reserves the deal ends on column 3's seventh card; with them, on the fourth
// reserve's card, once every column holds six.
constexpr int32_t kLastDealColumn = 3;
constexpr int32_t kLastReserve = EIGHT_FIRST_CELL + 3;
// Eight columns of six take 48 cards, which leaves exactly four for the reserves.
constexpr int32_t kReserveDealColumnCards = 6;
constexpr int32_t kButtonX = 80, kButtonY = 105;

}  // namespace

Eight::Eight() : SolCellGame(SOL_EIGHT, kShape) {}

bool Eight::AcceptsSavedState(const uint8_t* state, std::size_t size) {
  return AcceptsBlock(kShape, state, size);
}

SolitaireSearchState* Eight::CreateSearchState() {
  const uint64_t seed = NewSearchSeed();
  // The options are read when this lambda is called, not when the state is made. It holds the
  // game's pointer, so it must not be called once the game is gone.
  return new EightSearchState(seed, [this] {
    return EightSearchOptions{onlyKings, fourToReserves};
  });
}

void Eight::ReadOptions() {
  onlyKings = GetOption(EIGHT_OPTION_ONLY_KINGS);
  fourToReserves = GetOption(EIGHT_OPTION_FOUR_TO_RESERVES);
  winningHand = GetOption(EIGHT_OPTION_WINNING_HAND);
}

void Eight::SetEmptyColumnRule() {
  for (int32_t i = 0; i < EIGHT_COLUMNS; ++i)
    if (SolHand* column = Pile(i)) column->emptyRule = onlyKings ? EMPTY_KING : EMPTY_ANY;
}

void Eight::CreateHands() {
  SolCellGame::CreateHands();
  // The pile table gives the columns EMPTY_ANY, so the option's rule can go on only after the
  // piles exist.
  SetEmptyColumnRule();
}

void Eight::PlaceButtons() {
  // A little lower than the other games put them, clear of the reserves' row.
  if (newGameButton) newGameButton->MoveTo(kButtonX, kButtonY);
  if (undoButton) undoButton->MoveTo(kButtonX, kButtonY);
}

bool Eight::IsDealComplete(SolHand* hand) {
  if (!hand) return false;
  if (fourToReserves) return hand == Pile(kLastReserve) && hand->Size() == 1;
  return hand == Pile(kLastDealColumn) && hand->Size() == 7;
}

int32_t Eight::GetNextDealHand(int32_t hand) {
  // Columns fill in turn, so the last one gets its sixth card after all the others. From there the
  // deal goes on from pile 7 to 8, 9, 10 and 11.
  if (fourToReserves && Pile(EIGHT_COLUMNS - 1)->Size() == kReserveDealColumnCards)
    return hand < EIGHT_FIRST_CELL ? EIGHT_FIRST_CELL : hand + 1;
  return hand >= EIGHT_COLUMNS - 1 ? 0 : hand + 1;
}

void Eight::OptionsChanged() {
  // Copied before the base call, so that the comparisons below have the old values to work with.
  const bool hadOnlyKings = onlyKings, hadFourToReserves = fourToReserves,
             hadWinningHand = winningHand;
  const bool untouchedGame = NothingToUndo();
  Solitaire_Game::OptionsChanged();
  if (!untouchedGame) return;
  // These two options affect the deal itself; the kings rule can change under the cards as they
  // lie.
  if (fourToReserves != hadFourToReserves || winningHand != hadWinningHand) {
    StartNewDeal();
  } else if (onlyKings != hadOnlyKings) {
    SetEmptyColumnRule();
  }
}
