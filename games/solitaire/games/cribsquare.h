// Cribbage Square: sixteen cards placed one by one into a four-by-four square; when it is full the
// next card is the starter, and each row and column is scored as a cribbage hand with it.
// Seventy-five points win.
#pragma once

#include <cstddef>
#include <cstdint>

#include "games/solitaire/games/squaregame.h"
#include "games/solitaire/model/games/solcribsquare.h"

class gexText;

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
