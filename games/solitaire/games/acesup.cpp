/*
 * Runs a four-column game in which a card leaves for the discard pile while some column shows a
 * higher card of its suit. A constant pile table gives AcesUpHand its layout, and its CanAccept
 * decides which moves are legal. AcesUp steers the deal and the stock over the same four columns,
 * saves and restores the table, and judges win, score and remaining moves. ReadOptions has to run
 * before the waste outline is shown, because the outline follows noWastePile.
 */
#include "games/solitaire/games/acesup.h"

#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/solgame.h"
#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solroom.h"
#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/games/solpilemoves.h"
#include "games/solitaire/model/engine/solrules.h"
#include "games/solitaire/model/engine/soltypes.h"
#include "games/solitaire/model/games/solacesup.h"
#include "gexlib/gexview.h"
#include "shell/shell.h"

namespace {

using namespace SolRowNames;

// clang-format off
constexpr SolPileRow kAcesUpRows[] = {
    {0, 3, TABLEAU, {183, 276, 369, 462}, 10, DOWN, true, 13, BUILD_NOTHING, EMPTY_ANY,
     TAKE_ANYWHERE, MOVE_TOP_CARD, false, 0, 1, O},
    {4, 4, WASTE, 21, 231, DOWN, true, 5, BUILD_ANY, EMPTY_ANY, TAKE_NEVER, MOVE_TOP_CARD, true, 0,
     1, O},
    {5, 5, FOUNDATION, 632, 127, DOWN, false, 52, BUILD_ANY, EMPTY_ANY, TAKE_NEVER, MOVE_TOP_CARD,
     true, 0, 0, BO},
};
constexpr SolPileTable kAcesUp = {kAcesUpRows, 32};
// clang-format on

}  // namespace

// The count of 6 covers the table's pile indexes 0 to 5; the two have to change together.
const SolPileClass kAcesUpPiles = {&MakeSolPile<AcesUpHand>, 6, &kAcesUp};

AcesUpHand::AcesUpHand() : SolTableHand(kAcesUp) {}

bool AcesUpHand::CanAccept(SolCard* card) {
  // The base check is not called here, so the capacity is tested first: 13 for a column, 5 for the
  // waste, 52 for the discard pile.
  if (!card || Size() >= capacity || !AllowsMoveFrom(card)) return false;
  if (kind == PILE_WASTE) return !RuleFlag(0);
  // A move can only fill an empty column; no card is ever built onto another.
  if (kind == PILE_TABLEAU) return Size() == 0;
  if (kind != PILE_FOUNDATION || !solGame) return false;
  // The moving card may itself be a column's top, but the strict rank comparison keeps it from
  // justifying its own discard. A nine of hearts goes while another column shows the queen of
  // hearts; an ace, ranked highest, never goes.
  for (int32_t i = 0; i < COLUMNS; ++i) {
    SolHand* column = solGame->GetHand(i);
    SolCard* top = column ? column->GetTopCard() : nullptr;
    if (top && top->GetSuit() == card->GetSuit() && top->GetRank() > card->GetRank()) return true;
  }
  return false;
}

AcesUp::AcesUp() : SolVariantGame(SOL_ACESUP) {}

void AcesUp::ReadOptions() {
  noWastePile = GetOption(AU_OPTION_NO_WASTE_PILE);
  drawCount = AU_COLUMNS;
  stockSize = AU_STOCK_SIZE;
}

void AcesUp::CreateHands() {
  SolVariantGame::CreateHands();
  ShowWasteOutline();
}

// Affects only the drawn outline; refusing cards for the waste is the job of
// AcesUpHand::CanAccept.
void AcesUp::ShowWasteOutline() {
  SolHand* waste = Pile(AU_WASTE);
  if (waste && waste->outline) waste->outline->SetVisible(!noWastePile);
}

SolHand* AcesUp::GetStockTargetHand() {
  // The cards leave the deck in turn for columns 0, 1, 2, 3: the deal's four, then the stock's.
  const int32_t dealt = deck->GetLastIndex() - deck->GetTopIndex();
  // With 6 cards gone from the deck, 6 % 4 picks column 2.
  return Pile(dealt % AU_COLUMNS);
}

int32_t AcesUp::GetNextDealHand(int32_t hand) {
  return hand >= AU_COLUMNS - 1 ? 0 : hand + 1;
}

// One card per column is the whole deal, so reaching the last column ends it without a size check.
bool AcesUp::IsDealComplete(SolHand* hand) {
  return hand && hand == Pile(AU_COLUMNS - 1);
}

void AcesUp::EndDeal() {
  if (stock) stock->Refresh();
  StampTime(true);
}

void AcesUp::SaveGame(uint8_t* buffer) {
  SaveVariantBlock(GetAcesUpLayout(), {}, buffer);
}

void AcesUp::RestoreGame(const uint8_t* buffer) {
  ReadOptions();
  SolVariantState state;
  if (!RestoreSavedTable(GetAcesUpLayout(), GetAcesUpLimits(), buffer, state)) return;
  ShowWasteOutline();
  StampTime(true);
  SendRoomScript(SOL_STATE_AFTER_MOVE, 0);
}

void AcesUp::OptionsChanged() {
  Solitaire_Game::OptionsChanged();
  // With moves already made, the outline and the stock's draw count are left as they were.
  if (!NothingToUndo()) return;
  ShowWasteOutline();
  if (stock) stock->SetDrawCount(drawCount);
}

bool AcesUp::IsWon() {
  if (stock && stock->GetCount() > 0) return false;
  for (int32_t i = 0; i < AU_COLUMNS; ++i) {
    SolHand* column = Pile(i);
    // The size test comes first, so an empty column returns before its missing top card is
    // dereferenced.
    if (column->Size() != 1 || column->GetTopCard()->GetRank() != SOL_RANK_ACE_HIGH) return false;
  }
  return true;
}

int32_t AcesUp::GetScore() {
  if (!gameOver && NothingToUndo()) return 0;
  // A win adds one point per column for the aces, which can never reach the discard pile.
  return score + (IsWon() ? AU_COLUMNS : 0);
}

bool AcesUp::HasMovesLeft() {
  if (stock && stock->GetCount() > 0) return true;
  if (!noWastePile && Pile(AU_WASTE)->Size() < AU_WASTE_CAPACITY) return true;
  bool empty = false, several = false;
  for (int32_t i = 0; i < AU_COLUMNS; ++i) {
    empty = empty || Pile(i)->Size() == 0;
    several = several || Pile(i)->Size() >= 2;
  }
  // A column of two or more cards uncovers a new top by giving one to the gap; moving a lone card
  // would only shift the gap.
  if (empty && several) return true;
  for (int32_t i = 0; i < AU_COLUMNS; ++i) {
    SolCard* top = Pile(i)->GetTopCard();
    for (int32_t j = i + 1; top && j < AU_COLUMNS; ++j) {
      SolCard* other = Pile(j)->GetTopCard();
      // No rank test is needed: of two tops in one suit, the lower can be discarded.
      if (other && SolHand::IsSameSuit(top, other)) return true;
    }
  }
  return false;
}
