// Slide: a grid of four rows of six cells. The stock turns one card at a time onto the flip pile;
// the player drops it into an empty cell or pushes it into a row from either end, shifting the
// row's cards or, in a full row, pushing the far-end card out. Three cards of a rank in
// consecutive rows of a column leave for the foundation rows and score by their rank and by how
// late they were completed.
#pragma once

#include <cstdint>

#include "games/solitaire/games/soltablehand.h"
#include "games/solitaire/games/solvariantgame.h"
#include "gexlib/gexbutton.h"

// Slide: 24 cells of one card, the flip pile the stock refills, the waste and five foundations of
// the finished lines. A cell takes only the flip pile's card.
class SlideHand : public SolTableHand {
 public:
  static constexpr int32_t CELLS = 24;
  static constexpr int32_t FLIP = 24;
  static constexpr int32_t WASTE = 25;

  SlideHand();
  bool CanAccept(SolCard* card) override;
  void RemoveCards(SolCard* card) override;
  // Each foundation's cards lie over those of the foundations above it.
  int32_t GetNextPriority() override;
};

// The type's pile class: the maker of its piles, their count and their table.
extern const SolPileClass kSlidePiles;

// The button at one end of a row that pushes the flip card into it.
class SlideButton : public gexButton {
 public:
  static constexpr int32_t PICTURE = 2520;
  // Side 0 is the row's left end, side 1 its right end.
  SlideButton(int32_t side, int32_t row);
  void Click() override;

  const int32_t side;
  const int32_t row;
};

class Slide : public SolVariantGame {
 public:
  Slide();
  ~Slide() override;

  void ReadOptions() override;
  void CreateExtras() override;
  SolHand* GetStockTargetHand() override;
  int32_t GetNextDealHand(int32_t hand) override;
  bool IsDealComplete(SolHand* hand) override;
  void EndDeal() override;
  void Drop(SolCard* card) override;
  void FinishAutoMove() override;
  void OnSlideButton(int32_t side, int32_t row) override;
  void Undo() override;
  void SaveGame(uint8_t* buffer) override;
  void RestoreGame(const uint8_t* buffer) override;
  bool HasMovesLeft() override;
  int32_t GetScore() override;
  bool IsWon() override;

  SlideButton* GetSlideButton(int32_t side, int32_t row) const;

  bool allSlides = false;

 private:
  SolHand* Pile(int32_t index) { return GetHand(index); }
  // The card of one cell goes into another, added there before it leaves its own.
  void MoveCell(int32_t from, int32_t to);
  // The card pushed out of a full row: discarded, or (matching a rank of the row) back under the
  // stock.
  void PutAside(SolCard* card, bool matches);
  void ReturnToStock(SolCard* card);
  // Every column's triples leave for the foundation rows.
  void RemoveTriples();
  SolHand* GetOpenFoundation();

  SlideButton* buttons[2][4] = {};
};
