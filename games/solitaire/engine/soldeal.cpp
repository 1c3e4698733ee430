// Dealing: preparing the deck and the table for a deal, and the deal script that flies the cards
// out one by one.

#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/soldisplays.h"
#include "games/solitaire/engine/solgame.h"
#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solroom.h"
#include "games/solitaire/engine/solstock.h"
#include "gexlib/gexmotion.h"
#include "gexlib/platform/debug.h"
#include "shell/shell.h"

namespace {

// The types that lay their cards out themselves in BeginDeal and EndDeal.
bool DealsItself(int32_t type) {
  // For these types the deal script does not go on to its card by card states by itself.
  switch (type) {
    case SOL_BETSY:
    case SOL_BOWLING:
    case SOL_CALCULATION:
    case SOL_CRIBSQUARE:
    case SOL_POKRSQUARE:
    case SOL_FUN:
    case SOL_ZIP:
      return true;
    default:
      return false;
  }
}

}  // namespace

// Cards are reset and their order settled before stock and hands are set up; hints and drop
// markers come after, when there is a table to read.
void Solitaire_Game::NewDeal(bool noSearch) {
  ReadOptions();
  PrepareDeck(noSearch);
  CreateStock();
  CreateHands();
  CreateExtras();
  ShowPlayerDisplay();
  CreateButtons();
  PlaceButtons();
  score = 0;
  startTime = endTime = carriedTime = 0;
  untouched = true;
  ResetMoveState();
  runRemoved = false;
  countedWon = false;
  countedLost = false;
  previousPlayed = previousWon = -1;
  EnableSave(false);
  clockStarted = false;
  if (IsArcadeGame()) CreateArcadeDisplay();
  UpdateHints();
  UpdateDropMarkers(nullptr);
  HideEndDisplay();
}

void Solitaire_Game::PrepareDeck(bool noSearch) {
  for (int32_t i = 0; i < deck->Size(); ++i) deck->GetCard(i)->Reset();
  deck->SetTopIndex(deck->GetLastIndex());
  deck->moveCounter = 0;
  const bool sameDeal = sameDealRequested;
  if (sameDeal) {
    ReplayDealOrder();
  } else {
    deck->Shuffle();
  }
  searchPending = false;
  // A replayed deal is not searched, since its order has to stay the one kept before.
  if (!sameDeal && !noSearch && IsSearchType(GetSolitaireGameType())) SearchWinnableDeal();
  // Kept after any search, so a replay repeats the order that was really dealt.
  KeepDealOrder();
}

void Solitaire_Game::KeepDealOrder() {
  for (int32_t i = 0; i < deck->Size() && i < SOL_MAX_DECK_CARDS; ++i)
    dealOrder[i] = deck->GetCard(i)->GetPackedCode();
  // A request for the same deal serves one deal only.
  sameDealRequested = false;
}

// Rewrites the identity of each card object in place instead of moving the objects within the
// deck. It needs an order stored by an earlier KeepDealOrder.
void Solitaire_Game::ReplayDealOrder() {
  for (int32_t i = 0; i < deck->Size() && i < SOL_MAX_DECK_CARDS; ++i)
    deck->GetCard(i)->SetFromPackedCode(dealOrder[i]);
}

void Solitaire_Game::CreateStock() {
  if (!HasStock()) return;
  // The stock is made once and reused; its place and counts are set again for each deal.
  if (!stock) {
    stock = new SolStock();
    stock->SetView(shell ? shell->GetCardBack() : 0);
    stock->SetPriority(50);
    stock->Init();
  }
  int32_t x = 0, y = 0;
  GetTypeStockPosition(GetSolitaireGameType(), &x, &y);
  // The type's y is taken 100 lower on the table: 20 becomes 120.
  stock->SetPosition(x, y + 100);
  stock->SetCount(stockSize);
  stock->SetDrawCount(drawCount);
  stock->Hide();
}

// Counts as it answers, so it must be called once for each dealt card. With a quota of 2 the first
// two cards lie face down and the third face up; a quota of 0 turns up the whole hand.
bool Solitaire_Game::DealFaceUp(SolHand* hand, SolCard* /*card*/) {
  if (!hand || hand->faceDownQuota == 0 || hand->faceDownDealt >= hand->faceDownQuota) return true;
  hand->faceDownDealt++;
  return false;
}

void Solitaire_Game::DealOneCard(SolHand* hand, gexScript* script) {
  if (!hand || deck->GetTopIndex() < 0) {
    // A deal that asks for more cards than the deck holds ends with what it has.
    ReportAssertion("false", __FILE__, __LINE__);
    // Clearing the flag sends the script from state 2 to the end of the deal, and the wait below
    // lets it get there.
    dealing = false;
    if (script) script->Wait(0);
    return;
  }
  auto* card = static_cast<SolCard*>(deck->DealTopCard());
  hand->AddCards(card);
  if (shell) shell->PlayWav(SOL_SOUND_DEAL);
  card->MoveTo(SOL_DEAL_FROM_X, SOL_DEAL_FROM_Y);
  if (GetSolitaireSpeed() != 0) {
    card->SetMoveSpeed(0);
    // The motion receives the script; at speed 0 there is no motion, so the script gets a plain
    // wait instead.
    card->SetMotion(new gexMotionTo(script, hand->nextX, hand->nextY));
  } else {
    card->MoveTo(hand->nextX, hand->nextY);
    if (script) script->Wait(0);
  }
  // Advanced only after this card has taken its target, so the new position is for the next card.
  if (hand->IsFanned()) hand->AdvancePosition();
  if (DealFaceUp(hand, card)) {
    card->ShowFace();
  } else {
    card->ShowBack();
  }
  // Asked once the card is in the hand, so the check can count it.
  if (IsDealComplete(hand)) dealing = false;
}

void Solitaire_Game::StartNewDeal() {
  // The running script goes first, so that an unfinished deal cannot go on; the motions, which may
  // have been given that script, are cleared next.
  if (gexScript* script = roomSol ? roomSol->GetScript() : nullptr) script->SetScript(nullptr);
  for (int32_t i = 0; i < deck->Size(); ++i) deck->GetCard(i)->SetMotion(nullptr);
  HideEndDisplay();
  SendRoomScript(SOL_STATE_NEW_DEAL, 0);
}

// States 1 and 2 alternate, one card a round, until dealing is cleared: three cards run 0, 1, 2,
// 1, 2, 1, 2, 3.
void SolDealScript::ChangeState() {
  if (!solGame) return;
  switch (state) {
    case 0:
      solGame->dealing = true;
      solGame->BeginDeal();
      // Read after BeginDeal, so that whatever it sets up is in place.
      solGame->dealHand = solGame->GetFirstDealHand();
      // A table with nothing to deal ends its deal as it begins.
      if (!solGame->dealing) {
        SetNextState(3);
      } else if (!DealsItself(GetSolitaireGameType())) {
        SetNextState(1);
      }
      Wait(0);
      break;
    case 1:
      // Chosen before the card is dealt, because DealOneCard starts the motion or wait that leads
      // on to it.
      SetNextState(2);
      solGame->DealOneCard(solGame->GetHand(solGame->dealHand), this);
      break;
    case 2:
      if (solGame->dealing) {
        solGame->dealHand = solGame->GetNextDealHand(solGame->dealHand);
        // With sound on, a wait of 4 separates the cards; without it the next one follows at once.
        SetNextStateAndWait(1, shell && shell->IsSoundOn() ? 4 : 0);
      } else {
        SetNextStateAndWait(3, 0);
      }
      break;
    case 3:
      // The table is finished before the room is asked for its after-move state.
      solGame->EndDeal();
      solGame->SendRoomScript(SOL_STATE_AFTER_MOVE, 0);
      // Removing the deal script deletes this script: nothing may follow.
      if (roomSol && roomSol->GetScript()) roomSol->GetScript()->SetScript(nullptr);
      break;
    default:
      ReportAssertion("false", __FILE__, __LINE__);
      break;
  }
}
