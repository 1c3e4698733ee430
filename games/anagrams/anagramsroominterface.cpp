/*
 * Plugs the game into the shell's tables, player file, statistics page and menus. Most methods are
 * thin wrappers that check their pointers and pass the block on to the player data functions. The
 * statistics page is built once by FillStatisticsPage; afterwards ClearStatisticsPage and
 * WriteStatisticsValues only replace the text of controls found by id, so those ids have to agree
 * across all three. The chosen difficulty is a member shared by filling, radio button clicks and
 * rewriting.
 */
#include "games/anagrams/anagramsroominterface.h"

#include <cstdio>

#include "games/anagrams/anagramsgame.h"
#include "games/anagrams/anagramsroom.h"
#include "gexlib/gexmenu.h"
#include "gexlib/gexradiobutton.h"
#include "gexlib/platform/debug.h"
#include "shell/gameregistry.h"
#include "shell/player.h"
#include "shell/statisticsdialog.h"
#include "shell/util.h"

namespace {

// The menu bar's title of a game's own menu.
constexpr int32_t kGameMenuTitleView = 3300003;

const MenuItemDefinition kGamesMenuEntry[] = {
    {ANAGRAMS_GAME_NUMBER, "SID_ANAGRAMS_ANAGRAMS", -1, 0},
    {-1, "SID_GENERIC_EMPTY", -1, 0},
};

const MenuItemDefinition kMenuItems[] = {
    {ANAGRAMS_COMMAND_SOLVE, "SID_SHELL_MENU_SOLVE", -1, 0},
    {ANAGRAMS_COMMAND_PAUSE, "SID_SHELL_MENU_PAUSETIMER", -1, 0},
    {ANAGRAMS_COMMAND_RESUME, "SID_SHELL_MENU_RESUMETIMER", -1, 0},
    {-1, "SID_GENERIC_EMPTY", -1, 0},
};

// Solve, a separator, and Pause Timer (Resume Timer while the round is paused).
const MenuDefinition kMenus[] = {
    {ANAGRAMS_MENU, {ANAGRAMS_COMMAND_SOLVE, GEX_MENU_SEPARATOR, ANAGRAMS_COMMAND_PAUSE, -1}},
    {-1, {-1}},
};

// The statistics page: the difficulty buttons of radio group 0, then label and value texts.
constexpr int32_t kRadioGroup = 0;
// Buttons take ids 4, 5 and 6 in difficulty order, so id minus kFirstRadio is the index into the
// labels, the x positions and the statistics.
constexpr int32_t kFirstRadio = 4;
constexpr const char* kDifficultyLabels[ANAGRAMS_NUM_DIFFICULTIES] = {
    "SID_ANAGRAMS_EASY", "SID_ANAGRAMS_MEDIUM", "SID_ANAGRAMS_HARD"};
constexpr int32_t kRadioX[ANAGRAMS_NUM_DIFFICULTIES] = {26, 106, 186};
constexpr int32_t kRadioY = 206;
// One row of the page: a label at the common kLabelX and its figure at valueX, both at height y.
struct StatisticsLine {
  const char* label;
  int32_t labelWidth;
  int32_t valueX;
  int32_t valueWidth;
  int32_t y;
};
// The position of a row here selects its figure in ValueOf and its text ids, and kBestTimeLine
// names the third row. Reordering rows means changing those as well.
constexpr StatisticsLine kLines[] = {
    {"SID_ANAGRAMS_GAMESPLAYED", 130, 186, 50, 241},
    {"SID_ANAGRAMS_BUNCHESWON", 130, 186, 50, 271},
    {"SID_ANAGRAMS_BESTBANANATIME", 140, 178, 70, 301},
    {"SID_ANAGRAMS_COMPLETEDGAMES", 130, 186, 50, 331},
};
constexpr int32_t kLabelX = 46;
constexpr int32_t kTextFont = 31;
constexpr int32_t kTextHeight = 15;
constexpr int32_t kTextFlags = 5;
constexpr int32_t kBestTimeLine = 2;

// Sixteen bytes are enough for every int32_t: the longest, -2147483648, takes 11 characters and
// the terminator.
std::string Number(int32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", value);
  return text;
}

// The case numbers are row positions in kLines; any row past the third falls to the default and
// shows the completed games.
std::string ValueOf(const AnagramsStatistics& s, int32_t line) {
  switch (line) {
    case 0:
      return Number(s.played);
    case 1:
      return Number(s.bunchesWon);
    case 2:
      return AnagramsBananaTimeText(s.bestBananaTicks);
    default:
      return Number(s.completed);
  }
}

}  // namespace

Room* AnagramsRoomInterface::CreateRoom() {
  return new AnagramsRoom();
}

std::string AnagramsRoomInterface::GetGameName() {
  return GetShellString("SID_ANAGRAMS_ANAGRAMS");
}

int32_t AnagramsRoomInterface::GetGameDataSize() {
  return int32_t(ANAGRAMS_PLAYER_DATA_BYTES);
}

bool AnagramsRoomInterface::SetDefaultGameData(uint8_t* block) {
  if (!block) return false;
  WriteAnagramsDefaultPlayerData(block);
  return true;
}

// Takes only the options from the given block. The signed-in player's own block is read first and
// written back whole, so its statistics survive the restore.
bool AnagramsRoomInterface::RestoreGameData(const uint8_t* block) {
  uint8_t* mine = GetSignedInAnagramsBlock();
  if (!block || !mine) return false;
  AnagramsPlayerData data = ReadAnagramsPlayerData(mine);
  data.options = ReadAnagramsPlayerData(block).options;
  WriteAnagramsPlayerData(data, mine);
  return true;
}

bool AnagramsRoomInterface::ClearStatistics(uint8_t* block) {
  if (!block) return false;
  ClearAnagramsStatistics(block);
  return true;
}

bool AnagramsRoomInterface::FillStatisticsPage(StatisticsDialog* dialog, Player* player) {
  if (!dialog || !player) return false;
  // The first fill starts from the difficulty that the player's win fraction maps to. Later fills
  // keep the last one shown, even for another player.
  if (statisticsDifficulty_ == -1)
    statisticsDifficulty_ = AnagramsDifficulty(
        ReadAnagramsPlayerData(player->GetGameData(ANAGRAMS_GAME_INDEX)).options.winFraction);
  if (!VASSERT(statisticsDifficulty_ > -1 && statisticsDifficulty_ < 3)) statisticsDifficulty_ = 0;
  dialog->AddGroupBox(nullptr, 0, "", -1, 257, 164, 16, 197, 1, 191, 157, 139, 255, 255, 255,
                      false);
  for (int32_t d = 0; d < ANAGRAMS_NUM_DIFFICULTIES; ++d)
    dialog->AddRadioButton(nullptr, nullptr, kFirstRadio + d, kRadioGroup, 3300202, kRadioX[d],
                           kRadioY, 1, GetShellString(kDifficultyLabels[d]).c_str(), 31, 69, 66, -1,
                           20, 0);
  if (gexRadioButton* shown =
          dialog->GetRadioButton(kFirstRadio + statisticsDifficulty_, kRadioGroup))
    shown->Check();
  const AnagramsStatistics& s = ReadAnagramsPlayerData(player->GetGameData(ANAGRAMS_GAME_INDEX))
                                    .statistics[statisticsDifficulty_];
  for (int32_t line = 0; line < int32_t(sizeof kLines / sizeof kLines[0]); ++line) {
    const StatisticsLine& l = kLines[line];
    // Text ids run in pairs: row 0 has label 1 and value 2, row 2 has label 5 and value 6.
    dialog->AddText(nullptr, 2 * line + 1, GetShellString(l.label).c_str(), kTextFont, l.labelWidth,
                    kTextHeight, kLabelX, l.y, 1, kTextFlags, -1);
    dialog->AddText(nullptr, 2 * line + 2, ValueOf(s, line).c_str(), kTextFont, l.valueWidth,
                    kTextHeight, l.valueX, l.y, 1, kTextFlags, -1);
  }
  return true;
}

bool AnagramsRoomInterface::ClearStatisticsPage(StatisticsDialog* dialog) {
  if (!dialog) return false;
  // Touches the value texts alone. The best time becomes blank rather than 0, since zero would
  // read as a time.
  for (int32_t line = 0; line < int32_t(sizeof kLines / sizeof kLines[0]); ++line)
    dialog->SetTextById(2 * line + 2, line == kBestTimeLine ? "" : "0");
  return true;
}

bool AnagramsRoomInterface::OnStatisticsGameSelect(int32_t itemId) {
  if (itemId != ANAGRAMS_GAME_NUMBER || !gStatisticsDialog) return false;
  gStatisticsDialog->ShowGameStatistics(ANAGRAMS_GAME_INDEX);
  return true;
}

// Accepts an id only when that button is now the selected one of its group, so a report about a
// button that is not selected leaves the page alone.
bool AnagramsRoomInterface::OnStatisticsCheckBox(int32_t id) {
  StatisticsDialog* dialog = gStatisticsDialog;
  if (!dialog || id < kFirstRadio || id >= kFirstRadio + ANAGRAMS_NUM_DIFFICULTIES) return false;
  gexRadioButtonGroup* group = dialog->GetRadioButtonGroup(kRadioGroup);
  if (!group || group->GetSelectedId() != id) return false;
  statisticsDifficulty_ = group->GetSelectedIndex();
  WriteStatisticsValues(dialog);
  return true;
}

// Needs the value texts that FillStatisticsPage added, and reads the player the dialog shows, who
// need not be the signed-in one.
void AnagramsRoomInterface::WriteStatisticsValues(StatisticsDialog* dialog) {
  if (!VASSERT(statisticsDifficulty_ > -1 && statisticsDifficulty_ < 3)) statisticsDifficulty_ = 0;
  Player* player = dialog->GetShownPlayer();
  const AnagramsStatistics& s = ReadAnagramsPlayerData(player->GetGameData(ANAGRAMS_GAME_INDEX))
                                    .statistics[statisticsDifficulty_];
  for (int32_t line = 0; line < int32_t(sizeof kLines / sizeof kLines[0]); ++line)
    dialog->SetTextById(2 * line + 2, ValueOf(s, line).c_str());
}

const MenuItemDefinition* AnagramsRoomInterface::GetGamesMenuEntry() {
  return kGamesMenuEntry;
}

const MenuBarEntry* AnagramsRoomInterface::GetMenuBarEntry(int32_t menu) {
  if (menu != ANAGRAMS_MENU) return nullptr;
  // The title width comes from the shell, so the entry is built on the first request made while a
  // shell exists and then reused. Before that the id stays -1 and the caller gets null.
  if (menuBarEntry_.menuId == -1 && shell)
    menuBarEntry_ = {ANAGRAMS_MENU, kGameMenuTitleView,
                     shell->GetMenuTitleWidth(kGameMenuTitleView)};
  return menuBarEntry_.menuId == -1 ? nullptr : &menuBarEntry_;
}

const MenuDefinition* AnagramsRoomInterface::GetMenuDefinitions() {
  return kMenus;
}

const MenuItemDefinition* AnagramsRoomInterface::GetMenuItemDefinitions() {
  return kMenuItems;
}

VARARU_GAME_FAMILY(anagrams) {
  registry.Add<AnagramsRoomInterface>("AnagramsRoomInterface");
}
