// The shell's answers to the presentation dialogs: the signed-in player's sound, cards and music
// names as the product keeps them.

#include "shell/player.h"
#include "shell/preferences.h"
#include "shell/room.h"
#include "shell/screenshell.h"
#include "shell/shell.h"

// An empty player counts as nobody signed in. The getters below take null as a sign to use a
// default, and the setters then store nothing.
GameSettings* Shell::GetSignedInSettings() {
  Player* player = GetSignedInPlayer();
  return player && !player->IsEmpty() ? player->GetGameSettings() : nullptr;
}

std::string Shell::GetMusicTrackName(int32_t track) {
  // The leading colons pick the free function; without them this method would be looked up
  // instead. Its null for an unknown song must become an empty text, as a std::string cannot be
  // built from null.
  const char* name = ::GetMusicTrackName(track);
  return name ? name : "";
}

int32_t Shell::GetNumBackgrounds() {
  return NUM_SHELL_BACKGROUNDS;
}

bool Shell::IsSoundOn() {
  const GameSettings* settings = GetSignedInSettings();
  // Sound is on when nobody is signed in.
  return !settings || settings->soundOn != 0;
}

int32_t Shell::GetCardBack() {
  // A room's forced back wins over the player's choice, with 0 meaning none is forced. SetCardBack
  // still stores a new choice meanwhile, but it shows only once no back is forced.
  if (room && room->GetForcedCardBack() != 0) return room->GetForcedCardBack();
  const GameSettings* settings = GetSignedInSettings();
  return settings ? settings->cardBack : GetDefaultCardBack();
}

void Shell::SetCardBack(int32_t picture) {
  if (GameSettings* settings = GetSignedInSettings()) settings->cardBack = picture;
}

int32_t Shell::GetCardFront() {
  const GameSettings* settings = GetSignedInSettings();
  return settings ? settings->cardFront : GetDefaultCardFront();
}

void Shell::SetCardFront(int32_t picture) {
  if (GameSettings* settings = GetSignedInSettings()) settings->cardFront = picture;
}

int32_t Shell::GetGameCardFront() {
  if (IsGameRoom(-1)) {
    RoomInterface* game = GetCurrentRoomInterface();
    // A set of 0 means the game leaves the choice to the player.
    if (game && game->GetCardFrontSet() != 0) return game->GetCardFrontSet();
  }
  return GetCardFront();
}

namespace {

// The engine's songs as the music start asks for them.
class EngineSongs : public SongPlayer {
 public:
  // Holds only a reference, so the engine must outlive this object; below it is a local used for a
  // single call.
  explicit EngineSongs(gexShell& engine) : engine_(engine) {}
  bool IsSongPlaying(int32_t song) override { return engine_.IsSongPlaying(song); }
  void StopAllSongs() override { engine_.StopAllSongs(); }
  void PlaySong(int32_t song, float volume) override { engine_.PlaySong(song, volume); }

 private:
  gexShell& engine_;
};

}  // namespace

void Shell::PlayBackgroundMusic() {
  // Without a signed-in player nothing plays: the main screen waits for a person to sit down.
  GameSettings silent{};
  const GameSettings* settings = GetSignedInSettings();
  // The zeroed settings have musicOn 0, so IsMusicOn fails and songs are stopped.
  if (!settings) settings = &silent;
  const int32_t number = GetCurrentRoomNum();
  ScreenShell* screens = GetScreenShell();
  MusicRoom at;
  at.exists = room != nullptr;
  at.playsOwnMusic = room && room->PlaysOwnMusic();
  at.isCredits = number == SHELL_CREDITS_ROOM;
  at.isMainScreen = number == GetMainScreenRoom();
  at.isGameRoom = room && IsGameRoom(number);
  at.humanSeated = !NoHumansInGame();
  at.creditsMusic = screens->GetCreditsMusic();
  at.mainScreenMusic = screens->GetMainScreenMusic();
  at.gameRoomSong = gameRoomSong;
  EngineSongs songs(*this);
  const int32_t song = ::PlayBackgroundMusic(*settings, at, songs);
  // Remembered only for a game room that got a song, so passing through the main screen or a room
  // with its own music keeps the last value. It returns as at.gameRoomSong on the next call, where
  // a random choice can go on with it.
  if (at.isGameRoom && song != -1) gameRoomSong = song;
}
