/*
 * Lays out the piles of a 21 table and keeps the flip pile filled. When a card leaves a pile,
 * RemoveCards calls RefillFlipPile, which acts only on the flip pile and turns the next stock card
 * while the round has moves left. Adding a card sounds the 21 signal when the hand's total is
 * exactly 21.
 */
#include "games/solitaire/arcade/funhand.h"

#include "games/solitaire/arcade/solarcade.h"
#include "games/solitaire/engine/solgame.h"
#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/model/engine/solrules.h"
#include "shell/shell.h"

namespace {

constexpr int32_t kHandY = 221;
constexpr int32_t kHandStep = 80;
constexpr int32_t kFlipX = 162;
constexpr int32_t kWasteX = 242;
constexpr int32_t kPileY = 268;
constexpr int32_t kFunStepDown = 25;
constexpr int32_t kFunStepRight = 20;

}  // namespace

void SetupTwentyOnePile(SolHand* hand, int32_t pileIndex, int32_t hands, int32_t firstX,
                        int32_t wasteCards) {
  hand->SetIndex(pileIndex);
  hand->fanDirection = HAND_FAN_DOWN;
  hand->buildRule = BUILD_ANY;
  hand->emptyRule = EMPTY_ANY;
  hand->faceUpQuota = 0;
  // With five hands from x 342, piles 0 to 4 are hands, pile 5 the flip pile and pile 6 the waste;
  // pile 2 stands at 342 + 2 * 80 = 502.
  if (pileIndex < hands) {
    hand->SetKind(PILE_TABLEAU);
    hand->baseX = firstX + kHandStep * pileIndex;
    hand->baseY = kHandY;
    hand->spread = true;
    hand->capacity = 13;
    hand->takeRule = TAKE_NEVER;
    hand->faceUpQuota = 1;
  } else if (pileIndex == hands) {
    hand->SetKind(PILE_FLIP);
    hand->baseX = kFlipX;
    hand->baseY = kPileY;
    hand->spread = false;
    hand->capacity = 1;
    hand->takeRule = TAKE_ANYWHERE;
  } else {
    hand->SetKind(PILE_WASTE);
    hand->baseX = kWasteX;
    hand->baseY = kPileY;
    hand->spread = true;
    hand->capacity = wasteCards;
    hand->takeRule = TAKE_NEVER;
  }
  hand->CreateOutline(false, true);
}

void RefillFlipPile(SolHand* hand) {
  // An undo puts cards back itself, so no new card may be turned during it.
  if (!solGame || solGame->undoing || hand->kind != PILE_FLIP || !solGame->stock) return;
  if (solGame->stock->GetCount() == 0 || !solGame->HasMovesLeft()) return;
  solGame->stock->DealCards();
  // The top card is read after the deal, so the card just turned is the one that flies.
  FlyCardFromStock(hand->GetTopCard());
}

void FunHand::Setup(int32_t pileIndex) {
  SetupTwentyOnePile(this, pileIndex, HANDS, FIRST_X, 1);
}

void FunHand::AddCards(SolCard* card) {
  SolHand::AddCards(card);
  // A restore lays its cards out without a sound.
  if (solGame && !solGame->dealing && solGame->BlackjackTotal(this) == 21 && shell)
    shell->PlayWav(SOL_SOUND_TWENTY_ONE);
}

void FunHand::RemoveCards(SolCard* card) {
  SolHand::RemoveCards(card);
  RefillFlipPile(this);
}

void FunHand::AdvancePosition() {
  if (fanDirection == HAND_FAN_DOWN) nextY += kFunStepDown;
  if (fanDirection == HAND_FAN_RIGHT) nextX += kFunStepRight;
}

// Must mirror AdvancePosition exactly, or the next card added after a removal lands off its step.
void FunHand::RetreatPosition() {
  if (fanDirection == HAND_FAN_DOWN) nextY -= kFunStepDown;
  if (fanDirection == HAND_FAN_RIGHT) nextX -= kFunStepRight;
}
