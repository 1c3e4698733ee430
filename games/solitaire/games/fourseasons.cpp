/*
 * Plays a cross of five piles and four corner foundations whose starting rank comes from the deal
 * itself. The deal fills the cross, then puts one card on the first foundation, and EndDeal gives
 * that card's rank to all four. The rank is also the single counter in a saved block, so a restore
 * has to put it back before play goes on. With winningHand set the game asks for a winnable deal
 * and supplies a seeded search state.
 */
#include "games/solitaire/games/fourseasons.h"

#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/solgame.h"
#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/games/solpilemoves.h"
#include "games/solitaire/model/engine/soltypes.h"
#include "games/solitaire/model/games/fourseasonssearch.h"
#include "games/solitaire/model/games/solfourseasons.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/random.h"

namespace {

using namespace SolRowNames;

// clang-format off
constexpr SolPileRow kFourSeasonsRows[] = {
    {0, 4, PILE_TABLEAU, {400, 260, 400, 540, 400}, {60, 200, 200, 200, 340}, SOL_FAN_DOWN, false,
     15, BUILD_DOWN, EMPTY_ANY, TAKE_ANYWHERE, MOVE_TOP_CARD, true, 0, 1, SOL_VIEW_OUTLINE},
    {5, 5, PILE_FLIP, 45, 170, SOL_FAN_DOWN, false, 52, BUILD_ANY, EMPTY_ANY, TAKE_ANYWHERE,
     MOVE_TOP_CARD, true, 0, 0, SOL_VIEWS_BOTH},
    {6, 9, PILE_FOUNDATION, {260, 540, 260, 540}, {60, 60, 340, 340}, SOL_FAN_DOWN, false, 13,
     BUILD_UP_IN_SUIT, EMPTY_RANK, TAKE_NEVER, MOVE_TOP_CARD, true, 0, {1, 0, 0, 0},
     SOL_VIEWS_BOTH},
};
constexpr SolPileTable kFourSeasons = {kFourSeasonsRows};
// clang-format on

}  // namespace

// Five cross piles, the waste and four foundations make 10 piles, indices 0 to 9.
const SolPileClass kFourSeasonsPiles = {&MakeSolPile<FourSeasonsHand>, 10, &kFourSeasons};

FourSeasonsHand::FourSeasonsHand() : SolTableHand(kFourSeasons) {}

// Only a card that belongs to no pile may enter the flip pile, so a card already in a pile cannot
// be put there. A card buried in the flip pile is refused by every pile.
bool FourSeasonsHand::CanAccept(SolCard* card) {
  if (kind == PILE_FLIP && card && card->pile) return false;
  return !IsBuriedIn(card, PILE_FLIP) && SolHand::CanAccept(card);
}

namespace {

// The search dialog's "hard".
constexpr int32_t kSearchDifficulty = 2;

}  // namespace

FourSeasons::FourSeasons() : SolVariantGame(SOL_FOURSEASONS) {}

// The leading :: picks the free function, since inside the class the plain name finds the member
// that RestoreGame calls. The block is read into a local that is then dropped; only the verdict
// counts.
bool FourSeasons::AcceptsSavedState(const uint8_t* state, std::size_t size) {
  SolVariantState read;
  return ::ReadVariantBlock(GetFourSeasonsLayout(), GetFourSeasonsLimits(), state, size, read) ==
         SolBlockFault::kNone;
}

SolitaireSearchState* FourSeasons::CreateSearchState() {
  // The search's own shuffles start from the program's generator, so deals differ run to run.
  const uint64_t seed = uint64_t(RandomInt(0x7FFFFFFF)) << 31 | uint64_t(RandomInt(0x7FFFFFFF));
  // Two draws form the seed, the first widened to 64 bits before its shift, which could overflow a
  // 32-bit int. The caller gets the new object, and no field here keeps a pointer to it.
  return new FourSeasonsSearchState(seed);
}

int32_t FourSeasons::GetSearchDifficulty() {
  return kSearchDifficulty;
}

void FourSeasons::ReadOptions() {
  winningHand = GetOption(SEAS_OPTION_WINNING_HAND);
  drawCount = 1;
  stockSize = SEAS_STOCK_SIZE;
}

SolHand* FourSeasons::GetStockTargetHand() {
  return Pile(SEAS_WASTE);
}

// Piles 0 to 4 get a card each, then the turn jumps over the waste at 5 to foundation 6.
int32_t FourSeasons::GetNextDealHand(int32_t hand) {
  return hand == SEAS_CROSS - 1 ? SEAS_FIRST_FOUNDATION : hand + 1;
}

// The deal reaches a foundation only with its last card, so the kind of the pile is enough to
// tell.
bool FourSeasons::IsDealComplete(SolHand* hand) {
  return hand && hand->kind == PILE_FOUNDATION;
}

void FourSeasons::EndDeal() {
  score = 1;
  // A dealt 7 makes all four foundations start at 7 and climb past king and ace to the 6.
  if (SolCard* first = Pile(SEAS_FIRST_FOUNDATION)->GetTopCard())
    SetFoundationBaseRank(first->GetRank(), SEAS_FIRST_FOUNDATION, SEAS_FOUNDATIONS);
  if (stock) stock->Refresh();
  StampTime(true);
}

int32_t FourSeasons::GetBaseRank() {
  return GetFoundationBaseRank(SEAS_FIRST_FOUNDATION, SEAS_FOUNDATIONS);
}

void FourSeasons::SaveGame(uint8_t* buffer) {
  SaveVariantBlock(GetFourSeasonsLayout(), {GetBaseRank()}, buffer);
}

void FourSeasons::RestoreGame(const uint8_t* buffer) {
  ReadOptions();
  SolVariantState state;
  if (!ReadVariantBlock(GetFourSeasonsLayout(), GetFourSeasonsLimits(), buffer, state)) {
    // Nothing of the block reached the table: a new deal takes its place.
    SendRoomScript(SOL_STATE_NEW_DEAL, 0);
    return;
  }
  // The table is touched only after the whole block has been read and accepted.
  RestoreVariantTable(buffer, state);
  SetFoundationBaseRank(state.counters[0], SEAS_FIRST_FOUNDATION, SEAS_FOUNDATIONS);
  StampTime(true);
  SendRoomScript(SOL_STATE_AFTER_MOVE, 0);
}

void FourSeasons::OptionsChanged() {
  const bool hadWinningHand = winningHand;
  const bool untouchedGame = NothingToUndo();
  Solitaire_Game::OptionsChanged();
  if (untouchedGame && winningHand != hadWinningHand) StartNewDeal();
}

bool FourSeasons::IsWon() {
  return AllCardsHome(SEAS_FIRST_FOUNDATION, SEAS_FOUNDATIONS);
}

bool FourSeasons::FitsFoundation(SolCard* card) {
  return FitsAFoundationPile(card, SEAS_FIRST_FOUNDATION, SEAS_FOUNDATIONS);
}

bool FourSeasons::HasMovesLeft() {
  if (stock && stock->GetCount() > 0) return true;
  bool emptyPile = false;
  // Empty piles are looked for before any card is judged, because one empty pile anywhere gives
  // every top card a place to go.
  for (int32_t i = 0; i < SEAS_CROSS; ++i) emptyPile = emptyPile || Pile(i)->Size() == 0;
  for (int32_t i = 0; i < SEAS_CROSS; ++i) {
    SolCard* top = Pile(i)->GetTopCard();
    if (!top) continue;
    if (FitsFoundation(top) || emptyPile) return true;
    for (int32_t j = 0; j < SEAS_CROSS; ++j) {
      SolHand* other = Pile(j);
      if (j != i && other->Size() > 0 && other->FitsBuildRule(other->GetTopCard(), top))
        return true;
    }
  }
  // Reached only when the cross offers no move, so without a waste card nothing is left to play.
  SolCard* wasteTop = Pile(SEAS_WASTE)->GetTopCard();
  if (!wasteTop) return false;
  if (FitsFoundation(wasteTop) || emptyPile) return true;
  for (int32_t i = 0; i < SEAS_CROSS; ++i) {
    SolHand* pile = Pile(i);
    if (pile->Size() > 0 && pile->FitsBuildRule(pile->GetTopCard(), wasteTop)) return true;
  }
  return false;
}
