#include "games/solitaire/games/strategy.h"

#include "games/solitaire/engine/soldisplays.h"
#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/model/engine/solrules.h"
#include "games/solitaire/model/games/solstrategy.h"
#include "gexlib/gexview.h"
#include "gexlib/platform/debug.h"

namespace {

constexpr int32_t kButtonsX = 80;
constexpr int32_t kButtonsY = 130;

}  // namespace

Strategy::Strategy() : SolVariantGame(SOL_STRATEGY) {}

void Strategy::ReadOptions() {
  sixColumns = GetOption(ST_OPTION_SIX_COLUMNS);
  drawCount = 1;
  stockSize = ST_STOCK_SIZE;
}

void Strategy::PlaceButtons() {
  if (newGameButton) newGameButton->MoveTo(kButtonsX, kButtonsY);
  if (undoButton) undoButton->MoveTo(kButtonsX, kButtonsY);
}

void Strategy::CreateHands() {
  SolVariantGame::CreateHands();
  ApplyColumns();
}

void Strategy::ApplyColumns() {
  for (int32_t i = ST_SIX_COLUMNS; i < ST_COLUMNS; ++i) {
    SolHand* column = Pile(i);
    column->emptyRule = sixColumns ? EMPTY_NOTHING : EMPTY_ANY;
    if (column->outline) column->outline->SetVisible(!sixColumns);
  }
}

SolHand* Strategy::GetStockTargetHand() {
  return Pile(ST_FLIP);
}

void Strategy::BeginDeal() {
  PutAcesOnTop();
  score = ST_FOUNDATIONS;
}

void Strategy::PutAcesOnTop() {
  SolCard* aces[4] = {};
  for (int32_t i = 0; i < deck->Size(); ++i) {
    SolCard* card = deck->GetCard(i);
    if (card->GetRank() == SOL_RANK_ACE && card->GetSuit() >= 0 && card->GetSuit() < 4)
      aces[card->GetSuit()] = card;
  }
  for (int32_t suit = 3; suit >= 0; --suit) {
    if (!aces[suit]) continue;
    deck->Remove(aces[suit]);
    deck->Add(aces[suit]);
  }
}

int32_t Strategy::GetFirstDealHand() {
  return ST_FIRST_FOUNDATION;
}

bool Strategy::IsDealComplete(SolHand* hand) {
  return hand && hand == Pile(ST_FIRST_FOUNDATION + ST_FOUNDATIONS - 1) && hand->Size() > 0;
}

void Strategy::EndDeal() {
  if (stock) {
    // The first card turned belongs to the deal: it counts no move.
    dealing = true;
    stock->DealCards();
    SolHand* flip = Pile(ST_FLIP);
    if (SolCard* card = flip->GetTopCard()) {
      card->MoveTo(flip->nextX, flip->nextY);
      card->ShowFace();
    }
    stock->Refresh();
    dealing = false;
  }
  StampTime(true);
}

void Strategy::SaveGame(uint8_t* buffer) {
  SaveVariantBlock(GetStrategyLayout(), {}, buffer);
}

void Strategy::RestoreGame(const uint8_t* buffer) {
  ReadOptions();
  SolVariantState state;
  if (!RestoreSavedTable(GetStrategyLayout(), GetStrategyLimits(), buffer, state)) return;
  ApplyColumns();
  StampTime(true);
  SendRoomScript(SOL_STATE_AFTER_MOVE, 0);
}

void Strategy::OptionsChanged() {
  const bool hadSixColumns = sixColumns;
  const bool untouchedGame = NothingToUndo();
  Solitaire_Game::OptionsChanged();
  if (untouchedGame && sixColumns != hadSixColumns) StartNewDeal();
}

bool Strategy::IsWon() {
  return AllCardsHome(ST_FIRST_FOUNDATION, ST_FOUNDATIONS);
}

bool Strategy::HasMovesLeft() {
  if (stock && stock->GetCount() > 0) return true;
  for (int32_t f = 0; f < ST_FOUNDATIONS; ++f) {
    SolCard* home = Pile(ST_FIRST_FOUNDATION + f)->GetTopCard();
    if (!home) {
      // The deal puts an ace on every foundation and none ever leaves.
      ReportAssertion("false", "solgames", __LINE__);
      continue;
    }
    for (int32_t p = 0; p <= ST_FLIP; ++p) {
      SolCard* top = Pile(p)->GetTopCard();
      if (top && SolHand::IsSameSuit(home, top) && top->GetRank() == home->GetRank() + 1)
        return true;
    }
  }
  return false;
}
