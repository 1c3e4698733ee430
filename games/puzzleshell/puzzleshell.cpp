#include "games/puzzleshell/puzzleshell.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

#include "games/puzzleshell/standingames.h"
#include "gexlib/gexmenu.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/path.h"
#include "gexlib/platform/storedfile.h"
#include "gexlib/platform/util.h"
#include "gexlib/platform/window.h"
#include "shell/preferences.h"
#include "shell/shelldialogs.h"
#include "shell/util.h"

PuzzleShell* productShell = nullptr;

namespace {

const char* const kNoArchives[] = {""};
const char* const kCrosswordsArchives[] = {"xwords.prf", "xwordsbonus.prf", ""};
const char* const kHangmanArchives[] = {"wordlists.prf", ""};
const char* const kWordSearchArchives[] = {"WordLists.prf", ""};

// The games that are not playable yet, with their registrations' values, in game-table order.
const StandInGame kStandInGames[PUZZLE_NUM_GAMES] = {
    {"SID_ANAGRAMS_ANAGRAMS", "anag", 3305000, 1, 1, 60, kNoArchives},
    {"SID_CROSSWORDS_CROSSWORDS", "crsw", 3302000, 1, 2, 680, kCrosswordsArchives},
    {"SID_MJSIDES_MAHJONGSIDES", "mjs", 3604000, 1, 1, 32, kNoArchives},
    {"SID_MAHJONG_GRAVITYTILES", "mjgrav", 3019000, 1, 1, 64, kNoArchives},
    // The maximum of the variation stored after construction (a single player).
    {"SID_HANGMAN_HANGMAN", "hang", 3304000, 1, 1, 228, kHangmanArchives},
    {"SID_MAHJONG_MAHJONGTILES", "mahj", 3005000, 1, 2, 64, kNoArchives},
    {"SID_MAZE_GORLAN", "maze", 3602000, 1, 2, 80, kNoArchives},
    {"SID_MAZE_VESSIK", "vssik", 3606000, 1, 2, 80, kNoArchives},
    {"SID_MAHJONG_MEMORYTILES", "mjmem", 3020000, 1, 2, 40, kNoArchives},
    {"SID_FLINDO_FLINDLE", "flndl", 3014000, 1, 2, 44, kNoArchives},
    {"SID_RAYS_RAYS", "ray", 3607000, 1, 2, 36, kNoArchives},
    {"SID_MJROWS_MAHJONGROWS", "mjr", 3605000, 1, 1, 32, kNoArchives},
    {"SID_SOLITAIRE_MENU_SOLARCADE", "sol", 3101000, 1, 4, 276, kNoArchives},
    {"SID_ORBELLE_ORBELLE", "orbel", 3603000, 1, 1, 168, kNoArchives},
    {"SID_ZANBOLT_ZANBOLT", "zanbolt", 3601000, 1, 1, 28, kNoArchives},
    {"SID_WORDSEARCHES_WORDSEARCHES", "wsrch", 3307000, 1, 2, 60, kWordSearchArchives},
};

// Hangman's Games-menu command, after which the sibling product is offered.
constexpr int32_t kHangmanMenuCommand = 3304000;

// The games' seven-digit numbers, in game-table order.
constexpr int32_t kGameNumbers[PUZZLE_NUM_GAMES] = {
    3305000, 3302000, 3604000, 3005003, 3304000, 3005000, 3602000, 3602001,
    3005002, 3014000, 3607000, 3605000, 3606000, 3603000, 3601000, 3307000,
};

RoomInterface* MakeRegistration(int32_t index) {
  return new (std::nothrow) StandInRoomInterface(kStandInGames[index], index, kGameNumbers[index]);
}

bool BuildGameTable() {
  for (int32_t i = 0; i < PUZZLE_NUM_GAMES; ++i) {
    gGameTable[i] = GameTableEntry{i, MakeRegistration(i), kGameNumbers[i]};
  }
  return true;
}

const int32_t kProductStringResources[] = {3600000, 0};

const int32_t kMusicTracks[PUZZLE_NUM_MUSIC_TRACKS] = {
    2405510, 2405018, 2405019, 2405550, 2405560, 2405001, 2405500, 2405540, 2405011,
};

struct MainScreenButton {
  int32_t view;
  int32_t id;
  int32_t rolloverSound;
};

const MainScreenButton kMainScreenButtons[PUZZLE_NUM_MAIN_SCREEN_BUTTONS] = {
    {3600101, 0, 3600101},    {3600102, 1, 3600102},    {3600111, 2, 3600103},
    {3600104, 3, 3600104},    {3600105, 4, 3600105},    {3600106, 5, 3600106},
    {3600107, 6, 3600107},    {3600108, 7, 3600108},    {3600109, 8, 3600109},
    {3600110, 9, 3600110},    {3600119, 10, 3600111},   {3600103, 11, 3600111},
    {3600112, 3012, 3600112}, {3600113, 3013, 3600112}, {3600114, 3014, 3600112},
    {3600115, 3015, 3600112}, {3600116, 3016, 3600112}, {3600117, 13, 3600117},
    {3600118, 14, 3600118},   {3600122, 15, 3600122},   {3600120, 17, 3600120},
    {3600121, 2001, 3600121},
};
constexpr int32_t kMainScreenPressSound = 3600200;

const char* const kLooseFileFolders[] = {".", ".\\resources", ""};
const char* const kArchiveFolders[] = {""};
const char* const kProductArchives[] = {"vararu.pod", "bonus.prf",  "habits.prf",
                                        "fonts.prf",  "l8n-en.prf", ""};
const char* const kSongFolders[] = {".\\streams", ""};

const MenuItemDefinition kProductMenuItems[] = {
    {PUZZLE_SIBLING_PRODUCT_COMMAND, "SID_PUZZLE_MENU_QUORBIT", -1, 0},
    {-1, "SID_GENERIC_EMPTY", -1, 0},
};

void ReadBlock(const char* path, ProverbsInfo* info) {
  std::memset(info, 0, sizeof *info);
  std::FILE* file = OpenStoredFileStream(ResolvePath(path));
  if (!file) return;
  std::vector<uint8_t> bytes(sizeof *info);
  size_t got = std::fread(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
  ParseProverbsBlock(bytes.data(), got, info);
}

}  // namespace

GameTableEntry gGameTable[PUZZLE_NUM_GAMES] = {};
// The table is complete before anything of the program runs, so that start-up can ask it.
static const bool gGameTableBuilt = BuildGameTable();

bool CheckGameTable() {
  bool complete = true;
  for (int32_t i = 0; i < PUZZLE_NUM_GAMES; ++i) {
    if (!gGameTable[i].registration) {
      char text[64];
      std::snprintf(text, sizeof text, "gGameTable[%d].registration", i);
      ReportAssertion(text, __FILE__, __LINE__);
      complete = false;
    }
  }
  return complete;
}

void ParseProverbsBlock(const uint8_t* bytes, size_t size, ProverbsInfo* info) {
  std::memset(info, 0, sizeof *info);
  if (!bytes) return;
  // The count and the entries are little-endian int32, then the text; what is missing stays zero.
  constexpr size_t kWordBytes = 4 + sizeof info->entries;
  int32_t* words = &info->count;
  for (size_t w = 0; w * 4 + 4 <= size && w * 4 + 4 <= kWordBytes; ++w) {
    const uint8_t* b = bytes + w * 4;
    uint32_t v = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
    words[w] = int32_t(v);
  }
  if (size > kWordBytes) {
    size_t text = std::min(size - kWordBytes, sizeof info->text);
    std::memcpy(info->text, bytes + kWordBytes, text);
  }
}

bool IsProverbTextInArea(int32_t offset, int32_t length) {
  constexpr int64_t area = sizeof(ProverbsInfo::text);
  return offset >= 0 && length >= 0 && int64_t(offset) + length <= area;
}

Shell* CreateShell() {
  InstallShellDialogs();
  productShell = new (std::nothrow) PuzzleShell();
  return productShell;
}

PuzzleShell::PuzzleShell() : Shell(800, 600) {
  // A missing registration would leave a game without its values: say which row at once. The word
  // dictionary comes with the word games.
  CheckGameTable();
  SetScreenShell(&screens);
}

PuzzleShell::~PuzzleShell() {
  SetScreenShell(nullptr);
  if (productShell == this) productShell = nullptr;
}

void PuzzleShell::Init() {
  if (gGameTableBuilt) Shell::Init();
}

void PuzzleShell::LoadProverbs(ProverbsInfo* proverbsInfo) {
  if (!VASSERT(proverbsInfo)) return;
  ReadBlock(".\\data\\kzprovs.quo", proverbsInfo);
}

void PuzzleShell::LoadQuotes(ProverbsInfo* quotesInfo) {
  if (!VASSERT(quotesInfo)) return;
  ReadBlock(".\\data\\kzquotes.quo", quotesInfo);
}

int32_t PuzzleShell::GetMenuView(int32_t index) {
  static constexpr int32_t kViews[] = {3300005, 3300006, 3300007, 3300008};
  return index >= 0 && index < 4 ? kViews[index] : 0;
}

int32_t PuzzleShell::GetMenuViewAlt(int32_t index) {
  return index == 0 ? 3300005 : 0;
}

const int32_t* PuzzleShell::GetProductStringResources() {
  return kProductStringResources;
}

RoomInterface* PuzzleShell::GetRoomInterface(int32_t game) {
  for (const GameTableEntry& row : gGameTable) {
    if (row.gameIndex == game && row.registration) return row.registration;
  }
  VASSERT(false);
  return nullptr;
}

int32_t PuzzleShell::GetGameRoomNumber(int32_t game) {
  if (game == -1) game = GetCurrentRoomNum();
  for (const GameTableEntry& row : gGameTable) {
    if (row.gameIndex == game && row.registration) return row.number;
  }
  VASSERT(false);
  return 0;
}

Room* PuzzleShell::CreateRoom(int32_t roomNumber) {
  if (roomNumber >= 0 && roomNumber < PUZZLE_NUM_GAMES) {
    RoomInterface* registration = GetRoomInterface(roomNumber);
    Room* made = registration ? registration->CreateRoom() : nullptr;
    if (PuzzleRoom* gameRoom = dynamic_cast<PuzzleRoom*>(made)) return gameRoom;
    delete made;
  }
  return Shell::CreateRoom(roomNumber);
}

std::string PuzzleShell::GetShortAppName() {
  return LookUpString("SID_PUZZLE_SHORTAPPNAME");
}
std::string PuzzleShell::GetApplicationName() {
  return LookUpString("SID_PUZZLE_APPLICATIONNAME");
}
std::string PuzzleShell::GetTitleBarCaption() {
  return LookUpString("SID_PUZZLE_APPTITLEBARTEXT");
}
std::string PuzzleShell::GetAboutVersion() {
  return LookUpString("SID_PUZZLE_ABOUTVERSION");
}
std::string PuzzleShell::GetProductPrfFileName() {
  return LookUpString("SID_PUZZLE_PRODUCTPRFFILENAME");
}
std::string PuzzleShell::GetCDIdentifyingFile() {
  return LookUpString("SID_PUZZLE_CDIDENTIFYINGFILE");
}
std::string PuzzleShell::GetWindowsHelpFile() {
  return LookUpString("SID_PUZZLE_WINDOWSHELP");
}
std::string PuzzleShell::GetProductMovie() {
  return LookUpString("SID_PUZZLE_WINDOWSMOVIE");
}
std::string PuzzleShell::GetMacHelpFile() {
  return LookUpString("SID_PUZZLE_MACHELP");
}
std::string PuzzleShell::GetMacMovie() {
  return LookUpString("SID_PUZZLE_MACMOVIE");
}
std::string PuzzleShell::GetCDName() {
  return LookUpString("SID_PUZZLE_CDNAME");
}
std::string PuzzleShell::GetResourceDirectory() {
  return LookUpString("SID_PUZZLE_RESOURCEDIRECTORY");
}

int32_t PuzzleShell::GetMusicTrackAt(int32_t index) {
  return index >= 0 && index < PUZZLE_NUM_MUSIC_TRACKS ? kMusicTracks[index] : 0;
}

std::string PuzzleShell::GetMusicTrackName(int32_t track) {
  if (track == 2405011) return LookUpString("SID_PUZZLE_BACKGROUNDMUSIC_PUZZLETHEME");
  const char* key = GetMusicTrackNameKey(track);
  return key ? LookUpString(key).str() : "";
}

const char* const* PuzzleShell::GetLooseFileFolders() {
  return kLooseFileFolders;
}
const char* const* PuzzleShell::GetArchiveFolders() {
  return kArchiveFolders;
}
const char* const* PuzzleShell::GetProductArchives() {
  return kProductArchives;
}
const char* const* PuzzleShell::GetSongFolders() {
  return kSongFolders;
}

const MenuItemDefinition* PuzzleShell::GetProductMenuItems() {
  return kProductMenuItems;
}

bool PuzzleShell::PrepareMenu(gexMenu* menu, int32_t menuId) {
  if (menu && (menuId == MENU_GAMES_SCREEN || menuId == MENU_GAMES_GAME))
    menu->AddCommand(PUZZLE_SIBLING_PRODUCT_COMMAND, -1, kHangmanMenuCommand, true);
  if (menu && menuId == MENU_HELP_SCREEN) menu->RemoveItem(CMD_SETUPWIZARD, 0);
  return Shell::PrepareMenu(menu, menuId);
}

bool PuzzleShell::OnProductCommand(int32_t command, int32_t /*arg*/) {
  if (command != PUZZLE_SIBLING_PRODUCT_COMMAND) return false;
  if (pApp && pApp->poWindow && pApp->poWindow->IsFullScreen())
    pApp->poWindow->LeaveFullScreen(true);
  std::string program = GetShellString(gPlatformCode == 3 ? "SID_PUZZLE_GIZMARY_EXE_MAC"
                                                          : "SID_PUZZLE_GIZMARY_EXE_PC");
  if (!RunProgram(program.c_str())) {
    ShellMessageBox(GetShellString("SID_PUZZLE_GIZMARY_MISSING").c_str(),
                    gProductTexts.applicationName, 0);
  }
  return true;
}

int32_t PuzzleShell::GetMainScreenButtonView(int32_t index) {
  return index >= 0 && index < PUZZLE_NUM_MAIN_SCREEN_BUTTONS ? kMainScreenButtons[index].view : -1;
}
int32_t PuzzleShell::GetMainScreenButtonId(int32_t index) {
  return index >= 0 && index < PUZZLE_NUM_MAIN_SCREEN_BUTTONS ? kMainScreenButtons[index].id : -1;
}
int32_t PuzzleShell::GetMainScreenButtonRolloverSound(int32_t index) {
  return index >= 0 && index < PUZZLE_NUM_MAIN_SCREEN_BUTTONS
             ? kMainScreenButtons[index].rolloverSound
             : -1;
}
int32_t PuzzleShell::GetMainScreenButtonAltRolloverSound(int32_t index) {
  return index >= 0 && index < PUZZLE_NUM_MAIN_SCREEN_BUTTONS ? 0 : -1;
}
int32_t PuzzleShell::GetMainScreenButtonPressSound(int32_t index) {
  return index >= 0 && index < PUZZLE_NUM_MAIN_SCREEN_BUTTONS ? kMainScreenPressSound : -1;
}

void PuzzleShell::SelectGame(int32_t id) {
  if (id >= 3012 && id <= 3016) {
    int32_t variation = id - 2967;
    if (IsGameRoom(PUZZLE_SOLITAIRE_GAME)) {
      StartGame(PUZZLE_SOLITAIRE_GAME, variation);
    } else {
      NewRoom(PUZZLE_SOLITAIRE_GAME);
    }
  } else if (id == 17) {
    OnProductCommand(PUZZLE_SIBLING_PRODUCT_COMMAND, 0);
  } else {
    Shell::SelectGame(id);
  }
}
