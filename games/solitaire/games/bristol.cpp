/*
 * Plays a patience of eight columns, three flip piles and four foundations on top of the shared
 * variant game. A constant table fixes where each pile stands and its starting rules;
 * ApplyOptionRules then overwrites the two rules that hang on options, so it has to run after
 * ReadOptions and after the piles exist. The flip pile for the next stock card is worked out from
 * the cards themselves, not from a stored counter, and a save carries no extra counters.
 */
#include "games/solitaire/games/bristol.h"

#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/soldisplays.h"
#include "games/solitaire/engine/solgame.h"
#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solroom.h"
#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/games/solpilemoves.h"
#include "games/solitaire/model/engine/solrules.h"
#include "games/solitaire/model/engine/soltypes.h"
#include "games/solitaire/model/games/bristolsearch.h"
#include "games/solitaire/model/games/solbristol.h"
#include "gexlib/platform/random.h"
#include "shell/shell.h"

namespace {

using namespace SolRowNames;

// clang-format off
constexpr SolPileRow kBristolRows[] = {
    {0, 7, TABLEAU, {60, 138, 216, 294, 373, 451, 530, 608}, 12, DOWN, true, 15, BUILD_DOWN,
     EMPTY_NOTHING, TAKE_ANYWHERE, MOVE_TOP_CARD, false, 0, 3, O},
    {8, 10, FLIP, {233, 324, 418}, 410, DOWN, false, 13, BUILD_NOTHING, EMPTY_ANY, TAKE_ANYWHERE,
     MOVE_TOP_CARD, false, 0, 0, BO},
    // Below the player's picture in the top right corner and above the buttons.
    {11, 14, FOUNDATION, 708, {114, 216, 318, 420}, DOWN, false, 13, BUILD_UP, EMPTY_ACE,
     TAKE_NEVER, MOVE_TOP_CARD, false, 0, 0, BO},
};
constexpr SolPileTable kBristol = {kBristolRows, 18};
// clang-format on

}  // namespace

// The 15 must cover the pile indices 0 to 14 named in kBristolRows: eight columns, three flip
// piles and four foundations.
const SolPileClass kBristolPiles = {&MakeSolPile<BristolHand>, 15, &kBristol};

BristolHand::BristolHand() : SolTableHand(kBristol) {}

// The receiving pile enforces this. The flip row itself says TAKE_ANYWHERE, so a covered flip card
// has to be refused here before the ordinary rules are asked.
bool BristolHand::CanAccept(SolCard* card) {
  return !IsBuriedIn(card, PILE_FLIP) && SolHand::CanAccept(card);
}

namespace {

constexpr int32_t kUndoX = 70;
constexpr int32_t kUndoY = 100;
constexpr int32_t kDrawCount = 3;
// A column of 13 cards or more is no target for the moves-left test.
constexpr int32_t kMostTargetCards = 12;

}  // namespace

Bristol::Bristol() : SolVariantGame(SOL_BRISTOL) {}

// Parses the block into a throwaway state and looks only at the fault code, so it needs neither a
// table nor an instance.
bool Bristol::AcceptsSavedState(const uint8_t* state, std::size_t size) {
  SolVariantState read;
  return ::ReadVariantBlock(GetBristolLayout(), GetBristolLimits(), state, size, read) ==
         SolBlockFault::kNone;
}

SolitaireSearchState* Bristol::CreateSearchState() {
  // The search's own shuffles start from the program's generator, so deals differ run to run.
  const uint64_t seed = uint64_t(RandomInt(0x7FFFFFFF)) << 31 | uint64_t(RandomInt(0x7FFFFFFF));
  // The lambda reads the flags when it is called, not when the search is created. It captures
  // this, so the game must outlive every call of it.
  return new BristolSearchState(seed, [this] { return BristolSearchRules{inSuit, kingsFill}; });
}

// Only suited foundations combined with columns that stay empty give 2; the other three
// combinations of the two flags give 0.
int32_t Bristol::GetSearchDifficulty() {
  return inSuit && !kingsFill ? 2 : 0;
}

void Bristol::ReadOptions() {
  kingsFill = GetOption(BRIS_OPTION_KINGS_FILL);
  inSuit = GetOption(BRIS_OPTION_IN_SUIT);
  winningHand = GetOption(BRIS_OPTION_WINNING_HAND);
  drawCount = kDrawCount;
  stockSize = BRIS_STOCK_SIZE;
}

// Both values of each option are written, so switching one off puts the table's own rule back.
void Bristol::ApplyOptionRules() {
  for (int32_t i = 0; i < BRIS_COLUMNS; ++i)
    if (SolHand* column = Pile(i)) column->emptyRule = kingsFill ? EMPTY_KING : EMPTY_NOTHING;
  for (int32_t f = 0; f < BRIS_FOUNDATIONS; ++f)
    if (SolHand* foundation = Pile(BRIS_FIRST_FOUNDATION + f))
      foundation->buildRule = inSuit ? BUILD_UP_IN_SUIT : BUILD_UP;
}

void Bristol::CreateHands() {
  SolVariantGame::CreateHands();
  ApplyOptionRules();
}

void Bristol::PlaceButtons() {
  if (undoButton) undoButton->MoveTo(kUndoX, kUndoY);
}

// Counts the deck's cards that are not in play and lets that number pick the pile. The choice
// therefore follows the cards after an undo or a restore, with no turn counter to keep in step.
SolHand* Bristol::GetStockTargetHand() {
  int32_t left = 0;
  for (int32_t i = 0; i < deck->Size(); ++i) left += !deck->GetCard(i)->IsInPlay();
  return Pile(GetBristolFlipFor(left));
}

// Deals row by row: 6 leads to 7, and 7 wraps to 0 for the next row.
int32_t Bristol::GetNextDealHand(int32_t hand) {
  return hand >= BRIS_COLUMNS - 1 ? 0 : hand + 1;
}

// Columns are filled in turn, so when the last one has its full share the others have theirs too.
bool Bristol::IsDealComplete(SolHand* hand) {
  return hand && hand == Pile(BRIS_COLUMNS - 1) && hand->Size() == BRIS_DEALT_PER_COLUMN;
}

void Bristol::EndDeal() {
  if (stock) stock->Refresh();
  StampTime(true);
}

void Bristol::SaveGame(uint8_t* buffer) {
  SaveVariantBlock(GetBristolLayout(), {}, buffer);
}

void Bristol::RestoreGame(const uint8_t* buffer) {
  ReadOptions();
  SolVariantState state;
  if (!ReadVariantBlock(GetBristolLayout(), GetBristolLimits(), buffer, state)) {
    // Nothing of the block reached the table: a new deal takes its place.
    SendRoomScript(SOL_STATE_NEW_DEAL, 0);
    return;
  }
  RestoreVariantTable(buffer, state);
  StampTime(true);
  SendRoomScript(SOL_STATE_AFTER_MOVE, 0);
}

// The old flag and the untouched state are taken before the base call, because the comparison
// below needs the values from before the change. A different winningHand needs other cards and so
// a new deal; the other two options only change rules, which are applied to the cards as they lie.
// Once there is a move to undo, the piles keep their present rules.
void Bristol::OptionsChanged() {
  const bool hadWinningHand = winningHand;
  const bool untouchedGame = NothingToUndo();
  Solitaire_Game::OptionsChanged();
  if (!untouchedGame) return;
  if (winningHand != hadWinningHand) StartNewDeal();
  ApplyOptionRules();
}

bool Bristol::IsWon() {
  return AllCardsHome(BRIS_FIRST_FOUNDATION, BRIS_FOUNDATIONS);
}

// A fromColumn of -1 matches no column, so a flip card is tried against all eight.
bool Bristol::CanGoSomewhere(SolCard* card, int32_t fromColumn) {
  if (!card) return false;
  if (FitsAFoundationPile(card, BRIS_FIRST_FOUNDATION, BRIS_FOUNDATIONS)) return true;
  for (int32_t j = 0; j < BRIS_COLUMNS; ++j) {
    if (j == fromColumn) continue;
    SolHand* column = Pile(j);
    SolCard* top = column->GetTopCard();
    if (top ? column->Size() <= kMostTargetCards && column->FitsBuildRule(top, card)
            : column->FitsEmptyRule(card))
      return true;
  }
  return false;
}

// Any card left in the stock counts as a move. After that only top cards need testing, since cards
// move singly.
bool Bristol::HasMovesLeft() {
  if (stock && stock->GetCount() > 0) return true;
  for (int32_t i = 0; i < BRIS_COLUMNS; ++i)
    if (CanGoSomewhere(Pile(i)->GetTopCard(), i)) return true;
  for (int32_t f = 0; f < BRIS_FLIPS; ++f)
    if (CanGoSomewhere(Pile(BRIS_FIRST_FLIP + f)->GetTopCard(), -1)) return true;
  return false;
}
