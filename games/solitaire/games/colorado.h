// Colorado: two decks, twenty discard columns that play only to the foundations and refill from
// the stock, the stock turned one card at a time onto a flip pile whose card goes onto any column
// or a foundation, and for each suit one foundation up from the ace and one down from the king.
#pragma once

#include <cstddef>
#include <cstdint>

#include "games/solitaire/games/soltablehand.h"
#include "games/solitaire/games/solvariantgame.h"

// Colorado: twenty columns that go only to the foundations, the one-card flip pile, and one
// foundation a suit in each of its two groups (up from the ace, down from the king). An emptied
// column takes the next stock card.
class ColoradoHand : public SolTableHand {
 public:
  static constexpr int32_t FLIP = 20;
  static constexpr int32_t FIRST_UP = 21;
  static constexpr int32_t FIRST_DOWN = 25;
  static constexpr int32_t GROUP_SIZE = 4;

  ColoradoHand();
  bool CanAccept(SolCard* card) override;
  void RemoveCards(SolCard* card) override;
};

// The type's pile class: the maker of its piles, their count and their table.
extern const SolPileClass kColoradoPiles;

class Colorado : public SolVariantGame {
 public:
  Colorado();

  // Whether a saved block is one Colorado can restore.
  static bool AcceptsSavedState(const uint8_t* state, std::size_t size);

  void ReadOptions() override;
  // The first empty column, else the flip pile.
  SolHand* GetStockTargetHand() override;
  bool IsDealComplete(SolHand* hand) override;
  void EndDeal() override;
  void SaveGame(uint8_t* buffer) override;
  void RestoreGame(const uint8_t* buffer) override;
  void OnUndoFromStock() override;
  void OnUndoCard(SolCard* card) override;
  bool IsWon() override;
  bool HasMovesLeft() override;
};
