// Anagrams in the program: its place in the game table, its menu commands, sounds and pictures,
// the room-wide objects and the rules' host.
#pragma once

#include <cstdint>

#include "games/anagrams/model/anagramsrecord.h"
#include "games/anagrams/model/anagramsscene.h"
#include "games/anagrams/model/anagramsskulls.h"

class AnagramsDisplay;
class AnagramsRoom;
class gexScript;

// Anagrams is game 0 of the game table: its place there names its block in every player file.
constexpr int32_t ANAGRAMS_GAME_INDEX = 0;
constexpr int32_t ANAGRAMS_GAME_NUMBER = 3305000;

constexpr int32_t ANAGRAMS_MENU = 3305001;
constexpr int32_t ANAGRAMS_COMMAND_SOLVE = 3305002;
constexpr int32_t ANAGRAMS_COMMAND_PAUSE = 3305003;
constexpr int32_t ANAGRAMS_COMMAND_RESUME = 3305004;

enum AnagramsSound : int32_t {
  ANAGRAMS_SOUND_FOUND = 3001,
  ANAGRAMS_SOUND_NOT_A_WORD = 3002,
  ANAGRAMS_SOUND_ALREADY_FOUND = 3003,
  ANAGRAMS_SOUND_BUTTON = 3004,
  ANAGRAMS_SOUND_ALARM = 3005,
  ANAGRAMS_SOUND_BANANAS_WON = 3007,
};
constexpr int32_t ANAGRAMS_SONG = 3000;

enum AnagramsPicture : int32_t {
  ANAGRAMS_PIC_ROOM = 3305000,
  ANAGRAMS_PIC_TILE = 11001,
  ANAGRAMS_PIC_GLYPH = 11002,
  ANAGRAMS_PIC_BLANK = 11003,
  ANAGRAMS_PIC_TYPED_GLYPH = 11004,
  ANAGRAMS_PIC_SCORE_DIGITS = 11005,
  ANAGRAMS_PIC_CLOCK_DIGITS = 11006,
  ANAGRAMS_PIC_TRAY = 11007,
  ANAGRAMS_PIC_BAR = 11008,
  ANAGRAMS_PIC_FRAME = 11009,
  ANAGRAMS_PIC_PAUSE = 11010,
  ANAGRAMS_PIC_START = 11011,
  ANAGRAMS_PIC_STOP = 11012,
  ANAGRAMS_PIC_COUNTDOWN = 11013,
  ANAGRAMS_PIC_SKULL1_POSE0 = 11015,
  ANAGRAMS_PIC_SKULL0_POSE1 = 11016,
  ANAGRAMS_PIC_SKULL1_POSE1 = 11017,
  ANAGRAMS_PIC_SKULL0_POSE0 = 11018,
  ANAGRAMS_PIC_SCENE = 11021,
  ANAGRAMS_PIC_PANEL_FRAME = 3600012,
};

// The room's buttons.
enum AnagramsButton : int32_t {
  ANAGRAMS_BUTTON_START = 10000,
  ANAGRAMS_BUTTON_STOP = 10001,
  ANAGRAMS_BUTTON_PAUSE = 10002,
};

// The room's objects while the room exists; the room sets and clears them.
extern AnagramsRoom* anagramsRoom;
extern AnagramsDisplay* anagramsDisplay;

// The rules' host in the program: the shell's random numbers, its sounds.
class AnagramsShellHost : public AnagramsSceneHost, public AnagramsSkullsHost {
 public:
  int32_t RandomInt(int32_t n) override;
  void PlaySceneSound(int32_t sound) override;
  void PlayLine(int32_t sound) override;
  void StopLines() override;
  // Cued when a skull's line has played.
  gexScript* lineScript = nullptr;

 private:
  int32_t line_ = 0;
};

// The signed-in player's Anagrams block (null without one) and what it holds.
uint8_t* GetSignedInAnagramsBlock();
AnagramsPlayerData ReadSignedInAnagramsData();
void WriteSignedInAnagramsData(const AnagramsPlayerData& data);
// Plays a sound as the game plays its sounds: priority 5, once, full volume, centred.
void PlayAnagramsSound(int32_t sound, gexScript* cue = nullptr);
