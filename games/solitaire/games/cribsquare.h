// Cribbage Square: sixteen cards placed one by one into a four-by-four square; when it is full the
// next card is the starter, and each row and column is scored as a cribbage hand with it.
// Seventy-five points win.
#pragma once

#include <cstddef>
#include <cstdint>

#include "games/solitaire/games/soltablehand.h"
#include "games/solitaire/games/squaregame.h"
#include "games/solitaire/model/games/solcribsquare.h"

class gexText;

// CribSquare: a 4 x 4 square of single cards, the flip pile the stock turns onto and the crib.
class CribSquareHand : public SolTableHand {
 public:
  static constexpr int32_t FLIP = 16;
  static constexpr int32_t WASTE = 17;

  CribSquareHand();
  // The stock turns the next card as soon as the flip pile's card is placed.
  void RemoveCards(SolCard* card) override;
};

// The type's pile class: the maker of its piles, their count and their table.
extern const SolPileClass kCribSquarePiles;

// The line summary texts: columns 0-3, rows 0-3, then the heels line.
constexpr int32_t CRIB_COLUMN_TEXT_ID = 1000000;
constexpr int32_t CRIB_ROW_TEXT_ID = 1000005;
constexpr int32_t CRIB_HEELS_TEXT_ID = 1000010;
constexpr int32_t CRIB_SUMMARY_TEXTS = 9;

class CribSquare : public SquareGame {
 public:
  CribSquare();
  // Hides the summary texts; they stay with the main plane.
  ~CribSquare() override;

  static bool AcceptsSavedState(const uint8_t* state, std::size_t size);

  void ReadOptions() override;
  void AfterMove() override;
  void Undo() override;
  void OptionsChanged() override;
  bool IsWon() override;
  int32_t GetScore() override;
  void ShowLineScores() override;
  void SetShowLineScores(bool on) override { scoringSummary = on; }

  // A line's points as the table holds it now: the starter counts once the game is over.
  CribLineScore ScoreLine(int32_t line);
  bool HasHeels();
  gexText* GetSummaryText(int32_t k) const {
    return k >= 0 && k < CRIB_SUMMARY_TEXTS ? texts[k] : nullptr;
  }

  bool scoringSummary = false;

 protected:
  // The starter is turned (when the flip pile does not already hold it).
  void FinishSquare() override;

 private:
  // Finds the summary texts on the main plane, making those it lacks.
  void MakeTexts();
  bool IsLineComplete(int32_t line);

  gexText* texts[CRIB_SUMMARY_TEXTS] = {};
};
