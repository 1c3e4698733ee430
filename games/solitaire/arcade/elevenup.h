// ElevenUp (arcade type 49): 22 cards in a diamond of six rows, dealt from a deck of sixteen aces
// and no pictures; free cards whose ranks add up to eleven clear, the flip card among them, and
// each row's cards are worth more the higher the row. Three rounds of 90 seconds.
#pragma once

#include <cstdint>
#include <vector>

#include "games/solitaire/arcade/solslotgame.h"
#include "games/solitaire/engine/solroom.h"

constexpr int32_t SOL_ELEVENUP_BACKGROUND = 3606005;

class ElevenUp : public SolSlotGame {
 public:
  // A free card joins the selection while the sum stays at most eleven, or leaves it when it was
  // selected; a sum of eleven clears the selection.
  void Drop(SolCard* card) override;
  void AfterMove() override;
  // Whether the card, free, can make eleven with the flip card and other free cards.
  bool CanAutoMove(SolCard* card) override;
  void ClearSelection() override;
  int32_t GetArcadeRoundScore() override;
  bool IsWon() override { return total > SOL_SLOT_GAME_WIN_ABOVE && round == SOL_SLOT_GAME_ROUNDS; }

  const std::vector<SolCard*>& GetSelection() const { return selection; }
  int32_t GetElevens() const { return elevens; }
  int32_t GetRowRemoved(int32_t row) const { return rowsRemoved[row]; }

 protected:
  int32_t GetType() const override { return SOL_ELEVENUP; }
  SolSlotHand* MakePile() override;
  int32_t GetBackgroundPicture() const override { return SOL_ELEVENUP_BACKGROUND; }
  int32_t GetStockCards() const override { return 29; }
  void ClearRoundCounters() override;
  void CreateCounters() override;
  void SaveCounters(SolSlotGameState& state) const override;
  void RestoreCounters(const SolSlotGameState& state) override;

 private:
  int32_t SelectionSum() const;
  void Toggle(SolCard* card);
  void ClearEleven();

  std::vector<SolCard*> selection;
  int32_t elevens = 0;
  int32_t rowsRemoved[SOL_ELEVENUP_ROWS] = {};
  SolCounterDigits elevenCounter;
};

// The room's maker, block size and block check of the type.
SolGameClass GetElevenUpClass();
