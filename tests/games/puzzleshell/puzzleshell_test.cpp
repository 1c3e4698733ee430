#include "games/puzzleshell/puzzleshell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <numeric>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "games/puzzleshell/standingames.h"
#include "games/solitaire/engine/solgame.h"
#include "games/solitaire/engine/solroom.h"
#include "games/words/model/kzdict.h"
#include "gexlib/gexmenu.h"
#include "gexlib/gexplane.h"
#include "gexlib/gexradiobutton.h"
#include "gexlib/gexview.h"
#include "gexlib/platform/VSoundManager.h"
#include "gexlib/platform/messagebox.h"
#include "gexlib/platform/resman.h"
#include "shell/gameregistry.h"
#include "shell/gameselect.h"
#include "shell/gettingstarted.h"
#include "shell/highscores.h"
#include "shell/player.h"
#include "shell/room.h"
#include "shell/util.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/program_folder.h"
#include "tests/support/string_sources.h"

namespace {

using shelltest::TableEntries;

// The product shell with its start of games recorded instead of performed.
class RecordingPuzzleShell : public PuzzleShell {
 public:
  bool StartGame(int32_t game, int32_t variation) override {
    started.emplace_back(game, variation);
    return true;
  }
  std::vector<std::pair<int32_t, int32_t>> started;
};

class PuzzleShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    shelltest::ClearResourceTables();
    app.strings.Add({{"SID_PUZZLE_ABOUTVERSION", "1.0"},
                     {"SID_PUZZLE_PRODUCTPRFFILENAME", "vararu.pod"},
                     {"SID_PUZZLE_BACKGROUNDMUSIC_PUZZLETHEME", "Vararu Theme"},
                     {"SID_SHELL_BACKGROUNDMUSIC_OCEAN", "Ocean"},
                     {"SID_MAHJONG_MAHJONGTILES", "Redived Izivi"}});
  }
  void TearDown() override {
    shelltest::ClearResourceTables();
    gDataDiscDrive = 0;
  }

  shelltest::TestApplication app;
  RecordingPuzzleShell product;
};

TEST_F(PuzzleShellTest, ShellAnswersEachRowsNumber) {
  ASSERT_EQ(product.GetNumberOfGames(), PUZZLE_NUM_GAMES);
  EXPECT_EQ(product.GetNumGameRooms(), PUZZLE_NUM_GAMES);
  for (int32_t game = 0; game < PUZZLE_NUM_GAMES; ++game) {
    EXPECT_EQ(gGameTable[game].gameIndex, game);
    EXPECT_NE(product.GetRoomInterface(game), nullptr) << game;
    EXPECT_EQ(product.GetGameRoomNumber(game), kGameRows[game].number) << game;
  }
  product.SetCurrentRoomNum(5);
  EXPECT_EQ(product.GetGameRoomNumber(-1), 3005000);
}

// Whoever answers a row (its game's registration or the stand-in) answers the row's values, and
// the rows together make the player file every player already has on disk.
TEST_F(PuzzleShellTest, RegistrationsKeepTheirRowsContract) {
  int32_t blocks = 0;
  for (int32_t game = 0; game < PUZZLE_NUM_GAMES; ++game) {
    SCOPED_TRACE(game);
    const GameRow& row = kGameRows[game];
    RoomInterface* registration = product.GetRoomInterface(game);
    ASSERT_NE(registration, nullptr);
    EXPECT_STREQ(registration->GetShortName(), row.shortName);
    EXPECT_EQ(registration->GetStringTable(), row.stringTable);
    EXPECT_EQ(product.GetMinPlayers(game), row.minPlayers);
    EXPECT_EQ(product.GetMaxPlayers(game), row.maxPlayers);
    EXPECT_EQ(product.GetSizeOfGameSpecificSettings(game), row.blockSize);
    blocks += 4 + product.GetSizeOfGameSpecificSettings(game);
  }
  // The settings record and the product block, each after its size, then the games' blocks.
  EXPECT_EQ(4 + 900 + 4 + product.GetSizeOfProductSpecificSettings() + blocks, 2945);
  EXPECT_EQ(product.GetMaxPlayersInAnyGame(), 4);

  testing::internal::CaptureStderr();
  EXPECT_EQ(product.GetMaxPlayers(16), 4);
  EXPECT_EQ(product.GetMinPlayers(-1), 4);
  EXPECT_EQ(product.GetSizeOfGameSpecificSettings(99), 1);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Assert:"), std::string::npos);
}

// A game's Games-menu entry is its name and starts it (a stand-in's command is its number), or
// opens a menu of the game's own whose items start it with their variations; a stand-in answers no
// other command.
TEST_F(PuzzleShellTest, EachGamesMenuEntryStartsItsGame) {
  for (int32_t game = 0; game < PUZZLE_NUM_GAMES; ++game) {
    SCOPED_TRACE(game);
    RoomInterface* registration = product.GetRoomInterface(game);
    const MenuItemDefinition* entry = registration->GetGamesMenuEntry();
    ASSERT_NE(entry, nullptr);
    EXPECT_STREQ(entry[0].key, kGameRows[game].nameKey);
    EXPECT_EQ(entry[1].command, -1);
    product.started.clear();
    if (entry[0].submenu == -1) {
      EXPECT_TRUE(registration->OnMenuCommand(entry[0].command, 100029));
      if (dynamic_cast<StandInRoomInterface*>(registration)) {
        EXPECT_EQ(entry[0].command, product.GetGameRoomNumber(game));
        EXPECT_FALSE(registration->OnMenuCommand(entry[0].command + 1, 100029));
      }
      EXPECT_EQ(product.started, (std::vector<std::pair<int32_t, int32_t>>{{game, -1}}));
      continue;
    }
    const MenuDefinition* menu = registration->GetMenuDefinitions();
    while (menu && menu->menuId != -1 && menu->menuId != entry[0].submenu) ++menu;
    ASSERT_TRUE(menu && menu->menuId == entry[0].submenu);
    // A menu's -2 is a separator between its items.
    constexpr int32_t kSeparator = -2;
    int32_t items = 0;
    for (int32_t i = 0; menu->items[i] != -1; ++i) {
      if (menu->items[i] == kSeparator) continue;
      EXPECT_TRUE(registration->OnMenuCommand(menu->items[i], entry[0].submenu));
      ++items;
    }
    ASSERT_EQ(int32_t(product.started.size()), items);
    for (const auto& [started, variation] : product.started) EXPECT_EQ(started, game);
  }
}

// Solitaire Arcade's menu starts its five timed games, types 45 to 49, as the main screen does.
TEST_F(PuzzleShellTest, TheArcadeMenuStartsTheTimedGames) {
  RoomInterface* solitaire = product.GetRoomInterface(PUZZLE_SOLITAIRE_GAME);
  for (int32_t item = 3101051; item <= 3101055; ++item) solitaire->OnMenuCommand(item, 3101000);
  const std::vector<std::pair<int32_t, int32_t>> expected = {
      {12, 45}, {12, 46}, {12, 47}, {12, 48}, {12, 49}};
  EXPECT_EQ(product.started, expected);
}

// The shut-down deletes the registrations and leaves the rows empty, not pointing at them; a
// product shell made afterwards in the same process builds the table again.
TEST(GameTableTest, AShutDownEmptiesTheTableAndTheNextShellRefillsIt) {
  shelltest::TestApplication app;
  {
    PuzzleShell first;
    testing::internal::CaptureStderr();
    first.Shutdown();
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(IsGameTableEmpty());
  }
  PuzzleShell second;
  for (int32_t game = 0; game < PUZZLE_NUM_GAMES; ++game) {
    ASSERT_NE(second.GetRoomInterface(game), nullptr) << game;
    EXPECT_STREQ(second.GetRoomInterface(game)->GetShortName(), kGameRows[game].shortName);
  }
}

TEST_F(PuzzleShellTest, RowWithoutARegistrationIsReportedByName) {
  RoomInterface* saved = gGameTable[9].registration;
  gGameTable[9].registration = nullptr;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(CheckGameTable());
  EXPECT_EQ(product.GetRoomInterface(9), nullptr);
  int32_t seats = product.GetMaxPlayersInAnyGame();
  std::string log = testing::internal::GetCapturedStderr();
  gGameTable[9].registration = saved;
  EXPECT_NE(log.find("gGameTable[9].registration"), std::string::npos);
  EXPECT_EQ(seats, 4);
  EXPECT_TRUE(CheckGameTable());
}

// A family's registration of two games, told apart by the row's argument.
class TwinRegistration : public StandInRoomInterface {
 public:
  explicit TwinRegistration(int32_t argument)
      : StandInRoomInterface(kGameRows[argument]), argument(argument) {}
  int32_t argument;
};

// A family's registration takes the row that names its class, with the row's argument; the other
// rows keep their stand-ins, and a class that no row names is reported.
TEST_F(PuzzleShellTest, FamiliesRegistrationsTakeTheirRows) {
  GameRegistry registry;
  EXPECT_TRUE(registry.Add<TwinRegistration>("GorlanRoomInterface"));
  GameTableEntry table[PUZZLE_NUM_GAMES] = {};
  EXPECT_TRUE(FillGameTable(registry, table));
  for (int32_t game = 0; game < PUZZLE_NUM_GAMES; ++game) {
    SCOPED_TRACE(game);
    auto* twin = dynamic_cast<TwinRegistration*>(table[game].registration);
    EXPECT_EQ(twin != nullptr, game == 6 || game == 7);
    if (twin) {
      EXPECT_EQ(twin->argument, game);
    }
    EXPECT_EQ(table[game].number, kGameRows[game].number);
    delete table[game].registration;
  }

  testing::internal::CaptureStderr();
  EXPECT_FALSE(registry.Add<TwinRegistration>("GorlanRoomInterface"));
  EXPECT_TRUE(registry.Add<TwinRegistration>("GorlanRoomInterfac"));
  EXPECT_FALSE(FillGameTable(registry, table));
  std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("a game-table row for GorlanRoomInterfac"), std::string::npos) << log;
  for (GameTableEntry& entry : table) delete entry.registration;
}

// The main screen shows every game's buttons in table order, then the product's own two.
TEST_F(PuzzleShellTest, MainScreenButtonsComeFromTheRows) {
  int32_t index = 0;
  for (const GameRow& row : kGameRows) {
    for (const MainScreenButton& button : row.buttons) {
      if (button.view == 0) break;
      EXPECT_EQ(product.GetMainScreenButtonView(index), button.view) << index;
      EXPECT_EQ(product.GetMainScreenButtonId(index), button.id) << index;
      EXPECT_EQ(product.GetMainScreenButtonRolloverSound(index), button.rolloverSound) << index;
      ++index;
    }
  }
  EXPECT_EQ(index, 20);
  EXPECT_EQ(product.GetNumMainScreenButtons(), 22);
  EXPECT_EQ(product.GetMainScreenButtonId(20), 17);
  EXPECT_EQ(product.GetMainScreenButtonId(21), 2001);
}

// The arcade buttons start their timed games; Solitaire Arcade chosen without one starts Tri
// Towers.
TEST_F(PuzzleShellTest, SelectGameMapsTheArcadeButtons) {
  for (int32_t id = 3012; id <= 3016; ++id) product.SelectGame(id);
  product.SelectGame(12);
  // Gorlan first asks for the number of players; the dialog's OK starts the game with them.
  product.SelectGame(6);
  auto* choose = dynamic_cast<GameSelectDialog*>(GEXshell ? GEXshell->GetModalPlane() : nullptr);
  ASSERT_NE(choose, nullptr);
  choose->OnButton(GameSelectDialog::BUTTON_OK);
  // The closed dialog goes as the next frame would take it.
  ASSERT_TRUE(choose->IsDisposed());
  delete choose;
  const std::vector<std::pair<int32_t, int32_t>> expected = {{12, 45}, {12, 46}, {12, 47}, {12, 48},
                                                             {12, 49}, {12, 45}, {6, 1}};
  EXPECT_EQ(product.started, expected);
}

TEST_F(PuzzleShellTest, SiblingProductThatIsMissingIsReported) {
  std::vector<std::string> messages;
  SetMessageBoxResponder([&messages](const char* text, const char*, uint32_t) {
    messages.push_back(text);
    return int(kIdOk);
  });
  app.strings.Add({{"SID_PUZZLE_GIZMARY_EXE_PC", "no-such-folder/gizmary"},
                   {"SID_PUZZLE_GIZMARY_MISSING", "Gizmary is not installed."}});
  product.SelectGame(17);
  SetMessageBoxResponder(nullptr);
  EXPECT_TRUE(product.started.empty());
  EXPECT_EQ(messages, std::vector<std::string>{"Gizmary is not installed."});
  EXPECT_FALSE(product.OnProductCommand(100118, 0));
}

TEST_F(PuzzleShellTest, ButtonsMenusAndMusicOutsideTheirTables) {
  EXPECT_EQ(product.GetMainScreenButtonId(14), 3014);
  EXPECT_EQ(product.GetMainScreenButtonView(21), 3600121);
  EXPECT_EQ(product.GetMainScreenButtonView(22), -1);
  EXPECT_EQ(product.GetMainScreenButtonPressSound(22), -1);
  EXPECT_EQ(product.GetMainScreenButtonPressSound(0), 3600200);
  EXPECT_EQ(product.GetMenuView(3), 3300008);
  EXPECT_EQ(product.GetMenuView(4), 0);
  EXPECT_EQ(product.GetMenuView(-1), 0);
  EXPECT_EQ(product.GetMusicTrackAt(8), 2405011);
  EXPECT_EQ(product.GetMusicTrackAt(9), 0);
  EXPECT_EQ(product.GetMusicTrackName(2405011), "Vararu Theme");
  EXPECT_EQ(product.GetMusicTrackName(2405019), "Ocean");
}

TEST_F(PuzzleShellTest, FoldersAndArchivesAreRegisteredInOrder) {
  product.AddLooseFileFolders();
  product.AddArchiveFolders();
  product.AddLanguageArchives();
  EXPECT_EQ(TableEntries(GetLooseFileFolder),
            (std::vector<std::string>{".\\resource", ".\\", ".", ".\\resources"}));
  EXPECT_EQ(TableEntries(GetArchiveFolder), (std::vector<std::string>{".\\resource", ".\\"}));
  EXPECT_EQ(TableEntries(GetArchiveName),
            (std::vector<std::string>{"l8n-en.prf", "l8n-en.zip", "l8n-en.pod"}));

  shelltest::ClearResourceTables();
  product.AddProductArchives();
  std::vector<std::string> expected = {"vararu.pod",      "bonus.prf",     "habits.prf",
                                       "fonts.prf",       "l8n-en.prf",    "xwords.prf",
                                       "xwordsbonus.prf", "wordlists.prf", "WordLists.prf"};
  for (int patch = 1; patch <= 10; ++patch)
    expected.push_back("patch" + std::to_string(patch) + ".prf");
  EXPECT_EQ(TableEntries(GetArchiveName), expected);
  EXPECT_TRUE(TableEntries(GetArchiveFolder).empty());
}

TEST_F(PuzzleShellTest, OtherLanguageAndTheDataDisc) {
  app.ini.values["LanguageCode"] = "de";
  gDataDiscDrive = 'd';
  product.AddLanguageArchives();
  product.AddProductArchives();
  std::vector<std::string> names = TableEntries(GetArchiveName);
  ASSERT_GE(names.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 4),
            (std::vector<std::string>{"l8n-de.prf", "l8n-de.zip", "l8n-de.pod", "vararu.pod"}));
  // The product's own list still names the English archive.
  EXPECT_NE(std::find(names.begin(), names.end(), "l8n-en.prf"), names.end());
  EXPECT_EQ(TableEntries(GetArchiveFolder), std::vector<std::string>{"d:\\Valdane\\1.0\\"});
}

TEST_F(PuzzleShellTest, StringTablesLoadInOrderAndAMissingOneIsReported) {
  testing::internal::CaptureStderr();
  EXPECT_TRUE(product.LoadStringTables());
  std::string log = testing::internal::GetCapturedStderr();
  const std::vector<int32_t> expected = {
      3504000, 3504001, 3600000, 3305000, 3302000, 3604000, 3019000, 3304000, 3005000, 3602000,
      3602000, 3020000, 3014000, 3607000, 3605000, 3101000, 3603000, 3601000, 3307000};
  EXPECT_EQ(app.strings.requested, expected);
  // Every table is missing here: each is reported and loading goes on.
  EXPECT_NE(log.find("LoadStrings(TEX_GENERIC_STRINGS)"), std::string::npos);
  EXPECT_NE(log.find("LoadStrings(TEX_CARDSHELL_STRINGS)"), std::string::npos);
  EXPECT_NE(log.find("LoadStrings(*piStringResources)"), std::string::npos);
  EXPECT_NE(log.find("LoadStrings(iStringResource)"), std::string::npos);
}

TEST_F(PuzzleShellTest, ProductTextsAreCutToTheirBuffers) {
  app.strings.Add({{"SID_PUZZLE_APPLICATIONNAME", std::string(400, 'n')},
                   {"SID_PUZZLE_RESOURCEDIRECTORY", "a-resource-folder-name-too-long"},
                   {"SID_PUZZLE_CDNAME", "VARARU"}});
  testing::internal::CaptureStderr();
  product.CacheProductStrings();
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::string(gProductTexts.applicationName), std::string(259, 'n'));
  EXPECT_STREQ(gProductTexts.resourceDirectory, "a-resource-folder-na");
  EXPECT_STREQ(gProductTexts.cdName, "VARARU\\");
  gProductTexts = ProductTexts{};
}

TEST_F(PuzzleShellTest, OwnsTheWordDictionaryWhichHoldsNothingUntilAGameLoadsIt) {
  ASSERT_NE(product.GetWordDictionary(), nullptr);
  EXPECT_FALSE(product.GetWordDictionary()->IsLoaded());
}

TEST_F(PuzzleShellTest, GameRoomsMustBePuzzleRooms) {
  for (int32_t game = 0; game < PUZZLE_NUM_GAMES; ++game) {
    Room* made = product.CreateRoom(game);
    EXPECT_NE(dynamic_cast<PuzzleRoom*>(made), nullptr) << game;
    delete made;
  }
  Room* screen = product.CreateRoom(SHELL_MAIN_SCREEN_ROOM);
  EXPECT_NE(screen, nullptr);
  delete screen;
  EXPECT_EQ(product.CreateRoom(999), nullptr);
}

TEST(ProverbsTest, BlockIsZeroBeyondWhatWasRead) {
  shelltest::TestApplication app;
  PuzzleShell product;
  auto info = std::make_unique<ProverbsInfo>();
  std::memset(info.get(), 0xAB, sizeof *info);
  product.LoadProverbs(info.get());
  EXPECT_EQ(info->count, 0);
  EXPECT_EQ(info->text[79999], 0);

  // Two words of a short file: the count and the first offset; the rest stays zero.
  testsupport::WriteProgramFile("data/kzprovs.quo", std::string("\x02\x00\x00\x00\x10\x27\x00", 7));
  std::memset(info.get(), 0xAB, sizeof *info);
  product.LoadProverbs(info.get());
  EXPECT_EQ(info->count, 2);
  EXPECT_EQ(info->entries[0][0], 0);
  EXPECT_EQ(info->entries[999][3], 0);
  EXPECT_EQ(info->text[0], 0);

  testing::internal::CaptureStderr();
  product.LoadProverbs(nullptr);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("proverbsInfo"), std::string::npos);

  // A whole file with more bytes than the block: the text area is filled and the rest ignored.
  std::vector<uint8_t> file(sizeof(ProverbsInfo) + 100, 'q');
  file[0] = 1;
  file[1] = file[2] = file[3] = 0;
  ParseProverbsBlock(file.data(), file.size(), info.get());
  EXPECT_EQ(info->count, 1);
  EXPECT_EQ(info->text[0], 'q');
  EXPECT_EQ(info->text[79999], 'q');

  // Entries hold a start and an end (excluded) in the text area.
  EXPECT_TRUE(IsProverbSpanInArea(79990, 80000));
  EXPECT_FALSE(IsProverbSpanInArea(79990, 80001));
  EXPECT_FALSE(IsProverbSpanInArea(-1, 5));
  EXPECT_FALSE(IsProverbSpanInArea(10, 5));
  EXPECT_FALSE(IsProverbSpanInArea(0x7FFFFFF0, 0x7FFFFFFF));
}

}  // namespace

namespace {

// Notes, while it is built, what the main plane shows. A plain room, since a game room's own
// constructor already sets the game-room picture.
int32_t gBackgroundWhileBuilding = -1;

class WatchingRoom : public Room {
 public:
  WatchingRoom() {
    gexView* background = shell->pMainPlane ? shell->pMainPlane->GetBackgroundView() : nullptr;
    gBackgroundWhileBuilding = background ? background->GetView() : 0;
  }
};

class PlainRoom : public Room {};

// What the shell's shut-down does for the seats, without deleting the game table's registrations,
// which the other tests of this program still ask.
void DeletePlayers(Shell& product) {
  for (int32_t seat = 0; seat < product.numSeats; ++seat) {
    delete product.players[seat];
    product.players[seat] = nullptr;
  }
}

// The product shell with room 5 watching the switch and room 6 not a game room.
class SwitchingShell : public PuzzleShell {
 public:
  Room* CreateRoom(int32_t roomNumber) override {
    if (roomNumber == 5) return new WatchingRoom();
    if (roomNumber == 6) {
      Room* plain = new PlainRoom();
      PuzzleRoom* gameRoom = dynamic_cast<PuzzleRoom*>(plain);
      if (!gameRoom) delete plain;
      return gameRoom ? gameRoom : Shell::CreateRoom(roomNumber);
    }
    return PuzzleShell::CreateRoom(roomNumber);
  }
};

TEST(RoomSwitchTest, LoadingPictureWhileARoomIsBuilt) {
  shelltest::TestApplication app;
  app.ini.values["SkipMovie"] = "1";
  SwitchingShell product;
  testing::internal::CaptureStderr();
  product.Init();
  EXPECT_EQ(product.GetNextRoomNum(), SHELL_MAIN_SCREEN_ROOM);
  EXPECT_NE(app.poSoundManager, nullptr);
  // One empty player per seat of the game with the most players.
  ASSERT_EQ(product.numSeats, 4);
  for (int32_t seat = 0; seat < 4; ++seat) {
    ASSERT_NE(product.players[seat], nullptr);
    EXPECT_EQ(product.players[seat]->m_seat, seat);
    EXPECT_TRUE(product.players[seat]->IsEmpty());
  }

  product.ChangeRoom(5);
  EXPECT_EQ(gBackgroundWhileBuilding, 3600000);
  EXPECT_NE(room, nullptr);

  product.ChangeRoom(6);
  EXPECT_EQ(room, nullptr);
  std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("Assert: room"), std::string::npos);

  product.ChangeRoom(SHELL_MAIN_SCREEN_ROOM);
  EXPECT_NE(room, nullptr);
  DeletePlayers(product);
  delete app.poSoundManager;
  app.poSoundManager = nullptr;
}

// The product shell started past its movies, its output kept off the test's log; the seats and
// the sound manager it made go with the test.
class StartedProductTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app.ini.values["SkipMovie"] = "1";
    testing::internal::CaptureStderr();
    product.Init();
  }
  void TearDown() override {
    testing::internal::GetCapturedStderr();
    DeletePlayers(product);
    delete app.poSoundManager;
    app.poSoundManager = nullptr;
  }
  static std::vector<int32_t> Commands(gexMenu* menu) {
    std::vector<int32_t> ids;
    for (int32_t i = 0; menu && i < menu->GetNumItems(); ++i)
      ids.push_back(menu->GetItem(i)->GetCommandId());
    return ids;
  }

  shelltest::TestApplication app;
  PuzzleShell product;
};

// The main screen's Games menu offers the sibling product after Hangman, and its Help menu has no
// setup wizard.
TEST_F(StartedProductTest, MainScreenMenusCarryTheProductsOwnItems) {
  product.ChangeRoom(SHELL_MAIN_SCREEN_ROOM);
  ASSERT_NE(room, nullptr);
  const std::vector<int32_t> games = Commands(room->FindMenu(MENU_GAMES_SCREEN));
  auto hangman = std::find(games.begin(), games.end(), 3304000);
  ASSERT_NE(hangman, games.end());
  ASSERT_NE(hangman + 1, games.end());
  EXPECT_EQ(*(hangman + 1), PUZZLE_SIBLING_PRODUCT_COMMAND);
  const std::vector<int32_t> help = Commands(room->FindMenu(MENU_HELP_SCREEN));
  EXPECT_FALSE(help.empty());
  EXPECT_EQ(std::find(help.begin(), help.end(), CMD_SETUPWIZARD), help.end());
}

// Every registered game opens its room under the null platform, a game not built yet on the game
// rooms' table and a built one on its own picture, and no two games share a number or a short
// name.
TEST_F(StartedProductTest, EveryGameOpensAGameRoomAndNoneRepeatsAnother) {
  std::set<int32_t> numbers;
  std::set<std::string> shortNames;
  for (int32_t game = 0; game < product.GetNumberOfGames(); ++game) {
    SCOPED_TRACE(game);
    EXPECT_TRUE(numbers.insert(product.GetGameRoomNumber(game)).second);
    EXPECT_TRUE(shortNames.insert(product.GetRoomInterface(game)->GetShortName()).second);
    product.ChangeRoom(game);
    ASSERT_NE(room, nullptr);
    EXPECT_TRUE(room->IsGameRoom());
    if (dynamic_cast<StandInGameRoom*>(room)) {
      EXPECT_EQ(room->GetPicture(), 2300099);
    } else {
      EXPECT_NE(room->GetPicture(), 0);
    }
  }
  product.ChangeRoom(SHELL_MAIN_SCREEN_ROOM);
}

// The shell takes an item's text from the first game whose tables define its command, so a command
// that two games define under different texts shows one game's text in the other's menu (Redived
// Izivi's Remove Pair once read "Rezorav Ezozedu"). No item of a game's own menus, read as the
// shell reads it, names another game or the product.
TEST_F(StartedProductTest, MenuItemsKeepTheirOwnTexts) {
  namespace fs = std::filesystem;
  for (const char* folder : {"data/strings", "games"}) {
    for (const auto& file :
         fs::recursive_directory_iterator(fs::path(VARARU_SOURCE_DIR) / folder)) {
      if (file.path().extension() != ".txt" || file.path().parent_path().filename() != "strings")
        continue;
      app.strings.Add(testsupport::TableTexts(fs::relative(file.path(), VARARU_SOURCE_DIR)));
    }
  }
  const std::string productName = GetShellString("SID_PUZZLE_APPLICATIONNAME");
  ASSERT_EQ(productName, "Vararu");
  std::map<std::string, std::set<RoomInterface*>> gameNames;
  for (int32_t game = 0; game < product.GetNumberOfGames(); ++game)
    gameNames[GetShellString(kGameRows[game].nameKey)].insert(product.GetRoomInterface(game));

  // Each command's text and the game that defined it first.
  std::map<int32_t, std::pair<std::string, RoomInterface*>> textOf;
  std::set<RoomInterface*> seen;
  for (int32_t game = 0; game < product.GetNumberOfGames(); ++game) {
    RoomInterface* registration = product.GetRoomInterface(game);
    if (!seen.insert(registration).second) continue;
    for (const MenuItemDefinition* table :
         {registration->GetGamesMenuEntry(), registration->GetMenuItemDefinitions()}) {
      for (int32_t row = 0; table && table[row].command != -1; ++row) {
        const std::string text = GetShellString(table[row].key);
        const auto [known, fresh] =
            textOf.emplace(table[row].command, std::pair{text, registration});
        EXPECT_TRUE(fresh || known->second.second == registration || known->second.first == text)
            << "game " << game << " defines " << table[row].command << " as \"" << text
            << "\", another game as \"" << known->second.first << "\"";
      }
    }
  }

  product.ChangeRoom(SHELL_MAIN_SCREEN_ROOM);
  ASSERT_NE(room, nullptr);
  constexpr int32_t kSeparator = -2;
  for (RoomInterface* registration : seen) {
    for (const MenuDefinition* menu = registration->GetMenuDefinitions();
         menu && menu->menuId != -1; ++menu) {
      for (int32_t i = 0; menu->items[i] != -1; ++i) {
        if (menu->items[i] == kSeparator) continue;
        MenuItemDefinition item = {};
        ASSERT_TRUE(room->GetMenuItemDefinition(menu->items[i], &item)) << menu->items[i];
        const std::string text = GetShellString(item.key);
        SCOPED_TRACE(registration->GetShortName() + (" menu " + std::to_string(menu->menuId)));
        EXPECT_NE(text, productName);
        const auto named = gameNames.find(text);
        EXPECT_TRUE(named == gameNames.end() || named->second.count(registration))
            << menu->items[i] << " reads \"" << text << "\"";
      }
    }
  }
}

// A game's seeded high-score tables (Rezorav Ezozedu's Royale table once named one player twice)
// name each made-up player once, however often the draw repeats itself.
TEST_F(PuzzleShellTest, SeededHighScoreTablesNameEachPlayerOnce) {
  int32_t games = 0;
  for (int32_t game = 0; game < PUZZLE_NUM_GAMES; ++game) {
    RoomInterface* registration = product.GetRoomInterface(game);
    if (!registration->HasHighScores()) continue;
    SCOPED_TRACE(registration->GetShortName());
    ++games;
    for (const int32_t drawn : {0, 7, NUM_DEFAULT_HIGH_SCORES - 1}) {
      const std::vector<uint8_t> file =
          MakeDefaultHighScoreFile(registration, [drawn] { return drawn; });
      for (int32_t table = 0; table < registration->GetNumHighScoreTables(); ++table) {
        HighScoreRow rows[HIGH_SCORE_ROWS];
        ASSERT_TRUE(ParseHighScoreTable(file.data(), file.size(), table,
                                        registration->GetNumHighScoreTables(), rows));
        std::set<std::string> names;
        for (const HighScoreRow& row : rows) names.insert(row.name);
        EXPECT_EQ(names.size(), size_t(HIGH_SCORE_ROWS)) << "table " << table;
      }
    }
  }
  EXPECT_GE(games, 2) << "Rezorav Ezozedu and Orbelle at least";
}

// The main screen's five arcade buttons each open the solitaire room with their timed game.
TEST_F(StartedProductTest, TheArcadeButtonsOpenTheSolitaireRoom) {
  product.players[0]->Reset(0, SEAT_HUMAN_STOCK_FACE);
  product.players[0]->GetGameSettings()->showGettingStarted[PUZZLE_SOLITAIRE_GAME] = 0;
  for (int32_t id = 3012; id <= 3016; ++id) {
    SCOPED_TRACE(id);
    product.ChangeRoom(SHELL_MAIN_SCREEN_ROOM);
    product.SelectGame(id);
    ASSERT_EQ(product.GetNextRoomNum(), PUZZLE_SOLITAIRE_GAME);
    product.ChangeRoom(product.GetNextRoomNum());
    EXPECT_NE(dynamic_cast<RoomSol*>(room), nullptr);
    EXPECT_EQ(GetSolitaireGameType(), id - 2967);
    EXPECT_EQ(room->GetPicture(), SOL_ROOM_PICTURE);
  }
  product.ChangeRoom(SHELL_MAIN_SCREEN_ROOM);
}

// A game that is not playable yet still starts as a game does: its getting-started dialog comes
// unless the player switched it off, its check box says so, and with no game dealt the room is
// left without the question about a game in progress.
TEST_F(StartedProductTest, AStandInGameGreetsAndLeavesWithoutAQuestion) {
  Player* signedIn = product.players[0];
  ASSERT_NE(signedIn, nullptr);
  signedIn->Reset(0, SEAT_HUMAN_STOCK_FACE);
  std::vector<std::string> boxes;
  SetMessageBoxResponder([&](const char* text, const char*, uint32_t) {
    boxes.push_back(text);
    return int(kIdNo);
  });
  // Every game is built, so a stand-in takes the first row's place for this test (and gives it
  // back however the test ends).
  StandInRoomInterface standIn(kGameRows[0]);
  struct Swap {
    RoomInterface* built = std::exchange(gGameTable[0].registration, nullptr);
    ~Swap() { gGameTable[0].registration = built; }
  } swap;
  gGameTable[0].registration = &standIn;
  product.ChangeRoom(0);
  EXPECT_NE(dynamic_cast<StandInGameRoom*>(room), nullptr);
  ASSERT_NE(gGettingStartedDialog, nullptr);
  EXPECT_TRUE(gGettingStartedDialog->IsShown());
  EXPECT_TRUE(gGettingStartedDialog->IsFromGameStart());
  EXPECT_TRUE(gGettingStartedDialog->GetCheckBox(GettingStartedDialog::CHECK_ALWAYS)->IsChecked());
  EXPECT_TRUE(room->ConfirmLeave());
  EXPECT_TRUE(boxes.empty());

  product.ChangeRoom(SHELL_MAIN_SCREEN_ROOM);
  signedIn->GetGameSettings()->showGettingStarted[0] = 0;
  product.ChangeRoom(0);
  EXPECT_EQ(gGettingStartedDialog, nullptr);
  product.ChangeRoom(SHELL_MAIN_SCREEN_ROOM);
  SetMessageBoxResponder(nullptr);
}

TEST(RoomSwitchTest, MoviesFirstUnlessSkipped) {
  shelltest::TestApplication app;
  PuzzleShell product;
  testing::internal::CaptureStderr();
  product.Init();
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(product.GetNextRoomNum(), SHELL_INTRO_MOVIE_ROOM);
  EXPECT_EQ(app.poSoundManager, nullptr);
  EXPECT_TRUE(product.IsPlayMoviesOn());
  DeletePlayers(product);
}

}  // namespace
