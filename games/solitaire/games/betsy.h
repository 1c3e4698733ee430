// Betsy: the ace, two, three and four lie out beside four foundations started with the two, four,
// six and eight; foundation i builds by i ranks whatever the suit, round past the king, until it
// reaches its king. The other 44 cards come from the stock one at a time onto the waste, which
// may go back into the stock twice.
#pragma once

#include <cstdint>

#include "games/solitaire/games/soltablehand.h"
#include "games/solitaire/games/solvariantgame.h"

class StockResetButton;

// Betsy: the flip pile and four foundations, foundation p building by p ranks whatever the suit.
class BetsyHand : public SolTableHand {
 public:
  static constexpr int32_t FLIP = 0;

  BetsyHand();
  bool CanAccept(SolCard* card) override;
};

// The type's pile class: the maker of its piles, their count and their table.
extern const SolPileClass kBetsyPiles;

class Betsy : public SolVariantGame {
 public:
  Betsy();
  ~Betsy() override;

  void ReadOptions() override;
  void CreateHands() override;
  SolHand* GetStockTargetHand() override;
  void BeginDeal() override;
  void EndDeal() override;
  void OnStockEmpty() override;
  void OnStockReset() override;
  bool CanTurnStockOver() override;
  void Undo() override;
  void SaveGame(uint8_t* buffer) override;
  void RestoreGame(const uint8_t* buffer) override;
  bool IsWon() override;
  int32_t GetScore() override;
  bool HasMovesLeft() override;

  StockResetButton* GetResetButton() const { return resetButton; }

 private:
  SolHand* Pile(int32_t index) { return GetHand(index); }
  // The key cards beside the foundations, and with `starters` the foundations' first cards.
  void LayOut(bool starters);
  bool ResetAllowedNow();

  StockResetButton* resetButton = nullptr;
};
