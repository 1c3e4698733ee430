// Fun: five hands of 21 built from the stock one card at a time; every hand scores its total, a
// hand of exactly 21 a bonus, and a hand over 21 ends the round at once.
#pragma once

#include <cstdint>

#include "games/solitaire/arcade/soltwentyone.h"

constexpr int32_t FUN_BACKGROUND = 3606002;

class FunGame : public SolTwentyOneGame {
 public:
  FunGame();

  void AfterMove() override;
  // False once a hand went over 21, or when the stock and the flip pile are both empty.
  bool HasMovesLeft() override;
  int32_t GetArcadeRoundScore() override;
  // Every card was placed and no hand went over 21.
  bool IsArcadeDealCleared() const override;
  int32_t GetSaveSize() override;
  void SaveGame(uint8_t* buffer) override;
  void RestoreGame(const uint8_t* buffer) override;

  static bool AcceptsSavedState(const uint8_t* state, std::size_t size);

 protected:
  SolHand* MakePile() override;

 private:
  bool HasBustedHand() const;
};
