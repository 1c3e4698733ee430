/*
 * Runs a two-deck game whose eight foundations share a first rank that is chosen in play.
 * TerraceHand holds the move rules and refills columns as they empty, while Terrace handles the
 * deal, the save block and the tests for a win and for remaining moves. The two meet in the
 * foundations' emptyRank, which is 0 until a foundation is started: AddCards passes the card to
 * StartFoundationsAt, and GetBaseRank reads the rank back for saving and for the move test.
 */
#include "games/solitaire/games/terrace.h"

#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/solgame.h"
#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/games/solpilemoves.h"
#include "games/solitaire/model/engine/solrules.h"
#include "games/solitaire/model/engine/soltypes.h"
#include "games/solitaire/model/games/solterrace.h"
#include "shell/shell.h"

namespace {

using namespace SolRowNames;

// clang-format off
constexpr SolPileRow kTerraceRows[] = {
    {0, 8, PILE_TABLEAU, {20, 100, 180, 260, 340, 420, 500, 580, 660}, 236, SOL_FAN_DOWN, true, 15,
     BUILD_DOWN_OTHER_COLOR, EMPTY_ANY, TAKE_ANYWHERE, MOVE_TOP_CARD, true, 0, 1, SOL_VIEW_OUTLINE},
    {9, 9, PILE_FLIP, 125, 443, SOL_FAN_NONE, false, 104, BUILD_ANY, EMPTY_ANY, TAKE_ANYWHERE,
     MOVE_TOP_CARD, true, 0, 0, SOL_VIEWS_BOTH},
    {10, 10, PILE_RESERVE, 180, 4, SOL_FAN_RIGHT, true, 11, BUILD_NOTHING, EMPTY_ANY, TAKE_ANYWHERE,
     MOVE_TOP_CARD, false, 0, 11, SOL_VIEWS_NONE},
    {11, 18, PILE_FOUNDATION, {20, 100, 180, 260, 420, 500, 580, 660}, 120, SOL_FAN_NONE, false, 13,
     BUILD_UP_OTHER_COLOR, EMPTY_RANK, TAKE_NEVER, MOVE_TOP_CARD, true, 0, 1, SOL_VIEWS_BOTH},
};
constexpr SolPileTable kTerrace = {kTerraceRows};
// clang-format on

constexpr ClosingStep kTerraceStep = {20, 10, 3, 10, 3};

bool TerraceFoundationsEmpty() {
  for (int32_t i = TerraceHand::FIRST_FOUNDATION;
       i < TerraceHand::FIRST_FOUNDATION + TerraceHand::FOUNDATIONS; ++i)
    if (const SolHand* foundation = GamePile(i); foundation && foundation->Size() > 0) return false;
  return true;
}

}  // namespace

const SolPileClass kTerracePiles = {&MakeSolPile<TerraceHand>, 19, &kTerrace};

TerraceHand::TerraceHand() : SolTableHand(kTerrace) {}

// Until a foundation is begun, a column card may not move to another column and a reserve card may
// not open a foundation, so the shared rank has to come from a column or waste card. At no time
// does a reserve card go to a column or the waste, or leave from under another.
bool TerraceHand::CanAccept(SolCard* card) {
  if (FlipPileRefuses(this, card)) return false;
  if (kind == PILE_TABLEAU && ComesFrom(card, PILE_TABLEAU) && TerraceFoundationsEmpty())
    return false;
  if (ComesFrom(card, PILE_RESERVE)) {
    if (IsColumnOrFlip(this) || IsBuriedIn(card, PILE_RESERVE)) return false;
    if (kind == PILE_FOUNDATION && TerraceFoundationsEmpty()) return false;
  }
  return SolHand::CanAccept(card);
}

void TerraceHand::AddCards(SolCard* card) {
  // This runs before the card is laid, so StartFoundationsAt sees the pile as it was without the
  // card.
  if (card) StartFoundationsAt(this, card);
  SolHand::AddCards(card);
}

void TerraceHand::RemoveCards(SolCard* card) {
  SolHand::RemoveCards(card);
  if (!IsJustEmptiedColumn(this)) return;
  SolHand* flip = GamePile(FLIP);
  // All nine columns are checked, not just the one that emptied, so a column the deal left without
  // cards is filled here too.
  for (int32_t i = 0; i < COLUMNS; ++i) {
    SolHand* column = GamePile(i);
    if (!column || column->Size() > 0) continue;
    // The waste is looked at again for each column because every refill can use up a card. With
    // one waste card and two empty columns, the first takes that card and the second finds the
    // waste empty and deals from the stock, if it still has cards.
    if ((flip && flip->Size() > 0) || !StockHasCards()) {
      PlayRefillSound();
    } else {
      DealFromStock();
    }
    RefillFrom(column, flip);
  }
}

void TerraceHand::AdvancePosition() {
  LayClosingColumn(this, kTerraceStep, 1);
}

void TerraceHand::RetreatPosition() {
  LayClosingColumn(this, kTerraceStep, -1);
}

namespace {

// One rank above the card with the turn from king to ace, in the other colour.
bool IsNextUpOtherColor(SolCard* below, SolCard* card) {
  return below && card && below->GetRank() % SOL_RANK_KING + 1 == card->GetRank() &&
         SolHand::IsOtherColor(below, card);
}

}  // namespace

Terrace::Terrace() : SolVariantGame(SOL_TERRACE) {}

bool Terrace::AcceptsSavedState(const uint8_t* state, std::size_t size) {
  return AcceptsVariantBlock(GetTerraceLayout(), GetTerraceLimits(), state, size);
}

void Terrace::ReadOptions() {
  drawCount = 1;
  stockSize = TE_STOCK_SIZE;
}

void Terrace::CreateHands() {
  SolVariantGame::CreateHands();
  // Rank 0 marks a foundation as not started, which is what GetBaseRank and FitsAFoundation test
  // for.
  for (int32_t f = 0; f < TE_FOUNDATIONS; ++f) GetHand(TE_FIRST_FOUNDATION + f)->SetEmptyRank(0);
}

SolHand* Terrace::GetStockTargetHand() {
  return GetHand(TE_WASTE);
}

int32_t Terrace::GetFirstDealHand() {
  return TE_RESERVE;
}

// The reserve is named again and again until it holds its full number, then the walk goes to
// column 0 and upwards. Each dealt column is visited once, which is why IsDealComplete needs to
// compare only the pile and not its size.
int32_t Terrace::GetNextDealHand(int32_t hand) {
  if (hand != TE_RESERVE) return hand + 1;
  return GetHand(TE_RESERVE)->Size() < TE_RESERVE_CARDS ? TE_RESERVE : 0;
}

bool Terrace::IsDealComplete(SolHand* hand) {
  return hand && hand == GetHand(TE_DEALT_COLUMNS - 1);
}

void Terrace::EndDeal() {
  if (stock) stock->Refresh();
  StampTime(true);
}

int32_t Terrace::GetBaseRank() {
  for (int32_t f = 0; f < TE_FOUNDATIONS; ++f)
    if (int32_t rank = GetHand(TE_FIRST_FOUNDATION + f)->emptyRank; rank != 0) return rank;
  return 0;
}

void Terrace::SaveGame(uint8_t* buffer) {
  SaveVariantBlock(GetTerraceLayout(), {GetBaseRank()}, buffer);
}

void Terrace::RestoreGame(const uint8_t* buffer) {
  ReadOptions();
  SolVariantState state;
  if (!RestoreSavedTable(GetTerraceLayout(), GetTerraceLimits(), buffer, state)) return;
  // SaveGame stores one rank for all eight foundations, so it is written back to each of them; a
  // saved 0 leaves them open to any rank.
  for (int32_t f = 0; f < TE_FOUNDATIONS; ++f)
    GetHand(TE_FIRST_FOUNDATION + f)->SetEmptyRank(state.counters[0]);
  ResumeRestoredGame();
}

void Terrace::OnUndoCard(SolCard* card) {
  ChainUndoOfRefill(card);
}

bool Terrace::IsWon() {
  return AllCardsHome(TE_FIRST_FOUNDATION, TE_FOUNDATIONS);
}

// The card must not be null. A started pile wants the next rank in the other colour, an empty one
// the shared rank. With a base of 5 a pile runs 5 to king, then ace to 4, and after the 4 the rank
// rule would ask for a 5 again; the capacity test stops it at 13 cards.
bool Terrace::FitsAFoundation(SolCard* card) {
  const int32_t base = GetBaseRank();
  for (int32_t f = 0; f < TE_FOUNDATIONS; ++f) {
    SolHand* foundation = GetHand(TE_FIRST_FOUNDATION + f);
    SolCard* top = foundation->GetTopCard();
    if (top ? foundation->Size() < foundation->capacity && IsNextUpOtherColor(top, card)
            : base == 0 || card->GetRank() == base)
      return true;
  }
  return false;
}

bool Terrace::HasMovesLeft() {
  if (stock && stock->GetCount() > 0) return true;
  for (int32_t from = 0; from <= TE_WASTE; ++from)
    if (SolCard* card = GetHand(from)->GetTopCard(); card && FitsAFoundation(card)) return true;
  // The terrace's card goes only to a started foundation.
  if (SolCard* card = GetHand(TE_RESERVE)->GetTopCard();
      card && GetBaseRank() != 0 && FitsAFoundation(card))
    return true;
  // While no foundation is started, the first loop has already returned true for any column or
  // waste card, so the ban on early column moves in CanAccept needs no second test here. Empty
  // columns are passed over as targets.
  for (int32_t from = 0; from <= TE_WASTE; ++from) {
    SolCard* card = GetHand(from)->GetTopCard();
    if (!card) continue;
    for (int32_t to = 0; to < TE_COLUMNS; ++to) {
      SolHand* column = GetHand(to);
      if (to == from || column->Size() == 0 || column->Size() >= TE_COLUMN_CAPACITY) continue;
      // The moving card is the lower one here: a 7 goes on an 8 of the other colour, and a king on
      // an ace, since 13 % 13 + 1 = 1.
      if (IsNextUpOtherColor(card, column->GetTopCard())) return true;
    }
  }
  return false;
}
