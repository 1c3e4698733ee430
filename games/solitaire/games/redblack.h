// Red and Black: two decks, the eight aces on the foundations from the start, built up in
// alternating colours; eight columns built down in alternating colours, each refilled from the
// waste as soon as it empties; the stock turned one card at a time, with one reset.
#pragma once

#include <cstddef>
#include <cstdint>

#include "games/solitaire/games/soltablehand.h"
#include "games/solitaire/games/solvariantgame.h"

// Red and Black: eight columns down in alternating colours, the flip pile and eight foundations up
// in alternating colours. An emptied column takes the flip pile's top card.
class RedBlackHand : public SolTableHand {
 public:
  static constexpr int32_t COLUMNS = 8;
  static constexpr int32_t FLIP = 8;

  RedBlackHand();
  bool CanAccept(SolCard* card) override;
  void RemoveCards(SolCard* card) override;
};

// The type's pile class: the maker of its piles, their count and their table.
extern const SolPileClass kRedBlackPiles;

class RedBlack : public SolVariantGame {
 public:
  RedBlack();

  // Whether a saved block is one Red and Black can restore.
  static bool AcceptsSavedState(const uint8_t* state, std::size_t size);

  void ReadOptions() override;
  void CreateHands() override;
  SolHand* GetStockTargetHand() override;
  void BeginDeal() override;
  int32_t GetFirstDealHand() override;
  int32_t GetNextDealHand(int32_t hand) override;
  bool IsDealComplete(SolHand* hand) override;
  void EndDeal() override;
  void SaveGame(uint8_t* buffer) override;
  void RestoreGame(const uint8_t* buffer) override;
  void Undo() override;
  void OnUndoCard(SolCard* card) override;
  void OnStockEmpty() override;
  void OnStockReset() override;
  bool CanTurnStockOver() override;
  bool IsWon() override;
  bool HasMovesLeft() override;
};
