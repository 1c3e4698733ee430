// The win celebration: fourteen short scenes over the table after a win, each with its sounds and
// two with the winner's name, that cue the game's script when they end or when the player clicks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gexlib/gexscript.h"
#include "gexlib/gexview.h"

class gexText;

// The room's celebration actor. Its own view is the running scene's main picture, which stays
// hidden unless the scene shows it; its alpha counts the scene's fade steps. A scene's other
// pictures are actors it owns (at most MAX_PROPS at a time), made when the scene starts and
// deleted when it stops.
class WinAnimation : public gexActor {
 public:
  static constexpr int32_t NUM_ANIMATIONS = 14;
  static constexpr int32_t MAX_PROPS = 27;
  static constexpr int32_t MAIN_PRIORITY = 2000;
  static constexpr int32_t SOUND_PRIORITY = 5;

  // One row of the table: the main picture, its sound (0 for none), ticks per cel and place.
  struct Animation {
    int32_t view;
    int32_t sound;
    int32_t ticksPerCel;
    int32_t x;
    int32_t y;
  };
  static const Animation& GetAnimation(int32_t index);
  // Every picture a scene shows and every sound it plays (preloaded when it starts).
  static std::vector<int32_t> GetScenePictures(int32_t index);
  static std::vector<int32_t> GetSceneSounds(int32_t index);

  WinAnimation() = default;
  ~WinAnimation() override;

  void OnCelChanged() override {}

  // Sets the scene up for the seat's player and starts its script; index -1 picks one at random.
  // The caller script (or none) is cued once when the scene ends.
  void Start(gexScript* caller, int32_t seat, int32_t index);
  // Ends the scene at once: the paused song plays on, every part of the scene goes and the caller
  // is cued.
  void Stop();

  bool IsActive() const { return active; }
  int32_t GetIndex() const { return index; }
  int32_t GetViewNumber() const { return viewNumber; }
  int32_t GetSoundNumber() const { return soundNumber; }
  const std::string& GetWinnerName() const { return winnerName; }
  // The song paused for the celebration, -1 for none.
  void SetPausedSong(int32_t song) { pausedSong = song; }
  int32_t GetPausedSong() const { return pausedSong; }
  gexText* GetNameText() const { return nameText; }
  gexProp* GetBackdrop() const { return backdrop; }
  int32_t GetNumProps() const { return int32_t(props.size()); }
  gexActor* GetProp(int32_t i) const;

  // What the scenes use. A prop is made on the celebration's plane, attached and hidden.
  gexActor* AddProp(int32_t view, int32_t x, int32_t y, int32_t priority);
  // The scene's counter and remembered position, both 0 at the start of a scene.
  int32_t counter = 0;
  int32_t remembered = 0;

 private:
  void MakeBackdrop();
  void MakeNameText();
  void DeleteSceneParts();

  bool active = false;
  int32_t index = 0;
  int32_t viewNumber = 0;
  int32_t soundNumber = 0;
  std::string winnerName;
  int32_t pausedSong = -1;
  gexText* nameText = nullptr;
  gexProp* backdrop = nullptr;
  std::vector<gexActor*> props;
};

// The celebration's script while a scene runs: its states are the running scene's. Made with the
// caller as its own caller, so that the caller is cued when the script goes (the scene's end, a
// click or the celebration's deletion) and is forgotten when it goes first.
class WinAnimationScript : public gexScript {
 public:
  explicit WinAnimationScript(gexScript* callerScript) : gexScript(callerScript) {}
  void ChangeState() override;
};

// Plays a sound of the celebration as every celebration sound plays (priority 5, once, full volume,
// centred).
void PlayCelebrationSound(int32_t sound);

// The scenes with their own choreography (animations 5 to 13, by main picture); each runs one
// state. They answer false when the view is none of theirs.
bool RunChoreography(WinAnimationScript& script, WinAnimation& animation, int32_t state);
