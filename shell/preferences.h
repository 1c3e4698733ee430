// The signed-in player's preferences as the shell reads them, the shell's tables of card backs,
// card fronts, table backgrounds and music names, and the start of each room's music.
#pragma once

#include <cstdint>

#include "shell/player.h"

// Text functions answer the text of the name key; the key functions answer null for a picture or
// song outside the tables.

bool AreAnimationsOn(const GameSettings& settings, bool lowMemory);
bool IsMusicOn(const GameSettings& settings);
// Form 1: speed > 4; form 2: speed x 10; form 3: the larger of speed x 15 and 45; else the speed.
int32_t GetSpeed(const GameSettings& settings, int32_t form);
// The chosen song; for -1 (random), a random entry of the product's music list.
int32_t GetCurrentMusicTrack(const GameSettings& settings);
// The index of a song in the product's list; an assertion and 0 when it is not there.
int32_t GetMusicTrackIndex(int32_t track);
const char* GetMusicTrackNameKey(int32_t track);
const char* GetMusicTrackName(int32_t track);

constexpr int32_t NUM_CARD_BACKS = 64;
constexpr int32_t NUM_CARD_FRONTS = 6;
constexpr int32_t NUM_SHELL_BACKGROUNDS = 18;
constexpr int32_t BACKGROUND_PREVIEW_VIEW = 2300599;

int32_t GetNumCardBacks();
int32_t GetCardBackAt(int32_t index);
// The index of a back; when absent, an assertion and the default back's index.
int32_t GetCardBackIndex(int32_t picture);
const char* GetCardBackNameKey(int32_t picture);
const char* GetCardBackName(int32_t picture);

int32_t GetNumCardFronts();
int32_t GetCardFrontAt(int32_t index);
int32_t GetCardFrontIndex(int32_t picture);
const char* GetCardFrontNameKey(int32_t picture);
const char* GetCardFrontName(int32_t picture);

bool IsCardSheet(int32_t picture);
bool IsCardFrontSet0(int32_t picture);
bool IsCardFrontSet1or2(int32_t picture);

// Backgrounds, of which the shell offers numBackgrounds (18, or the product's own count).
int32_t GetBackgroundAt(int32_t index, int32_t numBackgrounds);
int32_t GetBackgroundIndex(int32_t picture, int32_t numBackgrounds);
int32_t GetRandomBackground(int32_t numBackgrounds);
// The chosen background; for -1 (random), GetRandomBackground.
int32_t GetBackground(const GameSettings& settings, int32_t numBackgrounds);
const char* GetBackgroundNameKey(int32_t picture);
const char* GetBackgroundName(int32_t picture);

// The engine's songs, as the room's music start needs them.
class SongPlayer {
 public:
  virtual ~SongPlayer() = default;
  virtual bool IsSongPlaying(int32_t song) = 0;
  virtual void StopAllSongs() = 0;
  virtual void PlaySong(int32_t song, float volume) = 0;
};

// What the music start needs to know of the room and the seats.
struct MusicRoom {
  bool exists = false;
  bool playsOwnMusic = false;
  bool isCredits = false;
  bool isMainScreen = false;
  bool isGameRoom = false;
  bool humanSeated = false;
  int32_t creditsMusic = 0;
  int32_t mainScreenMusic = 0;
  // The song the last game room played (-1 none): a random choice keeps it while it plays.
  int32_t gameRoomSong = -1;
};

// Starts the room's music: the same song goes on uninterrupted across rooms, any other choice
// stops every song first; with music off, or in a room without music, every song stops. Answers the
// song that plays for the room, -1 for none or for a room that plays its own.
int32_t PlayBackgroundMusic(const GameSettings& settings, const MusicRoom& room, SongPlayer& songs);
