#include "games/puzzleshell/standingames.h"

#include "gexlib/gexplane.h"
#include "shell/gettingstarted.h"
#include "shell/util.h"

namespace {

// Each game's hints: the keys and heights its own room gives (the texts are in the game's string
// table), by the game's string table.
struct GameHints {
  int32_t stringTable;
  GettingStartedItem items[6];
};
constexpr GameHints kGameHints[] = {
    {3602000,
     {{"SID_MAZE_GETTINGSTARTED1", 2},
      {"SID_MAZE_GETTINGSTARTED2", 2},
      {"SID_MAZE_GETTINGSTARTED3", 4},
      {"SID_MAZE_GETTINGSTARTED4", 4}}},
    {3606000,
     {{"SID_MAZE_GETTINGSTARTED5", 4},
      {"SID_MAZE_GETTINGSTARTED6", 6},
      {"SID_MAZE_GETTINGSTARTED4", 4}}},
};

constexpr GettingStartedItem kNoHints[] = {{}};

}  // namespace

const GettingStartedItem* GettingStartedItemsOf(int32_t stringTable) {
  for (const GameHints& game : kGameHints)
    if (game.stringTable == stringTable) return game.items;
  return kNoHints;
}

StandInRoomInterface::StandInRoomInterface(const GameRow& row)
    : row_(row), menuEntry_{{row.number, row.nameKey, -1, 0}, {-1, "SID_GENERIC_EMPTY", -1, 0}} {}

Room* StandInRoomInterface::CreateRoom() {
  return new StandInGameRoom(GetGameName(), GettingStartedItemsOf(row_.stringTable));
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

void StandInGameRoom::FillGettingStarted(GettingStartedDialog* dialog) {
  if (!dialog) return;
  for (int32_t i = 0; items_ && items_[i].key; ++i)
    dialog->AddBulletItem(GetShellString(items_[i].key).c_str(), i, items_[i].lines);
  PuzzleRoom::FillGettingStarted(dialog);
}
