// Colorado: two decks, twenty discard columns that play only to the foundations and refill from
// the stock, the stock turned one card at a time onto a flip pile whose card goes onto any column
// or a foundation, and for each suit one foundation up from the ace and one down from the king.
#pragma once

#include <cstddef>
#include <cstdint>

#include "games/solitaire/games/solvariantgame.h"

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
