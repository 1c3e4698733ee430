// Anagrams' rules: the puzzle and its word bar, the sub-word search, typing, scoring, the round
// clock and the statistics of a round. Nothing here draws or plays; the board adapts it.
#pragma once

#include <cstdint>
#include <string>

#include "games/anagrams/model/anagramswordfile.h"

constexpr int32_t ANAGRAMS_MAX_WORDS = 20;
// A word of up to six letters and its terminator.
constexpr int32_t ANAGRAMS_WORD_CHARS = ANAGRAMS_MAX_LENGTH + 1;
constexpr int32_t ANAGRAMS_TICKS_PER_SECOND = 60;
constexpr int32_t ANAGRAMS_ROUND_SECONDS = 90;
constexpr int32_t ANAGRAMS_ROUND_TICKS = ANAGRAMS_ROUND_SECONDS * ANAGRAMS_TICKS_PER_SECOND;
// The clock passes this once a round quietly, and sounds its alarm at two seconds.
constexpr int32_t ANAGRAMS_WARNING_TICKS = 600;
constexpr int32_t ANAGRAMS_ALARM_TICKS = 120;
// The letter that stands in the pool for one taken into the typed word.
constexpr char ANAGRAMS_TAKEN = '-';

enum AnagramsWordKind : int16_t {
  WORD_SCRAMBLED = 0,
  WORD_TYPED = 1,
  WORD_HIDDEN = 2,
  WORD_FOUND = 3,
  WORD_REVEALED = 4,
};

// The win fractions of the three difficulties, and the difficulty a fraction stands for.
constexpr float ANAGRAMS_EASY_FRACTION = 0.33f;
constexpr float ANAGRAMS_MEDIUM_FRACTION = 0.55f;
constexpr float ANAGRAMS_DIFFICULT_FRACTION = 0.8f;
constexpr int32_t ANAGRAMS_NUM_DIFFICULTIES = 3;
int32_t AnagramsDifficulty(float winFraction);
float AnagramsFractionOf(int32_t difficulty);

// What the rules need of the program: its random numbers (0 to n - 1).
class AnagramsHost {
 public:
  virtual ~AnagramsHost() = default;
  virtual int32_t RandomInt(int32_t n) = 0;
};

struct AnagramsBarWord {
  char text[ANAGRAMS_WORD_CHARS] = {};
  int16_t kind = WORD_HIDDEN;
  int32_t Length() const;
  // A word of n letters is worth n - 1 points.
  int32_t Points() const { return Length() - 1; }
};

// The puzzle's words in their slots, two columns of ten on the board.
struct AnagramsBar {
  int16_t numWords = 0;
  AnagramsBarWord slots[ANAGRAMS_MAX_WORDS];

  // Adds a hidden word in the next slot; false when the bar is full or holds the word already.
  bool Add(const char* letters, int32_t length);
  // The first slot in use that holds the text, or -1.
  int32_t Find(const char* text) const;
  int32_t TotalPoints() const;
  // The points of the found words.
  int32_t FoundPoints() const;
  void SwapWords(int32_t i, int32_t j);
};

// Whether a word can be spelled from the six letters, each used at most as often as it occurs.
bool AnagramsFits(const char* letters, int32_t length, const int32_t (&available)[26]);

// The puzzle's words for six letters: every common word that they spell, in file order length by
// length, then (with obscure words on, and fewer than 19 common words) a few obscure words drawn
// at random, so that the common words make up at least six tenths of the letters on the bar. Words
// past the bar's 20 and words already on it are left out. Returns the letters on the bar.
// How many words of the common file the six letters spell, without the bar's limit.
int32_t CountCommonSubWords(const char* letters, const AnagramsWordFile& common);
int32_t FindSubWords(const char* letters, const AnagramsWordFile& common,
                     const AnagramsWordFile& obscure, bool includeObscure, AnagramsHost& host,
                     AnagramsBar* bar);

// The points needed for the bananas: the ceiling of the total times the single-precision win
// fraction, taken in double precision (30 points on Difficult need 25).
int32_t AnagramsTarget(int32_t total, float winFraction);
// The seconds a clock shows: whole seconds rounded up.
int32_t AnagramsClockSeconds(int32_t ticks);
// "12.56 secs" for 754 ticks; empty for none.
std::string AnagramsBananaTimeText(int32_t ticks);

// The six letters, the pool they are typed from and the word typed so far.
struct AnagramsLetters {
  char scrambled[ANAGRAMS_WORD_CHARS] = {};
  char pool[ANAGRAMS_WORD_CHARS] = {};
  char typed[ANAGRAMS_WORD_CHARS] = {};

  // The pool refilled from the six letters and the typed word emptied.
  void Refill();
  // Takes the letter (already lower case) from the pool into the typed word; false when the pool
  // does not hold it or six are typed.
  bool Type(char letter);
  // Puts the typed word's last letter back into the pool's first free place; 0 when none is typed.
  char Backspace();
  int32_t TypedLength() const;
};

// The options of a round, copied from the player's block.
struct AnagramsOptions {
  uint8_t autoSolve = 1;
  float winFraction = ANAGRAMS_EASY_FRACTION;
  uint8_t talkingSkulls = 1;
  uint8_t obscureWords = 0;
};

// The statistics of one difficulty.
struct AnagramsStatistics {
  int32_t played = 0;
  int32_t bunchesWon = 0;
  // The quickest bananas in game ticks; 0 none yet.
  int32_t bestBananaTicks = 0;
  int32_t completed = 0;
};

// What a key did.
enum class AnagramsKeyResult {
  kIgnored,  // not claimed
  kTyped,    // a letter went into the typed word
  kRemoved,  // Backspace took one out
  kCleared,  // Escape
  kFound,    // Enter: a new word of the bar
  kRefused,  // Enter: nothing typed, a word already found or not on the bar
};

enum class AnagramsEnterResult { kEmpty, kFound, kAlreadyFound, kNotAWord };

// What a tick of the round clock did.
enum class AnagramsClockEvent { kNone, kAlarm, kTimeOut };

// One round of Anagrams.
class AnagramsRound {
 public:
  // Picks a puzzle word at random from the common file, one that spells 6 to 20 common words unless
  // many draws find none, and fills the bar; false when the common file holds no six-letter record.
  // The clock is set to 90 seconds, not running.
  bool PickPuzzle(const AnagramsWordFile& common, const AnagramsWordFile& obscure,
                  AnagramsHost& host);

  // Whether keys are taken now: not after the game, not once solved, and with auto-solve on only
  // while the clock runs.
  bool TakesKeys() const;
  // A character: 'A' to 'Z' count as 'a' to 'z', Enter (13), Backspace (22) and Escape (27).
  AnagramsKeyResult HandleChar(int32_t c);
  // The last Enter's outcome and, for a found word, its slot and whether it won the bananas.
  AnagramsEnterResult LastEnter() const { return lastEnter_; }
  int32_t LastFoundSlot() const { return lastFoundSlot_; }
  bool LastEnterWonBananas() const { return lastWonBananas_; }

  // One tick of the running clock.
  AnagramsClockEvent TickClock();
  // Every hidden word revealed; the clock stops, the round ends and the game is over.
  void Solve();
  // Flips paused; false (nothing changes) after the game or once solved.
  bool TogglePause();
  // Completion: the last word found with the score at the total.
  bool IsComplete() const { return score == total && total > 0; }
  void Complete();

  // Counts the round in the statistics of its difficulty, once; false when already counted.
  bool CountInto(AnagramsStatistics (&statistics)[ANAGRAMS_NUM_DIFFICULTIES]);

  AnagramsBar bar;
  AnagramsLetters letters;
  AnagramsOptions options;
  int32_t target = 0;
  int32_t total = 0;
  int32_t score = 0;
  int32_t clockTicks = ANAGRAMS_ROUND_TICKS;
  bool clockRunning = false;
  bool clockWarned = false;
  int32_t bananaTicks = 0;
  bool bananasWon = false;
  bool winSceneDone = false;
  bool paused = false;
  bool solved = false;
  bool roundEnded = false;
  bool statisticsRecorded = false;
  bool gameOver = true;

 private:
  AnagramsKeyResult Enter();

  AnagramsEnterResult lastEnter_ = AnagramsEnterResult::kEmpty;
  int32_t lastFoundSlot_ = -1;
  bool lastWonBananas_ = false;
};
