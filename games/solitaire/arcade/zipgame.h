// Zip: four hands of 21 built from the stock one card at a time; a hand of 21, or of five cards
// under 21, scores and clears at once, and a card that would take a hand over 21 is refused and
// costs points.
#pragma once

#include <cstdint>

#include "games/solitaire/arcade/soltwentyone.h"

constexpr int32_t ZIP_BACKGROUND = 3606003;
constexpr int32_t ZIP_SOUND_FIVE_CARDS = 7003;

class ZipGame : public SolTwentyOneGame {
 public:
  ZipGame();

  // Counts a bust when the dropped card was refused for going over 21.
  bool DropOnBestHand(SolCard* card) override;
  void AfterMove() override;
  int32_t GetArcadeRoundScore() override;
  // All 52 cards went to the hands.
  bool IsArcadeDealCleared() const override;
  int32_t GetSaveSize() override;
  void SaveGame(uint8_t* buffer) override;
  void RestoreGame(const uint8_t* buffer) override;

  static bool AcceptsSavedState(const uint8_t* state, std::size_t size);

  int32_t GetHandsOf21() const { return handsOf21; }
  int32_t GetFiveCardHands() const { return fiveCardHands; }
  int32_t GetBusts() const { return arcade[0]; }
  const SolArcadeCounter& GetHandsOf21Counter() const { return handsOf21Counter; }
  const SolArcadeCounter& GetFiveCardCounter() const { return fiveCardCounter; }

 protected:
  SolHand* MakePile() override;
  void ClearRoundCounters() override;
  void CreateExtras() override;

 private:
  // Takes a scored hand's cards off the table.
  void ClearHand(SolHand* hand);

  int16_t handsOf21 = 0;
  int16_t fiveCardHands = 0;
  SolArcadeCounter handsOf21Counter;
  SolArcadeCounter fiveCardCounter;
};
