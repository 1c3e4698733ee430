#include "games/puzzleshell/standingames.h"

#include "gexlib/gexplane.h"
#include "shell/gettingstarted.h"
#include "shell/util.h"

StandInRoomInterface::StandInRoomInterface(const GameRow& row)
    : row_(row), menuEntry_{{row.number, row.nameKey, -1, 0}, {-1, "SID_GENERIC_EMPTY", -1, 0}} {}

Room* StandInRoomInterface::CreateRoom() {
  return new StandInGameRoom(GetGameName());
}

std::string StandInRoomInterface::GetGameName() {
  return GetShellString(row_.nameKey);
}

bool StandInRoomInterface::GetPlayerLimits(PlayerCounts* counts, int32_t variation) {
  if (!RoomInterface::GetPlayerLimits(counts, variation)) return false;
  counts->maxPlayers = counts->minPlayers;
  counts->maxHumans = counts->minPlayers;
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
  // As every game does when it starts: the dialog comes unless the player switched it off.
  ShowGettingStarted(false, true);
}
