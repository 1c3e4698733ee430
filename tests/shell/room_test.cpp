/*
 * Runs a shell of fake games through its rooms and checks menus, game starts, seats, leaving, help
 * and closing. A typical test seats humans, enters a room, which queues the number and runs one
 * cycle to switch, and then sends commands to the global room. Dialogs, message boxes and game
 * registrations write to one shared log, so comparing the log proves both what happened and in
 * which order. Entering can write to the log too, so tests that compare it clear it just before
 * the step they examine. Answers to message boxes must be queued before the call that asks.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "gexlib/gexmenu.h"
#include "gexlib/platform/util.h"
#include "shell/roommenus.h"
#include "shell/shelldialogs.h"
#include "tests/shell/room_fixture.h"
#include "tests/support/program_folder.h"

namespace {

using roomtest::FakeGameRoom;
using roomtest::Log;
using roomtest::RoomTest;

// Menu commands go to the games' registrations in game order, then to the product, then to the
// character choice, and only then to the shell's own table.
struct DispatchCase {
  // Used as the suffix of the generated test's name, so it may hold only letters, digits and
  // underscores.
  const char* name;
  int32_t command;
  // The commands that the first game's registration claims; the next field does the same for the
  // second game.
  std::set<int32_t> game0;
  std::set<int32_t> game1;
  // The one command the product takes, or -1 for none.
  int32_t productCommand;
  // The complete log after the command, so a second handler answering as well would fail the case.
  std::vector<std::string> expected;
};

class MenuDispatchTest : public RoomTest, public ::testing::WithParamInterface<DispatchCase> {};

TEST_P(MenuDispatchTest, FirstTakerHandlesTheCommand) {
  const DispatchCase& c = GetParam();
  shellUnderTest.SeatHuman(0, "Ann");
  Enter(0);
  log.clear();
  shellUnderTest.games[0]->handles = c.game0;
  shellUnderTest.games[1]->handles = c.game1;
  shellUnderTest.productCommand = c.productCommand;
  room->OnMenuCommand(c.command, MENU_FILE_GAME);
  EXPECT_EQ(log, c.expected);
}

// The case "first_game_wins" offers the command to both games and the product, and the single log
// line shows that the chain stops at the first taker. In the login lines the first two digits are
// the at-start and sign-in flags, then come game, variation and whether it is for a seat: "login
// 01 -1 -1 0" is a sign-in tied to no game.
INSTANTIATE_TEST_SUITE_P(
    Order, MenuDispatchTest,
    ::testing::Values(
        DispatchCase{"first_game_wins",
                     CMD_STATISTICS,
                     {CMD_STATISTICS},
                     {CMD_STATISTICS},
                     CMD_STATISTICS,
                     {"game 0 100004"}},
        DispatchCase{
            "later_game", CMD_STATISTICS, {}, {CMD_STATISTICS}, CMD_STATISTICS, {"game 1 100004"}},
        DispatchCase{
            "product_before_shell", CMD_STATISTICS, {}, {}, CMD_STATISTICS, {"product 100004"}},
        DispatchCase{"shell_table", CMD_STATISTICS, {}, {}, -1, {"statistics"}},
        DispatchCase{"sign_in", CMD_SIGNIN, {}, {}, -1, {"login 01 -1 -1 0"}},
        DispatchCase{"real_person", CMD_REALPERSON, {}, {}, -1, {"login 00 -1 -1 1"}},
        DispatchCase{"players_page", CMD_GAMEPLAYERS, {}, {}, -1, {"settings 4"}},
        DispatchCase{"settings_page", CMD_GAMESETTINGS, {}, {}, -1, {"settings 3"}},
        DispatchCase{"high_scores", CMD_HIGHSCORES, {}, {}, -1, {"high scores 0 5"}},
        DispatchCase{"save", CMD_SAVE, {}, {}, -1, {"save"}},
        DispatchCase{"rules", CMD_GAMERULESANDHELP, {}, {}, -1, {"help 3300000"}},
        DispatchCase{"product_help", CMD_PRODUCTHELP, {}, {}, -1, {"help 1"}},
        DispatchCase{"face_editor_new", CMD_MIENWRIGHT, {}, {}, -1, {"face editor (new)"}},
        DispatchCase{"unknown_left_alone", 123456, {}, {}, -1, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoomTest, CharacterCommandChoosesForTheSeatBeingChanged) {
  shellUnderTest.SeatHuman(0, "Ann");
  Enter(0);
  // The character command does not name a seat; it acts on the one set here.
  room->SetSeatBeingChanged(shellUnderTest.players[2]);
  // The character's number is the command's distance from the first character command, here 3.
  room->OnMenuCommand(CMD_FIRST_CHARACTER + 3, 5000);
  EXPECT_EQ(shellUnderTest.players[2]->GetGameSettings()->seatType, SEAT_COMPUTER);
  EXPECT_EQ(shellUnderTest.players[2]->m_characterId, 3);
  // Carrying out the choice also ends the seat change, so a later character command does not act
  // on this seat again.
  EXPECT_EQ(room->GetSeatBeingChanged(), nullptr);
  EXPECT_FALSE(room->IsChangingSeat());
}

// The File menu of a game room, with and without the game's high scores, and of the screens.
struct FileMenuCase {
  const char* name;
  bool gameRoom;
  // Set on the first game even in the screen case, where it must have no effect on the menu.
  bool highScores;
  // A -2 stands for a separator between groups of items.
  std::vector<int32_t> commands;
};

class FileMenuTest : public RoomTest, public ::testing::WithParamInterface<FileMenuCase> {};

TEST_P(FileMenuTest, HoldsItsItemsInOrder) {
  const FileMenuCase& c = GetParam();
  shellUnderTest.SeatHuman(0, "Ann");
  shellUnderTest.games[0]->highScores = c.highScores;
  // The scores flag is set before this, so it is already in place when the room and its menus are
  // made.
  Enter(c.gameRoom ? 0 : SHELL_MAIN_SCREEN_ROOM);
  ASSERT_NE(room, nullptr);
  EXPECT_EQ(room->GetMenuCommands(c.gameRoom ? MENU_FILE_GAME : MENU_FILE_SCREEN), c.commands);
}

INSTANTIATE_TEST_SUITE_P(
    Menus, FileMenuTest,
    ::testing::Values(
        FileMenuCase{"game_without_high_scores",
                     true,
                     false,
                     {CMD_NEW, CMD_SAVE, CMD_RESTORE, -2, CMD_STATISTICS, -2, CMD_EXIT}},
        FileMenuCase{
            "game_with_high_scores",
            true,
            true,
            {CMD_NEW, CMD_SAVE, CMD_RESTORE, -2, CMD_STATISTICS, CMD_HIGHSCORES, -2, CMD_EXIT}},
        FileMenuCase{"screen", false, true, {CMD_SIGNIN, CMD_STATISTICS, -2, CMD_EXIT}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoomTest, GamesMenuListsEveryGameAfterItsOwnItems) {
  Enter(SHELL_MAIN_SCREEN_ROOM);
  // The numbers after the separator are the commands of the fake games' own menu entries, 3300000
  // plus the game's index.
  EXPECT_EQ(room->GetMenuCommands(MENU_GAMES_SCREEN),
            (std::vector<int32_t>{CMD_MIENWRIGHT, -2, 3300000, 3300001, 3300002}));
}

TEST_F(RoomTest, MenuBarFollowsTheKindOfRoom) {
  const gexRoom::MenuBarEntry* entries = nullptr;
  int32_t x = -1;
  int32_t y = -1;
  Enter(SHELL_MAIN_SCREEN_ROOM);
  ASSERT_TRUE(room->GetMenuBar(&x, &y, &entries));
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 575);
  EXPECT_EQ(entries[0].menuId, MENU_FILE_SCREEN);
  EXPECT_EQ(entries[3].menuId, MENU_HELP_SCREEN);
  EXPECT_EQ(entries[3].picture, 3300004);
  // The bar's entries have no count beside them; a menu id of -1 marks the end.
  EXPECT_EQ(entries[4].menuId, -1);
  // Without a place to put the entries the call answers false, even though both coordinates are
  // given.
  EXPECT_FALSE(room->GetMenuBar(&x, &y, nullptr));
  shellUnderTest.SeatHuman(0, "Ann");
  Enter(1);
  ASSERT_TRUE(room->GetMenuBar(&x, &y, &entries));
  EXPECT_EQ(entries[1].menuId, MENU_GAMES_GAME);
  EXPECT_EQ(entries[1].width, 85);
}

// The games' menu tables come first; a table or definition without its end is not run past.
TEST_F(RoomTest, MenuTablesAreSearchedGamesFirstAndWithinBounds) {
  // The registration stores bare pointers to these tables and the fixture's shell is destroyed
  // after the test body ends, so the tables are static to outlive it.
  static MenuDefinition gameMenus[2] = {{MENU_HELP_GAME, {CMD_LEGEND, -1}}, {-1, {-1}}};
  static MenuItemDefinition gameItems[2] = {{CMD_LEGEND, "SID_GAME_OWN_LEGEND", -1, 0},
                                            {-1, nullptr, -1, 0}};
  shellUnderTest.games[1]->menus = gameMenus;
  shellUnderTest.games[1]->items = gameItems;
  Enter(SHELL_MAIN_SCREEN_ROOM);

  MenuDefinition def = {};
  // The shell has a Help menu of its own under this id, so finding the legend in the first slot
  // shows that the game's table was read first.
  ASSERT_TRUE(room->GetMenuDefinition(MENU_HELP_GAME, &def));
  EXPECT_EQ(def.items[0], CMD_LEGEND);
  ASSERT_TRUE(room->GetMenuDefinition(MENU_OPTIONS_SCREEN, &def));
  EXPECT_EQ(def.items[3], -1);
  EXPECT_EQ(def.items[99], -1) << "the shell's copy is padded after its end";
  MenuItemDefinition item = {};
  ASSERT_TRUE(room->GetMenuItemDefinition(CMD_LEGEND, &item));
  EXPECT_STREQ(item.key, "SID_GAME_OWN_LEGEND");
  // The game's table has no entry for this command, so the search goes on to the shell's.
  ASSERT_TRUE(room->GetMenuItemDefinition(CMD_WINDOW, &item));
  EXPECT_EQ(item.shortcut, 1);

  // The assertion's text goes to stderr. Each capture has to be collected before the next one
  // starts, as gtest allows one at a time.
  testing::internal::CaptureStderr();
  EXPECT_FALSE(room->GetMenuDefinition(424242, &def));
  EXPECT_FALSE(room->GetMenuItemDefinition(424242, &item));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Menu item not defined."),
            std::string::npos);

  // A definition of a hundred items and no end, and an item table without its terminator.
  static MenuDefinition overfull[2] = {};
  overfull[0].menuId = 777;
  // All slots are filled, so there is no -1 to stop at; the lookup must give up at the end of the
  // array and refuse the menu.
  for (int32_t& slot : overfull[0].items) slot = CMD_EXIT;
  overfull[1].menuId = -1;
  shellUnderTest.games[0]->menus = overfull;
  // Five thousand entries without a terminator give the search real memory to walk through until
  // its own limit ends it.
  static std::vector<MenuItemDefinition> endless(5000, {CMD_CARDS, "SID_SHELL_MENU_CARDS", -1, 0});
  shellUnderTest.games[0]->items = endless.data();
  testing::internal::CaptureStderr();
  EXPECT_FALSE(room->GetMenuDefinition(777, &def));
  EXPECT_TRUE(room->GetMenuItemDefinition(CMD_EXIT, &item)) << "the shell's table still answers";
  EXPECT_STREQ(item.key, "SID_SHELL_MENU_EXIT");
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Assert"), std::string::npos);
}

// Starting a game checks the seated humans against the game's limits.
TEST_F(RoomTest, TooFewHumansAsksForAnotherAndStaysHere) {
  app.strings.Add({{"SID_GENERIC_NEEDANOTHERPLAYER", "Needs another player."},
                   {"SID_GENERIC_OPPONENTREQUIRED", "Opponent"}});
  shellUnderTest.SeatHuman(0, "Ann");
  Enter(SHELL_MAIN_SCREEN_ROOM);
  // With the player and human limits all at two, the one seated human is one short.
  shellUnderTest.games[2]->limits = {2, 2, 2, 2, 2, 0, 0};
  log.clear();
  EXPECT_FALSE(shellUnderTest.StartGame(2, 1));
  // The box comes first, then the login for game 2 and variation 1. The recorded login answers 0
  // and seats nobody, so the start is given up and no variation is stored.
  EXPECT_EQ(log, (Log{"box Opponent: Needs another player.", "login 00 2 1 0"}));
  EXPECT_EQ(shellUnderTest.GetNextRoomNum(), -1);
}

TEST_F(RoomTest, TooManyHumansEmptiesTheSeatsAfterTheLastAllowed) {
  shellUnderTest.SeatHuman(0, "Ann");
  shellUnderTest.SeatHuman(1, "Bea");
  // Seat 2 is left empty on purpose: humans are counted and not seats, so Cyd is the third human
  // and goes.
  shellUnderTest.SeatHuman(3, "Cyd");
  Enter(SHELL_MAIN_SCREEN_ROOM);
  shellUnderTest.games[1]->limits = {1, 1, 2, 1, 2, 0, 0};
  log.clear();
  EXPECT_TRUE(shellUnderTest.StartGame(1, -1));
  EXPECT_EQ(shellUnderTest.SeatNames(), (std::vector<std::string>{"Ann", "Bea", "-", "-"}));
  EXPECT_EQ(log, (Log{"store variation 1 -1"}));
  // No cycle has run since the start, so the switch is still pending and the room number can be
  // read here.
  EXPECT_EQ(shellUnderTest.GetNextRoomNum(), 1);

  // The limit drops to one human while the first switch still waits; the second start must empty
  // Bea's seat as well.
  shellUnderTest.games[1]->limits = {1, 1, 1, 1, 1, 0, 0};
  EXPECT_TRUE(shellUnderTest.StartGame(1, -1));
  EXPECT_EQ(shellUnderTest.SeatNames(), (std::vector<std::string>{"Ann", "-", "-", "-"}));
}

TEST_F(RoomTest, StartGameStopsWhenTheRoomMayNotBeLeft) {
  shellUnderTest.SeatHuman(0, "Ann");
  FakeGameRoom* game = Enter<FakeGameRoom>(0);
  ASSERT_NE(game, nullptr);
  // The fake game is not over, so leaving asks, and No must stop the start before a room is
  // queued.
  boxes.answers = {kIdNo};
  EXPECT_FALSE(shellUnderTest.StartGame(1, -1));
  EXPECT_EQ(shellUnderTest.GetNextRoomNum(), -1);
}

// Leaving a game asks unless the game is over.
struct LeaveCase {
  const char* name;
  bool gameOver;
  // Queued in each case, also where no question is expected: with the game over, No would keep the
  // player in the room if the shell asked after all.
  int answer;
  bool leaves;
  // How many boxes ConfirmLeave may show; the log was cleared, so its size is that number.
  size_t questions;
};

class ConfirmLeaveTest : public RoomTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(ConfirmLeaveTest, AnswersAndAsksAsTheGameStands) {
  const LeaveCase& c = GetParam();
  app.strings.Add(
      {{"SID_SHELL_GAMEINPROGRESS_FORMAT", "Leave %s?"}, {"SID_SHELL_LEAVING", "Leaving"}});
  shellUnderTest.SeatHuman(0, "Ann");
  FakeGameRoom* game = Enter<FakeGameRoom>(1);
  ASSERT_NE(game, nullptr);
  game->gameOver = c.gameOver;
  // An empty answer list would fall back to OK, so the case's answer is set before the call.
  boxes.answers = {c.answer};
  log.clear();
  EXPECT_EQ(game->ConfirmLeave(), c.leaves);
  ASSERT_EQ(log.size(), c.questions);
  if (c.questions) {
    EXPECT_EQ(log[0], "box Leaving: Leave Game 1?");
  }

  // The Main Screen command goes through the same question.
  log.clear();
  // The first question has used up its answer, so the list is filled again for the command.
  boxes.answers = {c.answer};
  game->OnMenuCommand(CMD_MAINSCREEN, MENU_GAMES_GAME);
  EXPECT_EQ(shellUnderTest.GetNextRoomNum(), c.leaves ? SHELL_MAIN_SCREEN_ROOM : -1);
}

INSTANTIATE_TEST_SUITE_P(Paths, ConfirmLeaveTest,
                         ::testing::Values(LeaveCase{"game_over", true, kIdNo, true, 0},
                                           LeaveCase{"yes", false, kIdYes, true, 1},
                                           LeaveCase{"no", false, kIdNo, false, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoomTest, NewGameAsksOnlyWhenTheRoomLeavesTheQuestionToTheShell) {
  shellUnderTest.SeatHuman(0, "Ann");
  FakeGameRoom* game = Enter<FakeGameRoom>(0);
  ASSERT_NE(game, nullptr);
  // Marked as restored so that the check below can show that a new game clears the mark.
  game->SetRestoredGame(true);
  game->OnMenuCommand(CMD_NEW, MENU_FILE_GAME);
  // The room asks its own question here, so the shell passes the command on at once with confirmed
  // false.
  EXPECT_EQ(game->newGames, std::vector<bool>{false});
  EXPECT_FALSE(game->IsRestoredGame());

  game->handlesConfirmation = false;
  log.clear();
  boxes.answers = {kIdNo};
  game->OnMenuCommand(CMD_NEW, MENU_FILE_GAME);
  // The list has not grown: after No the shell does not call StartNewGame at all.
  EXPECT_EQ(game->newGames, std::vector<bool>{false});
  EXPECT_EQ(log.size(), 1u);
  boxes.answers = {kIdYes};
  game->OnMenuCommand(CMD_NEW, MENU_FILE_GAME);
  // After Yes the room is told true, since the player has already agreed.
  EXPECT_EQ(game->newGames, (std::vector<bool>{false, true}));
}

// Clearing a seat empties it, moves the later seats forward and remembers the count.
TEST_F(RoomTest, ClearingASeatCompactsTheSeatsAndSavesTheCount) {
  shellUnderTest.SeatHuman(0, "Ann");
  shellUnderTest.SeatHuman(1, "Bea");
  shellUnderTest.SeatHuman(2, "Cyd");
  shellUnderTest.SeatHuman(3, "Dot");
  shellUnderTest.games[2]->limits = {1, 1, 4, 1, 4, 0, 0};
  FakeGameRoom* game = Enter<FakeGameRoom>(2);
  ASSERT_NE(game, nullptr);
  // With the game over, clearing needs no question; the exact log further down holds no box line.
  game->gameOver = true;
  Player* bea = shellUnderTest.players[1];
  game->SetSeatBeingChanged(bea);
  log.clear();
  game->OnMenuCommand(CMD_CLEARSEAT, 5002);
  // Bea sat in seat 1, so Cyd moves from 2 to 1, Dot from 3 to 2, and the last seat becomes the
  // empty one.
  EXPECT_EQ(shellUnderTest.SeatNames(), (std::vector<std::string>{"Ann", "Cyd", "Dot", "-"}));
  // The players' own seat numbers must follow the move, or a player would still claim the old
  // place.
  for (int32_t s = 0; s < 4; ++s) EXPECT_EQ(shellUnderTest.players[s]->m_seat, s);
  // The count is kept with the player in seat 0, in the slot of the current game, and that player
  // is then saved.
  EXPECT_EQ(shellUnderTest.players[0]->GetGameSettings()->playersPerGame[2], 3);
  EXPECT_EQ(log, (Log{"save player Ann"}));
  EXPECT_EQ(game->GetSeatBeingChanged(), nullptr);

  // During a game it asks first, and No keeps the seat.
  game->gameOver = false;
  game->SetSeatBeingChanged(shellUnderTest.players[1]);
  boxes.answers = {kIdNo};
  game->OnMenuCommand(CMD_CLEARSEAT, 5002);
  EXPECT_EQ(shellUnderTest.SeatNames(), (std::vector<std::string>{"Ann", "Cyd", "Dot", "-"}));
  // No leaves the players where they are but still ends the seat change.
  EXPECT_EQ(game->GetSeatBeingChanged(), nullptr);
}

TEST_F(RoomTest, FillingSeatsKeepsAsManyHumansAsTheGameTakes) {
  shellUnderTest.SeatHuman(0, "Ann");
  shellUnderTest.SeatHuman(1, "Bea");
  shellUnderTest.SeatHuman(2, "Cyd");
  shellUnderTest.games[0]->limits = {1, 1, 2, 1, 2, 0, 0};
  // The trimming happens on the way into the room: the game takes two humans, so the third is gone
  // by the time the switch is done.
  Enter(0);
  EXPECT_EQ(shellUnderTest.SeatNames(), (std::vector<std::string>{"Ann", "Bea", "-", "-"}));
}

TEST_F(RoomTest, PickingACharacterEndsWhenNoneQualifies) {
  // This shell has no computer characters: the draw must end, with -1.
  EXPECT_EQ(shellUnderTest.PickComputerCharacter(2), -1);
  EXPECT_EQ(shellUnderTest.PickComputerCharacter(0), -1);
  EXPECT_EQ(shellUnderTest.RandomComputerSeat(), -1);
}

}  // namespace

namespace {

TEST_F(RoomTest, HelpWithoutItsDocumentSaysWhereItBelongs) {
  app.strings.Add({{"SID_PUZZLE_WINDOWSHELP", "missing-help.html"},
                   {"SID_SHELL_HELP_WHERE_FORMAT", "Open %s yourself."}});
  Enter(SHELL_MAIN_SCREEN_ROOM);
  log.clear();
  // The qualified call reaches the engine shell's own version; the test shell's override would
  // only write a log line.
  shellUnderTest.Shell::ShowHelpTopic(1);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].rfind("box "), 0u);
  EXPECT_NE(log[0].find("missing-help.html yourself."), std::string::npos);
}

// With the document there but no program to show it (xdg-open ends with a failure), the player is
// told where the document is, as when it is missing.
TEST_F(RoomTest, HelpWhoseOpenerFailsSaysWhereTheDocumentIs) {
  const std::string document = testsupport::WriteProgramFile("help.html", "<html></html>");
  const std::string opener =
      testsupport::WriteProgramFile("no-browser/xdg-open", "#!/bin/sh\nexit 3\n");
  ::chmod(opener.c_str(), 0755);
  // getenv answers null when the variable is unset, and a std::string must not be built from null.
  const std::string savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  ::setenv("PATH", (testsupport::ProgramFolder() + "no-browser:" + savedPath).c_str(), 1);
  app.strings.Add({{"SID_PUZZLE_WINDOWSHELP", "help.html"},
                   {"SID_SHELL_HELP_WHERE_FORMAT", "Open %s yourself."}});
  Enter(SHELL_MAIN_SCREEN_ROOM);
  log.clear();
  shellUnderTest.Shell::ShowHelpTopic(8);
  ::setenv("PATH", savedPath.c_str(), 1);
  // PATH is put back before this check, because a failing ASSERT leaves the test at once and would
  // leave the changed PATH to the tests that follow.
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].rfind("box "), 0u);
  EXPECT_NE(log[0].find(document + " yourself."), std::string::npos) << log[0];
}

// Opened through a page of the user's folder that forwards to the topic: xdg-open outside a desktop
// environment hands the browser a file address without its "#topic-..." part.
TEST_F(RoomTest, HelpOpensAtTheTopicThroughAForwardingPage) {
  const std::string document = testsupport::WriteProgramFile("help.html", "<html></html>");
  const std::string opener = testsupport::WriteProgramFile(
      "recording-browser/xdg-open", "#!/bin/sh\nprintf '%s' \"$1\" > opened.txt\n");
  ::chmod(opener.c_str(), 0755);
  const std::string savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  ::setenv("PATH", (testsupport::ProgramFolder() + "recording-browser:" + savedPath).c_str(), 1);
  app.strings.Add({{"SID_PUZZLE_WINDOWSHELP", "help.html"}});
  Enter(SHELL_MAIN_SCREEN_ROOM);
  log.clear();
  const std::string record = testsupport::ProgramFolder() + "opened.txt";
  // A record from an earlier run would end the wait below too soon.
  std::filesystem::remove(record);
  shellUnderTest.Shell::ShowHelpTopic(8);
  // The opener may still be running when the call returns, so the test waits up to two seconds
  // (200 times 10 ms) for the record. The shell creates the file before printf fills it, hence the
  // short extra pause.
  for (int wait = 0; wait < 200 && !std::filesystem::exists(record); ++wait) ::usleep(10000);
  ::usleep(20000);
  ::setenv("PATH", savedPath.c_str(), 1);
  EXPECT_TRUE(log.empty()) << "no complaint";
  const std::string opened = testsupport::ReadFile(record);
  EXPECT_EQ(opened.find('#'), std::string::npos) << "nothing for the opener to drop: " << opened;
  // The opener was given the forwarding page as a plain path, so it can be read directly. The
  // closing quote in the text searched for keeps a longer number such as topic-80 from matching.
  const std::string page = testsupport::ReadFile(opened);
  EXPECT_NE(page.find(FileAddressOf(document) + "#topic-8\""), std::string::npos) << page;
}

}  // namespace

namespace {

// A room number that names no room (a bad "Room" setting) leaves no room but an assertion, and
// the window's close request still ends the program.
TEST_F(RoomTest, NoSuchRoomAssertsAndTheWindowStillQuits) {
  testing::internal::CaptureStderr();
  // Neither a fake game nor the main screen has this number, so the request ends up with the
  // engine shell, which makes no room for it.
  shellUnderTest.NewRoom(4242);
  shellUnderTest.Cycle();
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Assert: room"), std::string::npos);
  EXPECT_EQ(room, nullptr);
  // Answers the question that the close request may ask; with no room to handle it, the shell
  // itself must still get to leaving.
  boxes.answers = {kIdYes};
  shellUnderTest.GetWindowEvents()->RequestQuit();
  EXPECT_TRUE(shellUnderTest.IsLeaving());
}

}  // namespace

namespace {

// The engine's menus are built from the shell's tables, with the items FillMenu adds and the
// labels the shell looks up.
TEST_F(RoomTest, BuiltFileMenuHoldsTheHighScoresItemAfterStatistics) {
  app.strings.Add({{"SID_SHELL_MENU_HIGHSCORES", "High Scores..."}});
  shellUnderTest.SeatHuman(0, "Ann");
  shellUnderTest.games[0]->highScores = true;
  Enter(0);
  // FindMenu gives the menu the room has built, where the File menu test above reads the list of
  // commands.
  gexMenu* menu = room->FindMenu(MENU_FILE_GAME);
  ASSERT_NE(menu, nullptr);
  std::vector<int32_t> commands;
  for (int32_t i = 0; i < menu->GetNumItems(); ++i)
    commands.push_back(menu->GetItem(i)->GetCommandId());
  EXPECT_EQ(commands, (std::vector<int32_t>{CMD_NEW, CMD_SAVE, CMD_RESTORE, -2, CMD_STATISTICS,
                                            CMD_HIGHSCORES, -2, CMD_EXIT}));
  // The engine's item type names its label by a string id, which the shell then turns into text.
  gexMenuItemDefinition item;
  ASSERT_TRUE(room->GetMenuItemDefinition(CMD_HIGHSCORES, &item));
  EXPECT_STREQ(shellUnderTest.GetStringById(item.stringId), "High Scores...");
  EXPECT_EQ(room->GetMenuBar().Size(), 4);
}

// A game room's Help menu offers the legend of a game that has one, and no tutorial in a room that
// has none.
TEST_F(RoomTest, HelpMenuGainsTheLegendAndLosesTheMissingTutorial) {
  app.strings.Add({{"SID_SHELL_MENU_LEGEND", "Legend..."}});
  shellUnderTest.SeatHuman(0, "Ann");
  // A first picture of 0 means no legend, which is what game 1 keeps by default; game 0 gets a
  // picture, so the two rooms differ in just this.
  shellUnderTest.games[0]->legend = {2300500, 0};
  for (int32_t game : {0, 1}) {
    SCOPED_TRACE(game);
    Enter(game);
    gexMenu* menu = room->FindMenu(MENU_HELP_GAME);
    ASSERT_NE(menu, nullptr);
    std::vector<int32_t> commands;
    for (int32_t i = 0; i < menu->GetNumItems(); ++i)
      commands.push_back(menu->GetItem(i)->GetCommandId());
    std::vector<int32_t> expected = {CMD_GETTINGSTARTED, -2, CMD_GAMERULESANDHELP, CMD_PRODUCTHELP};
    // The legend goes directly after the first item and before the separator.
    if (game == 0) expected.insert(expected.begin() + 1, CMD_LEGEND);
    EXPECT_EQ(commands, expected);
  }
}

// The product's dialog slot has every dialog of the shell: no dialog command is greyed out for
// want of one.
TEST_F(RoomTest, TheProductOffersEveryDialogCommand) {
  Enter(SHELL_MAIN_SCREEN_ROOM);
  EXPECT_TRUE(room->IsCommandEnabled(CMD_STATISTICS, true));  // the recorded slot has them all
  ShellDialogs product;
  SharedDialogs* previous = sharedDialogs;
  // Whether a dialog command is enabled depends on the dialogs in this global slot, so the real
  // ones are put there for the loop.
  sharedDialogs = &product;
  for (int32_t command : {CMD_SIGNIN, CMD_MIENWRIGHT, CMD_STATISTICS, CMD_EXIT, CMD_NEW,
                          CMD_HIGHSCORES, CMD_SAVE, CMD_RESTORE, CMD_ENVIRONMENT, CMD_BACKGROUNDS,
                          CMD_CARDS, CMD_GAMEPLAYERS, CMD_GAMESETTINGS})
    EXPECT_TRUE(room->IsCommandEnabled(command, true)) << command;
  // A command passed in as disabled stays disabled, even when its dialog exists.
  EXPECT_FALSE(room->IsCommandEnabled(CMD_SIGNIN, false));
  // The slot must not keep pointing at the local object once it goes out of scope. The checks
  // above are EXPECTs, so a failure still gets here.
  sharedDialogs = previous;
}

}  // namespace

namespace {

// With a draw of 1 or 2 the hour decides: 5 and 9 give 1093, 12 gives 1095, and 22 and 3 give
// 1094. Hours 4 and 10 have no situation of their own, so the weekday decides there whatever the
// draw. A draw of 0 uses the weekday at any hour, as 12:00 on day 3 giving 1007 shows. Day 6 gives
// 1003 and day 0 gives 1004, so the numbering does not start with day 0.
TEST(IdleSituationTest, TimeOfDayWinsUnlessTheDrawIsZero) {
  struct Case {
    int32_t hour, weekday, draw, situation;
  };
  const Case cases[] = {
      {12, 3, 1, 1095}, {12, 3, 2, 1095}, {12, 3, 0, 1007},  // lunchtime two times in three
      {10, 3, 1, 1007}, {10, 0, 2, 1004},                    // mid-morning: the weekday
      {22, 5, 1, 1094}, {3, 6, 1, 1094},  {4, 6, 1, 1003},   // late until three
      {5, 1, 1, 1093},  {9, 2, 2, 1093},  {9, 2, 0, 1006},   // early
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IdleSituation(c.hour, c.weekday, c.draw), c.situation)
        << c.hour << ":00 day " << c.weekday << " draw " << c.draw;
  }
}

}  // namespace
