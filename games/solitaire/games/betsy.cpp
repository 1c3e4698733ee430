/*
 * Plays a stock through a waste onto four foundations, each building by its own rank step. LayOut
 * puts the fixed cards in place, and the rest come from the stock. redealCount ties the methods
 * together: OnStockReset raises it, Undo lowers it, ResetAllowedNow and CanTurnStockOver hold it
 * against BETSY_RESETS, and it is the one counter saved. The reset button is shown only when the
 * stock is empty and a reset is left.
 */
#include "games/solitaire/games/betsy.h"

#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/soldisplays.h"
#include "games/solitaire/engine/solgame.h"
#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/games/solpilemoves.h"
#include "games/solitaire/model/engine/solrules.h"
#include "games/solitaire/model/engine/soltypes.h"
#include "games/solitaire/model/games/solbetsy.h"
#include "gexlib/platform/debug.h"

namespace {

using namespace SolRowNames;

// clang-format off
constexpr SolPileRow kBetsyRows[] = {
    {0, 0, PILE_FLIP, 193, 173, SOL_FAN_DOWN, false, 52, BUILD_ANY, EMPTY_ANY, TAKE_ANYWHERE,
     MOVE_TOP_CARD, false, 0, 0, SOL_VIEWS_BOTH},
    {1, 4, PILE_FOUNDATION, 467, {20, 136, 252, 368}, SOL_FAN_DOWN, false, 13, BUILD_UP, EMPTY_ANY,
     TAKE_NEVER, MOVE_TOP_CARD, true, 0, 0, SOL_VIEWS_BOTH},
};
constexpr SolPileTable kBetsy = {kBetsyRows, 25, 20};
// clang-format on

}  // namespace

const SolPileClass kBetsyPiles = {&MakeSolPile<BetsyHand>, 5, &kBetsy};

BetsyHand::BetsyHand() : SolTableHand(kBetsy) {}

// The foundations are piles 1 to 4, so the pile index is also the step: pile 3 goes 6, 9, queen,
// 2, 5. A card covered by others in the waste is refused.
bool BetsyHand::CanAccept(SolCard* card) {
  // Foundation p builds by p ranks.
  return !IsBuriedIn(card, PILE_FLIP) && AcceptsByRankStep(this, card, index);
}

namespace {

// The key cards, one beside each foundation: the ace of spades, two of clubs, three of diamonds
// and four of hearts; the starters: the two of hearts, four of diamonds, six of clubs and eight of
// spades.
constexpr int32_t kKeyX = 560;
constexpr int32_t kStarterX = 487;
// These repeat the foundations' y positions in kBetsyRows; the two lists have to change together.
constexpr int32_t kRowY[] = {20, 136, 252, 368};
constexpr int32_t kStarterSuit[] = {3, 2, 1, 0};
// The reset button's picture, left of and below the stock.
constexpr int32_t kResetButtonPicture = 1030;
constexpr int32_t kResetButtonDx = -20;
constexpr int32_t kResetButtonDy = 40;

}  // namespace

Betsy::Betsy() : SolVariantGame(SOL_BETSY) {}

Betsy::~Betsy() {
  delete resetButton;
}

void Betsy::ReadOptions() {
  drawCount = 1;
  stockSize = BETSY_STOCK_SIZE;
}

void Betsy::CreateHands() {
  SolVariantGame::CreateHands();
  // The button is made once and kept for later deals, and the destructor deletes it; each new deal
  // only hides it and clears the count.
  if (!resetButton) {
    resetButton = new StockResetButton();
    resetButton->SetView(kResetButtonPicture);
    const int32_t x = stock ? stock->GetPositionX() : 0;
    const int32_t y = stock ? stock->GetPositionY() : 0;
    resetButton->InitAt(x + kResetButtonDx, y + kResetButtonDy, 1, -1);
  }
  resetButton->Hide();
  redealCount = 0;
}

SolHand* Betsy::GetStockTargetHand() {
  return Pile(BETSY_WASTE);
}

// Each starter has twice the rank of its key card, so f = 2 looks for rank 6 in suit 1.
// RestoreGame passes false, because the foundations' cards come back with the saved table.
void Betsy::LayOut(bool starters) {
  for (int32_t f = 0; f < BETSY_FOUNDATIONS; ++f) {
    LayAside(f + 1, f, kKeyX, kRowY[f]);
    if (!starters) continue;
    for (int32_t i = 0; i < deck->Size(); ++i) {
      SolCard* card = deck->GetCard(i);
      if (card->GetRank() != 2 * (f + 1) || card->GetSuit() != kStarterSuit[f]) continue;
      card->SetInPlay(true);
      card->MoveTo(kStarterX, kRowY[f]);
      card->ShowFace();
      Pile(BETSY_FIRST_FOUNDATION + f)->AddCards(card);
      break;
    }
  }
}

void Betsy::BeginDeal() {
  LayOut(true);
  // Nothing is dealt from the deck: the stock holds the other cards.
  dealing = false;
}

void Betsy::EndDeal() {
  dealing = false;
  if (stock) stock->Refresh();
  redealCount = 0;
  StampTime(true);
}

bool Betsy::ResetAllowedNow() {
  return Pile(BETSY_WASTE)->Size() > 0 && redealCount < BETSY_RESETS;
}

void Betsy::OnStockEmpty() {
  if (resetButton && ResetAllowedNow()) resetButton->Show();
}

bool Betsy::CanTurnStockOver() {
  return redealCount < BETSY_RESETS;
}

void Betsy::OnStockReset() {
  // While an undo is running the count is left to Undo, which lowers it itself.
  if (!undoing) redealCount++;
  // The stock's cards lie among the laid-out ones, which it skips as cards in play.
  deck->SetTopIndex(deck->GetLastIndex());
  if (resetButton) resetButton->Hide();
}

void Betsy::Undo() {
  // Whether the last move was a stock reset has to be found out before the base Undo changes the
  // records. With moveCounter at 8 the last move bears number 7; the first card with that number
  // decides, and it means a reset if it came from the waste and now lies in no pile.
  bool undoesReset = false;
  if (deck->moveCounter > 0) {
    for (int32_t i = 0; i < deck->Size(); ++i) {
      SolCard* card = deck->GetCard(i);
      const SolUndoRecord& record = card->GetUndoRecord(0);
      if (record.moveNumber != deck->moveCounter - 1) continue;
      undoesReset = record.originPile == BETSY_WASTE && card->GetHandIndex() == -1;
      break;
    }
  }
  Solitaire_Game::Undo();
  if (undoesReset && redealCount > 0 && stock && stock->GetCount() == 0) {
    redealCount--;
    OnStockEmpty();
  }
}

void Betsy::SaveGame(uint8_t* buffer) {
  SaveVariantBlock(GetBetsyLayout(), {redealCount}, buffer);
}

void Betsy::RestoreGame(const uint8_t* buffer) {
  ReadOptions();
  SolVariantState state;
  if (!RestoreSavedTable(GetBetsyLayout(), GetBetsyLimits(), buffer, state)) return;
  LayOut(false);
  // ResetAllowedNow reads the count, so it is set before the button is shown or hidden.
  redealCount = state.counters[0];
  if (resetButton) {
    if (stock && stock->GetCount() == 0 && ResetAllowedNow()) {
      resetButton->Show();
    } else {
      resetButton->Hide();
    }
  }
  StampTime(true);
  SendRoomScript(SOL_STATE_AFTER_MOVE, 0);
}

// The score leaves out the eight laid-out cards, so a win is 44 here and 52 in GetScore.
bool Betsy::IsWon() {
  return score == BETSY_STOCK_SIZE;
}

int32_t Betsy::GetScore() {
  // The laid-out cards count.
  return score + 2 * BETSY_FOUNDATIONS;
}

bool Betsy::HasMovesLeft() {
  if (stock && stock->GetCount() > 0) return true;
  SolHand* waste = Pile(BETSY_WASTE);
  // Turning over a single waste card would only bring the same card back, so it takes two to count
  // as a move.
  if (waste->Size() > 1 && redealCount < BETSY_RESETS) return true;
  SolCard* top = waste->GetTopCard();
  for (int32_t f = 0; top && f < BETSY_FOUNDATIONS; ++f) {
    SolCard* home = Pile(BETSY_FIRST_FOUNDATION + f)->GetTopCard();
    // An empty foundation falls back on its key card's rank: for f = 2 that is 3, and a step of 3
    // asks for the starter's 6.
    if (top->GetRank() == WantedStepRank(home ? home->GetRank() : f + 1, f + 1)) return true;
  }
  return false;
}
