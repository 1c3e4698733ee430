/*
 * Runs the card shell between the engine and the product: it starts up the sound, seats and first
 * room, moves from room to room, and answers questions about the games through their
 * registrations. Start-up goes through ShellStartup, which makes the shell, runs its Init and
 * later deletes it; Shutdown frees the players and registrations, and the destructor the rest. The
 * globals shell, room and gProductTexts are the shared state, and both room switching and text
 * expansion depend on them. Texts looked up by key pass through ExpandString, which fills in names
 * and signs in one pass over a fixed-size result. The last part looks through the registered
 * folders for product archives that do not open.
 */
#include "shell/shell.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>
#if defined(__x86_64__)
#include <immintrin.h>
#endif

// The expansion reads and writes whole blocks, past a text's end within its page, in functions the
// address sanitizer leaves uninstrumented. Under the sanitizer it goes a character at a time and
// instrumented throughout instead: with GCC 12, code inlined into an uninstrumented function leaves
// its scopes' poison on the stack when it returns, and a later, unrelated call that reuses that
// stack (the debug output's conversion, in a test run after the expansion's tests) is reported as
// a use after scope.
#if defined(__x86_64__) && !defined(__SANITIZE_ADDRESS__)
#define VARARU_BLOCK_EXPAND 1
#else
#define VARARU_BLOCK_EXPAND 0
#endif

#include "gexlib/gexevent.h"
#include "gexlib/gexplane.h"
#include "gexlib/platform/StringManager.h"
#include "gexlib/platform/VIniFile.h"
#include "gexlib/platform/VSoundManager.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/path.h"
#include "gexlib/platform/prf.h"
#include "gexlib/platform/random.h"
#include "gexlib/platform/resman.h"
#include "gexlib/platform/sound_device.h"
#include "gexlib/platform/startup.h"
#include "gexlib/platform/storedfile.h"
#include "gexlib/platform/util.h"
#include "gexlib/platform/window.h"
#include "shell/creditsroom.h"
#include "shell/exitscreenroom.h"
#include "shell/intromovieroom.h"
#include "shell/mainscreenroom.h"
#include "shell/mienwrightresource.h"
#include "shell/player.h"
#include "shell/room.h"
#include "shell/shellprint.h"
#include "shell/syncviewerroom.h"
#include "shell/util.h"

// Set by the constructor and cleared by the destructor, so code that can run outside that span
// tests it for null first.
Shell* shell = nullptr;
// Null while SwitchRoom is between two rooms, and after a switch to -1.
Room* room = nullptr;
// Filled by CacheProductStrings; until then "%P" and "%p" expand to nothing.
ProductTexts gProductTexts = {};

namespace {

// Copies text into a fixed buffer, cut to fit.
void CopyCut(char* buffer, std::size_t capacity, const std::string& text) {
  // The capacity must be at least 1, because one byte is kept for the ending zero. With a capacity
  // of 4, "Hello" becomes "Hel" and its zero.
  std::size_t length = text.size() < capacity - 1 ? text.size() : capacity - 1;
  std::memcpy(buffer, text.data(), length);
  buffer[length] = 0;
}

// Each text of a list ended by an empty text (null means none).
template <typename F>
void ForEachText(const char* const* list, F f) {
  // The null test on each entry comes before its first character is read, so a list may also end
  // with a null pointer.
  if (!list) return;
  for (; *list && **list; ++list) f(*list);
}

// Without an application or its settings file the default comes back whole; with one, the value is
// limited by capacity, ending zero included. The default must not be null, since a string is built
// from it.
std::string SettingText(const char* key, const char* defaultValue, std::size_t capacity) {
  std::string value(defaultValue);
  if (pApp && pApp->poIniFile) {
    std::string buffer(capacity, '\0');
    pApp->poIniFile->GetString(key, defaultValue, buffer.data(), int(capacity));
    // Going through c_str() drops the unused zeros of the buffer, which would otherwise count
    // towards the string's length.
    value = buffer.c_str();
  }
  return value;
}

int32_t SettingInt(const char* key, int32_t defaultValue) {
  return pApp && pApp->poIniFile ? pApp->poIniFile->GetInt(key, defaultValue) : defaultValue;
}

// The two texts that may be inserted for "%P" and "%p" and the game's name for "%g".
std::string CurrentGameName() {
  // The room on screen is asked first. An empty name from it falls through to the registration of
  // the current room number, and with neither the answer is an empty text.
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

}  // namespace

std::string GroupDigits(int64_t value) {
  // The digits are printed without their sign, so that the sign takes no part in counting the
  // groups. 24 bytes hold the 19 digits of the largest value and the ending zero.
  char digits[24];
  std::snprintf(digits, sizeof digits, "%lld", static_cast<long long>(value < 0 ? -value : value));
  std::size_t count = std::strlen(digits);
  std::string out = value < 0 ? "-" : "";
  for (std::size_t i = 0; i < count; ++i) {
    // A comma goes in wherever the digits still to come are a multiple of three. For 1234567 that
    // is before index 1 (6 left) and index 4 (3 left), giving 1,234,567. The test on i keeps 123
    // from becoming ",123".
    if (i > 0 && (count - i) % 3 == 0) out.push_back(',');
    out.push_back(digits[i]);
  }
  return out;
}

namespace {

// A list holding only its end mark, so that a registration with nothing to add still answers a
// list that can be walked.
const char* const kNoTexts[] = {""};

}  // namespace

// A name cut to fit still counts as success; false means only that there was no room to write even
// the ending zero.
bool RoomInterface::CopyGameName(char* buffer, std::size_t capacity) {
  if (!buffer || capacity == 0) return false;
  std::string name = GetGameName();
  std::size_t length = std::min(name.size(), capacity - 1);
  std::memcpy(buffer, name.data(), length);
  buffer[length] = 0;
  return true;
}

const char* const* RoomInterface::GetResourceFolders() {
  return kNoTexts;
}

const char* const* RoomInterface::GetResourceArchives() {
  return kNoTexts;
}

// By default people may take every seat: the limits for humans equal those for all players, and
// the variation makes no difference.
bool RoomInterface::GetPlayerLimits(PlayerCounts* counts, int32_t /*variation*/) {
  if (!counts) return false;
  counts->minPlayers = GetMinPlayers();
  counts->maxPlayers = GetMaxPlayers();
  counts->minHumans = counts->minPlayers;
  counts->maxHumans = counts->maxPlayers;
  counts->further = 0;
  counts->fillWithComputers = 0;
  return true;
}

bool RoomInterface::SetDefaultGameData(uint8_t* block) {
  if (!block) return false;
  // The size is raised to 0 before the cast, as a negative one would turn into an enormous
  // unsigned count. The block must hold GetGameDataSize() bytes.
  std::memset(block, 0, static_cast<std::size_t>(std::max(0, GetGameDataSize())));
  return true;
}

// Only the first entry of the game's menu definition is compared. False means the command was not
// this game's, or that the game is not among the shell's game rooms.
bool RoomInterface::OnMenuCommand(int32_t command, int32_t /*menu*/) {
  const MenuItemDefinition* entry = GetGamesMenuEntry();
  if (!entry || entry[0].command != command || !shell) return false;
  for (int32_t game = 0; game < shell->GetNumGameRooms(); ++game) {
    // StartGame wants the game's number, so the registration finds its own row by comparing
    // addresses.
    if (shell->GetRoomInterface(game) != this) continue;
    shell->StartGame(game, -1);
    return true;
  }
  return false;
}

bool RoomInterface::FormatScore(int32_t score, char* buffer, std::size_t capacity) {
  if (!buffer || capacity == 0) return false;
  CopyCut(buffer, capacity, GroupDigits(score));
  return true;
}

// An empty text can be a real answer, so found, when given, is set on success and on failure alike
// and tells the two apart.
std::string RoomInterface::GetRewardTriggerName(int32_t rewardId, bool* found) {
  uint8_t record[REWARD_TRIGGER_RECORD_BYTES] = {};
  bool ok = GetRewardTrigger(rewardId, record);
  if (found) *found = ok;
  if (!ok) return "";
  // The key field is 50 bytes; a key without its zero is cut there.
  char key[REWARD_TRIGGER_TEXT_OFFSET - REWARD_TRIGGER_NAME_OFFSET + 1] = {};
  // The key array is zeroed and one byte longer than the field, so its last byte stays zero even
  // when the field is full.
  std::memcpy(key, record + REWARD_TRIGGER_NAME_OFFSET, sizeof key - 1);
  return GetShellString(key);
}

// Works as GetRewardTriggerName does, but the key is taken from the field between the text offset
// and the level offset.
std::string RoomInterface::GetRewardTriggerText(int32_t rewardId, bool* found) {
  uint8_t record[REWARD_TRIGGER_RECORD_BYTES] = {};
  bool ok = GetRewardTrigger(rewardId, record);
  if (found) *found = ok;
  if (!ok) return "";
  char key[REWARD_TRIGGER_LEVEL_OFFSET - REWARD_TRIGGER_TEXT_OFFSET + 1] = {};
  std::memcpy(key, record + REWARD_TRIGGER_TEXT_OFFSET, sizeof key - 1);
  return GetShellString(key);
}

// The window's notifications: input goes on to the engine's event builders; the close request and
// the full-screen question are the shell's (a dialog that is up stops the quit question).
class Shell::WindowRequests : public WindowEvents {
 public:
  // The engine's handler is borrowed, not owned, and must outlive this object. Shell::~Shell hands
  // the canvas back to the engine's handler before it deletes this one.
  explicit WindowRequests(WindowEvents* engine) : engine_(engine) {}
  void PostMouseMoveEvent(int32_t x, int32_t y) override { engine_->PostMouseMoveEvent(x, y); }
  void PostMouseButtonEvent(int32_t x, int32_t y, bool right, bool down) override {
    engine_->PostMouseButtonEvent(x, y, right, down);
  }
  void PostWheelEvent(int32_t x, int32_t y, int32_t delta) override {
    engine_->PostWheelEvent(x, y, delta);
  }
  void PostKeyEvent(int32_t key, bool down, bool up) override {
    engine_->PostKeyEvent(key, down, up);
  }
  void PostSpecialKeyEvent(int32_t virtualKey, bool down, bool up) override {
    engine_->PostSpecialKeyEvent(virtualKey, down, up);
  }
  void PostMenuCommand(int32_t commandId) override { engine_->PostMenuCommand(commandId); }
  // The leading colons are needed here and in CanToggleFullScreen: without them the name would
  // find the member itself and recurse without end.
  void RequestQuit() override { ::RequestQuit(); }
  void QuitWithoutQuestion() override { engine_->QuitWithoutQuestion(); }
  bool CanToggleFullScreen() override { return ::CanToggleFullScreen(); }
  bool IsModalPlaneUp() override { return engine_->IsModalPlaneUp(); }
  // Back in front, the room's music is asked for again, as on entering the room.
  void SoundActivate(bool active) override {
    // The engine is told first, so that the music is asked for only after it has handled the
    // activation.
    engine_->SoundActivate(active);
    if (active) RestartBackgroundMusic();
  }

 private:
  WindowEvents* engine_;
};

// The globals are set here rather than by the caller, so that code run later in construction, in a
// derived shell for example, already finds the shell. A rank of -1 is the starting value for each
// entry, since 0 would be a valid index.
Shell::Shell(int32_t mainWidth, int32_t mainHeight) : gexShell(mainWidth, mainHeight) {
  shell = this;
  playerShell = this;
  for (int32_t& rank : highScoreRanks) rank = -1;
}

Shell::~Shell() {
  // Leaving the room comes first, while the players, the folders and the global shell are still
  // there for the room to use.
  SwitchRoom(-1);
  if (windowRequests && pMainPlane && pMainPlane->GetCanvas())
    pMainPlane->GetCanvas()->SetEvents(GetWindowEvents());
  // By now the canvas no longer points here; deleting before SetEvents would leave it calling a
  // destroyed object.
  delete windowRequests;
  windowRequests = nullptr;
  // Frees only the array. The players in it are deleted by Shutdown, which sets their entries to
  // null.
  delete[] players;
  players = nullptr;
  ClearArchiveFolders();
  ClearLooseFileFolders();
  ClearArchiveNames();
  // The globals are cleared only if they still name this shell, so that destroying an old one does
  // not disconnect another made since.
  if (shell == this) shell = nullptr;
  if (playerShell == this) playerShell = nullptr;
  delete[] rewardDefinitions;
  rewardDefinitions = nullptr;
  delete[] rewardTop;
  rewardTop = nullptr;
}

namespace {

SoundDeviceFactory gSoundDeviceFactory = nullptr;

}  // namespace

// Must be called before CreateSoundManager builds the manager, because the factory is read only
// then. With a null factory the sound goes to a NullSoundDevice.
void SetSoundDeviceFactory(SoundDeviceFactory factory) {
  gSoundDeviceFactory = factory;
}

void Shell::CreateSoundManager() {
  // An existing manager is kept, so a second call does nothing and does not read the settings
  // again.
  if (!pApp || pApp->poSoundManager) return;
  SoundManagerSetup setup;
  setup.soundOn = SettingInt("Sound", 1) != 0;
  setup.useWaveOut = SettingInt("UseWaveOut", 0) != 0;
  // The setup's own folder list is emptied first, so the product's list replaces it instead of
  // adding to it.
  setup.songFolders.clear();
  ForEachText(GetSongFolders(),
              [&setup](const char* folder) { setup.songFolders.push_back(folder); });
  if (!gDataDiscFolder.empty()) setup.dataDiscFolder = gDataDiscFolder;
  setup.randomInt = RandomInt;
  std::unique_ptr<VSoundDevice> device =
      gSoundDeviceFactory ? gSoundDeviceFactory() : std::make_unique<NullSoundDevice>();
  pApp->poSoundManager = new VSoundManager(std::move(device), pApp->poResourceManager, setup);
}

// The order matters: the engine's Init comes before the canvas is used, the seats are made before
// the players, and the first room comes last because it may use everything set up before it.
void Shell::Init() {
  VASSERT(GetNumberOfGames() < MAX_POSSIBLE_GAMES);
  VASSERT(GetNumAICharacters() < MAX_POSSIBLE_CHARACTERS);
  gexShell::Init();
  if (VWindow* canvas = pMainPlane ? pMainPlane->GetCanvas() : nullptr;
      canvas && GetWindowIconPicture())
    canvas->SetIconPicture(GetWindowIconPicture());
  if (pMainPlane && pMainPlane->GetCanvas() && !windowRequests) {
    // The test on windowRequests above keeps a repeated call from making a second forwarder and
    // losing the first.
    windowRequests = new WindowRequests(GetWindowEvents());
    pMainPlane->GetCanvas()->SetEvents(windowRequests);
  }
  if (!players) {
    numSeats = GetMaxPlayersInAnyGame();
    // At least one entry is allocated even if no game has seats, and the empty parentheses set
    // each entry to null.
    players = new Player*[numSeats > 0 ? numSeats : 1]();
  }

  InstallShellPrintDialog();
  CopyCut(playURL, sizeof playURL, SettingText("PlayURL", "", sizeof playURL));
  // The settings file wins; the product's own address is looked up only when the setting is absent
  // or empty.
  if (!playURL[0]) CopyCut(playURL, sizeof playURL, GetInternetGamesURL());
  // The setting says to skip and the field says to play, so the test is the reverse of those
  // below.
  playMovies = SettingInt("SkipMovie", 0) == 0;
  internetOrCDRoom = SettingInt("InternetOrCDRoom", 1) != 0;
  specialDebugMode = SettingInt("SpecialDebugMode", 0) != 0;
  showAllHands = SettingInt("ShowAllHands", 0) != 0;
  forceAllHumans = SettingInt("ForceAllHumans", 0) != 0;
  forceAllComputers = SettingInt("ForceAllAIs", 0) != 0;
  noThinkTime = SettingInt("NoThinkTime", 0) != 0;

  for (int32_t seat = 0; seat < numSeats; ++seat) {
    players[seat] = CreatePlayer();
    // CreatePlayer may answer null; the seat then stays empty, and users of the array have to
    // allow for that.
    if (players[seat]) players[seat]->Reset(seat, 0);
  }
  std::vector<int32_t> voices;
  for (int32_t i = 0; i < GetNumCharacters(); ++i) voices.push_back(GetCharacterId(i));
  lines.Init(voices);
  ClearAllPlayedLines();

  if (playMovies && HasIntroMovie()) {
    NewRoom(SHELL_INTRO_MOVIE_ROOM);
  } else {
    // Only this path creates the sound manager here. When the intro movie is shown first, Init
    // leaves it to be created later.
    CreateSoundManager();
    NewRoom(GetMainScreenRoom());
  }
}

// Deletes what the seats and the game rows own, setting each seat to null as it goes. The array of
// seats stays allocated until the destructor, and a row without a registration does no harm, since
// deleting null is allowed.
bool Shell::Shutdown() {
  for (int32_t seat = 0; players && seat < numSeats; ++seat) {
    delete players[seat];
    players[seat] = nullptr;
  }
  for (int32_t game = 0; game < GetNumberOfGames(); ++game) delete GetRoomInterface(game);
  return true;
}

// The result belongs to the shell and is freed with delete in Shutdown, so it must come from new.
Player* Shell::CreatePlayer() {
  return new Player();
}

void Shell::CopyCharacterName(int32_t id, char* buffer) {
  // The caller's buffer must hold 52 bytes: up to 51 characters and the ending zero.
  if (buffer) CopyCut(buffer, 52, GetCharacterName(id));
}

void Shell::HandleEvent(gexEvent* event) {
  // Acts on the release, so a key held down toggles once. Either flag is enough, and the event
  // still goes on to the engine afterwards.
  if (event && event->type == GEX_EVENT_KEY_UP && event->key == SHELL_DEVELOPER_KEY &&
      (event->flags & (GEX_FLAG_CTRL | GEX_FLAG_ENGINE_KEY)) != 0) {
    developerToggle = !developerToggle;
    if (room) room->RebuildHelpMenu();
  }
  gexShell::HandleEvent(event);
}

void Shell::NewRoom(int32_t roomNumber) {
  gexShell::NewRoom(roomNumber);
}

// Ends the old room, then builds and starts the new one; -1 only ends the old one. The work is
// done before the call returns, so the caller must not use the old room afterwards.
void Shell::SwitchRoom(int32_t roomNumber) {
  if (pApp && pApp->poWindow) pApp->poWindow->ClearDirtyRects();
  gexShell::SwitchRoom(roomNumber);
  // Cleared before the new room is made, so that nothing run in between, such as the lookup of the
  // game's name, reaches the old room through the global.
  room = nullptr;
  if (roomNumber == -1) return;
  if (roomNumber != SHELL_INTRO_MOVIE_ROOM && GetLoadingPicture() != 0 && pMainPlane) {
    // The picture stays on screen while the new room builds.
    pMainPlane->Show();
    pMainPlane->SetBackground(GetLoadingPicture(), 0);
    pMainPlane->InvalidateAll();
    // Painted at once, because nothing returns to the caller until the room has been created and
    // initialized.
    if (VWindow* canvas = pMainPlane->GetCanvas()) canvas->FlushDirtyRects();
  }
  // The global is set before Init runs, so code that Init calls already finds the new room in it.
  room = CreateRoom(roomNumber);
  if (!VASSERT(room)) return;
  room->Init();
}

// The caller owns the room. A number not listed answers null, on which SwitchRoom reports an
// assertion and stops without a room.
Room* Shell::CreateRoom(int32_t roomNumber) {
  switch (roomNumber) {
    case SHELL_MAIN_SCREEN_ROOM:
      return new MainScreenRoom();
    case SHELL_INTRO_MOVIE_ROOM:
      return new IntroMovieRoom();
    case SHELL_CREDITS_ROOM:
      return new CreditsRoom();
    case SHELL_EXIT_SCREEN_ROOM:
      return new ExitScreenRoom();
    case SHELL_LINE_VIEWER_ROOM:
      return new SyncViewerRoom();
    default:
      return nullptr;
  }
}

Room* Shell::GetCurrentRoom() {
  return room;
}

// Has no lower bound, so callers here test for a negative number first; IsGameRoom includes that
// test.
bool Shell::IsGameRoomNumber(int32_t roomNumber) {
  return roomNumber != GetMainScreenRoom() && roomNumber < GetNumGameRooms();
}

bool Shell::IsGameRoom(int32_t roomNumber) {
  // -1 stands for the room now current. If that is itself negative, the lower bound below answers
  // false.
  if (roomNumber == -1) roomNumber = GetCurrentRoomNum();
  return roomNumber != GetMainScreenRoom() && roomNumber >= 0 && roomNumber < GetNumGameRooms();
}

int32_t Shell::GetMinPlayers(int32_t game) {
  // The range is tested before the lookup, so a bad number ends at the assertion with a usable
  // default, as in the next two methods.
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
  // The fallback is 1 and not 0, so a caller that allocates by this size still gets a block.
  if (!VASSERT(registration)) return 1;
  return registration->GetGameDataSize();
}

// Init makes this many seats, enough for the largest game. With no registrations the answer is 0.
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
    // A game without a registration leaves the block untouched, so the caller must not assume that
    // it was filled.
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
    // The defaults go first, because the base SetDefaultGameData zeroes the whole block and would
    // wipe out what ClearStatistics had written.
    SetDefaultGameSettings(game, block);
    ClearGameStatistics(game, block);
  } else if (gameRoom) {
    // A real game with no block is a caller's mistake and is reported; a number that is no game is
    // ignored quietly.
    VASSERT(false);
  }
}

void Shell::GetGameName(int32_t game, char* buffer, std::size_t capacity) {
  if (!buffer || capacity == 0) return;
  RoomInterface* registration = GetRoomInterface(game);
  // A missing registration gives an empty text, so the buffer ends with a zero in either case.
  CopyCut(buffer, capacity, registration ? registration->GetGameName() : std::string());
}

void Shell::SetPausedForPrompt(bool paused) {
  // Outside a game there is nothing to pause, so the prompt of a menu room passes without effect.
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
  // The code is limited to LANGUAGE_CODE_BYTES. With the default the three names are the prefix
  // followed by en.prf, en.zip and en.pod, forms of one archive that RegisteredForms can match up
  // again.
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
  // Registers patch1.prf to patch10.prf, whether or not they exist, after the archives of the
  // product and its games.
  for (int patch = 1; patch <= 10; ++patch) {
    char name[32];
    std::snprintf(name, sizeof name, "patch%d.prf", patch);
    AddArchiveName(name);
  }
}

void Shell::AddCharacterArchives() {
  for (int32_t i = 0; i < GetNumCharacters(); ++i) {
    std::string name = GetCharacterName(GetCharacterId(i));
    // Only the last word of the name is used: "Old Tom" gives Tom.prf, Tom.zip and Tom.pod. A name
    // without a blank is used whole.
    std::size_t blank = name.rfind(' ');
    if (blank != std::string::npos) name = name.substr(blank + 1);
    for (const char* extension : {".prf", ".zip", ".pod"})
      AddArchiveName((name + extension).c_str());
  }
}

bool Shell::LoadStringTables() {
  StringManager* strings = pApp ? pApp->poStringManager : nullptr;
  if (!VASSERT(strings)) return true;
  // A table that does not load is reported and the rest are still tried, so the method answers
  // true even then.
  auto load = [strings](int32_t table, const char* failure) {
    if (!strings->LoadStrings(table)) ReportAssertion(failure, __FILE__, __LINE__);
  };
  load(3504000, "pApp->poStringManager->LoadStrings(TEX_GENERIC_STRINGS)");
  load(3504001, "pApp->poStringManager->LoadStrings(TEX_CARDSHELL_STRINGS)");
  if (const int32_t* tables = GetProductStringResources()) {
    // The product's list ends with 0, while a game says that it has no table with -1.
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

// The string tables must be loaded first, since several of these texts are looked up by key.
void Shell::CacheProductStrings() {
  ProductTexts& t = gProductTexts;
  // The two names are cached before the looked-up texts, because ExpandString takes "%p" and "%P"
  // from this struct: a company name that contains one gets the name stored just above.
  CopyCut(t.shortAppName, sizeof t.shortAppName, GetShortAppName());
  CopyCut(t.applicationName, sizeof t.applicationName, GetApplicationName());
  CopyCut(t.titleBarText, sizeof t.titleBarText, GetTitleBarCaption());
  CopyCut(t.companyName, sizeof t.companyName, GetCompanyName());
  CopyCut(t.cdIdentifyingFile, sizeof t.cdIdentifyingFile, GetCDIdentifyingFile());
  CopyCut(t.helpFileName, sizeof t.helpFileName, GetWindowsHelpFile());
  CopyCut(t.parentCompanyMovie, sizeof t.parentCompanyMovie, GetParentCompanyMovie());
  CopyCut(t.companyMovie, sizeof t.companyMovie, GetCompanyMovie());
  CopyCut(t.productMovie, sizeof t.productMovie, GetProductMovie());
  // The backslash is added before the cut, so a name that fills the buffer loses it.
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

const char* Shell::GetKeyName(int32_t keyCode) {
  switch (keyCode) {
    case 1:
      return GetString(gPlatformCode == 3 ? "SID_SHELL_APPLERETURN" : "SID_SHELL_ALTENTER");
    case 8:
      return GetString("SID_SHELL_BACKSPACE");
    case 13:
      return GetString("SID_SHELL_ENTER");
    case 27:
      return GetString("SID_SHELL_ESC");
    case 32:
      return GetString("SID_SHELL_SPACEBAR");
    default:
      return "";
  }
}

const char* Shell::GetTitleFormat() {
  return HasMainScreen() ? GetString("SID_SHELL_WINDOW_TITLE_FORMAT") : "%s%s";
}

const char* Shell::GetConfirmQuitFormat() {
  return GetString("SID_SHELL_CONFIRMQUIT_FORMAT");
}

const char* Shell::GetQuitCaption() {
  return GetString("SID_SHELL_QUITTING");
}

int32_t Shell::ShowMessage(const char* text, const char* caption, uint32_t style) {
  return ShowMessageBox(text, caption, style, 0);
}

bool Shell::CanToggleFullScreen() {
  // The colons pick the free function; without them this method would call itself.
  return ::CanToggleFullScreen();
}

const char* Shell::Keep(const ShellText& text) {
  // A ShellText holds its characters itself, so a pointer into a temporary one would soon dangle.
  // The set keeps a copy, and an equal text kept earlier is answered again instead of being stored
  // twice.
  return keptTexts.emplace(text.c_str(), text.size()).first->c_str();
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

ShellText Shell::LookUpString(const char* key) {
  StringManager* strings = pApp ? pApp->poStringManager : nullptr;
  // Without a string manager the key itself is shown, unexpanded, and a null key gives an empty
  // text.
  if (!VASSERT(strings)) return ShellText(key ? key : "");
  return ExpandString(strings->GetString(key));
}

ShellText::ShellText(const char* text) {
  // The text must not be null. It is cut without expansion, so placeholders stay as written.
  length_ = std::min(std::strlen(text), EXPANDED_TEXT_MAX_CHARS);
  std::memcpy(text_, text, length_);
  text_[length_] = 0;
}

namespace {

// Appends chars to the expansion, cut at its limit; answers the new count.
std::size_t InsertText(char* out, std::size_t used, const char* chars, std::size_t count) {
  // The count used must not exceed the limit, or the unsigned subtraction would wrap. With 3
  // characters of room left, a text of 10 adds 3.
  count = std::min(count, EXPANDED_TEXT_MAX_CHARS - used);
  std::memcpy(out + used, chars, count);
  return used + count;
}

// Appends a zero-ended text of one of the product-text buffers (each at least 16 bytes), cut at the
// limit. A short name is copied as one 16-byte block into the result's room beyond its count.
inline __attribute__((always_inline)) std::size_t InsertName(char* out, std::size_t used,
                                                             const char* name) {
#if VARARU_BLOCK_EXPAND
  static_assert(sizeof(ProductTexts::shortAppName) >= 16);
  __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(name));
  // Bit i is set where byte i is zero, so the lowest set bit is the name's length. "Chess" has its
  // zero at byte 5: with 10 characters used, the new count is 15.
  unsigned zeros = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(block, _mm_setzero_si128())));
  if (zeros != 0) {
    // Stores all 16 bytes, even close to the limit, so the result needs that much room past it.
    // Bytes after the name's end are overwritten by what follows or cut off by the final zero.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + used), block);
    return std::min(used + std::size_t(__builtin_ctz(zeros)), EXPANDED_TEXT_MAX_CHARS);
  }
#endif
  while (*name && used < EXPANDED_TEXT_MAX_CHARS) out[used++] = *name++;
  return used;
}

// Kept out of line, so that the string and its cleanup are not copied into each of the expansion
// loops.
__attribute__((noinline)) std::size_t InsertGameName(char* out, std::size_t used) {
  std::string game = CurrentGameName();
  return InsertText(out, used, game.data(), game.size());
}

// The replacement of '%' followed by name; answers the new count.
inline __attribute__((always_inline)) std::size_t ExpandPlaceholder(char name, char* out,
                                                                    std::size_t used) {
  // The names go straight to the output and are not scanned again, so a '%' inside a name stays as
  // it is and cannot start another expansion.
  if (name == 'P') return InsertName(out, used, gProductTexts.applicationName);
  if (name == 'p') return InsertName(out, used, gProductTexts.shortAppName);
  if (name == 'g') return InsertGameName(out, used);
  // The signs are single bytes of an 8-bit character set, so each takes one place in the result.
  char sign = name == 'k' ? '\xA9' : name == 'r' ? '\xAE' : name == 't' ? '\xAA' : 0;
  if (sign) {
    // Needs no test of the limit, because the expansion loop comes here only with at least one
    // place free.
    out[used] = sign;
    return used + 1;
  }
  // Format markers ("%d", "%s", "%%") survive for a later formatting step.
  out[used++] = '%';
  // Only one place is certain, so at the limit the '%' is kept and its letter dropped.
  if (used < EXPANDED_TEXT_MAX_CHARS) out[used++] = name;
  return used;
}

bool IsSpecial(char c) {
  // The ending zero is not included; the loops test for it separately.
  return c == '%' || c == '^' || c == '|';
}

// The special character c has just been read (p is past it); false when the text ends with it.
inline __attribute__((always_inline)) bool ExpandSpecial(char c, const char*& p, char* out,
                                                         std::size_t& used) {
  // At least one place is free on entry. In the block versions '^' and '|' reach this point only
  // when read singly, near the end of a page or the limit, as the scans have already replaced the
  // others.
  if (c == '^') {
    out[used++] = ' ';
  } else if (c == '|') {
    out[used++] = '\n';
  } else if (*p == 0) {
    // A '%' that ends the text stays and ends it.
    out[used++] = '%';
    return false;
  } else {
    used = ExpandPlaceholder(*p++, out, used);
  }
  return true;
}

// The smallest page on this processor. Larger pages are multiples of it, so staying inside 4096
// bytes also stays inside those.
constexpr std::uintptr_t kPageBytes = 4096;

// The bytes from p to the end of its memory page: a read among them can never fault, even where it
// runs past the text's end.
inline std::size_t BytesLeftInPage(const char* p) {
  // The answer runs from 1 to 4096, never 0. An address ending in hex ff0 is 4080 bytes into its
  // page and leaves 16: room for one block of 16 but none of 32.
  return kPageBytes - (reinterpret_cast<std::uintptr_t>(p) & (kPageBytes - 1));
}

// Expands into out, finding the text's end, the special characters and the limit in one pass. A
// block of `width` characters is read and stored whole by SCAN (the result has a block of room
// beyond its limit), which answers the bits of its special characters and zeros; the characters
// before the first of them are kept. Reads past the end stay inside the text's page and are never
// used, which the address sanitizer cannot know. A macro, so that each instruction set gets its
// own copy compiled for it.
#define VARARU_EXPAND_BLOCKS(width, SCAN)                                                        \
  std::size_t used = 0;                                                                          \
  for (;;) {                                                                                     \
    /* The whole blocks that fit both in the page and under the limit. */                        \
    std::size_t blocks = std::min(BytesLeftInPage(p), EXPANDED_TEXT_MAX_CHARS - used) / (width); \
    unsigned mask = 0;                                                                           \
    for (; blocks > 0; --blocks) {                                                               \
      mask = SCAN(p, out + used);                                                                \
      if (mask != 0) break;                                                                      \
      p += (width);                                                                              \
      used += (width);                                                                           \
    }                                                                                            \
    if (mask != 0) {                                                                             \
      int plain = __builtin_ctz(mask);                                                           \
      p += plain;                                                                                \
      used += std::size_t(plain);                                                                \
    } else if (used >= EXPANDED_TEXT_MAX_CHARS) {                                                \
      return used;                                                                               \
    } else if (*p != 0 && !IsSpecial(*p)) {                                                      \
      out[used++] = *p++;                                                                        \
      continue;                                                                                  \
    }                                                                                            \
    char c = *p++;                                                                               \
    if (c == 0 || !ExpandSpecial(c, p, out, used)) return used;                                  \
  }

#if VARARU_BLOCK_EXPAND
// Each scan stores the block at `to` with '^' and '|' already replaced (a blank and a line break,
// one character each), and answers the bits of the characters that need more: '%' and the end.
__attribute__((target("avx2"), always_inline)) inline unsigned ScanAvx2(const char* from,
                                                                        char* to) {
  // Needs 32 readable bytes at from and 32 writable ones at to, at any alignment. The loop sees to
  // the first, and the result's spare room to the second.
  __m256i block = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from));
  __m256i carets = _mm256_cmpeq_epi8(block, _mm256_set1_epi8('^'));
  __m256i bars = _mm256_cmpeq_epi8(block, _mm256_set1_epi8('|'));
  // Takes the blank where the caret mask is set and the original byte elsewhere; the next step
  // does the same for the line break.
  __m256i replaced = _mm256_blendv_epi8(block, _mm256_set1_epi8(' '), carets);
  replaced = _mm256_blendv_epi8(replaced, _mm256_set1_epi8('\n'), bars);
  __m256i hits = _mm256_or_si256(_mm256_cmpeq_epi8(block, _mm256_set1_epi8('%')),
                                 _mm256_cmpeq_epi8(block, _mm256_setzero_si256()));
  // Stored before the hits are looked at. Characters from the first hit onwards are written too,
  // but the count stops at the hit, so later output replaces them.
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(to), replaced);
  return unsigned(_mm256_movemask_epi8(hits));
}

__attribute__((always_inline)) inline unsigned ScanSse2(const char* from, char* to) {
  __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
  __m128i carets = _mm_cmpeq_epi8(block, _mm_set1_epi8('^'));
  __m128i bars = _mm_cmpeq_epi8(block, _mm_set1_epi8('|'));
  // SSE2 has no blend by byte, so the text is put together from masks: the specials are cleared to
  // zero, then the replacements are merged into the gaps.
  __m128i kept = _mm_andnot_si128(_mm_or_si128(carets, bars), block);
  __m128i replaced = _mm_or_si128(kept, _mm_or_si128(_mm_and_si128(carets, _mm_set1_epi8(' ')),
                                                     _mm_and_si128(bars, _mm_set1_epi8('\n'))));
  __m128i hits = _mm_or_si128(_mm_cmpeq_epi8(block, _mm_set1_epi8('%')),
                              _mm_cmpeq_epi8(block, _mm_setzero_si128()));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(to), replaced);
  return unsigned(_mm_movemask_epi8(hits));
}

__attribute__((target("avx2"), no_sanitize_address)) std::size_t ExpandAvx2(const char* p,
                                                                            char* out) {
  // Where fewer than 32 bytes are left in the page or under the limit, the loop takes one
  // character and measures again, so whole blocks resume as soon as the next page begins. At the
  // limit it returns without reading further.
  VARARU_EXPAND_BLOCKS(32, ScanAvx2)
}

__attribute__((no_sanitize_address)) std::size_t ExpandSse2(const char* p, char* out) {
  // For "Hi^%k!" with room for a block, the first scan stores "Hi" and a blank and finds the '%'
  // at 3. The sign makes the count 4, the next scan finds the end after "!", and the answer is 5.
  VARARU_EXPAND_BLOCKS(16, ScanSse2)
}

// Zero until this file's static objects are set up, so an expansion before then takes the SSE2
// way, which gives the same text.
const bool kHasAvx2 = __builtin_cpu_supports("avx2");
#else
// One character at a time: a "block" of one, always inside its page.
std::size_t ExpandBytes(const char* p, char* out) {
  // Unlike the block scans, this one also flags '^' and '|', and leaves replacing them to
  // ExpandSpecial, which writes over the character just stored.
  auto scan = [](const char* from, char* to) {
    *to = *from;
    return IsSpecial(*from) || *from == 0 ? 1u : 0u;
  };
  VARARU_EXPAND_BLOCKS(1, scan)
}
#endif
#undef VARARU_EXPAND_BLOCKS

}  // namespace

ShellText Shell::ExpandString(const char* text) {
  ShellText result;
  // A text of a single '~' stands for an empty one; a '~' followed by anything else is expanded as
  // usual.
  if (!text || (text[0] == '~' && text[1] == 0)) return result;
#if VARARU_BLOCK_EXPAND
  std::size_t used = kHasAvx2 ? ExpandAvx2(text, result.text_) : ExpandSse2(text, result.text_);
#else
  std::size_t used = ExpandBytes(text, result.text_);
#endif
  // The expansions leave stray bytes after the count, so the ending zero has to be written here.
  // The count is at most the limit, so it fits.
  result.text_[used] = 0;
  result.length_ = used;
  return result;
}

void ShellStartup::CreateShell() {
  Shell* made = factory_ ? factory_() : nullptr;
  // Assigned even when there is no factory, so the global then becomes null.
  shell = made;
}

void ShellStartup::LoadMienwrightArchives() {
  ::LoadMienwrightArchives();
}

bool ShellStartup::Init() {
  // The shell must exist already. Success is judged by the outcome: without a main plane and its
  // canvas there is nothing to draw on.
  shell->Init();
  return shell->pMainPlane && shell->pMainPlane->GetCanvas();
}

void ShellStartup::DeleteShell() {
  delete shell;
  shell = nullptr;
}

std::string ShellStartup::GetShellString(const char* key) {
  // The colons call the free function instead of this method again.
  return ::GetShellString(key);
}

namespace {

// The archive under each name the shell registers for it: the language archive, for one, is looked
// for as ".prf", ".zip" and ".pod", and any of them will do.
std::vector<std::string> RegisteredForms(const std::string& name) {
  // The given name comes first and is included even if it was never registered.
  std::vector<std::string> forms = {name};
  const std::size_t dot = name.rfind('.');
  if (dot == std::string::npos) return forms;
  for (int32_t n = 0; GetArchiveName(n); ++n) {
    const std::string other = GetArchiveName(n);
    // Two names match when they agree up to and including the last dot and only an extension
    // follows. For game.prf, game.zip matches, but games.zip and game.old.zip do not. Upper and
    // lower case count as different.
    if (other != name && other.size() > dot && other.compare(0, dot + 1, name, 0, dot + 1) == 0 &&
        other.find('.', dot + 1) == std::string::npos &&
        std::find(forms.begin(), forms.end(), other) == forms.end())
      forms.push_back(other);
  }
  return forms;
}

}  // namespace

// Answers the first archive that is present but does not open or, if missingCounts is set, one
// found in no form in any folder. An empty text means none was found. The shell must exist and
// have its names and folders registered.
std::string ShellStartup::FindDamagedArchive(bool missingCounts) {
  std::vector<std::string> names;
  ForEachText(shell->GetProductArchives(), [&names](const char* name) { names.push_back(name); });
  const std::string own = shell->GetProductPrfFileName();
  // The product's own archive may also be in its list; the search keeps it from being opened
  // twice.
  if (!own.empty() && std::find(names.begin(), names.end(), own) == names.end())
    names.push_back(own);
  for (const std::string& name : names) {
    bool found = false;
    for (const std::string& form : RegisteredForms(name)) {
      for (int32_t f = 0; GetArchiveFolder(f); ++f) {
        std::string folder = GetArchiveFolder(f);
        EnsureTrailingBackslash(folder);
        const std::string path = folder + form;
        // A form absent from this folder is no damage in itself, so the search goes on to the
        // other folders and forms.
        if (!StoredNameTaken(ResolvePath(path.c_str()))) continue;
        found = true;
        PRF archive;
        // Each copy that is present gets opened, so a good one in an early folder does not hide a
        // damaged one in a later folder. The form is answered, not the path.
        if (!archive.Open(path.c_str())) return form;
      }
    }
    // Archives on the data disc are not looked at: a disc cannot be mended by installing again.
    if (missingCounts && !found && !gDataDiscDrive) return name;
  }
  return "";
}
