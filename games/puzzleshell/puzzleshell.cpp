/*
 * Answers the generic shell's questions for this product out of constant tables, string lookups
 * and the game table. CreateShell builds the one instance, whose constructor fills the game table
 * if needed and publishes its screens and word services through globals; Shutdown empties the
 * table and the destructor withdraws the globals. The main-screen getters are static and share one
 * button list, collected on first use. Clicks come back through SelectGame, which starts a
 * solitaire variation, launches the sibling product or defers to the shell.
 */
#include "games/puzzleshell/puzzleshell.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

#include "games/words/model/kzdict.h"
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

// Null until CreateShell has run, and again once the shell it points to is destroyed.
PuzzleShell* productShell = nullptr;

namespace {

// Hangman's Games-menu command (its number), after which the sibling product is offered.
constexpr int32_t kHangmanMenuCommand = 3304000;

// Handed out as a bare pointer without a count, so the closing 0 marks the end.
const int32_t kProductStringResources[] = {3600000, 0};

// GetMusicTrackAt indexes this list, so its order is the order of the music choice. A tenth entry
// needs PUZZLE_NUM_MUSIC_TRACKS raised too, or the initializer no longer compiles.
const int32_t kMusicTracks[PUZZLE_NUM_MUSIC_TRACKS] = {
    2405510, 2405018, 2405019, 2405550, 2405560, 2405001, 2405500, 2405540, 2405011,
};

// The product's own buttons after the games': the sibling product and the face editor.
constexpr MainScreenButton kProductButtons[] = {{3600120, 17, 3600120}, {3600121, 2001, 3600121}};
constexpr int32_t kMainScreenPressSound = 3600200;

// The main screen's buttons in screen order: every game's own, in game-table order, then the
// product's.
struct MainScreenButtons {
  // Slots past count stay zero and are never handed out.
  MainScreenButton list[PUZZLE_NUM_MAIN_SCREEN_BUTTONS] = {};
  int32_t count = 0;

  MainScreenButtons() {
    for (const GameRow& row : kGameRows) {
      for (const MainScreenButton& button : row.buttons) {
        // A row's button array has a fixed size; a zero view marks an unused slot, which must not
        // take a place on the screen.
        if (button.view != 0) Append(button);
      }
    }
    for (const MainScreenButton& button : kProductButtons) Append(button);
  }
  void Append(const MainScreenButton& button) {
    // A button beyond the 22nd trips the assert and is dropped instead of being written past the
    // array.
    if (VASSERT(count < PUZZLE_NUM_MAIN_SCREEN_BUTTONS)) list[count++] = button;
  }
};

// The button of an index, or null outside the buttons.
const MainScreenButton* FindMainScreenButton(int32_t index) {
  // Built on the first call and kept for the life of the process, so later changes to the rows
  // would not show.
  static const MainScreenButtons buttons;
  // The limit is the number of buttons collected, not the array's size, so an unfilled slot gives
  // null, which the getters turn into -1.
  return index >= 0 && index < buttons.count ? &buttons.list[index] : nullptr;
}

const char* const kLooseFileFolders[] = {".", ".\\resources", ""};
const char* const kArchiveFolders[] = {""};
const char* const kProductArchives[] = {"vararu.pod", "bonus.prf",  "habits.prf",
                                        "fonts.prf",  "l8n-en.prf", ""};
const char* const kSongFolders[] = {".\\streams", ""};

// The entry with command -1 ends the list.
const MenuItemDefinition kProductMenuItems[] = {
    {PUZZLE_SIBLING_PRODUCT_COMMAND, "SID_PUZZLE_MENU_QUORBIT", -1, 0},
    {-1, "SID_GENERIC_EMPTY", -1, 0},
};

void ReadBlock(const char* path, ProverbsInfo* info) {
  // Cleared before the file is opened, so a missing file leaves the caller a zeroed block and not
  // stale data.
  std::memset(info, 0, sizeof *info);
  std::FILE* file = OpenStoredFileStream(ResolvePath(path));
  if (!file) return;
  std::vector<uint8_t> bytes(sizeof *info);
  size_t got = std::fread(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
  // A short file is no error here: the parser is told how many bytes arrived, at most the size of
  // the block.
  ParseProverbsBlock(bytes.data(), got, info);
}

}  // namespace

Shell* CreateShell() {
  InstallShellDialogs();
  // The global is assigned only after the constructor returns, so code reached from the
  // constructor can't use productShell yet. A failed allocation leaves it null, and the caller
  // gets null.
  productShell = new (std::nothrow) PuzzleShell();
  return productShell;
}

PuzzleShell::PuzzleShell() : Shell(800, 600) {
  // A product shell made after another shut down in this process finds the table empty.
  if (IsGameTableEmpty()) BuildGameTable();
  // A missing registration would leave a game without its values: say which row at once.
  CheckGameTable();
  // The screens are a member of this shell and are only lent here, so the destructor has to take
  // them back.
  SetScreenShell(&screens);
  // It holds nothing until a word game loads it.
  wordDictionary = new (std::nothrow) WordDictionary();
  wordGameServices = this;
}

bool PuzzleShell::Shutdown() {
  // The base shutdown deletes the registrations through the table, so it must run while the table
  // is still filled; emptying comes second.
  bool done = Shell::Shutdown();
  EmptyGameTable();
  return done;
}

PuzzleShell::~PuzzleShell() {
  // Cleared only if it still names this shell, so services installed by another object survive;
  // productShell gets the same check below.
  if (wordGameServices == this) wordGameServices = nullptr;
  delete wordDictionary;
  wordDictionary = nullptr;
  SetScreenShell(nullptr);
  if (productShell == this) productShell = nullptr;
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
    // A row without a registration counts as not found, which ends in the assert and null.
    if (row.gameIndex == game && row.registration) return row.registration;
  }
  VASSERT(false);
  return nullptr;
}

int32_t PuzzleShell::GetGameRoomNumber(int32_t game) {
  // -1 asks for the current room. The answer is the row's number, which is a different value from
  // the game index searched for.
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
    // Only a PuzzleRoom is accepted. Any other room is deleted, and the shell's own CreateRoom
    // then gets its turn, as it does for numbers outside the games.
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
  // A track without a known name key gets an empty name.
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
  // The product's changes are made first, so the base class prepares a menu that already contains
  // them.
  if (menu && (menuId == MENU_GAMES_SCREEN || menuId == MENU_GAMES_GAME))
    menu->AddCommand(PUZZLE_SIBLING_PRODUCT_COMMAND, -1, kHangmanMenuCommand, true);
  if (menu && menuId == MENU_HELP_SCREEN) menu->RemoveItem(CMD_SETUPWIZARD, 0);
  return Shell::PrepareMenu(menu, menuId);
}

bool PuzzleShell::OnProductCommand(int32_t command, int32_t /*arg*/) {
  if (command != PUZZLE_SIBLING_PRODUCT_COMMAND) return false;
  // Full screen is left before the other program starts or the message about its absence appears.
  if (pApp && pApp->poWindow && pApp->poWindow->IsFullScreen())
    pApp->poWindow->LeaveFullScreen(true);
  std::string program = GetShellString(gPlatformCode == 3 ? "SID_PUZZLE_GIZMARY_EXE_MAC"
                                                          : "SID_PUZZLE_GIZMARY_EXE_PC");
  if (!RunProgram(program.c_str())) {
    ShellMessageBox(GetShellString("SID_PUZZLE_GIZMARY_MISSING").c_str(),
                    gProductTexts.applicationName, 0);
  }
  // True even when the program could not be started: the command was this product's and has been
  // dealt with.
  return true;
}

int32_t PuzzleShell::GetMainScreenButtonView(int32_t index) {
  const MainScreenButton* button = FindMainScreenButton(index);
  return button ? button->view : -1;
}
int32_t PuzzleShell::GetMainScreenButtonId(int32_t index) {
  const MainScreenButton* button = FindMainScreenButton(index);
  return button ? button->id : -1;
}
int32_t PuzzleShell::GetMainScreenButtonRolloverSound(int32_t index) {
  const MainScreenButton* button = FindMainScreenButton(index);
  return button ? button->rolloverSound : -1;
}
int32_t PuzzleShell::GetMainScreenButtonAltRolloverSound(int32_t index) {
  // 0 for a button that exists, -1 for an index that has none.
  return FindMainScreenButton(index) ? 0 : -1;
}
int32_t PuzzleShell::GetMainScreenButtonPressSound(int32_t index) {
  return FindMainScreenButton(index) ? kMainScreenPressSound : -1;
}

void PuzzleShell::SelectGame(int32_t id) {
  if (id >= 3012 && id <= 3016) {
    // Ids 3012 to 3016 map to variations 45 to 49; 3014, for example, gives 47.
    int32_t variation = id - 2967;
    if (IsGameRoom(PUZZLE_SOLITAIRE_GAME)) {
      StartGame(PUZZLE_SOLITAIRE_GAME, variation);
    } else {
      NewRoom(PUZZLE_SOLITAIRE_GAME);
    }
  } else if (id == 17) {
    // 17 is the id of the sibling product's button in kProductButtons, so the button and the menu
    // entry share one path.
    OnProductCommand(PUZZLE_SIBLING_PRODUCT_COMMAND, 0);
  } else {
    Shell::SelectGame(id);
  }
}
