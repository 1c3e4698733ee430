#include "games/solitaire/games/mtolympus.h"

#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/solgame.h"
#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/games/solpilemoves.h"
#include "games/solitaire/model/engine/solrules.h"
#include "games/solitaire/model/engine/soltypes.h"
#include "games/solitaire/model/games/solmtolympus.h"
#include "shell/shell.h"

namespace {

using namespace SolRowNames;

// clang-format off
// 12 px left of x 80 to 640, so that the top row's last foundation ends left of the player's
// portrait.
constexpr SolRowValue kOlympusColumns = {68, 148, 228, 308, 388, 468, 548, 628};
constexpr SolPileRow kMtOlympusRows[] = {
    {0, 8, PILE_TABLEAU, {40, 120, 200, 280, 360, 440, 520, 600, 680}, 240, SOL_FAN_DOWN, true, 30,
     BUILD_DOWN_IN_SUIT, EMPTY_ANY, TAKE_TO_FOUNDATION, MOVE_RUNS, false, 0, 1, SOL_VIEW_OUTLINE,
     MtOlympusHand::RANK_STEP},
    {9, 16, PILE_FOUNDATION, kOlympusColumns, 10, SOL_FAN_DOWN, false, 7, BUILD_UP_IN_SUIT,
     EMPTY_ACE, TAKE_NEVER, MOVE_TOP_CARD, true, 0, 0, SOL_VIEWS_BOTH, MtOlympusHand::RANK_STEP},
    {17, 24, PILE_FOUNDATION, kOlympusColumns, 125, SOL_FAN_DOWN, false, 6, BUILD_UP_IN_SUIT,
     EMPTY_ANY, TAKE_NEVER, MOVE_TOP_CARD, true, 0, 0, SOL_VIEWS_BOTH, MtOlympusHand::RANK_STEP},
};
constexpr SolPileTable kMtOlympus = {kMtOlympusRows, 17, 20, 2};
// clang-format on

constexpr ClosingStep kOlympusStep = {16, 10, 4, 20, 1};

}  // namespace

const SolPileClass kMtOlympusPiles = {&MakeSolPile<MtOlympusHand>, 25, &kMtOlympus};

MtOlympusHand::MtOlympusHand() : SolTableHand(kMtOlympus) {}

bool MtOlympusHand::CanAccept(SolCard* card) {
  if (!card || ComesFrom(card, PILE_FOUNDATION) || Size() >= capacity) return false;
  const SolCard* top = GetTopCard();
  if (kind == PILE_FOUNDATION)
    return top && top->GetSuit() == card->GetSuit() &&
           card->GetRank() == top->GetRank() + RANK_STEP;
  if (kind != PILE_TABLEAU) return false;
  if (!top) return true;
  return top->GetSuit() == card->GetSuit() && card->GetRank() == top->GetRank() - RANK_STEP;
}

void MtOlympusHand::RemoveCards(SolCard* card) {
  SolHand::RemoveCards(card);
  if (!IsJustEmptiedColumn(this) || !StockHasCards()) return;
  // An emptied column takes a single card, not the click's card for every column.
  solGame->drawCount = 1;
  solGame->stock->SetDrawCount(1);
  DealFromStock();
  solGame->drawCount = DRAW_COUNT;
  solGame->stock->SetDrawCount(DRAW_COUNT);
}

void MtOlympusHand::AdvancePosition() {
  LayClosingColumn(this, kOlympusStep, 1);
}

void MtOlympusHand::RetreatPosition() {
  LayClosingColumn(this, kOlympusStep, -1);
}

namespace {

// The column the stock's next card goes to, kept for the program's run.
int32_t dealRotation = 0;

bool IsEmptyColumn(SolHand* pile) {
  return pile && pile->Size() == 0;
}

}  // namespace

MtOlympus::MtOlympus() : SolVariantGame(SOL_MTOLYMPUS) {}

bool MtOlympus::AcceptsSavedState(const uint8_t* state, std::size_t size) {
  return AcceptsVariantBlock(GetMtOlympusLayout(), GetMtOlympusLimits(), state, size);
}

void MtOlympus::ReadOptions() {
  drawCount = MtOlympusHand::DRAW_COUNT;
  stockSize = MO_STOCK_SIZE;
}

SolHand* MtOlympus::GetStockTargetHand() {
  if (drawCount == 1)
    for (int32_t c = 0; c < MO_COLUMNS; ++c)
      if (IsEmptyColumn(GetHand(c))) return GetHand(c);
  if (dealRotation >= MO_COLUMNS) dealRotation = 0;
  return GetHand(dealRotation++);
}

void MtOlympus::BeginDeal() {
  // Both aces and both twos of each suit go to the end of the list, so that the deal lays them
  // first: the aces' row and the twos' row each read clubs, hearts, spades, diamonds in pairs.
  const int32_t suits[] = {SOL_SUIT_CLUBS, SOL_SUIT_HEARTS, SOL_SUIT_SPADES, SOL_SUIT_DIAMONDS};
  std::vector<SolCard*> bases;
  for (int32_t rank : {SOL_RANK_ACE, SOL_RANK_ACE + 1})
    for (int32_t suit : suits) {
      const std::vector<SolCard*> found = FindDeckCards(rank, suit);
      for (size_t k = 0; k < 2; ++k) bases.push_back(k < found.size() ? found[k] : nullptr);
    }
  AppendToDeck(bases);
  score = MO_FOUNDATIONS;
}

int32_t MtOlympus::GetFirstDealHand() {
  return MO_PILES - 1;
}

int32_t MtOlympus::GetNextDealHand(int32_t hand) {
  if (hand < MO_COLUMNS - 1) return hand + 1;
  return hand > MO_FIRST_FOUNDATION ? hand - 1 : 0;
}

bool MtOlympus::IsDealComplete(SolHand* hand) {
  return hand && hand == GetHand(MO_COLUMNS - 1);
}

void MtOlympus::EndDeal() {
  if (stock) stock->Refresh();
  StampTime(true);
}

void MtOlympus::SaveGame(uint8_t* buffer) {
  SaveVariantBlock(GetMtOlympusLayout(), {}, buffer);
}

void MtOlympus::RestoreGame(const uint8_t* buffer) {
  ReadOptions();
  SolVariantState state;
  if (RestoreSavedTable(GetMtOlympusLayout(), GetMtOlympusLimits(), buffer, state))
    ResumeRestoredGame();
}

void MtOlympus::OnUndoFromStock() {
  // The stock card that refilled a column goes back with the move that emptied it.
  bool columnEmpty = false;
  for (int32_t c = 0; c < MO_COLUMNS; ++c) columnEmpty = columnEmpty || IsEmptyColumn(GetHand(c));
  undoAgain = columnEmpty;
}

void MtOlympus::OnUndoCard(SolCard* card) {
  ChainUndoOfRefill(card);
}

bool MtOlympus::IsWon() {
  return AllCardsHome(MO_FIRST_FOUNDATION, MO_FOUNDATIONS);
}

bool MtOlympus::HasMovesLeft() {
  if (stock && stock->GetCount() > 0) return true;
  for (int32_t c = 0; c < MO_COLUMNS; ++c) {
    SolCard* top = GetHand(c)->GetTopCard();
    for (int32_t f = 0; top && f < MO_FOUNDATIONS; ++f)
      if (GetHand(MO_FIRST_FOUNDATION + f)->CanAccept(top)) return true;
  }
  for (int32_t i = 0; i < MO_COLUMNS; ++i) {
    SolHand* column = GetHand(i);
    SolCard* top = column->GetTopCard();
    for (int32_t j = 0; j < MO_COLUMNS; ++j) {
      SolHand* other = GetHand(j);
      if (j == i) continue;
      if (!top) {
        if (other->Size() > 1) return true;
        continue;
      }
      // A card of the other column two ranks lower in the suit, alone on top or under a run.
      for (int32_t k = other->Size() - 1; k >= 0; --k) {
        SolCard* card = other->GetCard(k);
        if (card->GetSuit() == top->GetSuit() &&
            card->GetRank() + MtOlympusHand::RANK_STEP == top->GetRank() &&
            (k == other->Size() - 1 || other->CanLiftRun(card)))
          return true;
      }
    }
  }
  return false;
}
