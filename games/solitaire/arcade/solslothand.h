// The pile class both click-to-clear arcade tables share: a picture pile whose cards stand on
// fixed slots, each card knowing which cards cover it, and a flip pile that hands its older card on
// to the first free slot (or back under the stock) when the stock turns a new one.
#pragma once

#include <cstdint>

#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/model/arcade/solslots.h"

// Pile 0 of these tables is the picture, pile 1 the flip pile.
constexpr int32_t SOL_PICTURE_PILE = 0;
constexpr int32_t SOL_FLIP_PILE = 1;

class SolSlotHand : public SolHand {
 public:
  // The picture is based at its slot 0, the flip pile at flipX, flipY.
  SolSlotHand(const SolSlotLayout& slots, int32_t flipX, int32_t flipY)
      : layout(slots), flipPileX(flipX), flipPileY(flipY) {}

  // The rule fields of pile 0 (the picture) or pile 1 (the flip pile).
  void Setup(int32_t pileIndex) override;

  // A new card on a flip pile that holds one first moves the older card on (outside a deal or an
  // undo); then the card is added as on any pile.
  void AddCards(SolCard* card) override;
  // The picture's next place is the slot numbered by its card count, so the deal fills the slots
  // in order.
  void AdvancePosition() override { StepToSlot(true); }
  void RetreatPosition() override { StepToSlot(false); }
  // The first slot of the picture no card stands on; (-1, -1) when all are taken.
  void GetFreeSlotPosition(int32_t* x, int32_t* y) override;
  // The card becomes the cover of the picture's cards on the slots its own slot lies over.
  void LinkCovers(SolCard* card) override;
  // Later slots lie over earlier ones.
  int32_t GetSlotPriority(SolCard* card) override;

  // The slot a card stands on, SOL_NO_SLOT for none.
  int32_t SlotOf(const SolCard* card) const;
  const SolSlotLayout& GetLayout() const { return layout; }

 private:
  void StepToSlot(bool advance);
  void PassOnFlipCard();
  // The card leaves the table for the bottom of the stock, so the next card dealt stays the same.
  static void PutUnderStock(SolCard* card);

  const SolSlotLayout& layout;
  int32_t flipPileX;
  int32_t flipPileY;
};
