// Triplets: the deck dealt face up into eighteen fans of three (two fans get two). The player
// clicks three top cards whose ranks run in a row, the king followed by the ace, and they go to the
// foundation; with the option they must be of three suits. The game is won with 51 cards off.
#pragma once

#include <cstddef>
#include <cstdint>

#include "games/solitaire/games/soltablehand.h"
#include "games/solitaire/games/solvariantgame.h"

// Triplets: eighteen fans of three cards and the foundation of the triplets taken off.
class TripletsHand : public SolTableHand {
 public:
  TripletsHand();
  void AddCards(SolCard* card) override;
  // Every pile fans right.
  void AdvancePosition() override;
  void RetreatPosition() override;
};

// The type's pile class: the maker of its piles, their count and their table.
extern const SolPileClass kTripletsPiles;

class Triplets : public SolVariantGame {
 public:
  Triplets();

  // Whether a saved block is one Triplets can restore; its limits do not depend on the options.
  static bool AcceptsSavedState(const uint8_t* state, std::size_t size);

  void ReadOptions() override;
  void CreateExtras() override;
  int32_t GetNextDealHand(int32_t hand) override;
  bool IsDealComplete(SolHand* hand) override;
  void EndDeal() override;
  void PickUp(SolCard* card, int32_t x, int32_t y) override;
  void Drop(SolCard* card) override;
  void AutoMove(SolCard* card, int32_t x, int32_t y) override;
  void Undo() override;
  void OnUndoCard(SolCard* card) override;
  void SaveGame(uint8_t* buffer) override;
  void RestoreGame(const uint8_t* buffer) override;
  bool HasMovesLeft() override;
  bool CanAutoMove(SolCard* card) override;
  int32_t GetScore() override;
  bool IsWon() override;
  void ClearSelection() override;

  // The click on a card: it is chosen or let go, or it completes the chosen two.
  void SelectCard(SolCard* card);

  bool threeSuits = false;

 private:
  bool IsTripletOf(SolCard* a, SolCard* b, SolCard* c) const;
  bool IsFanTop(SolCard* card) const;
  void TakeTriplet(SolCard* third);

  // The cards of the triplet an undo has put back so far.
  int32_t undoneCards = 0;
};
