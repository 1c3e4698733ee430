// Nestor: the whole deck face up in six columns and a row of reserve cells. The player clicks two
// available cards of the same rank, the top of a column or a cell's card, and both go to the
// discard pile; discarding all 52 wins, and a table with no pair left ends the game.
#pragma once

#include <cstddef>
#include <cstdint>

#include "games/solitaire/games/solchoosinggame.h"
#include "games/solitaire/games/soltablehand.h"

// Nestor: six columns and ten single cards whose pairs go to the discard pile.
class NestorHand : public SolTableHand {
 public:
  static constexpr int32_t FOUNDATION = 16;

  NestorHand();
  // A card on the discard pile sends the table to its end test.
  void AddCards(SolCard* card) override;
};

// The type's pile class: the maker of its piles, their count and their table.
extern const SolPileClass kNestorPiles;

class Nestor : public SolChoosingGame {
 public:
  Nestor();

  // Whether a saved block is one Nestor can restore; its limits do not depend on the options.
  static bool AcceptsSavedState(const uint8_t* state, std::size_t size);

  void ReadOptions() override;
  void PlaceButtons() override;
  int32_t GetNextDealHand(int32_t hand) override;
  bool IsDealComplete(SolHand* hand) override;
  void EndDeal() override;
  void PickUp(SolCard* card, int32_t x, int32_t y) override;
  void Drop(SolCard* card) override;
  void Undo() override;
  void SaveGame(uint8_t* buffer) override;
  void RestoreGame(const uint8_t* buffer) override;
  void OptionsChanged() override;
  bool IsWon() override;
  bool HasMovesLeft() override;
  bool CanAutoMove(SolCard* card) override;
  bool WantsWinnableDeal() override { return winningHand; }
  SolitaireSearchState* CreateSearchState() override;
  int32_t GetSearchDifficulty() override;

  // The click on a top card: chooses it, pairs it with the chosen card of its rank, or lets go
  // of the chosen card.
  void SelectOrPair(SolCard* card);

  bool fourReserve = false;
  bool winningHand = false;

 protected:
  void BeforeRestoredCards() override { ClearSelection(); }
  // Kings pair as every rank does.
  bool GoesAlone(SolCard* /*card*/) override { return false; }

 private:
  SolHand* Pile(int32_t index) { return GetHand(index); }
  bool IsAvailable(SolCard* card);
};
