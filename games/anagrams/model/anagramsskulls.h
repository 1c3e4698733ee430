// The two talking skulls of the Anagrams scene: short conversations in which the first skull says
// a line of the kind the game calls for and the second may answer with a line that fits it.
#pragma once

#include <cstdint>

#include "games/anagrams/model/anagramsrules.h"

// What the talk is about.
enum AnagramsLineKind : int32_t {
  LINE_HURRY = 0,      // the last 30 seconds, bananas not won
  LINE_HURRY_WON = 1,  // the same with the bananas won
  LINE_FOUND = 2,      // a word was just found
  LINE_REFUSED = 3,    // a word was just refused
  LINE_CHATTER = 4,
  LINE_SECOND_EXCHANGE = 5,
};
constexpr int32_t ANAGRAMS_NUM_LINE_KINDS = 6;
constexpr int32_t ANAGRAMS_NUM_OPENING_LINES = 77;
constexpr int32_t ANAGRAMS_NUM_ANSWERS = 112;
// The answer table's groups: answers to a first line, answers that fit anything, answers in a
// second exchange.
constexpr int32_t ANAGRAMS_ANY_ANSWERS = 84;
constexpr int32_t ANAGRAMS_SECOND_ANSWERS = 96;

// The first skull's lines (sound numbers) kind by kind, where each kind starts, and the second
// skull's answers with the range of first lines each fits.
extern const int16_t kAnagramsOpeningLines[ANAGRAMS_NUM_OPENING_LINES];
extern const int16_t kAnagramsKindStarts[ANAGRAMS_NUM_LINE_KINDS + 1];
struct AnagramsAnswer {
  int16_t line;
  int16_t lowest;
  int16_t highest;
};
extern const AnagramsAnswer kAnagramsAnswers[ANAGRAMS_NUM_ANSWERS];

class AnagramsSkullsHost : public virtual AnagramsHost {
 public:
  virtual void PlayLine(int32_t sound) = 0;
  virtual void StopLines() = 0;
};

class AnagramsSkulls {
 public:
  // A chance to talk, once a tick while the clock runs and on each Enter. Nothing at all happens
  // with the skulls switched off.
  void ConsiderTalking(int32_t kind, bool talkingSkulls, int32_t clockTicksLeft,
                       AnagramsSkullsHost& host);
  // The current line's sound has ended.
  void LineEnded() { playing = false; }
  void StopTalking(AnagramsSkullsHost& host);
  // Before a new round: silent, with every line unused again.
  void Reset(AnagramsSkullsHost& host);
  bool IsSpeaking() const { return conversation && playing; }
  // Cel 0 the closed mouth, 1 the open one.
  int32_t MouthCel(int32_t skull) const { return mouth[skull]; }

  int32_t speaker = -1;
  bool replyPending = false;
  bool conversation = false;
  bool playing = false;
  int32_t silence = 0;
  int32_t poses[2] = {0, 0};
  int32_t currentLine = 0;
  // A line of kind 0 or 1 was begun this round: the hurry talk comes once a round.
  bool earlyFlag = false;
  // The lines of kinds 4 and 5 said this round, by their place in the opening-line table.
  bool used[ANAGRAMS_NUM_OPENING_LINES] = {};

 private:
  void StartLine(int32_t kind, AnagramsSkullsHost& host);
  // The first skull's line of a kind, or 0 when every line of that kind was said.
  int32_t DrawOpening(int32_t kind, AnagramsSkullsHost& host);
  int32_t DrawAnswer(AnagramsSkullsHost& host);

  int32_t mouth[2] = {0, 0};
};
