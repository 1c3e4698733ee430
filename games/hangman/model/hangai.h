// Hangman's computer player: the Showdown seats that hold no human choose letters and solve.
#pragma once

#include <cstdint>

#include "games/hangman/model/hangdata.h"

class HangmanGame;

constexpr int HM_AI_MAX_WORDS = 30;
constexpr int HM_AI_WORD_BYTES = 16;

class HangmanAI {
 public:
  explicit HangmanAI(HangmanGame& game) : game_(game) {}

  // Splits the puzzle into its words and their patterns of the letters shown.
  void Analyse();
  // A letter index 0 to 25 that has not been guessed (Analyse first).
  int ChooseLetter();
  // After the chance-to-solve letter: analyses, decides and tells the game (0 no attempt, 1
  // right, 2 wrong).
  void DecideSolveAttempt();
  // Whether the seat on turn is ready to solve, marking it once it is.
  bool UpdateReadyToSolve();
  bool WasLetterGuessed(int letter) const;
  int GetSkill() const { return skill_; }
  int GetNumWords() const { return numWords_; }
  const char* GetWord(int index) const { return words_[index]; }
  const char* GetPattern(int index) const { return pattern_[index]; }
  double GetPercentRevealed() const { return percentRevealed_; }
  bool HasSolved() const { return solvedMark_ != 0; }

 private:
  int Level() const { return skill_ + 1; }
  int CountBlanks() const;
  int BestScoringLetter() const;
  int OpeningLetter();
  int OneLetterWordRule() const;
  int TwoLetterWordRule() const;
  int ThreeLetterWordRule() const;
  int OneMissingLetterRule();
  int ApostropheRule() const;
  int VowelRule() const;
  int SuffixRule() const;
  int FrequencyRule(bool skipVowels) const;
  bool VowelsLookComplete() const;
  int Unguessed(char letter) const;

  HangmanGame& game_;
  char words_[HM_AI_MAX_WORDS][HM_AI_WORD_BYTES] = {};
  char pattern_[HM_AI_MAX_WORDS][HM_AI_WORD_BYTES] = {};
  int numWords_ = 0;
  int numLetters_ = 0;
  int numRevealed_ = 0;
  double percentRevealed_ = 0;
  int skill_ = HM_EXPERT;
  uint8_t solvedMark_ = 0;
};
