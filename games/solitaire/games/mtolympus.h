// Mount Olympus: two decks worked in steps of two ranks — the aces and the twos start on sixteen
// foundations built up by twos in suit, nine columns build down by twos in suit, a stock click
// deals a card to each column in turn and an emptied column takes one stock card at once.
#pragma once

#include <cstddef>
#include <cstdint>

#include "games/solitaire/games/solvariantgame.h"

class MtOlympus : public SolVariantGame {
 public:
  MtOlympus();

  // Whether a saved block is one Mount Olympus can restore.
  static bool AcceptsSavedState(const uint8_t* state, std::size_t size);

  void ReadOptions() override;
  // One card at a time the first empty column; else the columns in rotation, which goes on from
  // where the last click stopped, in this game or an earlier one.
  SolHand* GetStockTargetHand() override;
  void BeginDeal() override;
  int32_t GetFirstDealHand() override;
  int32_t GetNextDealHand(int32_t hand) override;
  bool IsDealComplete(SolHand* hand) override;
  void EndDeal() override;
  void SaveGame(uint8_t* buffer) override;
  void RestoreGame(const uint8_t* buffer) override;
  void OnUndoFromStock() override;
  void OnUndoCard(SolCard* card) override;
  bool IsWon() override;
  bool HasMovesLeft() override;
};
