// The script that keeps a seat's figure alive: at rest it waits and blinks, a computer character
// now and then plays a habit, and a line is spoken with its mouth frames in step with the sound.
#pragma once

#include <cstdint>

#include "gexlib/gexcycle.h"
#include "gexlib/gexscript.h"
#include "shell/characterlines.h"

class Character;
class Resource;

// The states of the script, in the order a line runs through them.
enum CharacterState : int32_t {
  CHARACTER_REST = 0,
  CHARACTER_BLINK = 1,
  CHARACTER_FRAMES = 2,
  CHARACTER_HABIT = 3,
  CHARACTER_HABIT_START = 4,
  CHARACTER_HABIT_FRAMES = 5,
  CHARACTER_WAIT_TURN = 6,
  CHARACTER_INTRO = 7,
  CHARACTER_INTRO_FRAMES = 8,
  CHARACTER_SOUND = 9,
  CHARACTER_MOUTH = 10,
  CHARACTER_ENDING = 11,
  CHARACTER_ENDING_FRAMES = 12,
  CHARACTER_DONE = 13,
  CHARACTER_STOCK_BLINK = 14,
  CHARACTER_STOCK_FRAMES = 15,
};

// The picture whose cels hold the blink frames of a face-file human: character 13's.
constexpr int32_t FACE_BLINK_CHARACTER = 13;
// A late mouth frame is shortened by the lag; at this many ticks late the next is shown at once.
constexpr int32_t MOUTH_SKIP_TICKS = 5;
// An early mouth frame waits at most this much longer for the sound.
constexpr int32_t MOUTH_MAX_HOLD_TICKS = 15;

// A stock face's blink (pairs of overlay cel and ticks), chosen by the face's picture with a draw
// of the application's generator; an empty list for the faces that do not blink.
struct StockBlink {
  const uint8_t* pairs = nullptr;
  int32_t count = 0;
};
StockBlink ChooseStockBlink(int32_t picture, int (*draw)(int));

// The ticks of a pair: a pair of 0 ticks is shown for one.
inline int32_t PairTicks(const TrackFrames& frames, int32_t pair) {
  int32_t ticks = frames.pairs[pair * 2 + 1];
  return ticks > 0 ? ticks : 1;
}

// The wait of mouth frame `index` when the sound has played positionMs: the frames keep to the
// sound, a frame ahead of it held up to 15 ticks longer, a frame behind shortened by the lag.
// *skip is set when the frame is 5 or more ticks late, so that the next follows at once.
int32_t CorrectMouthWait(const TrackFrames& frames, int32_t index, int32_t positionMs, bool* skip);

class CharacterScript : public gexScript {
 public:
  explicit CharacterScript(Character* character);
  ~CharacterScript() override;

  void ChangeState() override;

  // Filled by the character when it starts a line, a habit or a blink.
  Character* m_character;
  gexScript* m_notify = nullptr;
  int32_t m_lineId = -1;
  TrackFrames m_frames;
  int32_t m_frameIndex = 0;
  int32_t m_habitPicture = 0;
  int32_t m_situationAfter = -1;
  int32_t m_habitSound = 0;
  int32_t m_waitTicks = 0;
  int32_t m_startTick = 0;
  uint8_t m_compressed = 1;

  // Lets the waiting script go on after that many ticks and forgets it.
  void ReleaseNotify(int32_t ticks);

 private:
  void Rest();
  void StartBlink();
  void ShowFrames();
  void StartHabit();
  void StartHabitLine();
  void ShowHabitFrames();
  void WaitTurn();
  void PlayIntro();
  void StepIntro();
  void StartSound();
  void ShowMouth();
  void DrawMouthFrame(int32_t cel);
  void PlayEnding();
  void StepEnding();
  void Finish();
  void ChooseStockFrames();
  void ShowStockFrames();
  bool SoundPlays() const;
};

// Shows a line tag's frames on the figure beside a line.
class CharacterAnimationCycle : public gexCycle {
 public:
  CharacterAnimationCycle(Character* character, int32_t picture, int32_t offset, gexScript* caller);

  void Init(gexProp* prop, bool hideWhenDone) override;
  void Doit() override;
  bool IsTimeToStep() override;
  int32_t GetFrameCount() const { return m_frames.count; }

 private:
  Character* m_character;
  TrackFrames m_frames;
  int32_t m_index = 0;
  int32_t m_nextStep = 0;
  bool m_stepSet = false;
};
