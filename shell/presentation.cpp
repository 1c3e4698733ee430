// The shell's answers to the presentation dialogs: the signed-in player's sound, cards and music
// names as the product keeps them.

#include "shell/player.h"
#include "shell/preferences.h"
#include "shell/room.h"
#include "shell/shell.h"

GameSettings* Shell::GetSignedInSettings() {
  Player* player = GetSignedInPlayer();
  return player && !player->IsEmpty() ? player->GetGameSettings() : nullptr;
}

std::string Shell::GetMusicTrackName(int32_t track) {
  const char* name = ::GetMusicTrackName(track);
  return name ? name : "";
}

int32_t Shell::GetNumBackgrounds() {
  return NUM_SHELL_BACKGROUNDS;
}

bool Shell::IsSoundOn() {
  const GameSettings* settings = GetSignedInSettings();
  return !settings || settings->soundOn != 0;
}

int32_t Shell::GetCardBack() {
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
    if (game && game->GetCardFrontSet() != 0) return game->GetCardFrontSet();
  }
  return GetCardFront();
}
