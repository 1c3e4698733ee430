/*
 * Runs Golf for two table shapes, with sixColumns choosing the columns, their depth and the stock
 * size through GetGolfShape. Column cards and stock cards meet on the one foundation, whose top
 * card decides what may follow. ReadOptions sets the flags that the deal, the rules and the search
 * read, while RestoreGame can replace sixColumns with the shape found in the saved block. The
 * seventh pile exists in both shapes and stays empty in the smaller one, so the counting loops can
 * run over all the columns.
 */
#include "games/solitaire/games/golf.h"

#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/solgame.h"
#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solroom.h"
#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/games/solpilemoves.h"
#include "games/solitaire/model/engine/solplayerdata.h"
#include "games/solitaire/model/engine/soltypes.h"
#include "games/solitaire/model/games/golfsearch.h"
#include "games/solitaire/model/games/solgolf.h"
#include "gexlib/gexview.h"
#include "shell/shell.h"

namespace {

using namespace SolRowNames;

// clang-format off
constexpr SolPileRow kGolfRows[] = {
    {0, 6, TABLEAU, {99, 183, 267, 351, 435, 519, 603}, 12, DOWN, true, 5, BUILD_NOTHING,
     EMPTY_NOTHING, TAKE_TO_FOUNDATION, MOVE_TOP_CARD, false, 0, 5, O},
    {7, 7, FOUNDATION, 396, 456, DOWN, false, 52, BUILD_UP_OR_DOWN, EMPTY_ANY, TAKE_NEVER,
     MOVE_TOP_CARD, false, 0, 0, BO},
};
constexpr SolPileTable kGolf = {kGolfRows, 32};
// clang-format on

}  // namespace

const SolPileClass kGolfPiles = {&MakeSolPile<GolfHand>, 8, &kGolf};

GolfHand::GolfHand() : SolTableHand(kGolf) {}

// Flag 1 is noKings in Golf::GetRuleFlag. HasMovesLeft repeats this king rule, so the two have to
// change together.
bool GolfHand::CanAccept(SolCard* card) {
  SolCard* top = GetTopCard();
  if (kind == PILE_FOUNDATION && top && top->GetRank() == SOL_RANK_KING && RuleFlag(1))
    return false;
  return SolHand::CanAccept(card);
}

namespace {

// The seventh column, empty in a six-column game.
constexpr int32_t kSeventhColumn = 6;

}  // namespace

Golf::Golf() : SolVariantGame(SOL_GOLF) {}

// Runs without a game, so the column option comes from the player block and not from sixColumns.
// The shape found in the block is not needed here and is dropped.
bool Golf::AcceptsSavedState(const uint8_t* playerBlock, const uint8_t* state, std::size_t size) {
  if (!playerBlock) return false;
  bool six = false;
  SolVariantState read;
  return ReadGolfBlock(state, size, TestOptionBit(playerBlock, SOL_GOLF, GOLF_OPTION_SIX_COLUMNS),
                       &six, read);
}

// The lambda reads the options when it is called, not when the state is made. It holds this, so
// the game has to outlive any call to it.
SolitaireSearchState* Golf::CreateSearchState() {
  return new GolfSearchState(NewSearchSeed(), [this] {
    return GolfSearchOptions{sixColumns, noKings};
  });
}

int32_t Golf::GetSearchDifficulty() {
  return GetGolfSearchDifficulty(sixColumns, noKings);
}

void Golf::ReadOptions() {
  sixColumns = GetOption(GOLF_OPTION_SIX_COLUMNS);
  noKings = GetOption(GOLF_OPTION_NO_KINGS);
  winningHand = GetOption(GOLF_OPTION_WINNING_HAND);
  drawCount = 1;
  // Needs sixColumns from above: seven columns of five take 35 cards and six of six take 36, which
  // leaves different stocks.
  stockSize = GetGolfShape(sixColumns).stockSize;
}

// The unused seventh pile is still created; only its outline is hidden.
void Golf::CreateHands() {
  SolVariantGame::CreateHands();
  if (gexView* outline = Pile(kSeventhColumn)->outline) outline->SetVisible(!sixColumns);
}

// Option 0 asks for the six columns; any other number gets noKings.
bool Golf::GetRuleFlag(int32_t option) {
  return option == 0 ? sixColumns : noKings;
}

SolHand* Golf::GetStockTargetHand() {
  return Pile(GOLF_FOUNDATION);
}

// Uses the shape's column count, so a six-column deal goes from column 5 back to 0 and never
// reaches the seventh pile.
int32_t Golf::GetNextDealHand(int32_t hand) {
  return hand >= GetGolfShape(sixColumns).columns - 1 ? 0 : hand + 1;
}

// The last column is filled last: column 6 with its fifth card, or column 5 with its sixth in the
// six-column shape.
bool Golf::IsDealComplete(SolHand* hand) {
  const GolfShape shape = GetGolfShape(sixColumns);
  return hand && hand == Pile(shape.columns - 1) && hand->Size() == shape.cardsPerColumn;
}

void Golf::EndDeal() {
  if (stock) stock->Refresh();
  StampTime(true);
}

void Golf::SaveGame(uint8_t* buffer) {
  SaveVariantBlock(GetGolfLayout(sixColumns), {}, buffer);
}

// The current option is only the starting point for the read; six receives the shape the block was
// saved with. A block that fails asks the room for a new deal and returns before the table is
// changed.
void Golf::RestoreGame(const uint8_t* buffer) {
  ReadOptions();
  SolVariantState state;
  bool six = sixColumns;
  if (!ReadGolfBlock(buffer, std::size_t(GetSaveSize()), sixColumns, &six, state)) {
    // The room refuses such a block before the game is touched; a new deal takes its place.
    SendRoomScript(SOL_STATE_NEW_DEAL, 0);
    return;
  }
  RestoreVariantTable(buffer, state);
  // The table is the saved deal's, whatever the options now say.
  sixColumns = six;
  if (gexView* outline = Pile(kSeventhColumn)->outline) outline->SetVisible(!sixColumns);
  StampTime(true);
  SendRoomScript(SOL_STATE_AFTER_MOVE, 0);
}

void Golf::OptionsChanged() {
  // The old values and the untouched state are taken before the base call, to be compared with the
  // options afterwards. A change of noKings alone needs no new deal, since it alters no column.
  const bool hadSixColumns = sixColumns;
  const bool hadWinningHand = winningHand;
  const bool untouchedGame = NothingToUndo();
  Solitaire_Game::OptionsChanged();
  if (untouchedGame && (sixColumns != hadSixColumns || winningHand != hadWinningHand))
    StartNewDeal();
}

int32_t Golf::CountColumnCards() {
  int32_t cards = 0;
  for (int32_t c = 0; c < GOLF_COLUMNS; ++c) cards += Pile(c)->Size();
  return cards;
}

bool Golf::IsWon() {
  return CountColumnCards() == 0 || score == 52;
}

int32_t Golf::GetScore() {
  // An untouched table reports 0 instead of its full count of 35 or 36. After the first column
  // card is played, a seven-column game reports 34.
  if (!gameOver && NothingToUndo()) return 0;
  return CountColumnCards();
}

// Cards in the stock count as a move whatever lies on the foundation. After that any column card
// can go on an empty foundation, and otherwise one whose rank differs by one.
bool Golf::HasMovesLeft() {
  if (stock && stock->GetCount() > 0) return true;
  SolCard* top = Pile(GOLF_FOUNDATION)->GetTopCard();
  for (int32_t c = 0; c < GOLF_COLUMNS; ++c) {
    SolCard* card = Pile(c)->GetTopCard();
    if (!card) continue;
    if (!top) return true;
    // The foundation's top is the same for every column, so a closing king ends the search at
    // once.
    if (noKings && top->GetRank() == SOL_RANK_KING) return false;
    // Ranks do not wrap round: an ace against a king gives 1 - 13 = -12, which is no move.
    const int32_t step = card->GetRank() - top->GetRank();
    if (step == 1 || step == -1) return true;
  }
  return false;
}
