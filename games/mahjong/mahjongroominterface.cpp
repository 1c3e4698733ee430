/*
 * Answers the shell's questions about a mahjong game from its table entry and the signed-in
 * player's data, and registers the five games. For games of one or two players it also runs the
 * select dialog: SelectVariation opens it, its OK or Cancel disposes of it, and the confirmed
 * choice goes back to the game through StartChoice.
 */
#include "games/mahjong/mahjongroominterface.h"

#include <cstdlib>

#include "games/mahjong/mjclassicroominterface.h"
#include "games/mahjong/mjgravityroominterface.h"
#include "games/mahjong/mjmemoryroominterface.h"
#include "games/mahjong/mjrowsroom.h"
#include "games/mahjong/mjsidesroominterface.h"
#include "gexlib/platform/debug.h"
#include "shell/gameregistry.h"
#include "shell/player.h"
#include "shell/statisticsdialog.h"
#include "shell/util.h"

std::string FormatMahjongStreak(int32_t streak) {
  // A positive streak counts wins and a negative one losses: 3 gives "3" with the plural for wins,
  // -1 gives "1" with the singular for a loss. Zero takes the plural for wins.
  const char* word = streak == 1    ? "SID_MAHJONG_WIN_STREAK"
                     : streak >= 0  ? "SID_MAHJONG_WINS_STREAK"
                     : streak == -1 ? "SID_MAHJONG_LOSS_STREAK"
                                    : "SID_MAHJONG_LOSSES_STREAK";
  return std::to_string(std::abs(streak)) + " " + GetShellString(word);
}

std::string MahjongRoomInterface::GetGameName() {
  return GetShellString(entry_.nameKey);
}

bool MahjongRoomInterface::GetPlayerLimits(PlayerCounts* counts, int32_t /*variation*/) {
  if (!counts) return false;
  *counts = {1, 1, 1, 1, 1, 0, 0};
  return true;
}

bool MahjongRoomInterface::OnStatisticsGameSelect(int32_t itemId) {
  if (itemId != entry_.statisticsItem || !gStatisticsDialog) return false;
  gStatisticsDialog->ShowGameStatistics(entry_.gameIndex);
  return true;
}

const MenuBarEntry* MahjongRoomInterface::MenuBarEntryFor(MenuBarEntry& entry, int32_t menu,
                                                          int32_t titleView) {
  // A menuId of -1 marks an entry not built yet. Without a shell it stays so and the answer is
  // null, and a later call tries again.
  if (entry.menuId == -1 && shell)
    entry = {menu, titleView, shell->GetMenuTitleWidth(kGameMenuTitleView)};
  return entry.menuId == -1 ? nullptr : &entry;
}

const MenuBarEntry* MahjongRoomInterface::GetMenuBarEntry(int32_t menu) {
  if (entry_.gameMenu == -1 || menu != entry_.gameMenu) return nullptr;
  return MenuBarEntryFor(menuBarEntry_, menu, kGameMenuTitleView);
}

bool MahjongRoomInterface::StartGame(int32_t /*game*/, int32_t /*variation*/) {
  Player* player = shell ? shell->GetSignedInPlayer() : nullptr;
  if (player) player->GetGameSettings()->playersPerGame[entry_.gameIndex] = 1;
  return true;
}

uint8_t* MahjongRoomInterface::SignedInBlock() const {
  Player* player = shell ? shell->GetSignedInPlayer() : nullptr;
  return player ? player->GetGameData(entry_.gameIndex) : nullptr;
}

void MahjongGameSelectDialog::CreateControls() {
  if (owner_) owner_->CreateSelectChoices(this);
}

void MahjongGameSelectDialog::OnButton(int32_t id) {
  // Ids below BUTTON_OK do not close the dialog.
  if (id < BUTTON_OK) return;
  // The choice and the owner are copied before Dispose, after which the dialog's own members must
  // not be relied on. The owner forgets its pointer before StartChoice, so a new request to select
  // builds a new dialog.
  const int32_t choice = GetChoice();
  MahjongPlayersRoomInterface* owner = owner_;
  Dispose();
  if (owner) owner->ForgetSelectDialog();
  if (id == BUTTON_OK && owner) owner->StartChoice(choice);
}

bool MahjongPlayersRoomInterface::GetPlayerLimits(PlayerCounts* counts, int32_t variation) {
  if (!counts) return false;
  int32_t players = 1;
  if (variation == -1) {
    Player* player = shell ? shell->GetSignedInPlayer() : nullptr;
    VASSERT(player && !player->IsEmpty());
    // A stored 2 counts only if the game can seat two now; otherwise one player is assumed.
    players = player && player->GetGameSettings()->playersPerGame[GameIndex()] == 2 &&
                      StoredCountSeatsTwo()
                  ? 2
                  : 1;
  } else {
    players = PlayersOf(variation);
    // An unknown variation is refused before the counts are written.
    if (players == 0) return false;
  }
  counts->minPlayers = counts->maxPlayers = counts->minHumans = counts->maxHumans = players;
  counts->further = 0;
  counts->fillWithComputers = 0;
  return true;
}

bool MahjongPlayersRoomInterface::SelectVariation() {
  // A dialog that is still open is shown again, not built a second time.
  if (!selectDialog_) {
    selectDialog_ = new MahjongGameSelectDialog(this);
    selectDialog_->CreateControls();
  }
  selectDialog_->Show();
  return true;
}

VARARU_GAME_FAMILY(mahjong) {
  registry.Add<MJMahjongRoomInterface>("MJMahjongRoomInterface");
  registry.Add<MJSidesRoomInterface>("MJSidesRoomInterface");
  registry.Add<MJMemoryRoomInterface>("MJMemoryRoomInterface");
  registry.Add<MJGravityRoomInterface>("MJGravityRoomInterface");
  registry.Add<MJRowsRoomInterface>("MJRowsRoomInterface");
}
