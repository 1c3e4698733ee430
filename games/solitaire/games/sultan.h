// Sultan: two decks, eight kings and an ace of hearts laid out as a square round the king of
// hearts in the centre, each built up in suit (the kings going on from the ace to the queen);
// eight one-card reserves and the stock turned one card at a time, with two resets.
#pragma once

#include <cstddef>
#include <cstdint>

#include "games/solitaire/games/soltablehand.h"
#include "games/solitaire/games/solvariantgame.h"

// Sultan: eight single-card columns, the flip pile, the centre foundation and eight foundations
// round it up in suit.
class SultanHand : public SolTableHand {
 public:
  static constexpr int32_t FLIP = 8;

  SultanHand();
  bool CanAccept(SolCard* card) override;
};

// The type's pile class: the maker of its piles, their count and their table.
extern const SolPileClass kSultanPiles;

class Sultan : public SolVariantGame {
 public:
  Sultan();

  // Whether a saved block is one Sultan can restore.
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
  void OnStockEmpty() override;
  void OnStockReset() override;
  bool CanTurnStockOver() override;
  bool IsWon() override;
  bool HasMovesLeft() override;
};
