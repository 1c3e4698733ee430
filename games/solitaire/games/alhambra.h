// Alhambra: two decks, an ace and a king of each suit on the foundations from the start, built up
// and down in suit; eight reserves of four, the stock turned one card at a time onto a flip pile
// whose card plays home or onto the waste, where reserve cards follow in suit sequence; two
// resets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "games/solitaire/games/soltablehand.h"
#include "games/solitaire/games/solvariantgame.h"

// Alhambra: eight reserves of four, the one-card flip pile, the waste a reserve card joins when it
// is a suit neighbour of the waste's top card, four foundations up and four down.
class AlhambraHand : public SolTableHand {
 public:
  static constexpr int32_t RESERVES = 8;
  static constexpr int32_t FLIP = 8;
  static constexpr int32_t WASTE = 9;

  AlhambraHand();
  bool CanAccept(SolCard* card) override;
};

// The type's pile class: the maker of its piles, their count and their table.
extern const SolPileClass kAlhambraPiles;

class Alhambra : public SolVariantGame {
 public:
  Alhambra();

  // Whether a saved block is one Alhambra can restore.
  static bool AcceptsSavedState(const uint8_t* state, std::size_t size);

  void ReadOptions() override;
  void CreateHands() override;
  SolHand* GetStockTargetHand() override;
  void BeginDeal() override;
  int32_t GetFirstDealHand() override;
  int32_t GetNextDealHand(int32_t hand) override;
  bool IsDealComplete(SolHand* hand) override;
  void EndDeal() override;
  // After the foundations, the flip pile's card and a reserve card that follows the waste's top
  // card go onto the waste.
  void AutoMove(SolCard* card, int32_t x, int32_t y) override;
  bool CanAutoMove(SolCard* card) override;
  void SaveGame(uint8_t* buffer) override;
  void RestoreGame(const uint8_t* buffer) override;
  void Undo() override;
  void OnStockEmpty() override;
  void OnStockReset() override;
  bool CanTurnStockOver() override;
  // The waste goes back into the stock by way of the flip pile, in the order it was turned.
  void BeforeStockReset() override;
  bool IsWon() override;
  bool HasMovesLeft() override;

 private:
  bool GoesOntoWaste(SolCard* card);
  // Moves a card between piles as part of a reset, which records no move of its own.
  void Shift(SolHand* from, SolHand* to);

  // For each reset made in this game, whether the flip pile held a card, so that taking the reset
  // back lays the flip pile and the waste out as they were.
  std::vector<bool> resetTookFlipCard;
};
