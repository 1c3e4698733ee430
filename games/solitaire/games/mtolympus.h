// Mount Olympus: two decks worked in steps of two ranks — the aces and the twos start on sixteen
// foundations built up by twos in suit, nine columns build down by twos in suit, a stock click
// deals a card to each column in turn and an emptied column takes one stock card at once.
#pragma once

#include <cstddef>
#include <cstdint>

#include "games/solitaire/games/soltablehand.h"
#include "games/solitaire/games/solvariantgame.h"

// Mount Olympus: nine columns down in suit by twos, eight foundations of the odd ranks from the
// ace and eight of the even ones from the two. The columns close up as they grow; an emptied
// column takes one card of the stock.
class MtOlympusHand : public SolTableHand {
 public:
  static constexpr int32_t COLUMNS = 9;
  static constexpr int32_t RANK_STEP = 2;
  // The stock deals a card to every column at a click.
  static constexpr int32_t DRAW_COUNT = 9;

  MtOlympusHand();
  bool CanAccept(SolCard* card) override;
  void RemoveCards(SolCard* card) override;
  void AdvancePosition() override;
  void RetreatPosition() override;
};

// The type's pile class: the maker of its piles, their count and their table.
extern const SolPileClass kMtOlympusPiles;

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
