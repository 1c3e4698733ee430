// Scorpion: seven columns of seven, the first four over face-down cards, and three cards in the
// stock that one click gives to the first three columns. Any face-up card moves with every card
// above it onto a column one rank higher in its suit; the game is won when every column is empty or
// holds one suit from the king down to the ace.
#pragma once

#include <cstddef>
#include <cstdint>

#include "games/solitaire/games/soltablehand.h"
#include "games/solitaire/games/solvariantgame.h"

// Scorpion: seven columns down in suit from which any face-up card moves with the cards above it.
class ScorpionHand : public SolTableHand {
 public:
  ScorpionHand();
};

// The type's pile class: the maker of its piles, their count and their table.
extern const SolPileClass kScorpionPiles;

class Scorpion : public SolVariantGame {
 public:
  Scorpion();

  // Whether a saved block is one Scorpion can restore; its limits do not depend on the options.
  static bool AcceptsSavedState(const uint8_t* state, std::size_t size);

  void ReadOptions() override;
  void PlaceButtons() override;
  void CreateHands() override;
  SolHand* GetStockTargetHand() override;
  void BeginDeal() override;
  int32_t GetNextDealHand(int32_t hand) override;
  bool IsDealComplete(SolHand* hand) override;
  void EndDeal() override;
  int32_t FindTableauFor(SolCard* card) override;
  void SaveGame(uint8_t* buffer) override;
  void RestoreGame(const uint8_t* buffer) override;
  void OptionsChanged() override;
  bool IsWon() override;
  int32_t GetScore() override;
  bool HasMovesLeft() override;

  bool threeFaceDown = false;
  bool onlyKings = false;

 private:
  void SetEmptyRules();

  // The column the stock's next card goes to; one click deals the first three.
  int32_t stockColumn = 0;
};
