/*
 * Turns rows of a game's table into piles. CreateOrResetPiles makes the piles on the first deal
 * and calls Setup on each, which copies place, rules and quotas from the matching row; later deals
 * reuse the same objects. Afterwards the table supplies the layout steps and drawing priority.
 */
#include "games/solitaire/games/soltablehand.h"

#include "games/solitaire/model/engine/soltypes.h"
#include "gexlib/gexview.h"
#include "gexlib/platform/debug.h"

void SolTableHand::Setup(int32_t pileIndex) {
  SetIndex(pileIndex);
  const SolPileRow* row = FindPileRow(table, pileIndex);
  int32_t x = 0, y = 0;
  if (!row || !GetPileBasePosition(*row, pileIndex, &x, &y)) {
    ReportAssertion("false", "solhand", __LINE__);
    CreateOutline(false, false);
    return;
  }
  // Counted from the row's first pile, so pile 12 in a row for 10 to 17 has place 2; per-pile
  // values are looked up by it.
  const int32_t place = pileIndex - row->first;
  SetKind(row->kind);
  baseX = x;
  baseY = y;
  fanDirection = row->fan;
  spread = row->spread;
  capacity = row->capacity.At(place, pileIndex);
  buildRule = row->build;
  rankStep = row->rankStep;
  emptyRule = row->empty;
  emptyRank = row->emptyRank;
  moveRule = row->move;
  takeRule = row->take;
  wrap = row->wrap;
  faceDownQuota = row->down.At(place, pileIndex);
  faceUpQuota = row->up.At(place, pileIndex);
  CreateOutline((row->views & SOL_VIEW_BASE_MARKER) != 0, (row->views & SOL_VIEW_OUTLINE) != 0);
}

void SolTableHand::AdvancePosition() {
  if (fanDirection == HAND_FAN_DOWN) nextY += table.stepDown;
  if (fanDirection == HAND_FAN_RIGHT) nextX += table.stepRight;
}

void SolTableHand::RetreatPosition() {
  if (fanDirection == HAND_FAN_DOWN) nextY -= table.stepDown;
  if (fanDirection == HAND_FAN_RIGHT) nextX -= table.stepRight;
}

int32_t SolTableHand::GetNextPriority() {
  // An empty pile starts at 5, and the value grows with the card count.
  return table.priorityPerCard * Size() + 5;
}

void CreateOrResetPiles(const SolPileClass& pileClass, SolHand** piles) {
  for (int32_t i = 0; i < pileClass.handCount && i < SOL_MAX_PILES; ++i) {
    SolHand*& pile = piles[i];
    if (!pile) {
      pile = pileClass.make();
      pile->Setup(i);
      continue;
    }
    // Rules and base place are left as Setup wrote them; only what play has changed goes back.
    pile->Clear();
    pile->nextX = pile->homeX;
    pile->nextY = pile->homeY;
    pile->faceDownDealt = 0;
    pile->HideShadows();
    if (pile->baseMarker) pile->baseMarker->Hide();
  }
}
