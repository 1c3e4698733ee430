// Clock: twelve face-down hours in a circle and a face-up centre card. Each face-up card goes
// under the hour of its rank, which turns that hour's next card up; kings go to their own pile, and
// a king from the centre brings the next stock card there. The fourth king ends the game; it is won
// when every other card has gone under its hour. Every move is forced, so nothing is taken back.
#pragma once

#include <cstddef>
#include <cstdint>

#include "games/solitaire/games/soltablehand.h"
#include "games/solitaire/games/solvariantgame.h"

class gexView;

// Clock: twelve hours, clockwise from one o'clock, each taking the cards of its own rank; the
// kings' pile; the centre, which holds the card in play. An hour's dealt cards lie face down
// under the cards of its rank that it takes.
class ClockHand : public SolTableHand {
 public:
  static constexpr int32_t HOURS = 12;
  static constexpr int32_t KINGS = 12;
  static constexpr int32_t CENTRE = 13;

  ClockHand();
  bool CanAccept(SolCard* card) override;
  void AddCards(SolCard* card) override;
  void RemoveCards(SolCard* card) override;
};

// The type's pile class: the maker of its piles, their count and their table.
extern const SolPileClass kClockPiles;

constexpr int32_t CLOCK_FACE_VIEW_ID = 1000013;
constexpr int32_t CLOCK_FACE_PICTURE = 3100086;

class Clock : public SolVariantGame {
 public:
  Clock();
  // Hides the clock face.
  ~Clock() override;

  // Whether a saved block is one Clock can restore; its limits do not depend on the options.
  static bool AcceptsSavedState(const uint8_t* state, std::size_t size);

  void ReadOptions() override;
  void CreateExtras() override;
  void PlaceButtons() override;
  SolHand* GetStockTargetHand() override;
  int32_t GetNextDealHand(int32_t hand) override;
  bool IsDealComplete(SolHand* hand) override;
  void EndDeal() override;
  int32_t FindTableauFor(SolCard* card) override;
  void AutoMove(SolCard* card, int32_t x, int32_t y) override;
  void AfterMove() override;
  void SaveGame(uint8_t* buffer) override;
  void RestoreGame(const uint8_t* buffer) override;
  void OptionsChanged() override;
  bool IsWon() override;
  bool HasMovesLeft() override;
  // Only a king brings the stock's next card; the stock takes no click.
  bool CanStockProgress() override { return false; }
  bool WantsWinnableDeal() override { return winningHand; }
  SolitaireSearchState* CreateSearchState() override;
  int32_t GetSearchDifficulty() override { return 0; }

  gexView* GetClockFace() const { return clockFace; }

  bool winningHand = false;

 private:
  SolHand* Pile(int32_t index) { return GetHand(index); }
  // The face-up card on top of its own hour, if there is one.
  SolCard* CardOnItsHour(int32_t* hour);
  // Takes the card off the table under its hour, turning the hour's next card up.
  void TuckCard(SolHand* hour, SolCard* card);

  gexView* clockFace = nullptr;
};
