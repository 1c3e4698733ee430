// La Belle Lucie: the aces start on the foundations and the other 48 cards lie face up in sixteen
// fans of three. Fans build down in suit one card at a time and an emptied fan stays empty; the
// redeal button gathers the fans' cards, shuffles and deals them again in threes, three times a
// deal (twice with the option).
#pragma once

#include <cstddef>
#include <cstdint>

#include "games/solitaire/games/soltablehand.h"
#include "games/solitaire/games/solvariantgame.h"

// La Belle Lucie: sixteen fans of three and four foundations the game starts itself.
class LaBelleHand : public SolTableHand {
 public:
  static constexpr int32_t FIRST_FOUNDATION = 16;

  LaBelleHand();
};

// The type's pile class: the maker of its piles, their count and their table.
extern const SolPileClass kLaBellePiles;

class LaBelleLucie : public SolVariantGame {
 public:
  LaBelleLucie();

  // Whether a saved block is one La Belle Lucie can restore; its limits do not depend on the
  // options.
  static bool AcceptsSavedState(const uint8_t* state, std::size_t size);

  void ReadOptions() override;
  void CreateHands() override;
  bool NothingToUndo() override;
  void BeginDeal() override;
  int32_t GetFirstDealHand() override;
  int32_t GetNextDealHand(int32_t hand) override;
  bool IsDealComplete(SolHand* hand) override;
  void EndDeal() override;
  void SaveGame(uint8_t* buffer) override;
  void RestoreGame(const uint8_t* buffer) override;
  bool IsWon() override;
  void ReDeal() override;
  bool HasMovesLeft() override;

  bool onlyTwoRedeals = false;

 private:
  bool CanRedealAgain() const;
};
