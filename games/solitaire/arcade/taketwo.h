// TakeTwo (arcade type 48): 33 cards in a wall of six rows; two free cards of equal rank (a pair)
// or neighbouring ranks (a sequence, king and ace included) clear each other, the flip card
// among them. Three rounds of 60 seconds.
#pragma once

#include <cstdint>

#include "games/solitaire/arcade/solslotgame.h"
#include "games/solitaire/engine/solroom.h"

constexpr int32_t SOL_TAKETWO_BACKGROUND = 3606004;
constexpr int32_t SOL_SELECTION_PRIORITY = 200;

class TakeTwo : public SolSlotGame {
 public:
  void CreateExtras() override;
  // Selects a free card, or clears it together with the selected card when the two match.
  void Drop(SolCard* card) override;
  void AfterMove() override;
  // A free card with a free partner on the wall or on the flip pile.
  bool CanAutoMove(SolCard* card) override;
  void ClearSelection() override;
  int32_t GetArcadeRoundScore() override;
  // Won above the winning total at the end of any round.
  bool IsWon() override { return total > SOL_SLOT_GAME_WIN_ABOVE; }

  SolCard* GetSelected() const { return selectedCards[0]; }
  int32_t GetPairs() const { return pairs; }
  int32_t GetSequences() const { return sequences; }

 protected:
  int32_t GetType() const override { return SOL_TAKETWO; }
  SolSlotHand* MakePile() override;
  int32_t GetBackgroundPicture() const override { return SOL_TAKETWO_BACKGROUND; }
  int32_t GetStockCards() const override { return 18; }
  void ClearRoundCounters() override;
  void CreateCounters() override;
  void SaveCounters(SolSlotGameState& state) const override;
  void RestoreCounters(const SolSlotGameState& state) override;

 private:
  void Select(SolCard* card);
  void ClearMatch(SolCard* card);
  void ShowCounters();

  int32_t pairs = 0;
  int32_t sequences = 0;
  SolCounterDigits sequenceCounter;
  SolCounterDigits pairCounter;
};

// The room's maker, block size and block check of the type.
SolGameClass GetTakeTwoClass();
