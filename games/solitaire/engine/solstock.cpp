/*
 * Turns a press and release on the stock into dealt cards, and keeps the drawn stack of card backs
 * in step with a card count. HandleEvent arms on the press and deals on the release, going through
 * CanDeal, DealCards and DealFromDeck, after which Refresh redraws the stack. The count is held
 * apart from the deck, whose top index decides which card comes next, so dealing and resetting
 * must move both. The deck's move counter ties each click or reset to the undo records on the
 * cards.
 */
#include "games/solitaire/engine/solstock.h"

#include <algorithm>

#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/solgame.h"
#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solroom.h"
#include "gexlib/gexevent.h"
#include "gexlib/platform/debug.h"
#include "shell/shell.h"

SolStock::~SolStock() {
  for (SolCardDisplay*& view : cardViews) {
    delete view;
    view = nullptr;
  }
  for (gexView*& shadow : shadowViews) {
    delete shadow;
    shadow = nullptr;
  }
}

void SolStock::Init() {
  pressed = false;
  dealing = false;
  gexActor::Init();
}

void SolStock::SetPosition(int32_t newX, int32_t newY) {
  x = newX;
  y = newY;
  MoveTo(newX, newY);
}

void SolStock::Hide() {
  for (SolCardDisplay* view : cardViews)
    if (view) view->Hide();
  for (gexView* shadow : shadowViews)
    if (shadow) shadow->Hide();
  gexActor::Hide();
}

SolCardDisplay* SolStock::CreateCardDisplay() {
  return new SolCardDisplay(GetPlane());
}

void SolStock::LayoutCards() {
  int32_t dx = 0, dy = 0;
  // Views are made the first time the stack reaches their height and are then kept, so a shrinking
  // stack only hides those from count upwards. With a count of 3, backs 0 to 2 and shadows 1 and 2
  // show.
  for (int32_t i = 0; i < MAX_VIEWS; ++i) {
    SolCardDisplay*& view = cardViews[size_t(i)];
    gexView*& shadow = shadowViews[size_t(i)];
    if (i >= count) {
      if (view) view->Hide();
      if (shadow) shadow->Hide();
      continue;
    }
    // The steps add up from card to card, so each back is placed relative to the one below it, and
    // the pattern of steps repeats after CARD_STACK_STEPS cards.
    dx += kCardStackSteps[i % CARD_STACK_STEPS].dx;
    dy += kCardStackSteps[i % CARD_STACK_STEPS].dy;
    if (!view) view = CreateCardDisplay();
    view->SetCardCode(CARD_NONE);
    view->SetPriority(GetPriority() + i + 1);
    view->MoveTo(x + dx, y + dy);
    view->Show();
    if (!shadow) {
      shadow = new gexView();
      shadow->SetPlane(GetPlane());
      shadow->InitWithView(SOL_SHADOW_PICTURE, 0, 0, GetPriority(), -1);
    }
    shadow->MoveTo(x + dx - 2, y + dy - 1);
    if (i == 0) {
      shadow->Hide();
    } else {
      shadow->Show();
    }
  }
}

void SolStock::Refresh() {
  if (count <= 0) {
    Hide();
    // Every Refresh of an empty stock tells the game again, and undoing a move refreshes too, so
    // OnStockEmpty can come more than once for one emptying.
    if (solGame) solGame->OnStockEmpty();
    return;
  }
  LayoutCards();
  Show();
}

bool SolStock::CanDeal() {
  const int32_t type = GetSolitaireGameType();
  const int32_t limit = IsTwoDeckType(type) ? 105 : 55;
  if (count < 0 || count >= limit) {
    ReportAssertion(IsTwoDeckType(type) ? "size >= 0 && size < 105" : "size >= 0 && size < 55",
                    __FILE__, __LINE__);
  }
  if (!solGame || dealing || count == 0 || solGame->gameOver || solGame->moveInProgress)
    return false;
  return type != SOL_CLOCK && type != SOL_CRIBSQUARE;
}

bool SolStock::DealFromDeck() {
  Solitaire_Deck* deck = solGame->deck;
  SolHand* target = solGame->GetStockTargetHand();
  int32_t dealt = 0, skipped = 0;
  while (dealt < numCardsToGet && deck->GetTopIndex() >= 0 && target) {
    auto* card = static_cast<SolCard*>(deck->DealTopCard());
    if (!card) break;
    // A card already on the table is passed over without using up the draw: with a draw of 3 and
    // the top card in play, the three free cards after it are dealt.
    if (card->IsInPlay()) {
      if (++skipped == deck->Size()) {
        ReportAssertion("numCardsInPlay != solGame->deck->Size()", __FILE__, __LINE__);
        return false;
      }
      continue;
    }
    target->AddCards(card);
    // The game is asked again between cards, so it may name another pile for each one, but not
    // after the last.
    if (++dealt < numCardsToGet) target = solGame->GetStockTargetHand();
  }
  return true;
}

void SolStock::DealCards() {
  if (!solGame) return;
  SolHand* target = solGame->GetStockTargetHand();
  if (!target || target->Size() >= target->capacity) {
    dealing = false;
    return;
  }
  if (numCardsToGet <= 0 || numCardsToGet >= 53) {
    // A draw count the stock cannot mean: it deals within the deck's bounds instead.
    ReportAssertion("numCardsToGet > 0 && numCardsToGet < 53", __FILE__, __LINE__);
    numCardsToGet = std::clamp(numCardsToGet, 1, 52);
  }
  count = std::max(0, count - numCardsToGet);
  if (!DealFromDeck()) {
    dealing = false;
    return;
  }
  // PushUndoRecord does not advance the counter for a card with no pile, so the click does it
  // once. Cards stamped 7 leave the counter at 8, and Undo looks for 8 - 1 = 7.
  if (!solGame->runRemoved && !solGame->dealing) solGame->deck->moveCounter++;
  Refresh();
  dealing = false;
  AfterArcadeClick();
  if (count == 0) {
    if (numCardsToGet == 1) Hide();
    solGame->SendRoomScript(SOL_STATE_AFTER_MOVE, 0);
  }
  const int32_t type = GetSolitaireGameType();
  if (type != SOL_CRIBSQUARE && type != SOL_POKRSQUARE && type != SOL_TAKETWO &&
      type != SOL_ELEVENUP && shell)
    shell->PlayWav(SOL_SOUND_MOVE);
  solGame->UpdateHints();
}

void SolStock::AfterArcadeClick() {
  const int32_t type = GetSolitaireGameType();
  if (type != SOL_TRITOWERS && type != SOL_TAKETWO && type != SOL_ELEVENUP) return;
  if (!solGame->clockStarted) {
    solGame->StartArcadeCountdown();
    solGame->clockStarted = true;
  }
  if (type == SOL_TRITOWERS) solGame->arcade[1] = 0;
  if (type != SOL_TAKETWO) solGame->AfterMove();
}

void SolStock::ResetFromWaste() {
  if (!solGame) return;
  const int32_t last = IsTwoDeckType(GetSolitaireGameType()) ? 103 : 51;
  SolHand* waste = solGame->GetStockTargetHand();
  if (!waste) return;
  // While this is set, PushUndoRecord leaves the move counter alone. All waste cards thus share
  // one number, and the single increment below makes the reset one undo step.
  solGame->stockResetting = true;
  count = waste->Size();
  solGame->deck->SetTopIndex(std::min(solGame->stockSize, last));
  Refresh();
  for (int32_t i = 0; i < waste->Size(); ++i) {
    SolCard* card = waste->GetCard(i);
    card->SetInPlay(false);
    card->MoveTo(x, y);
    // The record must be taken before the hand index and pile are cleared, since it stores the
    // index as the pile to return to. An index of -1 would make undo treat the card as one dealt
    // from the stock.
    card->PushUndoRecord();
    card->SetHandIndex(-1);
    card->pile = nullptr;
    card->Hide();
  }
  waste->Clear();
  // An empty pile lays its next card at its home again.
  waste->nextX = waste->homeX;
  waste->nextY = waste->homeY;
  if (!waste->IsFanned()) waste->ComputeMessyPosition();
  waste->Relayout(-1);
  solGame->deck->moveCounter++;
  solGame->stockResetting = false;
  if (shell) shell->PlayWav(SOL_SOUND_MOVE);
}

void SolStock::HandleEvent(gexEvent* event) {
  if (!event || IsHidden()) return;
  if (event->type == GEX_EVENT_PRESS) {
    if (event->claimed || !ContainsEvent(event)) return;
    // A left press flagged as a double click does not arm the stock, so its release deals nothing.
    if ((event->flags & GEX_FLAG_LEFT) && (event->flags & GEX_FLAG_DOUBLE)) return;
    pressed = true;
    event->claimed = 1;
    return;
  }
  if (event->type != GEX_EVENT_RELEASE) return;
  if (!pressed || event->claimed || !ContainsEvent(event)) {
    pressed = false;
    return;
  }
  if (CanDeal()) {
    const int32_t type = GetSolitaireGameType();
    if (type == SOL_TRITOWERS || type == SOL_ELEVENUP) solGame->arcade[2]++;
    // Set only after CanDeal, which refuses while a deal is running; DealCards clears it again.
    dealing = true;
    DealCards();
    if (roomSol) roomSol->ShowStockCount(x, y, count);
    if (HasUndoType(type) && solGame->deck->moveCounter > 0) {
      solGame->EnableUndo(true);
      solGame->UpdateHints();
    }
  }
  pressed = false;
  // The release is claimed even when CanDeal refused, as the click was still on the stock.
  event->claimed = 1;
}
