// The game shell: game registrations, product texts, seats, the product questions and start-up.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_set>

#include "gexlib/gexlib.h"
#include "gexlib/gexshell.h"
#include "gexlib/platform/startup.h"
#include "shell/characterlines.h"
#include "shell/playershell.h"
#include "shell/savegame.h"

class Character;
struct GameSettings;
class Player;
class gexText;
class gexScript;
struct LineRequest;
class VSoundDevice;
struct HighScoreRow;
class Room;
class StatisticsDialog;

// What a game's registration gives for a variation.
struct PlayerCounts {
  int32_t wanted;
  int32_t minPlayers;
  int32_t maxPlayers;
  int32_t minHumans;
  int32_t maxHumans;
  int32_t further;            // the shell does not read it
  int32_t fillWithComputers;  // non-zero: the shell fills free seats with computer characters
};
static_assert(sizeof(PlayerCounts) == 28);

// A menu item: command id (-2 a separator; -1 ends a table), label key, submenu id (-1 none),
// shortcut key (0 none).
struct MenuItemDefinition {
  int32_t command;
  const char* key;
  int32_t submenu;
  uint8_t shortcut;
};

// A menu: its id (-1 ends a table) and its item ids, ended by -1.
struct MenuDefinition {
  int32_t menuId;
  int32_t items[100];
};
static_assert(sizeof(MenuDefinition) == 404);

// A game's own title on the menu bar.
struct MenuBarEntry {
  int32_t menuId;
  int32_t titleView;
  int32_t titleWidth;
};

// The record a reward trigger is copied into.
constexpr std::size_t REWARD_TRIGGER_RECORD_BYTES = 464;
constexpr std::size_t REWARD_TRIGGER_NAME_OFFSET = 4;
constexpr std::size_t REWARD_TRIGGER_TEXT_OFFSET = 54;
constexpr std::size_t REWARD_TRIGGER_LEVEL_OFFSET = 360;

// A game's registration with the shell: the one door through which the shell reaches a game
// without its room being open. Registrations are made before the program's entry point and must not
// rely on the shell, the string tables or a player being ready when they are constructed.
//
// A game must answer what makes it a game (its room, name, saved-game prefix, player limits, the
// size of its block in the player file and its Games-menu entry); every other operation has the
// answer of a game that has none of it, so a registration overrides only what its game has.
class RoomInterface : public gexObject {
 public:
  ~RoomInterface() override = default;

  virtual Room* CreateRoom() = 0;
  virtual std::string GetGameName() = 0;
  // Copies GetGameName, cut to the buffer; false for a null or empty buffer.
  virtual bool CopyGameName(char* buffer, std::size_t capacity);
  virtual int32_t GetStringTable() { return -1; }
  // The prefix of the game's saved-game files.
  virtual const char* GetShortName() = 0;
  // Lists of texts ended by an empty text; none by default.
  virtual const char* const* GetResourceFolders();
  virtual const char* const* GetResourceArchives();
  virtual int32_t GetMinPlayers() = 0;
  virtual int32_t GetMaxPlayers() = 0;
  // Fills the counts from the second field on for the variation (-1 the current one): by default
  // GetMinPlayers to GetMaxPlayers players, all of them humans.
  virtual bool GetPlayerLimits(PlayerCounts* counts, int32_t variation);
  // The size in bytes of the game's block in every player file.
  virtual int32_t GetGameDataSize() = 0;
  // By default a block of zeros.
  virtual bool SetDefaultGameData(uint8_t* block);
  virtual bool RestoreGameData(const uint8_t* block) { return block != nullptr; }
  virtual bool ClearStatistics(uint8_t* block) { return block != nullptr; }
  // True when the game opens its own choice of variation and starts itself.
  virtual bool SelectVariation() { return false; }
  virtual bool HasStatistics() { return true; }
  virtual bool IsListedInStatistics() { return HasStatistics(); }
  virtual bool FillStatisticsPage(StatisticsDialog* /*dialog*/, Player* /*player*/) { return true; }
  virtual bool ClearStatisticsPage(StatisticsDialog* /*dialog*/) { return true; }
  virtual bool OnStatisticsGameSelect(int32_t /*itemId*/) { return false; }
  virtual bool OnStatisticsCheckBox(int32_t /*id*/) { return false; }
  virtual bool OnStatisticsSpinBox(int32_t /*id*/) { return false; }
  // The legend picture, 0 for none.
  virtual int32_t GetLegend() { return 0; }
  // The legend's pictures, ended by 0; by default the one picture of GetLegend.
  virtual const int32_t* GetLegendPictures() {
    legendList[0] = GetLegend();
    legendList[1] = 0;
    return legendList;
  }
  // The game's item for the Games menu, ended by the empty item.
  virtual const MenuItemDefinition* GetGamesMenuEntry() = 0;
  virtual const MenuBarEntry* GetMenuBarEntry(int32_t /*id*/) { return nullptr; }
  virtual const MenuDefinition* GetMenuDefinitions() { return nullptr; }
  virtual const MenuItemDefinition* GetMenuItemDefinitions() { return nullptr; }
  // By default answers the game's own Games-menu entry by starting the game.
  virtual bool OnMenuCommand(int32_t command, int32_t menu);
  virtual int32_t GetCardFrontSet() { return 0; }
  // The settings dialog's help kind (11 to 13) for a seat whose control the game disabled; -1
  // lets the dialog choose.
  virtual int32_t GetDisabledSeatRollover(int32_t /*seat*/) { return -1; }
  // Stores the variation (-1 keeps the current one) before the shell switches to the game.
  virtual bool StartGame(int32_t /*game*/, int32_t /*variation*/) { return true; }
  virtual void Pause(bool /*paused*/) {}

  // High scores.
  virtual bool HasHighScores() { return false; }
  virtual bool ShowsHighScoresOnce() { return false; }
  virtual std::string GetCurrentGameName() { return GetGameName(); }
  virtual const char* GetHighScoreTableName() { return nullptr; }
  virtual const char* GetHighScoreSubtitle() { return nullptr; }
  virtual int32_t GetNumHighScoreTables() { return 0; }
  virtual int32_t GetDefaultHighScore(int32_t /*table*/, int32_t /*row*/) { return 0; }
  virtual int32_t GetCurrentHighScoreTable() { return -1; }
  virtual const char* GetHighScoreFileName() { return nullptr; }
  virtual int32_t GetSeatScore(int32_t /*seat*/) { return -1; }
  virtual bool IsBetterScore(int32_t a, int32_t b) { return a >= b; }
  // The score with its digits grouped by threes ("1,234,567").
  virtual bool FormatScore(int32_t score, char* buffer, std::size_t capacity);
  virtual bool PassesAttractModeClick() { return true; }
  virtual int32_t GetScoreTagX() { return 500; }
  virtual int32_t GetScoreTagY() { return 582; }
  virtual int32_t GetScoreTagFont() { return 143; }
  virtual int32_t GetScoreTagBackground() { return 0; }

  // Rewards.
  virtual int32_t GetRewardValue(int32_t /*rewardId*/) { return 0; }
  virtual std::string GetRewardTriggerName(int32_t rewardId, bool* found);
  virtual std::string GetRewardTriggerText(int32_t rewardId, bool* found);
  virtual int32_t GetNumRewardTriggers() { return 0; }
  virtual bool GetRewardTrigger(int32_t /*rewardId*/, uint8_t* /*record*/) { return false; }

 private:
  int32_t legendList[2] = {0, 0};
};

// Groups the digits of a number by threes with commas ("-1,234,567"); what every game's score
// shows.
std::string GroupDigits(int64_t value);

constexpr int32_t MAX_POSSIBLE_GAMES = 256;
constexpr int32_t MAX_POSSIBLE_CHARACTERS = 256;
constexpr int32_t SHELL_MAIN_SCREEN_ROOM = 1000;
constexpr int32_t SHELL_INTRO_MOVIE_ROOM = 1001;
constexpr int32_t SHELL_CREDITS_ROOM = 1002;
constexpr int32_t SHELL_LINE_VIEWER_ROOM = 1003;
constexpr int32_t SHELL_EXIT_SCREEN_ROOM = 1100;
// The buffer sizes of the cached product texts (with their terminating zero).
constexpr std::size_t PRODUCT_TEXT_BYTES = 260;
constexpr std::size_t RESOURCE_DIRECTORY_BYTES = 21;
constexpr std::size_t PLAY_URL_BYTES = 100;
constexpr std::size_t LANGUAGE_CODE_BYTES = 16;
// Expanded texts hold at most this many characters.
constexpr std::size_t EXPANDED_TEXT_MAX_CHARS = 2047;

// An expanded text, owned by whoever holds it: a fixed buffer, so that expanding a text allocates
// nothing. At most EXPANDED_TEXT_MAX_CHARS characters.
class ShellText {
 public:
  ShellText() { text_[0] = 0; }
  explicit ShellText(const char* text);
  const char* c_str() const { return text_; }
  std::size_t size() const { return length_; }
  bool empty() const { return length_ == 0; }
  std::string str() const { return std::string(text_, length_); }
  operator std::string() const { return str(); }
  bool operator==(const char* other) const { return other && std::strcmp(text_, other) == 0; }

 private:
  friend class Shell;
  std::size_t length_ = 0;
  // One 32-byte block of room beyond the limit, for the block-wise copy.
  char text_[EXPANDED_TEXT_MAX_CHARS + 1 + 32];
};

// The product texts cached at start-up, each cut to its buffer.
struct ProductTexts {
  char shortAppName[PRODUCT_TEXT_BYTES];
  char applicationName[PRODUCT_TEXT_BYTES];
  char titleBarText[PRODUCT_TEXT_BYTES];
  char companyName[PRODUCT_TEXT_BYTES];
  char cdIdentifyingFile[PRODUCT_TEXT_BYTES];
  char helpFileName[PRODUCT_TEXT_BYTES];
  char parentCompanyMovie[PRODUCT_TEXT_BYTES];
  char companyMovie[PRODUCT_TEXT_BYTES];
  char productMovie[PRODUCT_TEXT_BYTES];
  char cdName[PRODUCT_TEXT_BYTES];  // followed by "\"
  char macHelpFile[PRODUCT_TEXT_BYTES];
  char resourceDirectory[RESOURCE_DIRECTORY_BYTES];
};
extern ProductTexts gProductTexts;

// The game shell: the one object that knows the product, its games and its players. Most of its
// operations are product questions with a default answer here, which the product shell overrides.
class Shell : public gexShell, public PlayerShell {
 public:
  Shell(int32_t mainWidth, int32_t mainHeight);
  ~Shell() override;

  void Init() override;
  void HandleEvent(gexEvent* event) override;
  void NewRoom(int32_t roomNumber) override;
  void SwitchRoom(int32_t roomNumber) override;
  virtual bool Shutdown();

  // Texts of the engine. The engine keeps the pointers it is given, so each expanded text is kept
  // for the rest of the run (once per distinct text) instead of in buffers that later look-ups
  // overwrite.
  const char* GetString(const char* key) override { return Keep(LookUpString(key)); }
  const char* GetKeyName(int32_t keyCode) override;
  const char* GetTitleFormat() override;
  const char* GetConfirmQuitFormat() override;
  const char* GetQuitCaption() override;
  void SetPausedForPrompt(bool paused) override;
  int32_t ShowMessage(const char* text, const char* caption, uint32_t style) override;
  bool CanToggleFullScreen() override;

  // String look-up: the string manager's text with its placeholders expanded.
  virtual ShellText LookUpString(const char* key);
  virtual ShellText ExpandString(const char* text);

  // Rooms.
  virtual Room* CreateRoom(int32_t roomNumber);
  Room* GetCurrentRoom();
  bool IsCurrentRoom(int32_t roomNumber) { return roomNumber == GetCurrentRoomNum(); }
  bool IsGameRoomNumber(int32_t roomNumber);
  virtual bool IsGameRoom(int32_t roomNumber);
  virtual int32_t GetMainScreenRoom() { return SHELL_MAIN_SCREEN_ROOM; }
  virtual bool HasMainScreen() { return true; }
  virtual bool HasIntroMovie() { return true; }
  virtual int32_t GetLoadingPicture() { return 0; }
  // The picture the desktop shows for the window; 0 leaves the desktop's own.
  virtual int32_t GetWindowIconPicture() { return 0; }

  // The game table.
  virtual RoomInterface* GetRoomInterface(int32_t /*game*/) { return nullptr; }
  virtual int32_t GetNumberOfGames() { return 0; }
  int32_t GetNumGameRooms() override { return 0; }
  RoomInterface* GetCurrentRoomInterface() { return GetRoomInterface(GetCurrentRoomNum()); }
  virtual int32_t GetGameRoomNumber(int32_t /*game*/) { return 0; }
  int32_t GetMinPlayers(int32_t game) override;
  virtual int32_t GetMaxPlayers(int32_t game);
  int32_t GetSizeOfGameSpecificSettings(int32_t game) override;
  virtual int32_t GetMaxPlayersInAnyGame();
  int32_t GetSizeOfProductSpecificSettings() override { return 0; }
  void SetDefaultGameSettings(int32_t game, uint8_t* block);
  void ClearGameStatistics(int32_t game, uint8_t* block) override;
  void RestoreGameSettings(int32_t game, const uint8_t* block);
  void ResetGameSettings(int32_t game, uint8_t* block) override;
  int32_t GetCurrentRoomNum() override { return gexShell::GetCurrentRoomNum(); }
  void GetGameName(int32_t game, char* buffer, std::size_t capacity);
  // Starts a game from the main screen or a menu.
  virtual void SelectGame(int32_t id);
  virtual bool StartGame(int32_t game, int32_t variation);
  // Starting games and the seats (shell/seats.cpp).
  void GetPlayerCounts(int32_t game, PlayerCounts* counts, int32_t variation);
  int32_t FillSeats();
  void ResetComputerSeats();
  void ReinitSeats();
  // The character every computer seat gets, -1 for a free choice.
  virtual int32_t GetFixedCharacter() { return -1; }
  int32_t PickComputerCharacter(int32_t seatsToFill);
  int32_t RandomComputerSeat();
  int32_t NumPlayersInGame();
  int32_t NumHumansInGame();
  int32_t NumComputersInGame() { return NumPlayersInGame() - NumHumansInGame(); }
  bool NoHumansInGame() { return NumHumansInGame() == 0; }
  bool IsPlayerEmpty(int32_t seat);
  bool IsPlayerHuman(int32_t seat);
  bool IsPlayerComputer(int32_t seat);
  std::string GetPlayerName(int32_t seat);
  bool IsCharacterSeated(int32_t characterId);
  bool IsPlayerSeated(const Player* player);
  bool IsHumanNameSeated(const char* name);
  int32_t FindHumanSeatByName(const char* name);
  bool IsPlayerNameInUse(Player* player);
  bool NoComputerFill(int32_t game);
  // The signed-in player (seat 0); null before one exists.
  Player* GetSignedInPlayer() { return players && numSeats > 0 ? players[0] : nullptr; }
  virtual bool SavePlayer(Player* player);
  // Opens the address followed by "#" and the product id of "valdane.inf".
  void OpenWebPage(const char* url);
  void OpenDocumentFile(const char* path);
  // Opens the help document at a topic: 1 the product's own help, else a game's number.
  virtual void ShowHelpTopic(int32_t topic);
  // The pictures of the about box and of the getting-started panels.
  virtual int32_t GetAboutPicture() { return 3600002; }
  virtual int32_t GetGettingStartedPlayersPicture() { return 3600247; }
  virtual int32_t GetGettingStartedSettingsPicture() { return 3600248; }
  // The position of the menu bar and the width of a menu-bar title.
  virtual void GetMenuBarPosition(int32_t* x, int32_t* y) { *x = 0, *y = 575; }
  virtual int32_t GetMenuTitleWidth(int32_t /*picture*/) { return 85; }
  // The menu-bar title of a game's own menu.
  virtual int32_t GetGameMenuTitleView() { return 3300003; }
  // The product's menu items and its own menu-command hook; both come before the shell's.
  virtual const MenuItemDefinition* GetProductMenuItems() { return nullptr; }
  virtual bool OnProductCommand(int32_t /*command*/, int32_t /*menuId*/) { return false; }
  virtual int32_t GetCharacterForCommand(int32_t command) { return command - 100076; }
  virtual int32_t GetCharacterCommand(int32_t characterId) { return characterId + 100076; }
  // The text of a menu label the room numbered (shell/roommenus.cpp).
  const char* GetStringById(int32_t labelId) override;
  // The game rooms' Help menu gains the legend of a game that has one and loses the tutorial of a
  // room without one.
  bool PrepareMenu(gexMenu* menu, int32_t menuId) override;
  // Starts the current room's music from the signed-in player's choice (shell/presentation.cpp):
  // rooms, the sign-in, the environment dialog and the window's return to the front call it.
  virtual void PlayBackgroundMusic();

  // Folders, archives and string tables, in the order start-up calls them.
  void AddLooseFileFolders();
  void AddArchiveFolders();
  void AddLanguageArchives();
  void AddProductArchives();
  virtual void AddExtraArchives() {}
  void AddCharacterArchives();
  bool LoadStringTables();
  void CacheProductStrings();
  virtual const char* const* GetLooseFileFolders() { return nullptr; }
  virtual const char* const* GetArchiveFolders() { return nullptr; }
  virtual const char* const* GetProductArchives() { return nullptr; }
  // The folders the sound manager looks for songs in (a list ended by an empty text).
  virtual const char* const* GetSongFolders() { return nullptr; }
  // Makes the application's sound manager, unless it has one.
  void CreateSoundManager();
  // A list ended by 0.
  virtual const int32_t* GetProductStringResources() { return nullptr; }
  virtual std::string GetLanguageArchivePrefix() { return "l8n-"; }

  // Product texts.
  virtual std::string GetShortAppName() { return ""; }
  virtual std::string GetApplicationName() { return ""; }
  virtual std::string GetTitleBarCaption() { return ""; }
  virtual std::string GetCompanyName();
  virtual std::string GetAboutVersion() { return ""; }
  virtual std::string GetProductPrfFileName() { return ""; }
  virtual std::string GetIniFileName() { return ""; }
  virtual std::string GetCDIdentifyingFile() { return ""; }
  virtual std::string GetWindowsHelpFile() { return ""; }
  virtual std::string GetParentCompanyMovie();
  virtual std::string GetCompanyMovie();
  virtual std::string GetProductMovie() { return ""; }
  virtual std::string GetMacHelpFile() { return ""; }
  virtual std::string GetMacMovie() { return ""; }
  virtual std::string GetCDName() { return ""; }
  virtual std::string GetResourceDirectory() { return ""; }
  virtual std::string GetInternetGamesURL();
  virtual int32_t GetFlashInterval() { return 0; }

  // Characters: this product has none.
  virtual int32_t GetNumAICharacters() { return 0; }
  int32_t GetNumCharacters() override { return GetNumAICharacters(); }
  void CopyCharacterName(int32_t id, char* buffer) override;
  virtual int32_t GetCharacterId(int32_t /*index*/) { return -1; }
  virtual std::string GetCharacterName(int32_t /*id*/) { return ""; }

  // The seats' figures and their lines (shell/shelltalk.cpp). The switches answer for this
  // product: no comment buttons (so humans never speak), no habits, no idle talk.
  Character* GetCharacter(int32_t seat);
  virtual bool HasCommentButtons() { return false; }
  virtual bool HasCharacterHabits() { return false; }
  virtual bool HasIdleTalk() { return false; }
  virtual bool HasCommentResponses() { return false; }
  virtual bool UsesSecondCommentResponses() { return false; }
  virtual bool CommentSetsExpression() { return false; }
  virtual bool AlwaysSpeaks(Character* /*character*/) { return false; }
  // A product may map a request onto other situations; true when it changed it.
  virtual bool RemapLineRequest(LineRequest* /*request*/) { return false; }
  virtual bool RemapLineRequestAfter(LineRequest* /*request*/) { return false; }
  // The first human seat whose figure can comment; -1 when none.
  int32_t GetFirstCommentingHumanSeat();
  bool IsSpeechOn();
  int32_t GetAttitude();
  bool IsAnyCharacterTalking();
  bool IsOtherCharacterTalking(int32_t seat);
  void InterruptTalkingCharacters();
  void StopAllTalking();
  void SilenceAllCharacters();
  void SayLine(const LineRequest& request, gexScript* script, int32_t waitTicks,
               bool allowHandOver);
  void MakeLineRequest(LineRequest* request, int32_t seat, int32_t situation,
                       int32_t secondSituation, double chance, double importance);
  void UpdateOtherPlaques(int32_t tag, int32_t exceptSeat);
  void PlaceTeamNames(const char* first, const char* second, gexText* line1, gexText* line2);
  void PlaceTeamNamesInOne(const char* first, const char* second, gexText* text);
  void ClearAllPlayedLines() { lines.ClearAllPlayed(); }
  int32_t ChooseLine(int32_t voice, int32_t situation);
  bool HasLine(int32_t voice, int32_t situation) { return lines.HasLine(voice, situation); }
  void PreloadLines(int32_t voice, int32_t situation);
  // The line memory, made when the shell starts.
  CharacterLines lines;

  // Menus and dialogs of the engine.
  virtual int32_t GetMenuView(int32_t /*index*/) { return 0; }
  virtual int32_t GetMenuViewAlt(int32_t /*index*/) { return 0; }
  virtual int32_t GetMenuFont() { return 2; }
  virtual int32_t GetMenuHighlightFont() { return 2; }
  virtual int32_t GetMenuDisabledFont() { return 2; }
  virtual int32_t GetMenuSubmenuView() { return 3300009; }
  virtual int32_t GetMenuCheckView() { return 3300010; }
  // Three components, red, green, blue.
  virtual void GetShadowColor(int32_t rgb[3]);
  virtual void GetHighlightColor(int32_t rgb[3]);
  virtual bool OnMenuBarBuilt() { return true; }

  // Product switches read by Init.
  bool IsShowAllHandsOn() const { return showAllHands != 0; }
  bool IsForceAllHumansOn() const { return forceAllHumans != 0; }
  bool IsForceAllAIsOn() const { return forceAllComputers != 0; }
  bool IsNoThinkTimeOn() const { return noThinkTime != 0; }
  bool IsPlayMoviesOn() const { return playMovies != 0; }
  bool IsSyncViewerAvailable() const { return developerToggle != 0 && specialDebugMode != 0; }
  bool IsDeveloperToggleOn() const { return developerToggle != 0; }
  const char* GetPlayURL() const { return playURL; }
  virtual bool IsMemoryDebugOn();
  virtual bool IsSingleInstance() { return true; }
  bool HasRewards() override { return false; }
  virtual bool HasBackgroundNoise() { return false; }
  bool IsBackgroundNoiseOnByDefault() override { return HasBackgroundNoise(); }

  // The product's music and cards (none in the shell itself).
  int32_t GetNumMusicTracks() override { return 0; }
  int32_t GetMusicTrackAt(int32_t /*index*/) override { return 0; }
  int32_t GetDefaultCardBack() override { return 0; }
  int32_t GetDefaultCardFront() override { return 0; }
  // The picture of the jokers of card fronts that are not card sheets.
  virtual int32_t GetJokerPictureBase() { return 0; }
  // The card-front set the current game forces, else the signed-in player's (GetCardFront).
  int32_t GetGameCardFront();

  // The presentation dialogs' questions (shell/presentation.cpp): the speed slider, whether some
  // games play music of their own, the music names, the card-front choice, the backgrounds offered
  // and whether the shell holds several games.
  virtual bool HasSpeedSetting() { return true; }
  virtual bool IsMusicChoiceForSomeGames() { return false; }
  virtual std::string GetMusicTrackName(int32_t track);
  virtual bool HasCardFrontChoice() { return true; }
  virtual int32_t GetNumBackgrounds();
  virtual bool IsCollection() { return true; }
  // The signed-in player's settings; null while no player is signed in.
  GameSettings* GetSignedInSettings();
  // The signed-in player's sound-effects switch (sounds play while no player is signed in).
  bool IsSoundOn() override;
  // The card back in use: the current room's own when it forces one, else the player's choice.
  int32_t GetCardBack();
  void SetCardBack(int32_t picture);
  int32_t GetCardFront();
  void SetCardFront(int32_t picture);
  // The intro movies' switch of this run, which the environment dialog changes with the setting.
  void SetPlayMovies(bool on) { playMovies = on ? 1 : 0; }

  // Other defaults.
  virtual int32_t GetComputerCommentButtonView(bool alternate) {
    return alternate ? 2300632 : 2300633;
  }
  virtual int32_t GetHumanCommentButtonView(bool alternate) {
    return alternate ? 2300630 : 2300631;
  }
  virtual int32_t GetFacePartView(int32_t baseView, int32_t index) { return baseView + index; }
  virtual int32_t GetPlayerNameMaxWidth() { return 100; }
  virtual int32_t GetBackgroundPreviewView() { return 2300599; }
  virtual int32_t GetHighScoresView() { return 3300232; }
  virtual int32_t GetStatisticsGameListView() { return 3300209; }
  virtual int32_t GetStatisticsGameListX() { return 316; }
  // The statistics dialog's game list goes to each game in turn until one shows its page; a
  // control of a page goes to the page's game (shell/statisticsdialog.cpp).
  virtual bool OnStatisticsDropList(int32_t itemId);
  virtual bool OnStatisticsCheckBox(int32_t id, int32_t game);
  virtual bool OnStatisticsSpinBox(int32_t id, int32_t game);
  virtual Player* CreatePlayer();

  // High scores (shell/highscores.cpp). Fresh files with default rows for a game, or for every
  // game with -1.
  virtual void GenerateHighScoreFiles(int32_t game);
  // Enters the seats' final scores into the current game's current table.
  virtual void UpdateHighScores();
  // The first count (1 to 10) rows of the current game's current table.
  bool ReadHighScores(HighScoreRow* rows, int32_t count);

  // The saved games of the signed-in player.
  GameSaver gameSaver;

  // The seats: one player per seat, seat 0 the signed-in human.
  Player** players = nullptr;
  int32_t numSeats = 0;
  int32_t highScoreRanks[10];
  uint8_t* rewardDefinitions = nullptr;
  uint8_t* rewardTop = nullptr;
  uint8_t allComputers = 0;

 protected:
  char playURL[PLAY_URL_BYTES] = {};
  uint8_t playMovies = 1;
  uint8_t internetOrCDRoom = 1;
  uint8_t specialDebugMode = 0;
  uint8_t showAllHands = 0;
  uint8_t forceAllHumans = 0;
  uint8_t forceAllComputers = 0;
  uint8_t noThinkTime = 0;
  uint8_t developerToggle = 0;

 private:
  // A lasting copy of the text, one per distinct text.
  const char* Keep(const ShellText& text);
  std::unordered_set<std::string> keptTexts;
  // The window's input goes to the engine; its quit and full-screen requests come here.
  class WindowRequests;
  WindowRequests* windowRequests = nullptr;
  // The song the last game room played: a random music choice keeps it while it plays.
  int32_t gameRoomSong = -1;
};

// Makes the sound device of the platform; without one the sound manager plays silently.
using SoundDeviceFactory = std::unique_ptr<VSoundDevice> (*)();
void SetSoundDeviceFactory(SoundDeviceFactory factory);

// The product's shell and the current room; null when there is none.
extern Shell* shell;
extern Room* room;

// The key that, released with the control key held, flips the developer toggle (F12).
constexpr int32_t SHELL_DEVELOPER_KEY = 0x7B;

// Start-up's view of the shell: it makes the product shell with the factory and passes each step
// on to it.
class ShellStartup : public StartupShell {
 public:
  using Factory = Shell* (*)();
  explicit ShellStartup(Factory factory) : factory_(factory) {}

  void CreateShell() override;
  bool ShellExists() override { return shell != nullptr; }
  std::string GetIniFileName() override { return shell->GetIniFileName(); }
  void AddLooseFileFolders() override { shell->AddLooseFileFolders(); }
  void AddArchiveFolders() override { shell->AddArchiveFolders(); }
  void AddLanguageArchives() override { shell->AddLanguageArchives(); }
  void LoadStringTables() override { shell->LoadStringTables(); }
  void CacheProductStrings() override { shell->CacheProductStrings(); }
  void AddProductArchives() override { shell->AddProductArchives(); }
  void AddExtraArchives() override { shell->AddExtraArchives(); }
  void AddCharacterArchives() override { shell->AddCharacterArchives(); }
  bool IsSingleInstance() override { return shell->IsSingleInstance(); }
  std::string GetProductPrfFileName() override { return shell->GetProductPrfFileName(); }
  void LoadMienwrightArchives() override;
  bool Init() override;
  void Run() override { shell->Run(); }
  void Shutdown() override { shell->Shutdown(); }
  bool IsMemoryDebugOn() override { return shell->IsMemoryDebugOn(); }
  void DeleteShell() override;
  std::string GetShellString(const char* key) override;
  // Of the product's archives (and its own archive), the first whose copy in an archive folder is
  // not an archive, or (with missingCounts, and no data disc) that no archive folder holds.
  std::string FindDamagedArchive(bool missingCounts) override;

 private:
  Factory factory_;
};
