// The square games, Poker Square and Cribbage Square: cards turned one at a time from the stock
// onto a flip pile, each placed for good in an empty cell of the square or on a small discard
// pile, and the rows and columns scored as hands once the square is full.
#pragma once

#include <cstddef>
#include <cstdint>

#include "games/solitaire/games/solvariantgame.h"

// Where a square game keeps its piles: the cells 0 to cells - 1, then the flip pile and the
// discard pile.
struct SquareShape {
  int32_t cells = 0;
  int32_t flip = 0;
  int32_t waste = 0;
  int32_t wasteCapacity = 0;
};

class SquareGame : public SolVariantGame {
 public:
  SquareGame(int32_t gameType, const SquareShape& squareShape, const SolVariantLayout& blockLayout);

  void ReadOptions() override;
  void CreateHands() override;
  SolHand* GetStockTargetHand() override;
  // Nothing is dealt into the square: the first card is turned onto the flip pile at the end.
  void BeginDeal() override;
  void EndDeal() override;
  int32_t FindFoundationFor(SolCard* card) override;
  int32_t FindTableauFor(SolCard* card) override;
  void AfterMove() override;
  void SaveGame(uint8_t* buffer) override;
  void RestoreGame(const uint8_t* buffer) override;
  void OptionsChanged() override;
  bool HasMovesLeft() override;
  // Taking back a placement also takes back the card turned after it.
  void OnUndoFromStock() override { undoAgain = true; }
  void OnUndoCard(SolCard* /*card*/) override { undoAgain = false; }

  bool noWastePile = false;

 protected:
  // The square is full: the game's last steps before it ends (the starter, the final score).
  virtual void FinishSquare() {}
  const SquareShape& GetShape() const { return shape; }

 private:
  // The card on the flip pile may go to the discard pile now.
  bool AllowsDiscard(SolHand* from);
  // No discard pile: it shows no outline and takes no card.
  void ApplyWasteOption();
  void LayCardOn(SolHand* pile, SolCard* card);

  SquareShape shape;
  const SolVariantLayout& layout;
};

// What a square game's saved block may hold.
SolVariantLimits GetSquareLimits(const SquareShape& shape);
