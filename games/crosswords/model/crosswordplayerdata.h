// The Crosswords block of a player file: the options, the statistics and the completed marks.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr std::size_t CROSSWORD_PLAYER_DATA_SIZE = 680;
constexpr int CROSSWORD_COMPLETED_WORDS = 157;
// Each word keeps eight marks in its low byte.
constexpr int32_t CROSSWORD_MAX_COMPLETED = CROSSWORD_COMPLETED_WORDS * 8;

struct CrossWordPlayerData {
  uint8_t showCorrectLetters = 0;
  uint8_t lockCorrectLetters = 0;
  uint8_t showHelpGiven = 0;
  uint8_t markFilledClues = 1;
  uint8_t useTimer = 0;
  int32_t level = 1;        // 0 any level, 1 easy .. 5 hard
  int32_t environment = 0;  // 0 newspaper, 1 grape satin, 2 lime satin
  int32_t timeLimitSeconds = 30;
  int32_t puzzlesPlayed = 0;
  int32_t puzzlesSolved = 0;
  int32_t timedSolves = 0;
  int32_t averageSeconds = 0;
  int32_t bestSeconds = 0;
  int32_t gamesPlayed = 0;
  int32_t gamesWon = 0;
  int32_t gamesTied = 0;
  int32_t completed[CROSSWORD_COMPLETED_WORDS] = {};

  // A mark beyond the last word is ignored (never set, never read as set).
  bool IsCompleted(int32_t index) const;
  void SetCompleted(int32_t index);
  bool HasCompletedMarks() const;
  void ClearCompletedMarks();
  void SetDefaultOptions();
  void ClearStatistics();
};

// The block's bytes. A short block or a damaged one (an option byte other than 0 and 1, an unknown
// level, environment or time limit, a count below zero, a mark in bits 8 to 31 of a word) is
// refused whole: false, the data unchanged.
bool ReadCrossWordPlayerData(const uint8_t* bytes, std::size_t size, CrossWordPlayerData* data);
void WriteCrossWordPlayerData(const CrossWordPlayerData& data, uint8_t* bytes);
