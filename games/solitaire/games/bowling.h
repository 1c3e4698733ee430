// Bowling: ten-pin bowling with cards for one to four bowlers in turn. Cards turned from the stock
// knock pins down by covering them; those that fit no pin go to the two ball piles, and a ball ends
// when its pile is full or every pin is covered. Each bowler's score sheet keeps ten frames.
#pragma once

#include <cstddef>
#include <cstdint>

#include "games/solitaire/games/soltablehand.h"
#include "games/solitaire/games/solvariantgame.h"
#include "games/solitaire/model/games/solbowling.h"

class gexText;
class gexView;

// Bowling: ten pins in a triangle, each taking only the rank of its bottom card, the ball's flip
// pile and two side foundations that fill one after the other.
class BowlingHand : public SolTableHand {
 public:
  static constexpr int32_t PINS = 10;
  static constexpr int32_t FLIP = 10;
  static constexpr int32_t FIRST_SIDE = 11;
  static constexpr int32_t SECOND_SIDE = 12;

  BowlingHand();
  bool CanAccept(SolCard* card) override;
  // Only the side foundations step on; a pin keeps its cards squared.
  void AdvancePosition() override;
};

// The type's pile class: the maker of its piles, their count and their table.
extern const SolPileClass kBowlingPiles;

constexpr int32_t BOWL_SHEET_PICTURE = 2478;
constexpr int32_t BOWL_MARKER_PICTURE = 2526;
constexpr int32_t BOWL_STRIKE_SOUND = 5030;
// A sheet's marks: slot 3f + b for ball b of frame f (the tenth frame's balls 27 to 29), slot
// 3f + 2 the score of frame f and slot 30 the tenth frame's.
constexpr int32_t BOWL_MARK_SLOTS = 31;

// One seat's score sheet: the picture, the bowler's name and the marks written on it.
class BowlingScoreSheet {
 public:
  BowlingScoreSheet(int32_t seat, bool shown);
  ~BowlingScoreSheet();

  void ShowName();
  void ClearMarks();
  // Writes ball b of frame f once, then every frame score not written yet.
  void ShowBall(const BowlingCard& card, int32_t f, int32_t b);
  void ShowFrameScores(const BowlingCard& card);
  void SetShown(bool shown);

  int32_t GetOriginX() const;
  int32_t GetOriginY() const;
  int32_t GetPriority() const;
  gexText* GetMark(int32_t slot) const {
    return slot >= 0 && slot < BOWL_MARK_SLOTS ? marks[slot] : nullptr;
  }
  gexText* GetName() const { return name; }
  gexView* GetView() const { return view; }

 private:
  void WriteMark(int32_t slot, const char* text, int32_t x, int32_t y, int32_t width);

  int32_t seat;
  gexView* view = nullptr;
  gexText* name = nullptr;
  gexText* marks[BOWL_MARK_SLOTS] = {};
};

class Bowling : public SolVariantGame {
 public:
  Bowling();
  ~Bowling() override;

  static bool AcceptsSavedState(const uint8_t* state, std::size_t size);

  void ReadOptions() override;
  void CreateHands() override;
  SolHand* GetStockTargetHand() override;
  void BeginDeal() override;
  void EndDeal() override;
  int32_t FindFoundationFor(SolCard* card) override;
  int32_t FindTableauFor(SolCard* card) override;
  bool NothingToUndo() override;
  // Ends the ball when the table says so, and the game after the last bowler's tenth frame.
  void AfterMove() override;
  bool IsWon() override;
  int32_t GetFinalScore() override;
  void SetupBowlers() override;
  // Blinks the turn marker while more than one bowler bowls.
  void Animate() override;
  void OptionsChanged() override;
  void SaveGame(uint8_t* buffer) override;
  void RestoreGame(const uint8_t* buffer) override;

  const BowlingCard& GetCard(int32_t seat) const { return cards[seat]; }
  BowlingScoreSheet* GetSheet(int32_t seat) const { return sheets[seat]; }
  gexView* GetTurnMarker() const { return turnMarker; }
  int32_t GetCurrentBowler() const { return currentBowler; }

  int32_t numBowlers = 1;
  bool holdTwoCards = false;

 private:
  SolHand* Pile(int32_t index) { return GetHand(index); }
  void ApplyBallCapacity();
  void ResetBowlers();
  void EndBall();
  void NextTurn();
  // Clears the table and deals a fresh, shuffled stock of 52.
  void ResetTable();
  void ClearUndoRecords();
  void PlaceTurnMarker();
  bool IsOnPinOrBallPile(SolCard* card);

  BowlingCard cards[BOWL_MOST_BOWLERS];
  BowlingScoreSheet* sheets[BOWL_MOST_BOWLERS] = {};
  gexView* turnMarker = nullptr;
  int32_t currentBowler = 0;
  uint32_t markerTimeMs = 0;
};
