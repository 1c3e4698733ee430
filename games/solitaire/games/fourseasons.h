// Four Seasons: five piles in a cross built down in any suit, four foundations in its corners
// built up in suit from the rank of the first foundation card, king followed by ace, and a stock
// turned one card at a time onto the waste, once.
#pragma once

#include <cstddef>
#include <cstdint>

#include "games/solitaire/games/soltablehand.h"
#include "games/solitaire/games/solvariantgame.h"

// Four Seasons: five columns in a cross, the flip pile the stock fills and four corner
// foundations.
class FourSeasonsHand : public SolTableHand {
 public:
  static constexpr int32_t FLIP = 5;

  FourSeasonsHand();
  bool CanAccept(SolCard* card) override;
};

// The type's pile class: the maker of its piles, their count and their table.
extern const SolPileClass kFourSeasonsPiles;

class FourSeasons : public SolVariantGame {
 public:
  FourSeasons();

  // Whether a saved block is one Four Seasons can restore.
  static bool AcceptsSavedState(const uint8_t* state, std::size_t size);

  void ReadOptions() override;
  SolHand* GetStockTargetHand() override;
  int32_t GetNextDealHand(int32_t hand) override;
  bool IsDealComplete(SolHand* hand) override;
  void EndDeal() override;
  void SaveGame(uint8_t* buffer) override;
  void RestoreGame(const uint8_t* buffer) override;
  void OptionsChanged() override;
  bool IsWon() override;
  bool HasMovesLeft() override;
  bool WantsWinnableDeal() override { return winningHand; }
  SolitaireSearchState* CreateSearchState() override;
  int32_t GetSearchDifficulty() override;

  int32_t GetBaseRank();

  bool winningHand = false;

 private:
  SolHand* Pile(int32_t index) { return GetHand(index); }
  bool FitsFoundation(SolCard* card);
};
