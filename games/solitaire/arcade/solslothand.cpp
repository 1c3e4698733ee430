/*
 * Keeps cards on fixed table slots and moves the older card off a flip pile. A card's slot is not
 * stored: SlotOf finds it from the card's origin, and the search for a free slot, the cover links
 * and the priority all rest on that. A card must therefore stand at its place before those methods
 * are asked about it. AddCards is where the two piles meet, as a card joining an occupied flip
 * pile first sends the older one to the picture or, if that is full, under the stock.
 */
#include "games/solitaire/arcade/solslothand.h"

#include "games/solitaire/arcade/solslotgame.h"
#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/solgame.h"
#include "games/solitaire/engine/solstock.h"
#include "gexlib/platform/debug.h"
#include "shell/shell.h"

void SolSlotHand::Setup(int32_t pileIndex) {
  SetIndex(pileIndex);
  fanDirection = HAND_FAN_DOWN;
  if (pileIndex == SOL_PICTURE_PILE) {
    SetKind(PILE_TABLEAU);
    baseX = layout.slots[0].x;
    baseY = layout.slots[0].y;
    spread = true;
    capacity = layout.count;
    faceUpQuota = layout.count;
    CreateOutline(false, false);
    return;
  }
  SetKind(PILE_FLIP);
  baseX = flipPileX;
  baseY = flipPileY;
  spread = false;
  capacity = 2;
  faceUpQuota = 0;
  CreateOutline(true, true);
}

// Both directions end in the same lookup, because the picture's next place depends on its card
// count alone. With a full picture there is no such slot and the next place stays as it was.
void SolSlotHand::StepToSlot(bool advance) {
  if (!spread) return;
  if (kind != PILE_TABLEAU) {
    if (advance) {
      Hand::AdvancePosition();
    } else {
      Hand::RetreatPosition();
    }
    return;
  }
  const int32_t n = Size();
  if (n < 0 || n >= layout.count) return;
  nextX = layout.slots[n].x;
  nextY = layout.slots[n].y;
}

int32_t SolSlotHand::SlotOf(const SolCard* card) const {
  return card ? FindSlotAt(layout, card->GetOriginX(), card->GetOriginY()) : SOL_NO_SLOT;
}

void SolSlotHand::GetFreeSlotPosition(int32_t* x, int32_t* y) {
  // Set first, so a missing game or picture also yields (-1, -1); either pointer may be null.
  if (x) *x = -1;
  if (y) *y = -1;
  SolHand* picture = solGame ? solGame->GetHand(SOL_PICTURE_PILE) : nullptr;
  if (!picture) return;
  for (int32_t s = 0; s < layout.count; ++s) {
    bool taken = false;
    for (int32_t i = 0; i < picture->Size() && !taken; ++i)
      taken = SlotOf(picture->GetCard(i)) == s;
    if (taken) continue;
    if (x) *x = layout.slots[s].x;
    if (y) *y = layout.slots[s].y;
    return;
  }
}

void SolSlotHand::LinkCovers(SolCard* card) {
  SolHand* picture = solGame ? solGame->GetHand(SOL_PICTURE_PILE) : nullptr;
  const int32_t slot = SlotOf(card);
  // The search runs from the covered side: a slot naming this card's slot as its cover 1 gets the
  // card in cover[1] and savedCover[1].
  if (!picture || slot == SOL_NO_SLOT) return;
  for (int32_t i = 0; i < picture->Size(); ++i) {
    SolCard* under = picture->GetCard(i);
    const int32_t underSlot = SlotOf(under);
    if (underSlot == SOL_NO_SLOT) continue;
    for (int32_t k = 0; k < 2; ++k) {
      if (layout.slots[underSlot].cover[k] != slot) continue;
      under->cover[k] = card;
      under->savedCover[k] = card;
    }
  }
}

int32_t SolSlotHand::GetSlotPriority(SolCard* card) {
  const int32_t slot = SlotOf(card);
  if (slot == SOL_NO_SLOT) {
    ReportAssertion("false", "solhand", __LINE__);
    return 0;
  }
  // Slot 0 gives 6 and slot 10 gives 16.
  return slot + 6;
}

void SolSlotHand::AddCards(SolCard* card) {
  if (card && solGame && !solGame->undoing && !solGame->dealing && kind == PILE_FLIP && Size() > 0)
    PassOnFlipCard();
  SolHand::AddCards(card);
}

// Needs a game and a card on this pile, which AddCards has checked. The origin is read before the
// card changes piles, since the flight to the picture starts from there.
void SolSlotHand::PassOnFlipCard() {
  solGame->ClearSelection();
  SolCard* older = GetTopCard();
  const int32_t fromX = older->GetOriginX(), fromY = older->GetOriginY();
  RemoveCards(older);
  if (shell) shell->PlayWav(SOL_SOUND_MOVE);
  SolHand* picture = solGame->GetHand(SOL_PICTURE_PILE);
  if (picture && picture->Size() < layout.count) {
    picture->AddCards(older);
    if (auto* game = dynamic_cast<SolSlotGame*>(solGame)) game->FlyRefill(older, fromX, fromY);
  } else {
    PutUnderStock(older);
  }
}

void SolSlotHand::PutUnderStock(SolCard* card) {
  card->ShowBack();
  card->Hide();
  card->SetHandIndex(-1);
  card->pile = nullptr;
  Solitaire_Deck* deck = solGame->deck;
  deck->Remove(card);
  deck->AddToFront(card);
  // The card put in at the front pushes the undealt cards up one place, so a top index of 5 must
  // become 6 to name the same card.
  deck->SetTopIndex(deck->GetTopIndex() + 1);
  card->SetInPlay(false);
  if (SolStock* stock = solGame->stock) {
    stock->SetCount(stock->GetCount() + 1);
    stock->Refresh();
  }
}
