// The scene around the Anagrams board as numbers: the three natives who fetch and eat bananas, the
// monkey's acts, the intro, the looping and drifting sprites. Each figure says which picture and
// cel it shows; the board's views draw them.
#pragma once

#include <cstdint>

#include "games/anagrams/model/anagramsrules.h"

constexpr int32_t ANAGRAMS_NUM_NATIVES = 3;
constexpr int32_t ANAGRAMS_NUM_FIGURES = ANAGRAMS_NUM_NATIVES + 1;
constexpr int32_t ANAGRAMS_BANANAS_PER_NATIVE = 2;
constexpr int32_t ANAGRAMS_MAX_BANANA_STEPS = ANAGRAMS_NUM_NATIVES * ANAGRAMS_BANANAS_PER_NATIVE;
constexpr int32_t ANAGRAMS_NUM_DRIFTERS = 4;
constexpr int32_t ANAGRAMS_INTRO_LAST_CEL = 16;
constexpr int32_t ANAGRAMS_LOOP_CELS = 21;
constexpr int32_t ANAGRAMS_DRIFTER_CELS = 16;
constexpr int32_t ANAGRAMS_EATING_SOUND = 3006;

// The pictures of the scene.
constexpr int32_t ANAGRAMS_PIC_MONKEY = 11064;
constexpr int32_t ANAGRAMS_PIC_MONKEY_WIN = 11049;
constexpr int32_t ANAGRAMS_PIC_MONKEY_TIMEOUT = 11050;
constexpr int32_t ANAGRAMS_PIC_NATIVE_BASE = 11050;  // + kind: 11051 to 11053
constexpr int32_t ANAGRAMS_PIC_BANANA = 11051;       // + 3 kind: the banana in hand
constexpr int32_t ANAGRAMS_PIC_EATING = 11052;       // + 3 kind: the native eating
constexpr int32_t ANAGRAMS_PIC_DONE = 11053;         // + 3 kind: the native's last banana
constexpr int32_t ANAGRAMS_PIC_INTRO = 11063;
constexpr int32_t ANAGRAMS_PIC_LOOP = 11020;
constexpr int32_t ANAGRAMS_PIC_STILL = 11043;
constexpr int32_t ANAGRAMS_PIC_DRIFTER = 11019;

enum AnagramsNativeState : int32_t {
  NATIVE_IDLE = 0,
  NATIVE_LOST = 1,  // the time ran out before the bananas
  NATIVE_ATE = 2,   // just ate, has bananas left
  NATIVE_SENT = 3,  // sent for a banana
  NATIVE_EATING = 4,
  NATIVE_DONE = 5,  // ate all its bananas
};

enum AnagramsMonkeyType : int32_t {
  MONKEY_IDLE = 0,
  MONKEY_WON = 1,        // after its win act
  MONKEY_TIMED_OUT = 2,  // after its time-out act
  MONKEY_WATCHING = 3,   // natives are fetching bananas
  MONKEY_WIN_PENDING = 4,
  MONKEY_TIMEOUT_PENDING = 5,
};

// The pictures and cel counts of a figure: the first picture is its base, at rest.
struct AnagramsFigureArt {
  int32_t numPictures;
  int32_t pictures[7];
  int32_t cels[7];
  // The first cel of each picture (the monkey's loops start late).
  int32_t startCels[7];
  int32_t listSizes[3];
  int32_t lists[3][7];
  int32_t CelsOf(int32_t picture) const;
  int32_t StartCelOf(int32_t picture) const;
};
const AnagramsFigureArt& AnagramsArtOf(int32_t kind);

struct AnagramsStep {
  int32_t picture = 0;
  int32_t repeats = 0;
  int32_t startCel = 0;
  // The step runs from its start cel to totCels - 1.
  int32_t totCels = 0;
};

struct AnagramsFigure {
  int32_t kind = 0;  // 0 the monkey, 1 to 3 the natives
  int32_t picture = 0;
  int32_t cel = 0;
  bool animating = false;
  int32_t state = NATIVE_IDLE;
  int32_t tickCounter = 0;
  int32_t numSteps = 0;
  int32_t currentStep = 0;
  AnagramsStep steps[3];
  int32_t bananas = ANAGRAMS_BANANAS_PER_NATIVE;
  int32_t eatingProgress = 0;
  bool eatingStarted = false;
};

struct AnagramsMonkey {
  AnagramsFigure figure;
  int32_t type = MONKEY_IDLE;
  int32_t pending = 0;  // bananas handed out and not yet eaten
  bool ready = true;    // at rest: the natives eat only then
};

struct AnagramsBanana {
  int32_t picture = ANAGRAMS_PIC_BANANA + 3;
  int32_t cel = 0;
  bool shown = false;
};

struct AnagramsDrifter {
  int32_t x = 0;
  int32_t y = 0;
  int32_t cel = 6;
};

// What the scene needs of the program besides the rules' random numbers.
class AnagramsSceneHost : public virtual AnagramsHost {
 public:
  virtual void PlaySceneSound(int32_t sound) = 0;
};

class AnagramsScene {
 public:
  // The figures at rest, the drifters placed at random.
  void Create(AnagramsSceneHost& host);
  // Before a puzzle: every figure at rest with two bananas, nothing handed out.
  void Reset();
  // One game tick. Returns true on the tick the intro ends.
  bool Animate(AnagramsSceneHost& host, bool* winSceneDone);
  // The bananas the score has earned: a banana step each time the score passes another share of
  // the target (strictly more than the step's points).
  void HandOutBananas(int32_t score, AnagramsSceneHost& host);
  // The bananas are won: every waiting native is sent for one and the monkey's win act waits.
  void GiveAllBananas();
  // The time ran out first: the monkey's time-out act.
  void MonkeyTimeOut();
  // A saved scene: the natives' states and bananas, the monkey's type, the steps handed out.
  void Restore(const int32_t (&nativeStates)[ANAGRAMS_NUM_NATIVES],
               const int32_t (&nativeBananas)[ANAGRAMS_NUM_NATIVES], int32_t monkeyType,
               int32_t bananaSteps, float stepSize, bool bananasWon);
  // Whether the monkey is drawn, in a game that is over or not.
  bool MonkeyShown(bool gameOver) const;

  AnagramsMonkey monkey;
  AnagramsFigure natives[ANAGRAMS_NUM_NATIVES];
  AnagramsBanana banana;
  AnagramsDrifter drifters[ANAGRAMS_NUM_DRIFTERS];
  int32_t loopCel = 0;
  int32_t introCel = 0;
  int32_t tickCounter = 0;
  bool bananasWon = false;
  bool introPlaying = true;
  int32_t introStep = -1;
  int32_t bananaSteps = 0;
  float stepSize = 0.0f;
  int32_t holder = 0;  // the kind of the native holding the banana, 0 when free
};
