#include "games/puzzleshell/standingames.h"

#include <cstring>

#include "gexlib/gexplane.h"
#include "shell/util.h"

namespace {

const char* const kNoTexts[] = {""};

}  // namespace

StandInRoomInterface::StandInRoomInterface(const StandInGame& game, int32_t index, int32_t number)
    : game_(game),
      index_(index),
      menuEntry_{{number, game.nameKey, -1, 0}, {-1, "SID_GENERIC_EMPTY", -1, 0}} {}

bool StandInRoomInterface::OnMenuCommand(int32_t command, int32_t /*menu*/) {
  if (command != menuEntry_[0].command || !shell) return false;
  shell->StartGame(index_, -1);
  return true;
}

Room* StandInRoomInterface::CreateRoom() {
  return new StandInGameRoom(GetGameName());
}

std::string StandInRoomInterface::GetGameName() {
  return GetShellString(game_.nameKey);
}

bool StandInRoomInterface::CopyGameName(char* buffer, std::size_t capacity) {
  if (!buffer || capacity == 0) return false;
  std::string name = GetGameName();
  std::size_t length = name.size() < capacity - 1 ? name.size() : capacity - 1;
  std::memcpy(buffer, name.data(), length);
  buffer[length] = 0;
  return true;
}

const char* const* StandInRoomInterface::GetResourceFolders() {
  return kNoTexts;
}

bool StandInRoomInterface::GetPlayerLimits(PlayerCounts* counts, int32_t /*variation*/) {
  if (!counts) return false;
  counts->minPlayers = game_.minPlayers;
  counts->maxPlayers = game_.minPlayers;
  counts->minHumans = game_.minPlayers;
  counts->maxHumans = game_.minPlayers;
  counts->further = 0;
  counts->fillWithComputers = 0;
  return true;
}

bool StandInRoomInterface::SetDefaultGameData(uint8_t* block) {
  if (!block) return false;
  std::memset(block, 0, size_t(game_.gameDataSize));
  return true;
}

void StandInGameRoom::Init() {
  PuzzleRoom::Init();
  if (!shell || !shell->pMainPlane) return;
  gexPlane* plane = shell->pMainPlane;
  // The game rooms' table (the room picture), and the game's name in the title bar.
  plane->Show();
  plane->InvalidateAll();
  shell->SetWindowTitle(name_.c_str());
}
