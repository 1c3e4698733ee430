#include "shell/shell.h"

#include <cstdio>
#include <cstring>

#include "gexlib/gexevent.h"
#include "gexlib/gexplane.h"
#include "gexlib/platform/StringManager.h"
#include "gexlib/platform/VIniFile.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/resman.h"
#include "gexlib/platform/window.h"
#include "shell/room.h"
#include "shell/util.h"

Shell* shell = nullptr;
Room* room = nullptr;
ProductTexts gProductTexts = {};

namespace {

// Copies text into a fixed buffer, cut to fit.
void CopyCut(char* buffer, std::size_t capacity, const std::string& text) {
  std::size_t length = text.size() < capacity - 1 ? text.size() : capacity - 1;
  std::memcpy(buffer, text.data(), length);
  buffer[length] = 0;
}

// Each text of a list ended by an empty text (null means none).
template <typename F>
void ForEachText(const char* const* list, F f) {
  if (!list) return;
  for (; *list && **list; ++list) f(*list);
}

std::string SettingText(const char* key, const char* defaultValue, std::size_t capacity) {
  std::string value(defaultValue);
  if (pApp && pApp->poIniFile) {
    std::string buffer(capacity, '\0');
    pApp->poIniFile->GetString(key, defaultValue, buffer.data(), int(capacity));
    value = buffer.c_str();
  }
  return value;
}

int32_t SettingInt(const char* key, int32_t defaultValue) {
  return pApp && pApp->poIniFile ? pApp->poIniFile->GetInt(key, defaultValue) : defaultValue;
}

// The two texts that may be inserted for "%P" and "%p" and the game's name for "%g".
std::string CurrentGameName() {
  if (room) {
    std::string name = room->GetGameName();
    if (!name.empty()) return name;
  }
  if (shell) {
    if (RoomInterface* registration = shell->GetCurrentRoomInterface())
      return registration->GetGameName();
  }
  return "";
}

// STAND-IN for the shell's own screens until their rooms exist: the product's paper; the intro
// goes straight on to the main screen and the exit screen ends the program.
class ShellScreenStandIn : public Room {
 public:
  explicit ShellScreenStandIn(int32_t number) : number_(number) {}
  void Init() override {
    if (!shell) return;
    if (number_ == SHELL_INTRO_MOVIE_ROOM) shell->NewRoom(shell->GetMainScreenRoom());
    if (number_ == SHELL_EXIT_SCREEN_ROOM) shell->ConfirmQuit(true);
    if (gexPlane* plane = shell->pMainPlane) {
      plane->SetBackground(0, 0);
      plane->SetBackgroundColor(0xF6, 0xEB, 0xDD);
      plane->Show();
    }
    shell->SetWindowTitle(nullptr);
  }

 private:
  int32_t number_;
};

}  // namespace

std::string GroupDigits(int64_t value) {
  char digits[24];
  std::snprintf(digits, sizeof digits, "%lld", static_cast<long long>(value < 0 ? -value : value));
  std::size_t count = std::strlen(digits);
  std::string out = value < 0 ? "-" : "";
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0 && (count - i) % 3 == 0) out.push_back(',');
    out.push_back(digits[i]);
  }
  return out;
}

bool RoomInterface::FormatScore(int32_t score, char* buffer, std::size_t capacity) {
  if (!buffer || capacity == 0) return false;
  CopyCut(buffer, capacity, GroupDigits(score));
  return true;
}

std::string RoomInterface::GetRewardTriggerName(int32_t rewardId, bool* found) {
  uint8_t record[REWARD_TRIGGER_RECORD_BYTES] = {};
  bool ok = GetRewardTrigger(rewardId, record);
  if (found) *found = ok;
  if (!ok) return "";
  // The key field is 50 bytes; a key without its zero is cut there.
  char key[REWARD_TRIGGER_TEXT_OFFSET - REWARD_TRIGGER_NAME_OFFSET + 1] = {};
  std::memcpy(key, record + REWARD_TRIGGER_NAME_OFFSET, sizeof key - 1);
  return GetShellString(key);
}

std::string RoomInterface::GetRewardTriggerText(int32_t rewardId, bool* found) {
  uint8_t record[REWARD_TRIGGER_RECORD_BYTES] = {};
  bool ok = GetRewardTrigger(rewardId, record);
  if (found) *found = ok;
  if (!ok) return "";
  char key[REWARD_TRIGGER_LEVEL_OFFSET - REWARD_TRIGGER_TEXT_OFFSET + 1] = {};
  std::memcpy(key, record + REWARD_TRIGGER_TEXT_OFFSET, sizeof key - 1);
  return GetShellString(key);
}

Shell::Shell(int32_t mainWidth, int32_t mainHeight) : EngineShellStandIn(mainWidth, mainHeight) {
  shell = this;
  for (int32_t& rank : highScoreRanks) rank = -1;
}

Shell::~Shell() {
  SwitchRoom(-1);
  delete[] players;
  players = nullptr;
  ClearArchiveFolders();
  ClearLooseFileFolders();
  ClearArchiveNames();
  if (shell == this) shell = nullptr;
  delete[] rewardDefinitions;
  rewardDefinitions = nullptr;
  delete[] rewardTop;
  rewardTop = nullptr;
}

bool Shell::InitShell() {
  // The limits are product questions: the constructor of the base class cannot ask them yet.
  VASSERT(GetNumberOfGames() < MAX_POSSIBLE_GAMES);
  VASSERT(GetNumAICharacters() < MAX_POSSIBLE_CHARACTERS);
  if (!EngineShellStandIn::InitShell()) return false;
  if (!players) {
    numSeats = GetMaxPlayersInAnyGame();
    players = new Player*[numSeats > 0 ? numSeats : 1]();
  }

  CopyCut(playURL, sizeof playURL, SettingText("PlayURL", "", sizeof playURL));
  if (!playURL[0]) CopyCut(playURL, sizeof playURL, GetInternetGamesURL());
  playMovies = SettingInt("SkipMovie", 0) == 0;
  internetOrCDRoom = SettingInt("InternetOrCDRoom", 1) != 0;
  specialDebugMode = SettingInt("SpecialDebugMode", 0) != 0;
  showAllHands = SettingInt("ShowAllHands", 0) != 0;
  forceAllHumans = SettingInt("ForceAllHumans", 0) != 0;
  forceAllComputers = SettingInt("ForceAllAIs", 0) != 0;
  noThinkTime = SettingInt("NoThinkTime", 0) != 0;

  // The seat players come with the player file; until then every seat stays empty.
  for (int32_t seat = 0; seat < numSeats; ++seat) players[seat] = CreatePlayer();

  if (playMovies && HasIntroMovie()) {
    NewRoom(SHELL_INTRO_MOVIE_ROOM);
  } else {
    // The sound manager is made here once the application can make its sound device.
    NewRoom(GetMainScreenRoom());
  }
  return true;
}

bool Shell::Shutdown() {
  // Players are deleted with the player file's code; the registrations here.
  for (int32_t game = 0; game < GetNumberOfGames(); ++game) delete GetRoomInterface(game);
  return true;
}

void Shell::HandleEvent(gexEvent* event) {
  if (event && event->type == GEX_EVENT_KEY_UP && event->key == SHELL_DEVELOPER_KEY &&
      (event->flags & (GEX_FLAG_CTRL | GEX_FLAG_ENGINE_KEY)) != 0) {
    developerToggle = !developerToggle;
  }
  EngineShellStandIn::HandleEvent(event);
}

void Shell::NewRoom(int32_t roomNumber) {
  EngineShellStandIn::NewRoom(roomNumber);
}

void Shell::SwitchRoom(int32_t roomNumber) {
  if (pApp && pApp->poWindow) pApp->poWindow->ClearDirtyRects();
  EngineShellStandIn::SwitchRoom(roomNumber);
  room = nullptr;
  if (roomNumber == -1) return;
  if (roomNumber != SHELL_INTRO_MOVIE_ROOM && GetLoadingPicture() != 0 && pMainPlane) {
    // The picture stays on screen while the new room builds.
    pMainPlane->Show();
    pMainPlane->SetBackground(GetLoadingPicture(), 0);
    pMainPlane->InvalidateAll();
    if (VWindow* canvas = pMainPlane->GetCanvas()) canvas->FlushDirtyRects();
  }
  room = CreateRoom(roomNumber);
  if (!VASSERT(room)) return;
  room->Init();
}

Room* Shell::CreateRoom(int32_t roomNumber) {
  switch (roomNumber) {
    case SHELL_MAIN_SCREEN_ROOM:
    case SHELL_INTRO_MOVIE_ROOM:
    case SHELL_CREDITS_ROOM:
    case SHELL_LINE_VIEWER_ROOM:
    case SHELL_EXIT_SCREEN_ROOM:
      return new ShellScreenStandIn(roomNumber);
    default:
      return nullptr;
  }
}

Room* Shell::GetCurrentRoom() {
  return room;
}

bool Shell::IsGameRoomNumber(int32_t roomNumber) {
  return roomNumber != GetMainScreenRoom() && roomNumber < GetNumGameRooms();
}

bool Shell::IsGameRoom(int32_t roomNumber) {
  if (roomNumber == -1) roomNumber = GetCurrentRoomNum();
  return roomNumber != GetMainScreenRoom() && roomNumber >= 0 && roomNumber < GetNumGameRooms();
}

int32_t Shell::GetMinPlayers(int32_t game) {
  RoomInterface* registration = game >= 0 && game < GetNumberOfGames() ? GetRoomInterface(game) : 0;
  if (!VASSERT(registration)) return 4;
  return registration->GetMinPlayers();
}

int32_t Shell::GetMaxPlayers(int32_t game) {
  RoomInterface* registration = game >= 0 && game < GetNumberOfGames() ? GetRoomInterface(game) : 0;
  if (!VASSERT(registration)) return 4;
  return registration->GetMaxPlayers();
}

int32_t Shell::GetSizeOfGameSpecificSettings(int32_t game) {
  RoomInterface* registration = game >= 0 && game < GetNumberOfGames() ? GetRoomInterface(game) : 0;
  if (!VASSERT(registration)) return 1;
  return registration->GetGameDataSize();
}

int32_t Shell::GetMaxPlayersInAnyGame() {
  int32_t most = 0;
  for (int32_t game = 0; game < GetNumberOfGames(); ++game) {
    // A row without a registration was reported at start-up; it adds no seats.
    if (RoomInterface* registration = GetRoomInterface(game)) {
      if (registration->GetMaxPlayers() > most) most = registration->GetMaxPlayers();
    }
  }
  return most;
}

void Shell::SetDefaultGameSettings(int32_t game, uint8_t* block) {
  if (game >= 0 && IsGameRoomNumber(game) && block) {
    if (RoomInterface* registration = GetRoomInterface(game))
      registration->SetDefaultGameData(block);
  }
}

void Shell::ClearGameStatistics(int32_t game, uint8_t* block) {
  if (game >= 0 && IsGameRoomNumber(game) && block) {
    if (RoomInterface* registration = GetRoomInterface(game)) registration->ClearStatistics(block);
  }
}

void Shell::RestoreGameSettings(int32_t game, const uint8_t* block) {
  if (game >= 0 && IsGameRoomNumber(game) && block) {
    if (RoomInterface* registration = GetRoomInterface(game)) registration->RestoreGameData(block);
  }
}

void Shell::ResetGameSettings(int32_t game, uint8_t* block) {
  bool gameRoom = game >= 0 && IsGameRoomNumber(game);
  if (gameRoom && block) {
    SetDefaultGameSettings(game, block);
    ClearGameStatistics(game, block);
  } else if (gameRoom) {
    VASSERT(false);
  }
}

void Shell::GetGameName(int32_t game, char* buffer, std::size_t capacity) {
  if (!buffer || capacity == 0) return;
  RoomInterface* registration = GetRoomInterface(game);
  CopyCut(buffer, capacity, registration ? registration->GetGameName() : std::string());
}

void Shell::SetPausedForPrompt(bool paused) {
  if (!IsGameRoom(-1)) return;
  if (RoomInterface* registration = GetCurrentRoomInterface()) registration->Pause(paused);
}

void Shell::AddLooseFileFolders() {
  AddLooseFileFolder(".\\resource");
  AddLooseFileFolder(".\\");
  ForEachText(GetLooseFileFolders(), [](const char* folder) { AddLooseFileFolder(folder); });
}

void Shell::AddArchiveFolders() {
  AddArchiveFolder(".\\resource");
  AddArchiveFolder(".\\");
  ForEachText(GetArchiveFolders(), [](const char* folder) { AddArchiveFolder(folder); });
}

void Shell::AddLanguageArchives() {
  std::string code = SettingText("LanguageCode", "en", LANGUAGE_CODE_BYTES);
  for (const char* extension : {"prf", "zip", "pod"}) {
    AddArchiveName((GetLanguageArchivePrefix() + code + "." + extension).c_str());
  }
}

void Shell::AddProductArchives() {
  if (gDataDiscDrive) {
    std::string folder = std::string(1, gDataDiscDrive) + ":\\Valdane\\" + GetAboutVersion() + "\\";
    AddArchiveFolder(folder.c_str());
  }
  ForEachText(GetProductArchives(), [](const char* name) { AddArchiveName(name); });
  std::string prf = GetProductPrfFileName();
  if (!prf.empty()) AddArchiveName(prf.c_str());
  for (int32_t game = 0; game < GetNumberOfGames(); ++game) {
    if (RoomInterface* registration = GetRoomInterface(game))
      ForEachText(registration->GetResourceArchives(),
                  [](const char* name) { AddArchiveName(name); });
  }
  for (int patch = 1; patch <= 10; ++patch) {
    char name[32];
    std::snprintf(name, sizeof name, "patch%d.prf", patch);
    AddArchiveName(name);
  }
}

void Shell::AddCharacterArchives() {
  for (int32_t i = 0; i < GetNumCharacters(); ++i) {
    std::string name = GetCharacterName(GetCharacterId(i));
    std::size_t blank = name.rfind(' ');
    if (blank != std::string::npos) name = name.substr(blank + 1);
    for (const char* extension : {".prf", ".zip", ".pod"})
      AddArchiveName((name + extension).c_str());
  }
}

bool Shell::LoadStringTables() {
  StringManager* strings = pApp ? pApp->poStringManager : nullptr;
  if (!VASSERT(strings)) return true;
  auto load = [strings](int32_t table, const char* failure) {
    if (!strings->LoadStrings(table)) ReportAssertion(failure, __FILE__, __LINE__);
  };
  load(3504000, "pApp->poStringManager->LoadStrings(TEX_GENERIC_STRINGS)");
  load(3504001, "pApp->poStringManager->LoadStrings(TEX_CARDSHELL_STRINGS)");
  if (const int32_t* tables = GetProductStringResources()) {
    for (; *tables; ++tables)
      load(*tables, "pApp->poStringManager->LoadStrings(*piStringResources)");
  }
  for (int32_t game = 0; game < GetNumberOfGames(); ++game) {
    RoomInterface* registration = GetRoomInterface(game);
    if (registration && registration->GetStringTable() != -1)
      load(registration->GetStringTable(), "pApp->poStringManager->LoadStrings(iStringResource)");
  }
  return true;
}

void Shell::CacheProductStrings() {
  ProductTexts& t = gProductTexts;
  CopyCut(t.shortAppName, sizeof t.shortAppName, GetShortAppName());
  CopyCut(t.applicationName, sizeof t.applicationName, GetApplicationName());
  CopyCut(t.titleBarText, sizeof t.titleBarText, GetTitleBarCaption());
  CopyCut(t.companyName, sizeof t.companyName, GetCompanyName());
  CopyCut(t.cdIdentifyingFile, sizeof t.cdIdentifyingFile, GetCDIdentifyingFile());
  CopyCut(t.helpFileName, sizeof t.helpFileName, GetWindowsHelpFile());
  CopyCut(t.parentCompanyMovie, sizeof t.parentCompanyMovie, GetParentCompanyMovie());
  CopyCut(t.companyMovie, sizeof t.companyMovie, GetCompanyMovie());
  CopyCut(t.productMovie, sizeof t.productMovie, GetProductMovie());
  CopyCut(t.cdName, sizeof t.cdName, GetCDName() + "\\");
  CopyCut(t.macHelpFile, sizeof t.macHelpFile, GetMacHelpFile());
  CopyCut(t.resourceDirectory, sizeof t.resourceDirectory, GetResourceDirectory());
  // What start-up itself reads.
  gApplicationName = t.applicationName;
  gTitleBarText = t.titleBarText;
  gCDIdentifyingFile = t.cdIdentifyingFile;
  gHelpFileName = t.helpFileName;
}

std::string Shell::GetCompanyName() {
  return LookUpString("SID_SHELL_VALDANE");
}

std::string Shell::GetParentCompanyMovie() {
  return LookUpString("SID_SHELL_KAWMOVIE");
}

std::string Shell::GetCompanyMovie() {
  return LookUpString("SID_SHELL_VALDANEMOVIE");
}

std::string Shell::GetInternetGamesURL() {
  return LookUpString("SID_SHELL_TAVRIN_INTERNET_GAMES_URL");
}

std::string Shell::GetShellKeyName(int32_t keyCode) {
  switch (keyCode) {
    case 1:
      return LookUpString(gPlatformCode == 3 ? "SID_SHELL_APPLERETURN" : "SID_SHELL_ALTENTER");
    case 8:
      return LookUpString("SID_SHELL_BACKSPACE");
    case 13:
      return LookUpString("SID_SHELL_ENTER");
    case 27:
      return LookUpString("SID_SHELL_ESC");
    case 32:
      return LookUpString("SID_SHELL_SPACEBAR");
    default:
      return "";
  }
}

std::string Shell::GetShellTitleFormat() {
  return HasMainScreen() ? LookUpString("SID_SHELL_WINDOW_TITLE_FORMAT") : "%s%s";
}

std::string Shell::GetShellConfirmQuitFormat() {
  return LookUpString("SID_SHELL_CONFIRMQUIT_FORMAT");
}

std::string Shell::GetShellQuitCaption() {
  return LookUpString("SID_SHELL_QUITTING");
}

void Shell::GetShadowColor(int32_t rgb[3]) {
  rgb[0] = 191;
  rgb[1] = 157;
  rgb[2] = 139;
}

void Shell::GetHighlightColor(int32_t rgb[3]) {
  rgb[0] = 255;
  rgb[1] = 255;
  rgb[2] = 255;
}

bool Shell::IsMemoryDebugOn() {
  return SettingInt("ShowMemoryStats", 0) != 0;
}

std::string Shell::LookUpString(const char* key) {
  StringManager* strings = pApp ? pApp->poStringManager : nullptr;
  if (!VASSERT(strings)) return key ? key : "";
  return ExpandString(strings->GetString(key));
}

std::string Shell::ExpandString(const char* text) {
  if (!text) return "";
  if (text[0] == '~' && text[1] == 0) return "";
  std::string out;
  out.reserve(256);
  auto append = [&out](const char* chars, std::size_t count) {
    std::size_t room = EXPANDED_TEXT_MAX_CHARS - out.size();
    out.append(chars, count < room ? count : room);
  };
  const char* p = text;
  while (out.size() < EXPANDED_TEXT_MAX_CHARS) {
    std::size_t plain = std::strcspn(p, "%^|");
    append(p, plain);
    p += plain;
    if (!*p || out.size() >= EXPANDED_TEXT_MAX_CHARS) break;
    char special = *p++;
    if (special == '^') {
      out.push_back(' ');
      continue;
    }
    if (special == '|') {
      out.push_back('\n');
      continue;
    }
    // A '%' that ends the text stays and ends it.
    if (!*p) {
      out.push_back('%');
      break;
    }
    char name = *p++;
    switch (name) {
      case 'P':
        append(gProductTexts.applicationName, std::strlen(gProductTexts.applicationName));
        break;
      case 'p':
        append(gProductTexts.shortAppName, std::strlen(gProductTexts.shortAppName));
        break;
      case 'g': {
        std::string game = CurrentGameName();
        append(game.data(), game.size());
        break;
      }
      case 'k':
        out.push_back('\xA9');
        break;
      case 'r':
        out.push_back('\xAE');
        break;
      case 't':
        out.push_back('\xAA');
        break;
      default: {
        // Format markers ("%d", "%s", "%%") survive for a later formatting step.
        const char pair[2] = {'%', name};
        append(pair, 2);
        break;
      }
    }
  }
  return out;
}

void ShellStartup::CreateShell() {
  Shell* made = factory_ ? factory_() : nullptr;
  shell = made;
}

void ShellStartup::LoadMienwrightArchives() {}

void ShellStartup::DeleteShell() {
  delete shell;
  shell = nullptr;
}

std::string ShellStartup::GetShellString(const char* key) {
  return ::GetShellString(key);
}
