/*
 * Answers the shell's questions about Orbelle from constant tables, from a player's stored block
 * and, while a room exists, from the state the room publishes. Settings and statistics share one
 * block per player, which GameIndex helps to find in the player's data. Code that changes a few
 * settings reads the whole block, alters those fields and writes it back, so the rest survives.
 * The statistics page is laid out by FillStatisticsPage with empty number fields;
 * FillStatisticsValues then fills them, and does so again when another skill is picked.
 */
#include "games/orbelle/orbelleroominterface.h"

#include <cstdio>
#include <cstring>

#include "games/orbelle/model/orbellegame.h"
#include "games/orbelle/model/orbellestate.h"
#include "games/orbelle/orbelleroom.h"
#include "gexlib/gexradiobutton.h"
#include "gexlib/gextext.h"
#include "gexlib/platform/debug.h"
#include "shell/gameregistry.h"
#include "shell/player.h"
#include "shell/statisticsdialog.h"
#include "shell/util.h"

VARARU_GAME_FAMILY(orbelle) {
  registry.Add<OrbelleRoomInterface>("OrbelleRoomInterface");
}

namespace {

// Where the development tree keeps the game's loose resources, ended by the empty entry.
const char* const kResourceFolders[] = {"games/orbelle/content", "build/data/games/orbelle", ""};

const MenuItemDefinition kGamesMenuEntry[] = {
    {OB_COMMAND_GAME, "SID_ORBELLE_ORBELLE", -1, 0},
    {-1, "SID_GENERIC_EMPTY", -1, 0},
};

// The command list ends at -1, and the table itself ends at the entry whose menu id is -1.
const MenuDefinition kMenus[] = {
    {OB_MENU, {OB_COMMAND_RERACK, OB_COMMAND_UNDO, -1}},
    {-1, {-1}},
};

const MenuItemDefinition kMenuItems[] = {
    {OB_COMMAND_RERACK, "SID_ORBELLE_RERACK", -1, 0},
    {-1, "SID_GENERIC_EMPTY", -1, 0},
};

// One row per skill, in the order of kSkillNames, with each row running from the highest score
// down. GetDefaultHighScore uses the skill as the table number, so reordering one array means
// reordering the other.
const int32_t kDefaultScores[OB_NUM_SKILLS][10] = {
    {6000, 5850, 5200, 5000, 4500, 4150, 3500, 3375, 2600, 2245},
    {4000, 3650, 3200, 3000, 2600, 2450, 2275, 2100, 1950, 1700},
    {2200, 2050, 1850, 1790, 1610, 1400, 1250, 1110, 990, 910},
};

const char* const kSkillNames[OB_NUM_SKILLS] = {
    "SID_GENERIC_SKILLBEGINNER", "SID_GENERIC_SKILLINTERMEDIATE", "SID_GENERIC_SKILLEXPERT"};

// The statistics page's controls.
enum StatisticsId : int32_t {
  kSkillGroup = 0,
  // Button ids run on from here by skill index, so skill 2 is button 106; OnStatisticsCheckBox
  // recognises its buttons by this range.
  kFirstSkillButton = 104,
  kGamesPlayedValue = 4,
  kAverageValue = 5,
  kHighLevelValue = 6,
  // Ids from here upwards belong to the top scores. Ids 1, 2, 3 and 7 are taken by the page's
  // labels, so a new control needs an id outside all of these.
  kFirstTopScore = 8,
};

}  // namespace

Room* OrbelleRoomInterface::CreateRoom() {
  return new OrbelleRoom();
}

std::string OrbelleRoomInterface::GetGameName() {
  return GetShellString("SID_ORBELLE_ORBELLE");
}

const char* const* OrbelleRoomInterface::GetResourceFolders() {
  return kResourceFolders;
}

bool OrbelleRoomInterface::GetPlayerLimits(PlayerCounts* counts, int32_t /*variation*/) {
  if (!counts) return false;
  *counts = {1, 1, 1, 1, 1, 0, 0};
  return true;
}

int32_t OrbelleRoomInterface::GetGameDataSize() {
  return int32_t(OB_SETTINGS_BYTES);
}

// Reads the block before writing it, so that fields other than the three settings, statistics
// included, pass through unchanged.
bool OrbelleRoomInterface::SetDefaultGameData(uint8_t* block) {
  if (!block) return false;
  OrbelleSettings settings = ReadOrbelleSettings(block);
  settings.iRackSize = OB_DEFAULT_RACK_SIZE;
  settings.bPlayableSquares = 0;
  settings.iSkill = OB_DEFAULT_SKILL;
  WriteOrbelleSettings(settings, block);
  return true;
}

// Copies the saved settings into the signed-in player's block. Nothing is written, and the result
// is false, when there is no shell, nobody is signed in or either block is missing.
bool OrbelleRoomInterface::RestoreGameData(const uint8_t* block) {
  Player* player = shell ? shell->GetSignedInPlayer() : nullptr;
  uint8_t* own = player ? player->GetGameData(GameIndex()) : nullptr;
  if (!block || !own) return false;
  // Only the settings come back with a saved game; the statistics are the player's since.
  const OrbelleSettings saved = ReadOrbelleSettings(block);
  OrbelleSettings settings = ReadOrbelleSettings(own);
  settings.iRackSize = saved.iRackSize;
  settings.bPlayableSquares = saved.bPlayableSquares;
  settings.iSkill = saved.iSkill;
  WriteOrbelleSettings(settings, own);
  return true;
}

bool OrbelleRoomInterface::ClearStatistics(uint8_t* block) {
  if (!block) return false;
  // The statistics take up the tail of the block, from this offset to its end, so clearing them
  // leaves the settings in front untouched. A new setting must therefore be placed before the
  // offset.
  std::memset(block + OB_SETTINGS_STATISTICS_OFFSET, 0,
              OB_SETTINGS_BYTES - OB_SETTINGS_STATISTICS_OFFSET);
  return true;
}

// Compares addresses, so it finds this very object rather than another of the same class. Without
// a shell the loop never starts and the answer is -1.
int32_t OrbelleRoomInterface::GameIndex() const {
  for (int32_t game = 0; shell && game < shell->GetNumGameRooms(); ++game)
    if (shell->GetRoomInterface(game) == this) return game;
  return -1;
}

// Lays out the page for the skill stored in the player's settings. Without a block the default
// skill is selected and the numbers stay blank, because FillStatisticsValues returns early.
bool OrbelleRoomInterface::FillStatisticsPage(StatisticsDialog* dialog, Player* player) {
  if (!dialog || !player) return false;
  const uint8_t* block = player->GetGameData(GameIndex());
  const int32_t playerSkill = block ? ReadOrbelleSettings(block).iSkill : OB_DEFAULT_SKILL;
  dialog->AddGroupBox(nullptr, 0, "", 72, 262, 282, 252, 94, 1, 191, 157, 139, 255, 255, 255,
                      false);
  for (int32_t i = 0; i < OB_NUM_SKILLS; ++i) {
    dialog->AddRadioButton(nullptr, nullptr, kFirstSkillButton + i, kSkillGroup, 3300202, 286,
                           113 + 29 * i, 1, GetShellString(kSkillNames[i]).c_str(), 31, 69, 66, -1,
                           20, 0);
  }
  // The group is asked for only after its buttons have been added, so that there is something to
  // select.
  if (gexRadioButtonGroup* group = dialog->GetRadioButtonGroup(kSkillGroup))
    group->SelectIndex(playerSkill);
  struct Label {
    int32_t id;
    const char* key;
    int32_t width, x, y;
  };
  const Label labels[] = {{1, "SID_ORBELLE_STATS_GAMESPLAYED", 130, 289, 312},
                          {2, "SID_ORBELLE_STATS_AVGSCORE", 130, 289, 327},
                          {3, "SID_ORBELLE_STATS_HIGHLEVEL", 140, 289, 342},
                          {7, "SID_ORBELLE_STATS_HIGHSCORES", 140, 418, 117}};
  for (const Label& label : labels)
    dialog->AddText(nullptr, label.id, GetShellString(label.key).c_str(), 31, label.width, 15,
                    label.x, label.y, 1, TEXT_ALIGN_LEFT | TEXT_ALIGN_TOP);
  dialog->AddText(nullptr, kGamesPlayedValue, "", 31, 50, 15, 439, 312, 1, TEXT_ALIGN_RIGHT);
  dialog->AddText(nullptr, kAverageValue, "", 31, 50, 15, 439, 327, 1, TEXT_ALIGN_RIGHT);
  // As wide as the two values above it, so that the three numbers end on one line.
  dialog->AddText(nullptr, kHighLevelValue, "", 31, 50, 15, 439, 342, 1, TEXT_ALIGN_RIGHT);
  // Each score sits 15 pixels below the last: for i = 2 the id is 10 and y is 173.
  for (int32_t i = 0; i < OB_NUM_TOP_SCORES; ++i)
    dialog->AddText(nullptr, kFirstTopScore + i, "", 31, 70, 15, 420, 143 + 15 * i, 1,
                    TEXT_ALIGN_RIGHT | TEXT_ALIGN_TOP);
  FillStatisticsValues(dialog, block, playerSkill);
  return true;
}

void OrbelleRoomInterface::FillStatisticsValues(StatisticsDialog* dialog, const uint8_t* block,
                                                int32_t skill) {
  // The skill indexes the statistics arrays below, so a value outside them, such as the -1 passed
  // when there is no button group, must stop here.
  if (!block || skill < 0 || skill >= OB_NUM_SKILLS) return;
  const OrbelleSettings s = ReadOrbelleSettings(block);
  auto show = [dialog](int32_t id, int32_t value) {
    // The longest int32_t, -2147483648, needs 12 bytes with its terminator, so 16 are enough.
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    dialog->SetTextById(id, text);
  };
  show(kGamesPlayedValue, s.aiGamesPlayed[skill]);
  show(kAverageValue, s.aiAverageScore[skill]);
  show(kHighLevelValue, s.aiHighLevel[skill]);
  for (int32_t i = 0; i < OB_NUM_TOP_SCORES; ++i) show(kFirstTopScore + i, s.aiTopScores[skill][i]);
}

bool OrbelleRoomInterface::ClearStatisticsPage(StatisticsDialog* dialog) {
  if (!dialog) return false;
  // Id 7 is left out because it is the high-scores heading, not a number. Only the texts on the
  // page change here; the stored numbers are cleared by ClearStatistics.
  for (int32_t id : {4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}) dialog->SetTextById(id, "0");
  return true;
}

bool OrbelleRoomInterface::OnStatisticsGameSelect(int32_t itemId) {
  if (itemId != NUMBER) return false;
  if (gStatisticsDialog) gStatisticsDialog->ShowGameStatistics(GameIndex());
  return true;
}

bool OrbelleRoomInterface::OnStatisticsCheckBox(int32_t id) {
  if (id < kFirstSkillButton || id >= kFirstSkillButton + OB_NUM_SKILLS || !gStatisticsDialog)
    return false;
  gexRadioButtonGroup* group = gStatisticsDialog->GetRadioButtonGroup(kSkillGroup);
  // Uses the player the dialog is showing, who need not be the one signed in.
  const uint8_t* block = gStatisticsDialog->GetShownPlayer()->GetGameData(GameIndex());
  FillStatisticsValues(gStatisticsDialog, block, group ? group->GetSelectedIndex() : -1);
  return true;
}

const MenuItemDefinition* OrbelleRoomInterface::GetGamesMenuEntry() {
  return kGamesMenuEntry;
}

const MenuBarEntry* OrbelleRoomInterface::GetMenuBarEntry(int32_t id) {
  if (id != OB_MENU) return nullptr;
  // A menuId of -1 marks an entry not yet measured. The first call with a shell fills it in and
  // later calls reuse it; without a shell it stays unmeasured and the next call tries again.
  if (menuBar_.menuId == -1 && shell) {
    const int32_t view = shell->GetGameMenuTitleView();
    menuBar_ = {OB_MENU, view, shell->GetMenuTitleWidth(view)};
  }
  return &menuBar_;
}

const MenuDefinition* OrbelleRoomInterface::GetMenuDefinitions() {
  return kMenus;
}

const MenuItemDefinition* OrbelleRoomInterface::GetMenuItemDefinitions() {
  return kMenuItems;
}

bool OrbelleRoomInterface::OnMenuCommand(int32_t command, int32_t menu) {
  if (command != OB_COMMAND_GAME || (menu != MENU_GAMES_SCREEN && menu != MENU_GAMES_GAME))
    return false;
  return RoomInterface::OnMenuCommand(command, menu);
}

const char* OrbelleRoomInterface::GetHighScoreTableName() {
  // Without a running game the current table is -1, which would index before the array; the name
  // of the first skill is given instead.
  const int32_t table = std::max(0, GetCurrentHighScoreTable());
  tableName_ = GetShellString(kSkillNames[table]);
  return tableName_.c_str();
}

int32_t OrbelleRoomInterface::GetDefaultHighScore(int32_t table, int32_t row) {
  if (table < 0 || table >= OB_NUM_SKILLS || row < 0 || row >= 10) {
    ReportAssertion("false", __FILE__, __LINE__);
    return -1;
  }
  return kDefaultScores[table][row];
}

int32_t OrbelleRoomInterface::GetCurrentHighScoreTable() {
  return gOrbelleState ? gOrbelleState->GetSkill(-1) : -1;
}

// The game has a single score, so the seat is only checked against the players in the game and
// does not choose between scores.
int32_t OrbelleRoomInterface::GetSeatScore(int32_t seat) {
  if (!gOrbelleState || !shell || seat < 0 || seat >= shell->NumPlayersInGame()) return -1;
  return gOrbelleState->Record().iScore;
}
